#include "common/records.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Records, NthRecordBetweenSeparators) {
    struct Case {
        const char* text;
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {"*a*b*c*", 1, "a"},       {"*a*b*c*", 3, "c"}, {"*a*b*c*", 4, ""}, {"*a*b*c*", 0, ""},
        {"*a**c*", 2, ""},         {"*a**c*", 3, "c"},  {"*a*b", 2, "b"},   {"", 1, ""},
        {"*中文#x*", 1, "中文#x"}, {"*a*b*c*", -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(record(QString::fromUtf8(c.text), c.n), QString::fromUtf8(c.expected))
            << c.text << " " << c.n;
    }
    EXPECT_EQ(record(u"^w1^w2^", 2, u'^'), QStringLiteral("w2"));
}

TEST(Records, CountsRecordsAndSeparators) {
    struct Case {
        const char* text;
        int records;
        int separators;
    };
    const Case cases[] = {{"*a*b*", 2, 3}, {"*a**b*", 3, 4}, {"*a*b", 2, 2},
                          {"", 0, 0},      {"*", 0, 1},      {"abc", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(recordCount(QString::fromUtf8(c.text)), c.records) << c.text;
        EXPECT_EQ(countSeparators(QString::fromUtf8(c.text), u'*'), c.separators) << c.text;
    }
    // Long texts, counted in blocks: every length around a block's end, and a text of separators
    // only, longer than the counter adds up at once.
    for (const qsizetype length : {7, 8, 9, 15, 16, 17, 100, 262'135, 262'136, 262'144, 600'001}) {
        QString text(length, QLatin1Char('x'));
        int expected = 0;
        for (qsizetype i = 0; i < length; i += 3) {
            text[i] = QLatin1Char('*');
            ++expected;
        }
        EXPECT_EQ(countSeparators(text, u'*'), expected) << length;
        EXPECT_EQ(countSeparators(QString(length, QLatin1Char('*')), u'*'), length) << length;
    }
    EXPECT_EQ(nthSeparator(u"*a*b*", u'*', 2), 2);
    EXPECT_EQ(nthSeparator(u"*a*b*", u'*', 4), -1);
    EXPECT_EQ(nthSeparator(u"*a*b*", u'*', 1, 1), 2);
}

TEST(Records, RewritesByPosition) {
    // Two identical records: rewriting the second must not touch the first.
    const QString text = QStringLiteral("*same#1*same#1*other*");
    bool ok = false;
    EXPECT_EQ(replaceRecord(text, 2, u"new", u'*', &ok), QStringLiteral("*same#1*new*other*"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(replaceRecord(text, 4, u"new", u'*', &ok), text);
    EXPECT_FALSE(ok);
    EXPECT_EQ(removeRecord(text, 2, u'*', &ok), QStringLiteral("*same#1*other*"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(removeRecord(text, 3), QStringLiteral("*same#1*same#1*"));
    EXPECT_EQ(removeRecord(text, 9, u'*', &ok), text);
    EXPECT_FALSE(ok);
    EXPECT_EQ(insertRecord(text, 1, u"x"), QStringLiteral("*x*same#1*same#1*other*"));
    EXPECT_EQ(insertRecord(text, 4, u"x"), QStringLiteral("*same#1*same#1*other*x*"));
    EXPECT_EQ(insertRecord(QString(), 1, u"x"), QStringLiteral("*x*"));
    EXPECT_EQ(insertRecord(u"*a*b", 3, u"x"), QStringLiteral("*a*b*x*"));
    EXPECT_EQ(insertRecord(text, 5, u"x", u'*', &ok), text);
    EXPECT_FALSE(ok);
    EXPECT_EQ(moveRecord(u"*a*b*c*", 1, 3), QStringLiteral("*b*c*a*"));
    EXPECT_EQ(moveRecord(u"*a*b*c*", 3, 1), QStringLiteral("*c*a*b*"));
    EXPECT_EQ(moveRecord(u"*a*b*c*", 2, 2), QStringLiteral("*a*b*c*"));
    EXPECT_EQ(moveRecord(u"*a*b*c*", 0, 2, u'*', &ok), QStringLiteral("*a*b*c*"));
    EXPECT_FALSE(ok);
}

TEST(Fields, ReadAndReplaceByPosition) {
    const QString rec = QStringLiteral("Hello.#你好。#080#note#1.5#3.25#0#0");
    struct Case {
        int n;
        const char* expected;
    };
    const Case cases[] = {{1, "Hello."}, {2, "你好。"}, {3, "080"}, {8, "0"}, {9, ""}, {0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(field(rec, c.n), QString::fromUtf8(c.expected)) << c.n;
    }
    EXPECT_EQ(fieldCount(rec), 8);
    EXPECT_EQ(fieldCount(QString()), 0);
    EXPECT_EQ(replaceField(rec, 3, u"100"), QStringLiteral("Hello.#你好。#100#note#1.5#3.25#0#0"));
    EXPECT_EQ(replaceField(rec, 1, u""), QStringLiteral("#你好。#080#note#1.5#3.25#0#0"));
    EXPECT_EQ(replaceField(u"a#b", 4, u"d"), QStringLiteral("a#b##d"));
    EXPECT_EQ(replaceField(u"a#b", 0, u"d"), QStringLiteral("a#b"));
    EXPECT_EQ(field(u"w$base$◆", 3, u'$'), QStringLiteral("◆"));
}

TEST(Separators, UserTextBecomesFullWidth) {
    struct Case {
        const char* text;
        const char* separators;
        const char* expected;
    };
    const Case cases[] = {
        {"a*b#c", "*#", "a＊b＃c"},
        {"^$@~/[]", "^$@~/[]", "＾＄＠～／［］"},
        {"a*b#c", "#", "a*b＃c"},  // only the named separators
        {"plain 中文", "*#^$@~/[]", "plain 中文"},
        {"", "*", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(protectSeparators(QString::fromUtf8(c.text), QString::fromUtf8(c.separators)),
                  QString::fromUtf8(c.expected))
            << c.text;
    }
}

TEST(Records, DamagedTextEndsTheScan) {
    // A long text without closing separators: every scan ends at the end of the text.
    QString damaged = QStringLiteral("*");
    damaged += QString(100000, u'x');
    EXPECT_EQ(record(damaged, 1).size(), 100000);
    EXPECT_EQ(record(damaged, 2), QString());
    EXPECT_EQ(field(damaged, 5), QString());
    EXPECT_EQ(recordCount(damaged), 1);
}

// One rule for every stored text: no U+FFFD and no control character, line ends and tabs only
// where the text may hold them. The character is tried at every place of a text long enough to
// be judged several characters at a time, so that no place of a block goes unseen.
TEST(UsableCharacters, EveryControlCharacterAndNoOtherAtEveryPlace) {
    const struct {
        char16_t c;
        bool unusableWithLineEnds;
        bool unusableWithoutLineEnds;
    } cases[] = {
        {u'a', false, false},   {u' ', false, false},   {u'~', false, false},
        {u'\t', false, true},   {u'\r', false, true},   {u'\n', false, true},
        {0x0000, true, true},   {0x0001, true, true},   {0x001F, true, true},
        {0x007F, true, true},   {0x0080, true, true},   {0x009F, true, true},
        {0x00A0, false, false}, {0x7EFF, false, false}, {0x807F, false, false},
        {0x809F, false, false}, {0xFFFD, true, true},   {0xFFFC, false, false},
        {0xFFFF, false, false}, {0x4F60, false, false}, {0x0020 ^ 0x8000, false, false},
    };
    for (const auto& c : cases) {
        for (qsizetype at = 0; at < 19; ++at) {
            QString text(19, u'x');
            text[at] = QChar(c.c);
            EXPECT_EQ(holdsUnusableCharacter(text, LineEnds::Allowed), c.unusableWithLineEnds)
                << "U+" << QString::number(c.c, 16).toStdString() << " at " << at;
            EXPECT_EQ(holdsUnusableCharacter(text, LineEnds::Refused), c.unusableWithoutLineEnds)
                << "U+" << QString::number(c.c, 16).toStdString() << " at " << at;
        }
    }
    EXPECT_FALSE(holdsUnusableCharacter(QStringView(), LineEnds::Refused));
    EXPECT_FALSE(isStorableValue(u"a\tb", u"#"));
    EXPECT_FALSE(isStorableValue(u"a#b", u"#"));
    EXPECT_TRUE(isStorableValue(u"a b 你好", u"#"));
}

// The scan stops at the first stop or unusable character, wherever it stands in a block of
// sixteen or eight characters or in the tail, and at the end when there is none.
TEST(UsableCharacters, TheScanStopsAtTheFirstStopOrUnusableCharacter) {
    const struct {
        char16_t c;
        bool stops;
    } cases[] = {
        {u'#', true},   {u'*', true},   {0x0001, true}, {0x0085, true},
        {0xFFFD, true}, {u'\n', false}, {u'x', false},  {u'$', false},
    };
    for (const auto& c : cases) {
        for (qsizetype length : {5, 8, 16, 29, 40}) {
            for (qsizetype at = 0; at < length; ++at) {
                QString text(length, u'a');
                text[at] = QChar(c.c);
                if (at + 2 < length) {
                    text[at + 2] = u'*';  // a later stop never hides the first
                }
                const QChar* found =
                    findStopOrUnusable(text.cbegin(), text.cend(), u'#', u'*', LineEnds::Allowed);
                const qsizetype expected = c.stops ? at : (at + 2 < length ? at + 2 : length);
                EXPECT_EQ(found - text.cbegin(), expected)
                    << "U+" << QString::number(c.c, 16).toStdString() << " at " << at << " of "
                    << length;
            }
        }
    }
}

}  // namespace
}  // namespace common

TEST(WithoutStrayEnds, TakesOffWhatIsNoPrintableAsciiAtBothEndsOnly) {
    const struct {
        const char16_t* value;
        const char16_t* kept;
    } rows[] = {
        {u"12.5", u"12.5"},
        {u"\u00e9\u00a73", u"3"},    // a UTF-8 byte pair read as two characters before it
        {u" 4 \r\n", u"4"},          // blanks and a line end after it
        {u"\ufffd7\ufffd", u"7"},    // bytes that were no text, on both sides
        {u"1\u00e92", u"1\u00e92"},  // inside the digits it stays: the number is broken
        {u"\u00e9 \u00a7", u""},     // nothing but stray characters
        {u"", u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.value).toStdString());
        EXPECT_EQ(common::withoutStrayEnds(QString::fromUtf16(row.value)).toString(),
                  QString::fromUtf16(row.kept));
    }
}
