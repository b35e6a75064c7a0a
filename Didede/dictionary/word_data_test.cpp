#include "Didede/dictionary/word_data.h"

#include <gtest/gtest.h>

namespace Didede::dictionary {
namespace {

using namespace Qt::StringLiterals;

TEST(WordData, EntriesAreFoundIgnoringCaseAndCutToTheNextDollar) {
    QString data;
    appendWordDataEntry(&data, u"apple"_s);
    appendWordDataEntry(&data, u"Tree"_s);
    EXPECT_EQ(data, u"$apple[]暂无解释$Tree[]暂无解释$"_s);
    const int tree = findWordDataEntry(data, u"tree"_s);
    EXPECT_EQ(tree, 13);
    EXPECT_EQ(wordDataEntryAt(data, tree), u"$Tree[]暂无解释"_s);
    EXPECT_EQ(findWordDataEntry(data, u"APPLE"_s), 1);
    EXPECT_EQ(findWordDataEntry(data, u"appl"_s), 0);
    EXPECT_EQ(wordDataEntryAt(u"$cut[]x"_s, 1), u"$cut[]x"_s);
    EXPECT_EQ(wordDataEntryAt(data, 0), QString());
}

TEST(WordData, AnEditRewritesTheWordsOwnEntryOrAddsOne) {
    const struct {
        const char* what;
        QString before;
        QString word;
        QString after;
    } cases[] = {
        {"the entry in the middle", u"$a[]x$School[sk]暂无解释$b[]y$"_s, u"school"_s,
         u"$a[]x$School[p]n. 学校$b[]y$"_s},
        {"the last entry without its closing $", u"$a[]x$school[]z"_s, u"school"_s,
         u"$a[]x$school[p]n. 学校$"_s},
        {"no entry yet", u"$a[]x$"_s, u"school"_s, u"$a[]x$school[p]n. 学校$"_s},
        {"an empty text", QString(), u"school"_s, u"$school[p]n. 学校$"_s},
        {"only the first of two", u"$school[1]one$school[2]two$"_s, u"school"_s,
         u"$school[p]n. 学校$school[2]two$"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString data = c.before;
        setWordDataEntry(&data, c.word, u"p"_s, u"n. 学校"_s);
        EXPECT_EQ(data, c.after);
    }
}

TEST(WordData, AStudyIsCountedAtTheRecordsPlace) {
    struct Case {
        const char* what;
        QString before;
        QString word;
        QString mark;
        QString after;
        int count;
        bool created;
    } cases[] = {
        {"an empty text counts as *", u""_s, u"a"_s, u"◆"_s, u"*a$1$◆$p\\1$$$$*"_s, 1, true},
        {"a count", u"*a$1$$p\\1$$$$*b$7$◆$q\\2$x$$$*"_s, u"b"_s, u""_s,
         u"*a$1$$p\\1$$$$*b$8$◆$q\\2$x$$$*"_s, 8, false},
        {"a count that is no number restarts", u"*a$abc$$p\\1$$$$*"_s, u"a"_s, u"◆"_s,
         u"*a$1$◆$p\\1$$$$*"_s, 1, false},
        {"exact case", u"*Apple$3$$p\\1$$$$*"_s, u"apple"_s, u""_s,
         u"*Apple$3$$p\\1$$$$*apple$1$$p\\1$$$$*"_s, 1, true},
        {"a record cut short", u"*a$2$"_s, u"a"_s, u""_s, u"*a$3$*"_s, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString data = c.before;
        const WordStudyCount counted = countWordStudy(&data, c.word, c.mark, u"p\\1"_s);
        EXPECT_EQ(data, c.after);
        EXPECT_EQ(counted.count, c.count);
        EXPECT_EQ(counted.created, c.created);
    }
    QString today;
    EXPECT_TRUE(addTodayWord(&today, u"a"_s));
    EXPECT_FALSE(addTodayWord(&today, u"a"_s));
    EXPECT_TRUE(addTodayWord(&today, u"A"_s));
    EXPECT_EQ(today, u"*a*A*"_s);
}

}  // namespace
}  // namespace Didede::dictionary
