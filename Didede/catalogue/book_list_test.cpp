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
        EXPECT_EQ(bookListLessonCount(c.text), c.titles.size()) << c.name;
    }
}

TEST(BookList, BuildsAndRereads) {
    const QStringList titles = {QStringLiteral("A"), QString(), QStringLiteral("C")};
    EXPECT_EQ(buildBookList(titles), QStringLiteral("^A^^C^"));
    EXPECT_EQ(bookListTitles(buildBookList(titles)), titles);
}

TEST(BookList, RenamesOnlyTheOneTitle) {
    const QString text = QStringLiteral("^Note^Note 2^Note^");
    EXPECT_EQ(renameBookListTitle(text, 1, QStringLiteral("Mine")),
              QStringLiteral("^Mine^Note 2^Note^"));
    EXPECT_EQ(renameBookListTitle(text, 3, QStringLiteral("Last")),
              QStringLiteral("^Note^Note 2^Last^"));
    EXPECT_EQ(renameBookListTitle(text, 4, QStringLiteral("X")), text) << "no title 4";
    const QString renamed = renameBookListTitle(text, 2, QStringLiteral("a^b\nc"));
    EXPECT_EQ(bookListTitles(renamed).size(), 3) << "a typed caret adds no title";
    EXPECT_EQ(bookListTitles(renamed)[1], QStringLiteral(u"a＾b c"));
}

TEST(BookList, PathNamesTheCourse) {
    EXPECT_EQ(bookListFilePath(QStringLiteral("X")), QStringLiteral("\\SETTING\\BookList\\X.dat"));
}

}  // namespace
}  // namespace Didede::catalogue
