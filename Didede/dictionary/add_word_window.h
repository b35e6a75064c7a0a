// Didede::AddWordWindow, "添加生词": a typed word joins the open lesson's new words: every token of
// that word in the lesson gets the new-word mark "◆", the lesson is saved and opened again, and
// the new-word list shows it. A word that does not occur in the lesson, one that is already a new
// word everywhere, a text of no letters, more than one word, or "*" and "#" are refused with a
// message and change nothing. It always writes into the lesson open when "添加" is clicked.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace Didede {

class Form1;

class AddWordWindow : public platform::forms::Form {
  public:
    AddWordWindow();

    void openOn(Form1& main);
    void followLesson(Form1& main);

    void Command1_Click();  // "添加"
    void Command2_Click();  // "关闭"

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::TextBox Text1{this, QStringLiteral("Text1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};
};

AddWordWindow& addWordWindow();

}  // namespace Didede
