/*
 * Checks the book-list functions on plain strings, with no fixture or course folder to set up. The
 * cases share one format: a caret before the first title and one after each title, so a title's
 * place is its lesson number. Reading, building and renaming are tested on small lists first. The
 * last test then rebuilds a damaged grade-book list from several sources, where each title must
 * come back at its own number.
 */
#include "Didede/catalogue/book_list.h"

#include <gtest/gtest.h>

#include "Didede/test_support.h"

namespace Didede::catalogue {
namespace {

TEST(BookList, ReadsItsTitles) {
    struct Case {
        const char* name;
        QString text;
        QStringList titles;
    };
    // The number of titles is one less than the number of carets: "^A^^C^" has four carets and
    // three titles, "^^" has two and one empty title.
    const Case cases[] = {
        {"three titles, the second empty",
         QStringLiteral("^A^^C^"),
         {QStringLiteral("A"), QString(), QStringLiteral("C")}},
        {"two titles",
         QStringLiteral(u"^第一课^第二课^"),
         {QStringLiteral(u"第一课"), QStringLiteral(u"第二课")}},
        {"one empty title", QStringLiteral("^^"), {QString()}},
        {"text after the last caret is no title", QStringLiteral("^A^B"), {QStringLiteral("A")}},
        {"no caret", QStringLiteral("A"), {}},
        {"empty", QString(), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bookListTitles(c.text), c.titles) << c.name;
        // renameBookListTitleInFile checks its lesson number against this count, so it must agree
        // with the titles read.
        EXPECT_EQ(bookListLessonCount(c.text), c.titles.size()) << c.name;
    }
}

TEST(BookList, BuildsAndRereads) {
    // The empty title must survive both ways: if it were dropped, "C" would move from lesson 3 to
    // lesson 2.
    const QStringList titles = {QStringLiteral("A"), QString(), QStringLiteral("C")};
    EXPECT_EQ(buildBookList(titles), QStringLiteral("^A^^C^"));
    EXPECT_EQ(bookListTitles(buildBookList(titles)), titles);
}

TEST(BookList, RenamesOnlyTheOneTitle) {
    // Titles 1 and 3 are equal, so a rename that looked for the old text instead of counting
    // places would fail here.
    const QString text = QStringLiteral("^Note^Note 2^Note^");
    EXPECT_EQ(renameBookListTitle(text, 1, QStringLiteral("Mine")),
              QStringLiteral("^Mine^Note 2^Note^"));
    EXPECT_EQ(renameBookListTitle(text, 3, QStringLiteral("Last")),
              QStringLiteral("^Note^Note 2^Last^"));
    EXPECT_EQ(renameBookListTitle(text, 4, QStringLiteral("X")), text) << "no title 4";
    // A raw caret would split title 2 and move "Note" to place 4; it becomes a full-width caret,
    // and the line break a space.
    const QString renamed = renameBookListTitle(text, 2, QStringLiteral("a^b\nc"));
    EXPECT_EQ(bookListTitles(renamed).size(), 3) << "a typed caret adds no title";
    EXPECT_EQ(bookListTitles(renamed)[1], QStringLiteral(u"a＾b c"));
}

TEST(BookList, PathNamesTheCourse) {
    EXPECT_EQ(bookListFilePath(QStringLiteral("X")), QStringLiteral("\\SETTING\\BookList\\X.dat"));
}

// A grade book's list rebuilt with its animated edition: the book's own lessons, then the
// edition's entry and its lessons, each part's titles from its own place in each source.
TEST(BookList, AGradeBookListIsRebuiltWithItsAnimatedEdition) {
    const QString e = QStringLiteral("E");
    const struct {
        const char* name;
        QString damaged;
        int count;  // the book's own lesson files
        // May run on past the book's own lessons: with U1, U2, E, X1, X2 the entry is at place 3,
        // so an unreadable third title is taken for it, while C1 and C2 read from the list win
        // over X1 and X2.
        QStringList known;
        int editionCount;  // the edition's lesson files
        // Sources in order of preference, each indexed by the edition's own lesson numbers: {C1}
        // then {S1, S2} gives C1 for lesson 1 and S2 for lesson 2.
        QList<QStringList> editionKnown;
        QString list;
    } cases[] = {
        {"nothing read, the edition's own list",
         {},
         2,
         {},
         2,
         {{"C1", "C2"}},
         "^第1课^第2课^E^C1^C2^"},
        {"a study list that knows both parts",
         {},
         2,
         {"U1", "U2", "E", "C1", "C2"},
         2,
         {},
         "^U1^U2^E^C1^C2^"},
        {"cut after the first cartoon", "^U1^U2^E^C1^C", 2, {}, 2, {}, "^U1^U2^E^C1^第2课^"},
        {"the entry unreadable, the study list says where it stood",
         "^U1^^\x01^C1^C2^",
         2,
         {"U1", "U2", "E", "X1", "X2"},
         2,
         {},
         "^U1^U2^E^C1^C2^"},
        {"places before the entry as found stay the book's",
         "^^^\x01^E^",
         0,
         {},
         1,
         {},
         "^第1课^第2课^第3课^E^第1课^"},
        {"cartoon titles past the edition's files kept",
         "^U1^E^C1^C2^C3^",
         1,
         {},
         2,
         {},
         "^U1^E^C1^C2^C3^"},
        {"no lesson of the edition: no entry", "^U1^E^", 2, {}, 0, {{"C1"}}, "^U1^第2课^"},
        {"only the edition's lessons", {}, 0, {}, 1, {{"C1"}}, "^E^C1^"},
        {"the edition's study list after its list",
         {},
         1,
         {},
         2,
         {{"C1"}, {"S1", "S2"}},
         "^第1课^E^C1^S2^"},
        {"nothing at all", "abc", 0, {}, 0, {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            rebuiltGradeBookList(c.damaged, c.count, c.known, e, c.editionCount, c.editionKnown),
            c.list)
            << c.name;
    }
}

}  // namespace
}  // namespace Didede::catalogue
