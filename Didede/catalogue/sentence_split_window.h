// Didede::SentenceSplitWindow, "拆分句子": the current sentence's words in a list; the learner
// picks the word after which the sentence splits, the second part's start second (the player's
// place or the middle of the sentence, offered, and editable) and the second part's Chinese.
// "保存" puts two records in place of the one: the first keeps the Chinese, the note and the key
// mark and ends at the split; the second starts there. The lesson is saved and opened again at
// the first part. A split after the last word, a time outside the sentence or "*" and "#" in the
// Chinese are refused. It works on the sentence it was opened on, as the edit window does.
#pragma once

#include <optional>

#include "Didede/catalogue/lesson_edit.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_boxes.h"
#include "platform/forms/text_box.h"

namespace Didede {

class Form1;

class SentenceSplitWindow : public platform::forms::Form {
  public:
    SentenceSplitWindow();

    void openOn(Form1& main);
    void followLesson(Form1& main);

    void Option1_Click();   // the player's place
    void Option2_Click();   // the middle
    void Command1_Click();  // "保存"
    void Command2_Click();  // "关闭"
    // True while the learner has picked a word, or a box holds something else than the window
    // showed when it opened.
    bool holdsTypedText() const;

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::OptionButton Option1{this, QStringLiteral("Option1")};
    platform::forms::OptionButton Option2{this, QStringLiteral("Option2")};
    platform::forms::TextBox Text1{this, QStringLiteral("Text1")};
    platform::forms::Label Label3{this, QStringLiteral("Label3")};
    platform::forms::TextBox Text2{this, QStringLiteral("Text2")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};

  private:
    std::optional<lessonedit::OpenedSentence> opened_;
    double start_ = 0, end_ = 0, playerAt_ = 0;
    bool untimed_ = false;
    QString shownTime_;
};

SentenceSplitWindow& sentenceSplitWindow();

// The English field split after its word `word` (0-based among its word tokens): the first part
// keeps the punctuation that follows the word, the blanks between the parts go. Nothing when
// either part would hold no word.
std::optional<std::pair<QString, QString>> splitEnglishField(const QString& field, int word);

}  // namespace Didede
