/*
 * Checks the string functions with fixed inputs, mostly at their edges: positions outside the
 * text, empty search texts, negative lengths and compares that ignore case. Two tests loop over
 * tables and stream a label or character on failure; the others state one call per check. Chinese
 * characters appear both as single positions in a text and as double-byte codes.
 */
#include "platform/runtime/strings.h"

#include <gtest/gtest.h>

namespace platform::runtime {
namespace {

TEST(Strings, InStrFindsOneBasedPositions) {
    struct Case {
        const char* name;
        int start;
        const char* text;
        const char* find;
        Compare compare;
        int expected;
    };
    // Results count from the beginning of the text, not from `start`: searching "*a*b*" from 2
    // gives 3. The Chinese row expects 3 although that character begins at the seventh UTF-8 byte,
    // since positions count UTF-16 units.
    const Case cases[] = {
        {"first", 1, "*a*b*", "*", Compare::Binary, 1},
        {"from start", 2, "*a*b*", "*", Compare::Binary, 3},
        {"absent", 1, "abc", "x", Compare::Binary, 0},
        {"case binary", 1, "Hello", "h", Compare::Binary, 0},
        {"case text", 1, "Hello", "h", Compare::Text, 1},
        {"chinese", 1, "我爱英语", "英", Compare::Binary, 3},
        {"start past end", 9, "abc", "a", Compare::Binary, 0},
        {"start zero", 0, "abc", "a", Compare::Binary, 0},
        {"empty find", 2, "abc", "", Compare::Binary, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inStr(c.start, QString::fromUtf8(c.text), QString::fromUtf8(c.find), c.compare),
                  c.expected)
            << c.name;
    }
    // The overload without a start has to behave like a search from 1.
    EXPECT_EQ(inStr(QStringLiteral("a#b#c"), QStringLiteral("#")), 2);
}

TEST(Strings, InStrRevFindsTheLastOccurrence) {
    EXPECT_EQ(inStrRev(QStringLiteral("a#b#c"), QStringLiteral("#")), 4);
    // The second "#" stands at position 4 and would end after start 3, so the first one is found.
    EXPECT_EQ(inStrRev(QStringLiteral("a#b#c"), QStringLiteral("#"), 3), 2);
    EXPECT_EQ(inStrRev(QStringLiteral("a#b#c"), QStringLiteral("x")), 0);
    // Ignoring case, the "a" at position 3 is the last match; an exact compare would give 1.
    EXPECT_EQ(inStrRev(QStringLiteral("ABab"), QStringLiteral("A"), -1, Compare::Text), 3);
}

TEST(Strings, MidLeftRightLen) {
    // Seven UTF-16 units, with the two Chinese characters at positions 6 and 7.
    const QString s = QStringLiteral("Hello中文");
    EXPECT_EQ(mid(s, 2, 3), QStringLiteral("ell"));
    EXPECT_EQ(mid(s, 6), QStringLiteral("中文"));
    // Qt treats a null and an empty QString as equal, so these checks ask for no characters, not
    // for a null string.
    EXPECT_EQ(mid(s, 99), QString());
    EXPECT_EQ(mid(s, 0, 2), QString());
    EXPECT_EQ(left(s, 2), QStringLiteral("He"));
    EXPECT_EQ(left(s, 99), s);
    EXPECT_EQ(left(s, -1), QString());
    EXPECT_EQ(right(s, 2), QStringLiteral("中文"));
    EXPECT_EQ(len(s), 7);
}

TEST(Strings, ReplaceTrimCase) {
    EXPECT_EQ(replace(QStringLiteral("a*b*c"), QStringLiteral("*"), QStringLiteral("#")),
              QStringLiteral("a#b#c"));
    EXPECT_EQ(replace(QStringLiteral("a*b*c"), QStringLiteral("*"), QStringLiteral("#"), 1, 1),
              QStringLiteral("a#b*c"));
    // Like the original, the part before `start` is dropped.
    EXPECT_EQ(replace(QStringLiteral("a*b*c"), QStringLiteral("*"), QStringLiteral(""), 3),
              QStringLiteral("bc"));
    // The count of -1 lifts the limit, and both capital letters match the lower-case search text.
    EXPECT_EQ(replace(QStringLiteral("AbA"), QStringLiteral("a"), QStringLiteral("x"), 1, -1,
                      Compare::Text),
              QStringLiteral("xbx"));
    EXPECT_EQ(trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    // Tabs are not blanks here, so they survive trimming.
    EXPECT_EQ(trim(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    EXPECT_EQ(lTrim(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(rTrim(QStringLiteral("  a ")), QStringLiteral("  a"));
    EXPECT_EQ(lCase(QStringLiteral("AbC")), QStringLiteral("abc"));
    EXPECT_EQ(uCase(QStringLiteral("AbC")), QStringLiteral("ABC"));
}

TEST(Strings, SplitAndJoin) {
    // Two delimiters in a row enclose an empty piece, which is kept.
    EXPECT_EQ(split(QStringLiteral("a#b##c"), QStringLiteral("#")),
              (QStringList{"a", "b", "", "c"}));
    EXPECT_TRUE(split(QString(), QStringLiteral("#")).isEmpty());
    // The last piece keeps its delimiter uncut once the limit is reached.
    EXPECT_EQ(split(QStringLiteral("a#b#c"), QStringLiteral("#"), 2), (QStringList{"a", "b#c"}));
    EXPECT_EQ(split(QStringLiteral("abc"), QString()), (QStringList{"abc"}));
    EXPECT_EQ(join({"a", "b"}, QStringLiteral("*")), QStringLiteral("a*b"));
}

TEST(Strings, ChrAndAscUseTheAnsiCodes) {
    struct Case {
        const char* ch;
        int code;
    };
    // Double-byte codes from 0x8000 up are expected as negative numbers, hence the casts to 16
    // bits: 0xD6D0 is 54992, which becomes -10544.
    const Case cases[] = {
        {"A", 65},
        {"啊", -20319},  // GB code B0A1 as a signed 16-bit number
        {"中", static_cast<qint16>(0xD6D0)},
        {"文", static_cast<qint16>(0xCEC4)},
    };
    for (const Case& c : cases) {
        const QString ch = QString::fromUtf8(c.ch);
        EXPECT_EQ(asc(ch), c.code) << c.ch;
        // The way back: chr has to accept the negative code that asc returned.
        EXPECT_EQ(chr(c.code), ch) << c.ch;
    }
    // The unsigned form of -20319 has the same low 16 bits, so it names the same character.
    EXPECT_EQ(chr(0xB0A1), QStringLiteral("啊"));
    EXPECT_EQ(asc(QString()), 0);
    // The UTF-16 unit differs from the GB code of the same character, which is 0xD6D0 in the table
    // above.
    EXPECT_EQ(ascW(QStringLiteral("中")), 0x4E2D);
    EXPECT_EQ(chrW(0x4E2D), QStringLiteral("中"));
}

TEST(Strings, SpaceAndStringOf) {
    EXPECT_EQ(space(3), QStringLiteral("   "));
    EXPECT_EQ(space(-1), QString());
    EXPECT_EQ(stringOf(3, u'*'), QStringLiteral("***"));
    // Only the first character is repeated, not the whole text.
    EXPECT_EQ(stringOf(2, QStringLiteral("ab")), QStringLiteral("aa"));
    // Ignoring case, "a" sorts before "B"; an exact compare would give 1, since 97 is greater than
    // 66.
    EXPECT_EQ(strComp(QStringLiteral("a"), QStringLiteral("B"), Compare::Text), -1);
    EXPECT_EQ(strComp(QStringLiteral("a"), QStringLiteral("A"), Compare::Text), 0);
}

}  // namespace
}  // namespace platform::runtime
