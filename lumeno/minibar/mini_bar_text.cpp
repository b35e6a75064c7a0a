#include "lumeno/minibar/mini_bar_text.h"

#include <algorithm>

#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

bool isAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

}  // namespace

QStringList SplitBarTokens(const QString& english) {
    QStringList tokens;
    qsizetype start = 0;
    while (start < english.size()) {
        const bool word = isAsciiLetter(english.at(start));
        qsizetype end = start + 1;
        while (end < english.size() && isAsciiLetter(english.at(end)) == word) {
            ++end;
        }
        tokens.append(english.mid(start, end - start));
        start = end;
    }
    return tokens;
}

bool IsBarWord(const QString& text) {
    return !text.isEmpty() && isAsciiLetter(text.front());
}

int NthStar(const QString& text, int k) {
    qsizetype pos = -1;
    for (int found = 0; found < k; ++found) {
        pos = text.indexOf(QLatin1Char('*'), pos + 1);
        if (pos < 0) {
            return 0;
        }
    }
    return k < 1 ? 0 : static_cast<int>(pos) + 1;
}

int StarAfter(const QString& text, int pos) {
    const qsizetype found = text.indexOf(QLatin1Char('*'), std::max(pos, 0));
    return found < 0 ? 0 : static_cast<int>(found) + 1;
}

int StarBefore(const QString& text, int pos) {
    if (pos <= 1) {
        return 0;
    }
    const qsizetype found = text.lastIndexOf(QLatin1Char('*'), pos - 2);
    return found < 0 ? 0 : static_cast<int>(found) + 1;
}

int MiniBarStartSentence(const QString& saved, int count) {
    const QString digits = saved.trimmed();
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

std::optional<int> ColourNumber(const QString& text) {
    const double value = platform::runtime::roundHalfEven(platform::runtime::val(text));
    if (value < 0 || value > 0xFFFFFF) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int RepeatInterval(const QString& pause) {
    const double ms = platform::runtime::roundHalfEven(platform::runtime::val(pause) * 1000 + 10);
    return static_cast<int>(std::clamp(ms, 10.0, 65535.0));
}

}  // namespace lumeno
