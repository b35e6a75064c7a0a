// The tables between the two editions of the grade books: every cartoon begins on a page, every
// page leads to the cartoon that covers its sentence, with the replacements of the single lessons
// and of the last lessons of a book.
#include "Didede/video/edition_tables.h"

#include <gtest/gtest.h>

namespace Didede::editions {
namespace {

// The books in order, as the tables number them.
enum Book { k3A, k3B, k4A, k4B, k5A, k5B, k6A, k6B };

// The number of cartoons of each book.
constexpr int kCartoons[kGradeBookCount] = {58, 59, 50, 49, 43, 42, 43, 30};

TEST(EditionTables, TheCourseNamesOfBothEditionsAreComparedWhole) {
    EXPECT_EQ(clickReadCourse(k3A), QStringLiteral("三年级上册点读版"));
    EXPECT_EQ(animatedCourse(k3A), QStringLiteral("三年级上册动画版"));
    EXPECT_EQ(animatedCourse(k6B), QStringLiteral("六年级下册动画版"));
    for (int book = 0; book < kGradeBookCount; ++book) {
        EXPECT_EQ(bookOfAnimatedCourse(animatedCourse(book)), book);
        EXPECT_EQ(bookOfClickReadCourse(clickReadCourse(book)), book);
        EXPECT_EQ(bookOfAnimatedCourse(clickReadCourse(book)), std::nullopt);
        EXPECT_EQ(bookOfClickReadCourse(animatedCourse(book)), std::nullopt);
        EXPECT_EQ(bookOfAnimatedCourse(animatedCourse(book) + QLatin1Char(' ')), std::nullopt);
    }
    EXPECT_EQ(bookOfClickReadCourse(QStringLiteral("点读版")), std::nullopt);
    EXPECT_EQ(animatedCourse(8), QString());
}

TEST(EditionTables, EveryCartoonOfABookHasOneStartAndNoOtherLessonHasOne) {
    for (int book = 0; book < kGradeBookCount; ++book) {
        SCOPED_TRACE(book);
        for (int lesson = 1; lesson <= kCartoons[book]; ++lesson) {
            const auto start = pageStartOf(book, lesson);
            ASSERT_TRUE(start.has_value()) << lesson;
            EXPECT_GE(start->page, 1);
            EXPECT_GE(start->sentence, 1);
        }
        EXPECT_EQ(pageStartOf(book, 0), std::nullopt);
        EXPECT_EQ(pageStartOf(book, kCartoons[book] + 1), std::nullopt);
    }
}

TEST(EditionTables, CartoonsBeginWhereTheirContentBegins) {
    const struct {
        int book, cartoon, page, sentence;
    } cases[] = {
        {k3A, 1, 1, 1},   {k3A, 3, 2, 8},    {k3A, 58, 33, 1},  {k3B, 59, 34, 3},
        {k4A, 25, 16, 1}, {k4A, 26, 18, 1},  {k5A, 7, 35, 3},   {k5A, 42, 35, 40},
        {k5A, 43, 34, 1}, {k5B, 14, 35, 8},  {k6A, 43, 35, 64}, {k6B, 28, 26, 37},
        {k6B, 29, 25, 1}, {k6B, 30, 25, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.book << " " << c.cartoon);
        const auto start = pageStartOf(c.book, c.cartoon);
        ASSERT_TRUE(start.has_value());
        EXPECT_EQ(start->page, c.page);
        EXPECT_EQ(start->sentence, c.sentence);
    }
}

TEST(EditionTables, APageAndItsSentenceLeadToTheCartoonThatCoversIt) {
    const struct {
        int book, page;
        double sentence;
        int cartoon;  // 0: no row
    } cases[] = {
        // A group: the first cartoon below the second's start whatever its own start.
        {k3A, 2, 1, 2},
        {k3A, 2, 7, 2},
        {k3A, 2, 8, 3},
        {k3A, 2, 14, 3},
        {k3A, 2, 15, 4},
        {k3A, 2, 99, 4},
        {k3A, 5, 1, 9},  // its first cartoon starts at sentence 12
        // A group of one, whatever the sentence.
        {k3A, 17, 1, 30},
        {k3A, 17, 50, 30},
        // The pages of grades 5 and 6 that several scattered cartoons point into.
        {k5A, 35, 1, 7},
        {k5A, 35, 12, 7},
        {k5A, 35, 13, 14},
        {k5A, 35, 17, 14},
        {k5A, 35, 18, 21},
        {k5A, 35, 22, 28},
        {k5A, 35, 30, 35},
        {k5A, 35, 39, 35},
        {k5A, 35, 40, 42},
        {k5A, 35, 400, 42},
        {k6A, 35, 64, 43},
        // Single lessons replaced.
        {k4A, 16, 1, 25},
        {k4A, 17, 1, 25},
        {k4B, 17, 5, 25},
        {k5A, 16, 1, 20},
        {k5A, 17, 30, 20},
        {k5A, 33, 1, 43},
        {k5B, 33, 1, 41},
        {k5B, 34, 1, 41},
        {k6A, 4, 1, 5},
        {k6A, 21, 1, 26},
        {k6A, 26, 1, 33},
        {k6A, 31, 1, 40},
        {k6B, 19, 1, 26},
        {k6B, 21, 1, 29},
        {k6B, 24, 1, 29},
        {k6B, 25, 1, 29},
        {k6B, 25, 20, 29},
        {k6B, 25, 25.5, 29},
        {k6B, 25, 26, 30},
        {k6B, 25, 60, 30},
        // Every lesson from n on, a later row winning.
        {k3A, 33, 1, 58},
        {k3A, 37, 1, 58},
        {k3B, 33, 1, 58},
        {k3B, 34, 1, 59},
        {k3B, 36, 1, 59},
        {k4A, 33, 1, 49},
        {k4A, 34, 1, 50},
        {k4A, 37, 1, 50},
        {k4B, 38, 1, 49},
        // No row.
        {k5A, 36, 1, 0},
        {k5A, 37, 1, 0},
        {k5A, 39, 1, 0},
        {k5B, 36, 1, 0},
        {k5B, 40, 1, 0},
        {k6A, 36, 1, 0},
        {k6A, 40, 1, 0},
        {k6B, 27, 1, 0},
        {k6B, 35, 1, 0},
        {k4A, 0, 1, 0},
        {k3B, 0, 1, 0},
        {k6B, 0, 1, 0},
        {k4A, 17 + 100, 1, 50},  // from 34 on covers any later number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.book << " page " << c.page << " at " << c.sentence);
        const std::optional<int> cartoon = animatedLessonOf(c.book, c.page, c.sentence);
        if (c.cartoon == 0) {
            EXPECT_EQ(cartoon, std::nullopt);
        } else {
            EXPECT_EQ(cartoon, c.cartoon);
        }
    }
    for (int book = 0; book < kGradeBookCount; ++book) {
        EXPECT_EQ(animatedLessonOf(book, 0, 1), std::nullopt) << book;
    }
}

TEST(EditionTables, FromACartoonToItsPageAndBackGivesTheSameCartoon) {
    for (int book = 0; book < kGradeBookCount; ++book) {
        for (int lesson = 1; lesson <= kCartoons[book]; ++lesson) {
            SCOPED_TRACE(testing::Message() << book << " cartoon " << lesson);
            const auto start = pageStartOf(book, lesson);
            ASSERT_TRUE(start.has_value());
            const int expected = book == k6B && lesson == 30 ? 29 : lesson;
            EXPECT_EQ(animatedLessonOf(book, start->page, start->sentence), expected);
        }
    }
}

}  // namespace
}  // namespace Didede::editions
