/*
 * Feeds pairs of hand-written records to mergedRecord and checks the exact text that comes back,
 * the fields that must vanish, and the refusal of incomplete input. A table drives the joining
 * cases, with expected texts that stop after the notes and get a shared tail of separators added.
 * The tests keep no state between them, so their order does not matter.
 */
#include "Didede/lessons/merged_record.h"

#include <gtest/gtest.h>

#include "Didede/test_support.h"

namespace Didede::lessons {
namespace {

const QString kEmptyTail = QString(13, QLatin1Char('#'));

// In the first row "^Good$good$$$$$^" loses its last "^", gains "^ " and then takes "^morning…",
// which gives "$$^ ^morning". A first of just "^" is cut to nothing, so no blank token is added.
TEST(MergedRecord, JoinsTwoNeighbours) {
    const struct {
        const char* name;
        const char16_t* first;
        const char16_t* second;
        const char16_t* merged;  // without the thirteen empty fields
    } cases[] = {
        {"a word then a word: a blank token between",
         u"^Good$good$$$$$^#早上好#1.5#2.5#A#3#########■##@#",
         u"^morning$morning$$$$$^.^#你好#2.5#3.9#B#####",
         u"^Good$good$$$$$^ ^morning$morning$$$$$^.^#早上好 你好#1.5#3.9#AB"},
        // "Hi.Bye" reads as one word: the sentences stay apart after their punctuation too.
        {"punctuation then a word: a blank token between", u"^Hi$hi$$$$$^.^#嗨#0.5#1#N##",
         u"^Bye$bye$$$$$^#再见#1#2#M#", u"^Hi$hi$$$$$^.^ ^Bye$bye$$$$$^#嗨 再见#0.5#2#NM"},
        {"a word whose last sub-field holds data: a blank token between",
         u"^Go$go$$$$1/2/3/4^#走#0#1##", u"^on$on$$$$$^#继续#1#2##",
         u"^Go$go$$$$1/2/3/4^ ^on$on$$$$$^#走 继续#0#2#"},
        {"a blank token already there: no second one", u"^Hi$hi$$$$$^.^ ^#嗨#0.5#1#N##",
         u"^Bye$bye$$$$$^#再见#1#2#M#", u"^Hi$hi$$$$$^.^ ^Bye$bye$$$$$^#嗨 再见#0.5#2#NM"},
        {"an empty first: nothing before", u"^#嗨#0.5#1#N##", u"^Bye$bye$$$$$^#再见#1#2#M#",
         u"^Bye$bye$$$$$^#嗨 再见#0.5#2#NM"},
        {"empty Chinese and notes", u"^A$a$$$$$^#####", u"^B$b$$$$$^#####",
         u"^A$a$$$$$^ ^B$b$$$$$^# ###"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto merged = mergedRecord(QString::fromUtf16(c.first), QString::fromUtf16(c.second));
        // Must come before the dereferences below; a failure here leaves the whole test, so later
        // rows do not run.
        ASSERT_TRUE(merged);
        EXPECT_EQ(*merged, QString::fromUtf16(c.merged) + kEmptyTail);
        // Four "#" close the tokens, Chinese, start and end; the tail brings the other thirteen.
        EXPECT_EQ(merged->count(QLatin1Char('#')), 17);
    }
}

TEST(MergedRecord, DropsScoresMarksAndTheKeyMark) {
    const auto merged = mergedRecord(QStringLiteral(u"^A$a$$$$$^#甲#1#2#n#90#x#y##########■##@#"),
                                     QStringLiteral(u"^B$b$$$$$^#乙#2#3#m#80####"));
    ASSERT_TRUE(merged);
    // The kept fields give "甲 乙", 1, 3 and "nm", so none of the strings sought here can come from
    // them.
    EXPECT_FALSE(merged->contains(QLatin1Char('@')));
    EXPECT_FALSE(merged->contains(QStringLiteral(u"■")));
    EXPECT_FALSE(merged->contains(QStringLiteral("90")));
}

TEST(MergedRecord, ADamagedRecordIsNeverMerged) {
    // Holds exactly five "#", the fewest accepted, so a refusal below is due to the other record.
    const QString whole = QStringLiteral(u"^A$a$$$$$^#甲#1#2#n#");
    for (const QString& damaged :
         {QStringLiteral(u"^B$b$$$$$^#乙#2#3"), QString(), QStringLiteral("no separators")}) {
        // Both orders are tried because either argument alone must be enough to stop the merge.
        EXPECT_FALSE(mergedRecord(whole, damaged)) << damaged.toStdString();
        EXPECT_FALSE(mergedRecord(damaged, whole)) << damaged.toStdString();
    }
}

}  // namespace
}  // namespace Didede::lessons
