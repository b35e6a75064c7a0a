/*
 * Checks indexed lookup against the plain scan and fixed positions, and entry splitting against
 * literal parts. The lookups pass one unchanged text, so the first builds the thread's index and
 * the rest reuse it.
 */
#include "common/headwords.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using platform::runtime::Compare;

TEST(Headwords, FindsTheFirstEntryExactlyOrIgnoringCaseAsTheScanDoes) {
    const QString text = QStringLiteral("$Apple[]苹果$apple[x]苹果2$tree[]树$it[]它$");
    struct Case {
        const char* word;
        Compare compare;
    } cases[] = {{"apple", Compare::Binary}, {"apple", Compare::Text}, {"APPLE", Compare::Text},
                 {"Apple", Compare::Binary}, {"tree", Compare::Text},  {"tre", Compare::Text},
                 {"it", Compare::Binary},    {"", Compare::Text},      {"x$y", Compare::Text}};
    // "tre" must give 0, since "[" has to follow the whole headword; "x$y" holds a "$", so find()
    // itself falls back to the scan.
    for (const Case& c : cases) {
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(FindHeadword(text, word, c.compare), ScanForHeadword(text, word, c.compare))
            << c.word;
    }
    EXPECT_EQ(FindHeadword(text, QStringLiteral("APPLE"), Compare::Text), 1);
    // Ten code units precede the second "$" (indexes 0 to 9), hence position 11.
    EXPECT_EQ(FindHeadword(text, QStringLiteral("apple"), Compare::Binary), 11);
}

TEST(Headwords, SplitsAnEntryAtItsFirstBrackets) {
    struct Case {
        const char16_t* entry;
        const char16_t* headword;
        // An empty phonetic ("[]") differs from nullopt. In "odd]x[y" the "]" comes first, so
        // there is no phonetic, and headword and meaning both contain the "x".
        std::optional<QString> phonetic;
        const char16_t* meaning;
    } cases[] = {
        {u"apple[]暂无解释", u"apple", QString(), u"暂无解释"},
        {u"it[ɪt]它]的", u"it", QStringLiteral("ɪt"), u"它]的"},
        {u"word", u"word", std::nullopt, u"word"},
        {u"odd]x[y", u"odd]x", std::nullopt, u"x[y"},
    };
    for (const Case& c : cases) {
        const EntryParts parts = SplitEntry(QString::fromUtf16(c.entry));
        EXPECT_EQ(parts.headword, QString::fromUtf16(c.headword)) << parts.headword.toStdString();
        EXPECT_EQ(parts.phonetic, c.phonetic) << parts.headword.toStdString();
        EXPECT_EQ(parts.meaning, QString::fromUtf16(c.meaning)) << parts.headword.toStdString();
    }
}

}  // namespace
}  // namespace common
