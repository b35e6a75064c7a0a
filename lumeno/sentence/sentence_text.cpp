/*
 * Turns text into tokens, a mask or a bare run of letters by walking it front to back, and works
 * out which sentence of a lesson is meant. The functions share no state. Tokenizing tests raw
 * character codes; the spelling check lower-cases first.
 */
#include "lumeno/sentence/sentence_text.h"

namespace lumeno {

namespace {

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

}  // namespace

QStringList SplitEnglishTokens(const QString& english) {
    QStringList tokens;
    int start = 0;
    while (start < english.size()) {
        const bool word = isAsciiLetter(english.at(start));
        int end = start + 1;
        while (end < english.size() && isAsciiLetter(english.at(end)) == word) {
            ++end;
        }
        tokens.append(english.mid(start, end - start));
        start = end;
    }
    return tokens;
}

bool IsWordToken(const QString& token) {
    if (token.isEmpty()) {
        return false;
    }
    const char16_t u = token.back().toLower().unicode();
    return u >= u'a' && u <= u'z';
}

QString MaskChinese(const QString& chinese) {
    static const QString kKept = QStringLiteral("。，！？");
    QString mask;
    mask.reserve(chinese.size());
    for (const QChar c : chinese) {
        mask.append(kKept.contains(c) ? c : QChar(u'■'));
    }
    return mask;
}

int StartSentenceNumber(const QString& saved, int count) {
    const QString digits = saved.trimmed();
    // At most nine digits, so toInt stays in range: 999999999 fits an int, while "99999999999" is
    // refused and gives 1, not the last sentence.
    bool plain = !digits.isEmpty() && digits.size() <= 9;
    for (const QChar c : digits) {
        plain = plain && c >= u'0' && c <= u'9';
    }
    const int n = plain ? digits.toInt() : 0;
    if (n < 1) {
        return 1;
    }
    return count > 0 && n > count ? count : n;
}

int StarBeforeSentence(const QString& lessonText, int k) {
    // Starting at -1 makes the first search begin at index 0. For k below 1 the loop does not run
    // and the result is 0.
    int pos = -1;
    for (int c = 0; c < k; ++c) {
        pos = lessonText.indexOf(QLatin1Char('*'), pos + 1);
        if (pos < 0) {
            return 0;
        }
    }
    return pos + 1;
}

namespace {

// A letter: its lower-case form lies between "a" and "z" in plain character-code order.
bool isSpellingLetter(QChar c) {
    const QChar lower = c.toLower();
    return lower >= QLatin1Char('a') && lower <= QLatin1Char('z');
}

}  // namespace

SpellingCheck CheckSpelling(const QString& sentence, const QString& typed) {
    SpellingCheck check;
    for (const QChar c : sentence) {
        if (isSpellingLetter(c)) {
            check.target += c.toLower();
        }
    }
    qsizetype j = 0;  // 0-based: the character the check stopped on
    for (; j < typed.size(); ++j) {
        if (isSpellingLetter(typed.at(j))) {
            check.typed += typed.at(j).toLower();
        }
        // A typed blank or digit compares the last letter again, which has already matched; before
        // the first letter there is nothing to compare.
        if (!check.typed.isEmpty()) {
            const qsizetype place = check.typed.size() - 1;
            if (place >= check.target.size() || check.target.at(place) != check.typed.back()) {
                break;
            }
        }
    }
    check.selStart = static_cast<int>(j);
    check.selLength = j < typed.size() ? 1 : 0;
    // After a break the wrong letter is already in check.typed, so this comparison fails, as it
    // does when letters are missing.
    check.right = check.typed == check.target;
    return check;
}

}  // namespace lumeno
