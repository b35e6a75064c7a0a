/*
 * Scans for stars in Qt's 0-based indexes but hands back 1-based positions, and turns settings
 * texts into numbers that are brought within range before the cast to int.
 */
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

bool IsBarWord(const QString& text) {
    return !text.isEmpty() && isAsciiLetter(text.front());
}

int StarAfter(const QString& text, int pos) {
    // The 1-based `pos` is already the 0-based index of the character after it.
    const qsizetype found = text.indexOf(QLatin1Char('*'), std::max(pos, 0));
    return found < 0 ? 0 : static_cast<int>(found) + 1;
}

int StarBefore(const QString& text, int pos) {
    // At 1 the start index below would be -1, which Qt takes as the last character, so the scan
    // would run from the end.
    if (pos <= 1) {
        return 0;
    }
    const qsizetype found = text.lastIndexOf(QLatin1Char('*'), pos - 2);
    return found < 0 ? 0 : static_cast<int>(found) + 1;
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
