// Didede::NewWordChooserWindow, "生词选择器": every word of the open lesson once (by its dictionary
// form, in the order of its first occurrence), ticked when it is a new word there. A click on a
// row ticks or unticks it; "保存" marks every occurrence of a newly ticked word with "◆" and takes
// the mark from every occurrence of an unticked one, saves the lesson and opens it again, so that
// the text, the sentence views and the new-word list show the change. "关闭" (or the close box)
// changes nothing. When another lesson opens, the list shows it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class NewWordChooserWindow : public platform::forms::Form {
  public:
    NewWordChooserWindow();

    void openOn(Form1& main);
    void followLesson(Form1& main);

    void List1_MouseDown();  // a left press on a row ticks or unticks it
    void Command1_Click();   // "保存"
    void Command2_Click();   // "关闭"

    static QString rowText(bool ticked, const QString& word);

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};

  private:
    void fill(Form1& main);
    QString book_;
    int lesson_ = 0;
    QStringList forms_;  // each word's dictionary form
    QStringList shown_;  // as it is first written in the lesson
    QList<bool> ticked_;
    QList<bool> wasNew_;
};

NewWordChooserWindow& newWordChooserWindow();

}  // namespace Didede
