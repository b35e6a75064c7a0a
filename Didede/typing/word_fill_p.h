// Steps the word fill's files share (Didede/typing/form1_word_fill.cpp defines them): the test
// switch and its refusal, the interface sounds, the comparison of a typed word, the blank word as
// the sentence has it, the go-on step and the emptied box. Private to the typing files.
#pragma once

#include <QString>

#include "Didede/state/form1.h"
#include "platform/forms/text_box.h"

namespace Didede::wordfill {

// The top of word fill's one button row: the panels' button bar, which the layout keeps on the
// panels' foot.
inline constexpr float kButtonRow = 7650;

// The notices that tell the learner a typed word is wrong (Picture7, its text in Label1, its
// frame in ModeShape): word fill's under the cues, the spelling box's right of the box.
inline constexpr int kFillWrongNotice = 123;
inline constexpr int kFillWrongText = 493;
inline constexpr int kFillWrongFrame = 63;
inline constexpr int kSpellWrongNotice = 124;
inline constexpr int kSpellWrongText = 494;
inline constexpr int kSpellWrongFrame = 64;

// Word fill's wrong-word notice shown under the cues, where the completion notice stands.
void showFillWrong(Form1& f);
// The spelling box's wrong-word notice shown right of the box.
void showSpellWrong(Form1& f);

// "\SETTING\Sound\<name>" played, cutting the sound still playing.
void playSound(const QString& name);
// Word fill in its test (TM48 = "1").
bool inTest(const Form1& f);
// The message that asks for typing in the test.
void refuse();
// Lower case, the typographic apostrophes taken as "'".
QString folded(const QString& text);
// A typed full-width form as its half-width form.
int halfWidth(int code);
// The blank word as the sentence writes it ("" with none).
QString sentenceWord(Form1& f);
// The text is the word: its dictionary form or the sentence's word, case-blind, nothing trimmed.
bool complete(Form1& f, const QString& text);
// The next new word while "下一词" is enabled, else the list-end button's step, else nothing.
void goOn(Form1& f);
// The box emptied, no letter filled, "删除" off.
void emptyBox(Form1& f);

// The width in twips a one-line answer box needs to show `text` whole, from its first letter:
// the text in the box's own font with the box's inner margins and its caret after the last
// letter. A box narrower than that scrolls its text and hides the first letters. 0 before the box
// is made.
float typedTextWidth(const platform::forms::TextBox& box, const QString& text);

}  // namespace Didede::wordfill
