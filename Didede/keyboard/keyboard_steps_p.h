// Steps that many rows of the keyboard table share (Didede/keyboard/form1_keyboard.cpp defines
// them): the mode and practice tests, the two steps "advance" and "word-fill step", and the
// counters and scores that never fall below 0. Private to the keyboard's files.
#pragma once

#include "Didede/state/form1.h"

namespace Didede::keyboard {

// ModeIndex = mode, as the program tests it.
bool inMode(const Form1& form, int mode);
// The dictation and reverse dictation in practice (WriteTestMode = 0) and in test (= 1).
bool inPractice(const Form1& form);
bool inTest(const Form1& form);
// The next sentence while SenNextCommand is enabled; at the last one the lesson-end button's
// step (the next lesson when "自动跳转下一课" is ticked, else the first sentence).
void advance(Form1& form);
// Dictation practice, Right and F8: the next word while its button is enabled, else (only on a
// fresh press: a held key stops at the sentence's last word) the next sentence.
void dictationNextWordOrSentence(Form1& form);
// Word fill in practice (TM48 = "0"): hmk; in test mode the message that asks for typing.
void wordFillStep(Form1& form);
// Word fill's box emptied, its letter count 0, its clear button enabled only while text stays.
void emptyFillBox(Form1& form);
// count − 1, never below 0.
void lowerCount(Variant& count);
// The sentence score SenFractionLabel lowered by `points`; "0" when it would fall below 0.
void lowerScore(Form1& form, double points);
// The points of a cue by the sentence's test words: up to 5, 6 to 10, more than 10.
double pointsByTestWords(const Form1& form, double few, double some, double many);

}  // namespace Didede::keyboard
