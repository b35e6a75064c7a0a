// Text rules of the mini play bar that need no window: which token is a word, the "*" that bound
// its records in a lesson text, and the numbers its settings hold (colours, the pause). Cutting the
// English into tokens, the start sentence and the k-th "*" are sentence browse's own rules
// (`sentence_text.h`), shared. Every scan stops at the end of its text, so a damaged lesson text
// never hangs the bar.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "lumeno/sentence/sentence_text.h"

namespace lumeno {

// True when `text` starts with one of the letters A–Z or a–z (a word token).
bool IsBarWord(const QString& text);
// The 1-based position of the first "*" after position `pos` (1-based); 0 when there is none.
int StarAfter(const QString& text, int pos);
// The 1-based position of the last "*" before position `pos` (1-based); 0 when there is none.
int StarBefore(const QString& text, int pos);
// A stored colour: the number at the start of the text (empty: 0, black), rounded to a whole
// number; nullopt when it lies outside 0 to 16777215, which leaves the colour as it is.
std::optional<int> ColourNumber(const QString& text);
// The repeat timer's interval for a pause in seconds (the number at the start of the text):
// pause × 1000 + 10 ms, rounded, kept within 10 to 65535 ms.
int RepeatInterval(const QString& pause);

}  // namespace lumeno
