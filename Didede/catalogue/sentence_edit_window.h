// Didede::SentenceEditWindow, "修改句子": the current sentence's English, Chinese, note and start
// and end seconds, editable. "保存" checks them (no "*" or "#", an English sentence, a start
// before the end and within the lesson sound) and writes them into the sentence's record; the
// lesson is saved and opened again at the same sentence. "关闭" (or the window's close box)
// changes nothing. The window works on the sentence it was opened on: before the learner changes
// sentence or lesson while it holds typed text it asks whether to save (Form1::MayLeaveEdits);
// a lesson left another way is written through its save; when that sentence is changed by
// other means, it closes.
#pragma once

#include "Didede/catalogue/sentence_fields_window.h"

namespace Didede {

class Form1;

class SentenceEditWindow : public SentenceFieldsWindow {
  public:
    SentenceEditWindow();

    // Fills the boxes from the main window's current sentence and shows the window over it;
    // a sentence that cannot be edited is refused with a message and nothing opens.
    void openOn(Form1& main);
    // The lesson was opened again: the window closes unless its sentence is still there as it
    // was.
    void followLesson(Form1& main);

    void Command1_Click();  // "保存"
    // True while a box holds something else than the window showed when it opened.
    bool holdsTypedText() const;

    platform::forms::Label Label3{this, QStringLiteral("Label3")};
    platform::forms::TextBox Text3{this, QStringLiteral("Text3")};
    platform::forms::Label Label4{this, QStringLiteral("Label4")};
    platform::forms::TextBox Text4{this, QStringLiteral("Text4")};
    platform::forms::Label Label5{this, QStringLiteral("Label5")};
    platform::forms::TextBox Text5{this, QStringLiteral("Text5")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};

  private:
    QStringList texts() const;
    QStringList shownTexts_;
};

// The window, made on first use.
SentenceEditWindow& sentenceEditWindow();

}  // namespace Didede
