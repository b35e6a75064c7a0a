// Didede::AddSentenceWindow, "添加句子": a new sentence (English, Chinese and, optionally, its
// start and end seconds) inserted after the current sentence and made current; the lesson is saved
// and opened again. Without times the record carries "#0#0#" and the synthetic voice reads it,
// which only a self-built textbook's sentences may do. Refused: an empty English, "*" and "#" in a
// text, a start not before the end or past the sound, a course of the click-to-read edition, the
// notebook (its sentences come from lessons) and a filtered view. The window stays open for the
// next sentence, which goes after the one just added; it never adds into another lesson: before
// the learner changes lesson what it holds is saved or dropped as they answer, and it closes.
#pragma once

#include "Didede/catalogue/sentence_fields_window.h"

namespace Didede {

class Form1;

class AddSentenceWindow : public SentenceFieldsWindow {
  public:
    AddSentenceWindow();

    void openOn(Form1& main);
    void followLesson(Form1& main);

    void Command1_Click();  // "添加"
    // True while a box holds typed text.
    bool holdsTypedText() const;

    platform::forms::Label Label3{this, QStringLiteral("Label3")};
    platform::forms::TextBox Text3{this, QStringLiteral("Text3")};
    platform::forms::Label Label4{this, QStringLiteral("Label4")};
    platform::forms::TextBox Text4{this, QStringLiteral("Text4")};
    platform::forms::Label Label5{this, QStringLiteral("Label5")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};

  private:
    // Anchors the window on the main window's current sentence; false (with a message) when no
    // sentence can be added there.
    bool anchor(Form1& main);
};

AddSentenceWindow& addSentenceWindow();

}  // namespace Didede
