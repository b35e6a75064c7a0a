/*
 * Runs the dictionary, study-record and option functions over short literal texts and compares the
 * full result, so a change that spills into a neighbouring entry or record fails as well. The
 * texts are passed in as arguments, so no test here touches the dictionary file. The tables hold
 * one case per row, and since the checks are EXPECT ones, a failing row does not stop the rows
 * after it.
 */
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
    // Positions are 1-based: "$apple[]" fills 1 to 8 and the four characters of its meaning 9 to
    // 12, so the "$" that closes this entry and opens the next stands at 13.
    EXPECT_EQ(tree, 13);
    EXPECT_EQ(wordDataEntryAt(data, tree), u"$Tree[]暂无解释"_s);
    EXPECT_EQ(findWordDataEntry(data, u"APPLE"_s), 1);
    // The search key ends in "[", so the mere beginning of a headword finds nothing.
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
        // The same phonetic and meaning are written in each row, so only the text before decides
        // the outcome. In the first row "school" finds "School", whose spelling must survive the
        // edit.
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
        // The place "p\1" reaches the text only where a record is created: the row for "b" keeps
        // its own "q\2" and the "x" behind it while 7 becomes 8. The cut record "*a$2$" gains a
        // closing "*" but is not filled up to eight fields.
        const WordStudyCount counted = countWordStudy(&data, c.word, c.mark, u"p\\1"_s);
        EXPECT_EQ(data, c.after);
        EXPECT_EQ(counted.count, c.count);
        EXPECT_EQ(counted.created, c.created);
    }
    QString today;
    EXPECT_TRUE(addTodayWord(&today, u"a"_s));
    EXPECT_FALSE(addTodayWord(&today, u"a"_s));
    // Letter case counts here, unlike in the dictionary search, so "A" is added beside "a".
    EXPECT_TRUE(addTodayWord(&today, u"A"_s));
    EXPECT_EQ(today, u"*a*A*"_s);
}

TEST(WordData, TheMeaningChoiceHasFourDifferentMeaningsWithTheRightOneFirst) {
    // Entries 0 to 11: e0 ... e11, each with its own meaning unless the row says otherwise.
    const auto data = [](const QStringList& meanings) {
        // The opening "$" is written once; each entry then adds its closing one, which also opens
        // the next: meanings a and b give "$w0[]a$w1[]b$".
        QString text = u"$"_s;
        for (int i = 0; i < meanings.size(); ++i) {
            text += u"w%1[]"_s.arg(i) + meanings.at(i) + u"$"_s;
        }
        return text;
    };
    QStringList twelve;
    for (int i = 0; i < 12; ++i) {
        twelve << u"m%1"_s.arg(i);
    }
    struct Case {
        const char* what;
        QStringList meanings;
        const char16_t* word;
        QStringList options;
    };
    QStringList sameAsRight = twelve;
    // Entry 3 now repeats the right answer of w0, so entry 4 steps in, while the later picks stay
    // at 6 and 9.
    sameAsRight[3] = u"m0"_s;
    QStringList noMeaning = twelve;
    // Two unusable entries in a row make the search for the second wrong option go on from 6 over
    // 7 to 8.
    noMeaning[6] = u"暂无解释"_s;
    noMeaning[7] = QString();
    QStringList fewDifferent = {u"a"_s, u"b"_s, u"a"_s, u"b"_s, u"c"_s};
    const Case cases[] = {
        {"three, six and nine places on", twelve, u"w0", {u"m0"_s, u"m3"_s, u"m6"_s, u"m9"_s}},
        {"the entry found exactly", twelve, u"w1", {u"m1"_s, u"m4"_s, u"m7"_s, u"m10"_s}},
        {"a word in other letter case has no entry", twelve, u"W1", {}},
        {"past the end counting goes on from the first entry",
         twelve,
         u"w10",
         {u"m10"_s, u"m1"_s, u"m4"_s, u"m7"_s}},
        {"an option the same as the right one gives way to the next entry",
         sameAsRight,
         u"w0",
         {u"m0"_s, u"m4"_s, u"m6"_s, u"m9"_s}},
        {"no meaning and an empty one give way too",
         noMeaning,
         u"w0",
         {u"m0"_s, u"m3"_s, u"m8"_s, u"m9"_s}},
        {"a short text gives every other meaning it has",
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s},
         u"w1",
         {u"b"_s, u"a"_s, u"c"_s, u"d"_s}},
        {"fewer than four different meanings: no test",
         fewDifferent,
         u"w0",
         {u"a"_s, u"b"_s, u"c"_s}},
        {"a word without a meaning: no test",
         {u"暂无解释"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s},
         u"w0",
         {}},
        {"a word without an entry: no test", twelve, u"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(meaningChoiceOptions(data(c.meanings), QString::fromUtf16(c.word)), c.options);
    }
}

}  // namespace
}  // namespace Didede::dictionary
