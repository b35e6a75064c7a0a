/*
 * Checks the course lists and both book-list scans against literal expectations. The scan cases
 * run each text through lessonNodeTitles and bookListTitleCount together, so that the places where
 * the two agree and differ stand side by side.
 */
#include "Didede/catalogue/course_catalogue.h"

#include <gtest/gtest.h>

#include "Didede/test_support.h"

namespace Didede::catalogue {
namespace {

TEST(CourseCatalogue, EightGradeBooksInTermOrder) {
    const QStringList courses = gradeBookCourses();
    ASSERT_EQ(courses.size(), 8);
    EXPECT_EQ(courses.first(), QStringLiteral("三年级上册点读版"));
    EXPECT_EQ(courses.at(1), QStringLiteral("三年级下册点读版"));
    EXPECT_EQ(courses.last(), QStringLiteral("六年级下册点读版"));
}

TEST(CourseCatalogue, NameListHoldsEveryGradeBookBothEditionsAndTheNotebook) {
    const QString list = courseNameList();
    QStringList names = gradeBookCourses();
    for (const QString& course : gradeBookCourses()) {
        // The animated names are made here by swapping the suffix, not by animatedEditionOf, so
        // the expectation does not depend on that function.
        names << QString(course).replace(QStringLiteral("点读版"), QStringLiteral("动画版"));
    }
    names << QStringLiteral("我的笔记本");
    for (const QString& name : names) {
        // With both "$" in the search, a name that is merely part of a longer one does not pass.
        EXPECT_TRUE(list.contains(QLatin1Char('$') + name + QLatin1Char('$')))
            << name.toStdString();
    }
    EXPECT_TRUE(list.endsWith(QLatin1Char('$')));
}

// Damaged lists keep the titles found before the damage: "^A^B" gives A alone, as no "^" closes B.
// The empty text and the lone "^" both give no titles, yet count 1 and 0.
TEST(CourseCatalogue, LessonNodesAndTitleCountOfABookList) {
    const struct {
        const char* name;
        QString text;
        QStringList titles;
        bool complete;
        int count;
    } cases[] = {
        {"one title", QStringLiteral("^A^"), {QStringLiteral("A")}, true, 1},
        {"empty middle title",
         QStringLiteral("^A^^C^"),
         {QStringLiteral("A"), QString(), QStringLiteral("C")},
         true,
         3},
        {"line break after the last ^",
         QStringLiteral("^A^B^\r\n"),
         {QStringLiteral("A"), QStringLiteral("B")},
         false,
         2},
        {"no final ^", QStringLiteral("^A^B"), {QStringLiteral("A")}, false, 1},
        {"blanks kept", QStringLiteral("^ A ^"), {QStringLiteral(" A ")}, true, 1},
        {"empty", QString(), {}, false, 1},
        {"a lone ^", QStringLiteral("^"), {}, false, 0},
    };
    for (const auto& c : cases) {
        const LessonNodeTitles nodes = lessonNodeTitles(c.text);
        EXPECT_EQ(nodes.titles, c.titles) << c.name;
        EXPECT_EQ(nodes.complete, c.complete) << c.name;
        EXPECT_EQ(bookListTitleCount(c.text), c.count) << c.name;
    }
}

}  // namespace
}  // namespace Didede::catalogue
