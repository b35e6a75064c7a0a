/*
 * Checks the text rules of the study lists on strings alone, with no file read or written.
 * Counting, the empty-list fallback, membership and the paths are compared call by call, while
 * damaged id lists run through a table of texts. The tests share no state, so their order does not
 * matter.
 */
#include "Didede/startup/study_data.h"

#include <gtest/gtest.h>

#include "Didede/test_support.h"

namespace Didede::startup {
namespace {

TEST(StudyData, CountsEntries) {
    struct Case {
        const char* text;
        int count;
    };
    // "*375*12*" holds three "*", which gives 2; a text without any gives -1, so the result is not
    // always a size.
    const Case cases[] = {{"*", 0}, {"*375*12*", 2}, {"no stars", -1}, {"", -1}, {"*apple*", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(countStudyEntries(QString::fromUtf8(c.text)), c.count) << c.text;
    }
}

TEST(StudyData, MissingOrEmptyFilesAreTheEmptyList) {
    EXPECT_EQ(studyListOrEmpty(std::nullopt), QStringLiteral("*"));
    EXPECT_EQ(studyListOrEmpty(QString()), QStringLiteral("*"));
    EXPECT_EQ(studyListOrEmpty(QStringLiteral("text")), QStringLiteral("text"));
}

TEST(StudyData, MembershipIsExactAndCaseSensitive) {
    const QString ids = QStringLiteral("*375*12*");
    EXPECT_TRUE(studyListContains(ids, QStringLiteral("375")));
    EXPECT_FALSE(studyListContains(ids, QStringLiteral("21")));
    // The search is for "*37*"; in the list a 5 follows the 37, so the start of a longer id does
    // not match.
    EXPECT_FALSE(studyListContains(ids, QStringLiteral("37")));
    EXPECT_FALSE(studyListContains(QStringLiteral("*apple*"), QStringLiteral("Apple")));
    EXPECT_EQ(safeStudyEntry(QStringLiteral("a*b\r\n")), QStringLiteral(u"a＊b"));
}

TEST(StudyData, PathsAreBelowTheSettingsFolder) {
    EXPECT_EQ(studyDataFilePath(StudyDataFile::Sentences),
              QStringLiteral("\\SETTING\\StudyData.dat"));
    EXPECT_EQ(studyDataFilePath(StudyDataFile::TodaySentences),
              QStringLiteral("\\SETTING\\StudyData2.dat"));
    EXPECT_EQ(studyDataFilePath(StudyDataFile::Words), QStringLiteral("\\SETTING\\WordData.dat"));
    EXPECT_EQ(studyDataFilePath(StudyDataFile::TodayWords),
              QStringLiteral("\\SETTING\\WordData2.dat"));
}

// A sentence-id list keeps its whole ids only: the list a cut file ends inside ends before the
// cut id, whose remainder ("2" of "23") is another sentence's id.
TEST(StudyData, AnIdListKeepsItsWholeIdsOnly) {
    // An unclosed "23" goes too, since it could be the start of 234. The bytes EF BF BD are
    // U+FFFD; after the last "*" they form an unclosed piece, which ends the list with its three
    // ids kept.
    const struct {
        const char* text;
        const char* readable;
        bool damaged;
    } cases[] = {
        {"*", "*", false},
        {"*21*22*23*", "*21*22*23*", false},
        {"*21*22*2", "*21*22*", true},
        {"*21*22*23", "*21*22*", true},
        {"*21*22*23*\xEF\xBF\xBD", "*21*22*23*", true},
        {"*21**23*", "*21*23*", true},
        {"*21*abc*23*", "*21*23*", true},
    };
    for (const StudyDataFile file : {StudyDataFile::Sentences, StudyDataFile::TodaySentences}) {
        for (const auto& c : cases) {
            // Starts opposite to the expected value, so a flag the function never writes fails the
            // check.
            bool damaged = !c.damaged;
            EXPECT_EQ(readableStudyList(file, QString::fromUtf8(c.text), &damaged),
                      QString::fromUtf8(c.readable))
                << c.text;
            EXPECT_EQ(damaged, c.damaged) << c.text;
        }
    }
}

}  // namespace
}  // namespace Didede::startup
