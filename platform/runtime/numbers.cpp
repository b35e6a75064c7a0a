/*
 * Turns text into numbers and numbers into text, and rounds and divides by the same rules. Both
 * val and cDbl try readRadix first and readDecimal second; val accepts a number followed by other
 * text, while cDbl demands that the whole text is used. The other strict conversions build on
 * cDbl, and the integer ones then round and check the range. Rounding to decimals goes through
 * cStr and back through cDbl, so a change to number text or number reading also changes rounding.
 */
#include "platform/runtime/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform::runtime {

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

int digitValue(char16_t c, int radix) {
    int d = -1;
    if (c >= u'0' && c <= u'9') {
        d = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
        d = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
        d = c - u'A' + 10;
    }
    // The -1 of a character that is no digit passes through here as well; a digit too large for
    // the radix, such as 9 in octal, becomes -1.
    return d < radix ? d : -1;
}

// Reads "&H.." or "&O.." starting at `i` (pointing at '&'); returns digits consumed via `end`.
// Four digits or fewer are a 16-bit number, more a 32-bit one, both sign-extended.
std::optional<double> readRadix(const std::u16string& s, size_t i, size_t* end) {
    if (i + 1 >= s.size() || s[i] != u'&') {
        return std::nullopt;
    }
    const char16_t kind = s[i + 1];
    int radix = 0;
    if (kind == u'H' || kind == u'h') {
        radix = 16;
    } else if (kind == u'O' || kind == u'o') {
        radix = 8;
    } else {
        return std::nullopt;
    }
    size_t j = i + 2;
    quint64 value = 0;
    int digits = 0;
    while (j < s.size()) {
        const int d = digitValue(s[j], radix);
        if (d < 0) {
            break;
        }
        value = value * radix + d;
        // Checked after each digit, so the value is at most 32 bits wide before the next
        // multiplication and cannot overflow 64 bits. On this failure val goes on to readDecimal,
        // which finds no digit at the '&', and so gives 0.
        if (value > 0xFFFFFFFFull) {
            return std::nullopt;
        }
        ++digits;
        ++j;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    *end = j;
    // Hexadecimal goes by the count of digits, leading zeros included: &HFFFF is -1, but &H0FFFF
    // is 65535. Octal goes by the value: &O177777 is -1 and &O200000 is 65536.
    const bool small = radix == 16 ? digits <= 4 : value <= 0xFFFF;
    if (small) {
        return static_cast<double>(static_cast<qint16>(static_cast<quint16>(value)));
    }
    return static_cast<double>(static_cast<qint32>(static_cast<quint32>(value)));
}

// Reads a decimal number (sign, digits, point, digits, E/D exponent) at the start of `s`.
// Returns the count of characters used (0 when no digit was found).
size_t readDecimal(const std::u16string& s, double* out) {
    std::string ascii;
    size_t i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        ascii += static_cast<char>(s[i]);
        ++i;
    }
    bool anyDigit = false;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
        ascii += static_cast<char>(s[i]);
        anyDigit = true;
        ++i;
    }
    if (i < s.size() && s[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
            ascii += static_cast<char>(s[i]);
            anyDigit = true;
            ++i;
        }
    }
    // Digits on one side of the point are enough, so "5." and ".5" are numbers, but a lone sign or
    // point is not.
    if (!anyDigit) {
        return 0;
    }
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        size_t j = i + 1;
        // The exponent is always written with "e", since from_chars does not know the "D" form:
        // "1D3" is parsed as "1e3".
        std::string exp = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            exp += static_cast<char>(s[j]);
            ++j;
        }
        bool expDigit = false;
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
            if (exp.size() < 8) {
                exp += static_cast<char>(s[j]);
            }
            expDigit = true;
            ++j;
        }
        // Without digits the exponent letter is left unread: for "2e" the count is 1, so val gives
        // 2 while cDbl refuses the text.
        if (expDigit) {
            ascii += exp;
            i = j;
        }
    }
    // from_chars ignores the locale, unlike strtod; it takes no leading '+'.
    const char* first = ascii.data();
    if (*first == '+') {
        ++first;
    }
    double value = 0;
    const auto result = std::from_chars(first, ascii.data() + ascii.size(), value);
    // On this error from_chars leaves the value unset, so the exponent's sign decides: "1e-400"
    // becomes 0 and "-1e400" becomes minus infinity, which both callers then handle as not finite.
    if (result.ec == std::errc::result_out_of_range) {
        value = ascii.find("e-") != std::string::npos ? 0.0 : HUGE_VAL;
        if (ascii[0] == '-') {
            value = -value;
        }
    }
    *out = value;
    return i;
}

}  // namespace

double val(const QString& text) {
    std::u16string s;
    s.reserve(text.size());
    for (QChar c : text) {
        // Blanks are dropped inside the number too, so "1 2 3" reads as 123.
        if (!isBlank(c.unicode())) {
            s.push_back(c.unicode());
        }
    }
    size_t end = 0;
    if (auto r = readRadix(s, 0, &end)) {
        return *r;
    }
    double value = 0;
    if (readDecimal(s, &value) == 0) {
        return 0;
    }
    // A number too large for a double gives 0, not infinity.
    return std::isfinite(value) ? value : 0;
}

std::optional<double> cDbl(const QString& text) {
    qsizetype b = 0;
    qsizetype e = text.size();
    // Only the outer blanks are trimmed. One inside stays and stops the reading early, so "1 2" is
    // refused.
    while (b < e && isBlank(text.at(b).unicode())) {
        ++b;
    }
    while (e > b && isBlank(text.at(e - 1).unicode())) {
        --e;
    }
    if (b == e) {
        return std::nullopt;
    }
    const QString core = text.mid(b, e - b);
    const std::u16string s(reinterpret_cast<const char16_t*>(core.utf16()), core.size());
    size_t end = 0;
    if (auto r = readRadix(s, 0, &end)) {
        return end == s.size() ? r : std::nullopt;
    }
    double value = 0;
    const size_t used = readDecimal(s, &value);
    if (used == 0 || used != s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> cSng(const QString& text) {
    const auto d = cDbl(text);
    // The range is checked before the cast, because converting a double outside the float range is
    // undefined.
    if (!d || std::fabs(*d) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*d);
}

std::optional<qint32> cLng(double value) {
    const double r = roundHalfEven(value);
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well. The test follows the rounding: 2147483647.5 rounds to 2147483648 and is refused.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
        return std::nullopt;
    }
    return static_cast<qint32>(r);
}

std::optional<qint32> cLng(const QString& text) {
    const auto d = cDbl(text);
    return d ? cLng(*d) : std::nullopt;
}

std::optional<qint16> cInt(double value) {
    const double r = roundHalfEven(value);
    // As in cLng, the rounded value counts: 32767.5 becomes 32768 and fails, while -32768.5 goes
    // to the even -32768 and passes.
    if (!(r >= -32768.0 && r <= 32767.0)) {
        return std::nullopt;
    }
    return static_cast<qint16>(r);
}

std::optional<qint16> cInt(const QString& text) {
    const auto d = cDbl(text);
    return d ? cInt(*d) : std::nullopt;
}

bool isNumeric(const QString& text) {
    return cDbl(text).has_value();
}

qint64 wholeMilliseconds(double seconds) {
    if (!std::isfinite(seconds)) {
        return 0;
    }
    // Rounded at three decimals first, which works on the decimal text; the product of that and
    // 1000 lies within a hair of a whole number, which llround then takes.
    return std::llround(roundHalfEven(seconds, 3) * 1000.0);
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5) {
        return down;
    }
    if (diff > 0.5) {
        return down + 1;
    }
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Because down comes
    // from floor, negatives work too: -2.5 has down = -3, which is odd, and gives -2.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

double roundHalfEven(double value, int digits) {
    if (digits <= 0) {
        return roundHalfEven(value);
    }
    if (digits > 15) {
        digits = 15;
    }
    const double scale = std::pow(10.0, digits);
    // Go through the 15-digit decimal text so that 2.675 is the decimal 2.675, not its binary
    // neighbour, before rounding.
    const auto scaled = cDbl(cStr(value * scale));
    // The text is no number when the value is not finite or the scaling overflows; the value is
    // then returned as it came.
    if (!scaled) {
        return value;
    }
    // For 2.675 at two digits the scaled text is 267.5, which rounds to the even 268 and gives
    // 2.68.
    return roundHalfEven(*scaled) / scale;
}

double intOf(double value) {
    return std::floor(value);
}

double fix(double value) {
    return std::trunc(value);
}

std::optional<qint64> intDiv(double a, double b) {
    const double ra = roundHalfEven(a);
    const double rb = roundHalfEven(b);
    // The divisor is tested after rounding, so 0.5 counts as 0. The bound of 9.2e18 lies just
    // below the limit of qint64, which keeps both casts defined and rules out the overflow of the
    // smallest qint64 divided by -1.
    if (rb == 0 || !std::isfinite(ra) || !std::isfinite(rb) || std::fabs(ra) > 9.2e18 ||
        std::fabs(rb) > 9.2e18) {
        return std::nullopt;
    }
    return static_cast<qint64>(ra) / static_cast<qint64>(rb);
}

std::optional<qint64> mod(double a, double b) {
    const double ra = roundHalfEven(a);
    const double rb = roundHalfEven(b);
    if (rb == 0 || !std::isfinite(ra) || !std::isfinite(rb) || std::fabs(ra) > 9.2e18 ||
        std::fabs(rb) > 9.2e18) {
        return std::nullopt;
    }
    // The same guards as in intDiv apply. C++ gives the remainder the dividend's sign, so -7 and 3
    // give -1.
    return static_cast<qint64>(ra) % static_cast<qint64>(rb);
}

namespace {

// %.Ng text turned into the original's form: "E+20" / "E-05", no "+" dropped, no locale.
QString numberText(double value, int digits) {
    // Negative zero ends here too, so it never shows a minus sign.
    if (value == 0) {
        return QStringLiteral("0");
    }
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    }
    // Whole numbers below 10^digits are their digits: the common case (counters, indexes) goes
    // without the general conversion, with the same text.
    if (std::abs(value) < std::pow(10.0, digits) && value == std::trunc(value)) {
        return QString::number(static_cast<qint64>(value));
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    QString s = QString::fromLatin1(buffer, result.ptr - buffer);
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        s[e] = u'E';
    }
    return s;
}

}  // namespace

QString cStr(double value) {
    return numberText(value, 15);
}

QString str(double value) {
    const QString s = cStr(value);
    return value < 0 ? s : QStringLiteral(" ") + s;
}

QString singleText(float value) {
    // Widening to double is exact and would expose the binary tail; seven digits hide it, so 0.1f
    // gives "0.1".
    return numberText(static_cast<double>(value), 7);
}

QString hex(qint64 value) {
    // Keeps the low 32 bits of a negative number, so -1 gives FFFFFFFF; a positive number keeps
    // its full width.
    if (value < 0) {
        value &= 0xFFFFFFFF;
    }
    return QString::number(value, 16).toUpper();
}

}  // namespace platform::runtime
