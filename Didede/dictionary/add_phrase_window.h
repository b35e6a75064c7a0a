// Didede::AddPhraseWindow, "添加词组", opened from the word card's "编辑当前单词" menu: a phrase of
// two or three words (joined by blanks or "-"), its phonetic (may stay empty) and its meaning go
// into the word dictionary "\SETTING\lib.dll", the list the word card reads. From then on a phrase
// token of a lesson ("look after", "look-up table") shows that meaning on the card, with a row for
// each of its words. A phrase already there gets the new phonetic and meaning, as the card's own
// meaning editor does. Refused with a message, changing nothing: fewer than two words, characters
// other than letters, blanks, "-", "'" and ".", an empty meaning. "关闭", Esc or the close box
// change nothing.
#pragma once

#include <QString>
#include <optional>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace Didede {

class Form1;

class AddPhraseWindow : public platform::forms::Form {
  public:
    AddPhraseWindow();

    // Shows the window over the main window, the phrase box holding the card's word.
    void openOn(Form1& main, const QString& cardWord);

    void Command1_Click();  // "保存"
    void Command2_Click();  // "关闭"
    void Form_KeyDown(int& keyCode, int shift);

    // The message for a typed phrase that cannot be kept; nothing when it can.
    static std::optional<QString> refusedPhrase(const QString& phrase);

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::TextBox Text1{this, QStringLiteral("Text1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::TextBox Text2{this, QStringLiteral("Text2")};
    platform::forms::Label Label3{this, QStringLiteral("Label3")};
    platform::forms::TextBox Text3{this, QStringLiteral("Text3")};
    platform::forms::Label Label4{this, QStringLiteral("Label4")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};
};

AddPhraseWindow& addPhraseWindow();

}  // namespace Didede
