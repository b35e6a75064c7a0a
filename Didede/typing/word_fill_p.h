// Steps the word fill's files share (Didede/typing/form1_word_fill.cpp defines them): the test
// switch and its refusal, the interface sounds, the comparison of a typed word, the blank word as
// the sentence has it, the go-on step and the emptied box. Private to the typing files.
#pragma once

#include <QString>

#include "Didede/state/form1.h"

namespace Didede::wordfill {

// The top of word fill's one button row: the panels' button bar, which the layout keeps on the
// panels' foot.
inline constexpr float kButtonRow = 7650;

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

}  // namespace Didede::wordfill
