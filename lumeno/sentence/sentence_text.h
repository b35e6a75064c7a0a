// Text rules of the sentence browse window that need no window: cutting a sentence's English into
// word and separator tokens, masking a Chinese line, and finding where a saved sentence number
// places the window in a lesson text.
//
// A token is a longest run of the letters A–Z and a–z (a word) or a longest run of any other
// characters (a separator); the tokens of a text follow each other without gaps and rebuild it.
// Every function stops at the end of its text, so damaged lesson text never hangs a caller.
#pragma once

#include <QString>
#include <QStringList>

namespace lumeno {

// The English of a sentence cut into word and separator tokens, in order.
QStringList SplitEnglishTokens(const QString& english);
// True when the token's last character, lower-cased, is one of the letters a–z (a word token).
bool IsWordToken(const QString& token);
// The Chinese line with every character except "。", "，", "！" and "？" replaced by "■".
QString MaskChinese(const QString& chinese);
// The sentence the window opens at for a saved sentence number: the number when it is a whole
// number in plain digits within 1..count, the last sentence when it is beyond the lesson, and 1
// for anything else (empty, zero, negative, not plain digits).
int StartSentenceNumber(const QString& saved, int count);
// The 1-based position of the "*" that opens sentence `k` (1-based) of a lesson text; 0 when the
// text holds no such "*".
int StarBeforeSentence(const QString& lessonText, int k);

}  // namespace lumeno
