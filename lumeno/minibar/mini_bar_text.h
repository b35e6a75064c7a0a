// Text rules of the mini play bar that need no window: cutting a sentence's English into word and
// separator tokens, finding the "*" that bound its records in a lesson text, the sentence it opens
// at, and reading the numbers its settings hold (colours, the pause).
//
// A token is a longest run of the letters A–Z and a–z (a word, told by character code alone) or a
// longest run of any other characters (a separator run); the tokens of a text follow each other
// without gaps and rebuild it. Every scan stops at the end of its text, so a damaged lesson text
// never hangs the bar.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lumeno {

// The English of a sentence cut into word and separator tokens, in order.
QStringList SplitBarTokens(const QString& english);
// True when `text` starts with one of the letters A–Z or a–z (a word token).
bool IsBarWord(const QString& text);
// The 1-based position of the k-th "*" of `text` (k from 1); 0 when there is none.
int NthStar(const QString& text, int k);
// The 1-based position of the first "*" after position `pos` (1-based); 0 when there is none.
int StarAfter(const QString& text, int pos);
// The 1-based position of the last "*" before position `pos` (1-based); 0 when there is none.
int StarBefore(const QString& text, int pos);
// The sentence the bar opens at for a saved number: the number when it is a whole number in plain
// digits within 1..count, the last sentence when it lies beyond the lesson, and 1 for anything
// else (empty, zero, negative, a fraction, not a number).
int MiniBarStartSentence(const QString& saved, int count);
// A stored colour: the number at the start of the text (empty: 0, black), rounded to a whole
// number; nullopt when it lies outside 0 to 16777215, which leaves the colour as it is.
std::optional<int> ColourNumber(const QString& text);
// The repeat timer's interval for a pause in seconds (the number at the start of the text):
// pause × 1000 + 10 ms, rounded, kept within 10 to 65535 ms.
int RepeatInterval(const QString& pause);

}  // namespace lumeno
