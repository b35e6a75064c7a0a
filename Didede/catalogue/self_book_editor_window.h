// Didede::SelfBookEditorWindow, "自建课本", the editor in which the learner types or pastes the
// sentences of a self-built textbook: the textbook box Combo2 (the five textbooks by their
// names), the lesson list Combo1 (entry 0 is lesson 1), the English and Chinese boxes, the start
// and end boxes Text3 and Text4 (decimal seconds), and the buttons "添加" (the typed sentence
// appended to the lesson, which then opens at it), "保存时间" (the times into the current
// sentence), "删除" (the current sentence removed) and "关闭" (hides the window; Esc and the close
// box do the same). The timer Timer1 restarts at each showing.
#pragma once

#include <QString>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"

namespace Didede {

class Form1;

class SelfBookEditorWindow : public platform::forms::Form {
  public:
    SelfBookEditorWindow();

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void CloseCommand_Click();
    void Form_KeyDown(int& keyCode, int shift);  // Esc closes as "关闭" does

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::Label Label3{this, QStringLiteral("Label3")};
    platform::forms::Label Label4{this, QStringLiteral("Label4")};
    platform::forms::Label Label5{this, QStringLiteral("Label5")};
    platform::forms::Label Label6{this, QStringLiteral("Label6")};
    platform::forms::ComboBox Combo1{this, QStringLiteral("Combo1")};
    platform::forms::ComboBox Combo2{this, QStringLiteral("Combo2")};
    platform::forms::TextBox Text1{this, QStringLiteral("Text1")};
    platform::forms::TextBox Text2{this, QStringLiteral("Text2")};
    platform::forms::TextBox Text3{this, QStringLiteral("Text3")};
    platform::forms::TextBox Text4{this, QStringLiteral("Text4")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};
    platform::forms::CommandButton Command3{this, QStringLiteral("Command3")};
    platform::forms::CommandButton CloseCommand{this, QStringLiteral("CloseCommand")};
    platform::forms::Timer Timer1{this, QStringLiteral("Timer1")};
};

// The window, made on first use.
SelfBookEditorWindow& selfBookEditorWindow();
// Shows the editor over the main window on its open course and lesson.
void openSelfBookEditor(Form1& main);

// The English field of a typed sentence: each word a word token (its surface and its lower-case
// dictionary form), each blank and every other character a token of its own; the format's
// separators in the typed text become their full-width forms.
QString selfBookEnglishField(const QString& typed);

}  // namespace Didede
