// Text rules of the sentence browse window that need no window: cutting a sentence's English into
// word and separator tokens, masking a Chinese line, finding where a saved sentence number
// places the window in a lesson text, and checking a sentence typed in the spelling box.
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

// The result of checking a typed sentence against the sentence: whether every letter is right
// and none is missing, and the selection that marks the first wrong letter (start 0-based; length
// 0 and start at the end of the typed text when no letter is wrong).
struct SpellingCheck {
    bool right = false;
    int selStart = 0;
    int selLength = 0;
    QString target;  // the sentence's letters, lower case
    QString typed;   // the letters typed up to the first wrong one, lower case
};
// Checks `typed` against `sentence` letter by letter: only the letters A–Z and a–z count, case
// does not; the check stops at the first typed letter that differs from the sentence's letter at
// its place (also a letter past the sentence's end).
SpellingCheck CheckSpelling(const QString& sentence, const QString& typed);

}  // namespace lumeno
