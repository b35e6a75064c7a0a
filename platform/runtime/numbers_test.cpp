/*
 * Pins down how numbers are read from text, rounded, divided and turned back into text. Most tests
 * walk a local table and stream the input into the failure message, so a failing row names itself.
 * Reading comes in two strengths: val takes the number that leads a text and falls back to 0,
 * while the strict conversions return an optional that is empty when the text or the range does
 * not fit. The tests share nothing but the process-wide C locale, which the last one changes and
 * puts back.
 */
#include "platform/runtime/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include <clocale>

namespace platform::runtime {
namespace {

// Blanks between digits are skipped, so "1 2 3" reads as 123. "&HFFFF" counts as a signed 16-bit
// value and gives -1. "D" marks an exponent just like "e", and a mark without digits after it is
// dropped, so "1e" is 1.
TEST(Numbers, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {" 12.5abc", 12.5}, {"abc", 0},  {"", 0},        {"&H1F", 31},   {"&HFFFF", -1},
        {"&O17", 15},       {"-3", -3},  {"1 2 3", 123}, {"2", 2},       {" 2", 2},
        {"1e3x", 1000},     {".5", 0.5}, {"12#34", 12},  {"1.2.3", 1.2}, {"000100", 100},
        {"+7", 7},          {"1e", 1},   {"\t4\n", 4},   {"5D2", 500},   {"&H", 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

// The strict reader accepts outer blanks, exponents and "&H" numbers, but one stray character
// fails the whole text: "12abc" gives no value here, where val would give 12.
TEST(Numbers, StrictConversionReportsFailure) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"2", true, 2},     {" 2 ", true, 2}, {"-1.5", true, -1.5}, {"1e2", true, 100},
        {"&H10", true, 16}, {"", false, 0},   {"abc", false, 0},    {"12abc", false, 0},
        {"1 2", false, 0},  {"中", false, 0}, {".", false, 0},      {"-", false, 0},
    };
    for (const Case& c : cases) {
        const auto d = cDbl(QString::fromUtf8(c.text));
        EXPECT_EQ(d.has_value(), c.ok) << c.text;
        // EXPECT_EQ does not stop the test on a mismatch, so the value is read only when there is
        // one; dereferencing an empty optional is undefined.
        if (d && c.ok) {
            EXPECT_DOUBLE_EQ(*d, c.value) << c.text;
        }
        // isNumeric has to agree with cDbl on whether each row can be read.
        EXPECT_EQ(isNumeric(QString::fromUtf8(c.text)), c.ok) << c.text;
    }
    // cInt has a 16-bit range, so 32767 is the last value that fits; cLng has a 32-bit one.
    EXPECT_FALSE(cInt(QStringLiteral("40000")).has_value());
    EXPECT_EQ(cInt(QStringLiteral("32767")), 32767);
    EXPECT_FALSE(cLng(QStringLiteral("3000000000")).has_value());
    // The literal 2147483648 does not fit an int, so the smallest int is written as -2147483647 -
    // 1.
    EXPECT_EQ(cLng(QStringLiteral("-2147483648")), -2147483647 - 1);
    EXPECT_FLOAT_EQ(*cSng(QStringLiteral("14.25")), 14.25f);
}

TEST(Numbers, RoundsHalfToEven) {
    struct Case {
        double value;
        int expected;
    };
    // Halves go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4. The last three rows
    // are not halves and go to the nearest whole number.
    const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2}, {3.5, 4}, {-0.5, 0},
                          {-1.5, -2}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(*cInt(c.value), c.expected) << c.value;
        EXPECT_EQ(*cLng(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(cInt(QStringLiteral("2.5")), 2);
    // The decimal digits decide, not the stored binary value: 2.675 is held slightly below the
    // half, yet 267.5 goes to the even 268. In the same way 266.5 goes to 266.
    EXPECT_DOUBLE_EQ(roundHalfEven(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(roundHalfEven(2.665, 2), 2.66);
    EXPECT_DOUBLE_EQ(roundHalfEven(2.5, 0), 2);
    // Scaled by ten this is -12.5, whose even neighbour is -12.
    EXPECT_DOUBLE_EQ(roundHalfEven(-1.25, 1), -1.2);
}

TEST(Numbers, SecondsBecomeWholeMillisecondsRounded) {
    struct Case {
        double seconds;
        qint64 ms;
    };
    const Case cases[] = {
        {1.005, 1005},  // 1.005 * 1000 is 1004.9999... in binary; truncating gave 1004
        {12.345, 12345},  {0.0, 0},
        {2.9999, 3000},   {1.0004, 1000},
        {1.0006, 1001},   {1.0005, 1000},
        {1.0015, 1002},  // exact halves go to even
        {-1.005, -1005},  {4000.001, 4000001},
        {0.1 + 0.2, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wholeMilliseconds(c.seconds), c.ms) << c.seconds;
    }
    // NaN has no whole-number counterpart and has to come out as 0.
    EXPECT_EQ(wholeMilliseconds(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Numbers, IntFixDivisionAndMod) {
    // intOf goes down to the next lower whole number and fix cuts towards zero, so they part ways
    // on negative fractions.
    EXPECT_DOUBLE_EQ(intOf(-2.5), -3);
    EXPECT_DOUBLE_EQ(fix(-2.5), -2);
    EXPECT_DOUBLE_EQ(intOf(2.5), 2);
    EXPECT_EQ(intDiv(7, 2), 3);
    // The quotient -3.5 is cut towards zero, not lowered to -4.
    EXPECT_EQ(intDiv(-7, 2), -3);
    EXPECT_EQ(intDiv(7.5, 2), 4);  // 7.5 rounds to 8 first
    // Operands are rounded before dividing: 0.4 becomes 0, and a zero divisor gives no value.
    EXPECT_FALSE(intDiv(1, 0.4).has_value());
    EXPECT_EQ(mod(7, 3), 1);
    // The remainder takes the sign of the dividend: -7 is -2 * 3 - 1.
    EXPECT_EQ(mod(-7, 3), -1);
    EXPECT_FALSE(mod(7, 0).has_value());
}

TEST(Numbers, NumberTextIsShortestWithAPoint) {
    struct Case {
        double value;
        const char* cstr;
        const char* str;
    };
    // cStr writes the bare number, while str puts a blank where a minus sign would stand. Text
    // carries at most 15 significant digits, so 0.1 + 0.2 shows as 0.3, and whole numbers switch
    // to an exponent at 1e15. Negative zero loses its sign.
    const Case cases[] = {
        {0.5, "0.5", " 0.5"},
        {5, "5", " 5"},
        {-5, "-5", "-5"},
        {0, "0", " 0"},
        {12.25, "12.25", " 12.25"},
        {0.1 + 0.2, "0.3", " 0.3"},
        {1e20, "1E+20", " 1E+20"},
        {0.00001, "1E-05", " 1E-05"},
        {123456789012345.0, "123456789012345", " 123456789012345"},
        {999999999999999.0, "999999999999999", " 999999999999999"},
        {-999999999999999.0, "-999999999999999", "-999999999999999"},
        {1e15, "1E+15", " 1E+15"},
        {-1e15, "-1E+15", "-1E+15"},
        {-0.0, "0", " 0"},
        {-1234567.5, "-1234567.5", "-1234567.5"},
        {1.0 / 3, "0.333333333333333", " 0.333333333333333"},
        // Counters at the top of their range: whole numbers, no exponent, no wrap.
        {1e9, "1000000000", " 1000000000"},
        {2147483647.0, "2147483647", " 2147483647"},
        {2147483648.0, "2147483648", " 2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cStr(c.value), QString::fromLatin1(c.cstr)) << c.cstr;
        EXPECT_EQ(str(c.value), QString::fromLatin1(c.str)) << c.cstr;
    }
    EXPECT_EQ(singleText(14.25f), QStringLiteral("14.25"));
    EXPECT_EQ(singleText(0.1f), QStringLiteral("0.1"));
    // Single values carry seven significant digits, so 9999999 is still written out and 10000000
    // turns into 1E+07.
    EXPECT_EQ(singleText(1.0f / 3), QStringLiteral("0.3333333"));
    EXPECT_EQ(singleText(9999999.0f), QStringLiteral("9999999"));
    EXPECT_EQ(singleText(10000000.0f), QStringLiteral("1E+07"));
    EXPECT_EQ(singleText(-120.0f), QStringLiteral("-120"));
    EXPECT_EQ(hex(255), QStringLiteral("FF"));
    // A negative number shows its 32-bit two's complement pattern.
    EXPECT_EQ(hex(-1), QStringLiteral("FFFFFFFF"));
}

TEST(Numbers, NumberTextIgnoresTheLocale) {
    // Passing a null pointer only queries the locale. The returned buffer may be overwritten by
    // the next setlocale call, so the name is copied into a string first.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    // A locale with "," as decimal separator, when the machine has one.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        EXPECT_EQ(cStr(0.5), QStringLiteral("0.5"));
        EXPECT_DOUBLE_EQ(val(QStringLiteral("1.5")), 1.5);
    }
    // The locale belongs to the whole process, so leaving it changed would affect tests that run
    // later. A failed EXPECT above does not skip this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace platform::runtime
