// Didede::KeySentenceManagerWindow, "重点句选择器": a modeless window, owned by the main window,
// that lists every sentence of the open lesson with a tick for a key sentence. A click on a row
// ticks or unticks it; "保存" gives the ticked sentences the key mark "@#" and takes it from the
// unticked ones, saves the lesson and opens it again, so that every view shows the marks.
// "关闭", Esc or the close box change nothing, with or without a window manager's title bar. When
// another lesson opens, the list shows it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class KeySentenceManagerWindow : public platform::forms::Form {
  public:
    KeySentenceManagerWindow();

    // Fills the list from the main window's lesson and shows the window.
    void openOn(Form1& main);
    // The list again from the lesson now open (ticks not saved are dropped).
    void followLesson(Form1& main);

    void List1_MouseDown();                      // a left press on a row ticks or unticks it
    void Command1_Click();                       // "保存"
    void Command2_Click();                       // "关闭"
    void Form_KeyDown(int& keyCode, int shift);  // Esc closes as "关闭" does

    // The text of a row: its tick, its number and its English.
    static QString rowText(bool ticked, int number, const QString& english);

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};

  private:
    void fill(Form1& main);
    QString book_;
    int lesson_ = 0;
    QStringList english_;  // the English of each sentence, in lesson order
    QList<bool> ticked_;
    QList<bool> wasKey_;
};

// The window, made on first use.
KeySentenceManagerWindow& keySentenceManagerWindow();

}  // namespace Didede
