#include "lumeno/shell/word_sound_name.h"

#include <cmath>

#include "platform/runtime/strings.h"

namespace lumeno::Module1 {

namespace {

// The key's scaling: key number = floor(sum of the key's character codes × 3 / 4 / 3).
constexpr double kKeyFraction = 0.75;
constexpr int kKeyDivisor = 3;

// One entry per position 0 to 5: the new code is c + sign × (key number − offset) + position.
struct Shift {
    int sign;
    int offset;
};
constexpr Shift kPositionTable[6] = {{1, 62}, {-1, 65}, {1, 63}, {-1, 63}, {-1, 64}, {-1, 64}};

// The single-byte characters of the ANSI code page (GB18030 uses 0x80 and above only as lead
// bytes of longer characters).
bool isSingleByteCode(int code) {
    return code >= 0 && code <= 127;
}

}  // namespace

QString WordSoundName(const QString& word, const QString& key) {
    int sum = 0;
    for (int i = 1; i <= platform::runtime::len(key); ++i) {
        sum += platform::runtime::asc(platform::runtime::mid(key, i, 1));
    }
    const int keyNumber = static_cast<int>(std::floor(sum * kKeyFraction / kKeyDivisor));

    QString result;
    int p = 0;
    for (int i = 1; i <= platform::runtime::len(word); ++i) {
        const int c = platform::runtime::asc(platform::runtime::mid(word, i, 1));
        p = (p + 1) % 6;
        const Shift& s = kPositionTable[p];
        const int code = c + s.sign * (keyNumber - s.offset) + p;
        // A code that is no character of the code page is left out; the rest keep their places.
        if (isSingleByteCode(code)) {
            result += platform::runtime::chr(code);
        }
    }
    return result;
}

QString WordSoundName(const QString& word, int key) {
    return WordSoundName(word, QString::number(key));
}

}  // namespace lumeno::Module1
