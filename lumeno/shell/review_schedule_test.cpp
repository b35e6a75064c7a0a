/*
 * Tests the schedule text from building a record to listing the lessons due and taking such an
 * entry apart. Most expectations are exact texts or dates around the study day 2024/1/5, so a
 * change to the intervals or to the layout shows here. Damaged texts are fed to reviewRecords and
 * scheduleLesson; usableSchedule is not called.
 */
#include "lumeno/shell/review_schedule.h"

#include <gtest/gtest.h>

namespace lumeno {
namespace {

const QString kTitle = QStringLiteral("Lesson 3 Sample title");

// The dates cross the end of February in a leap year: 59 days after 2024/1/5 is 3/4, where a
// common year would give 3/5. The expected text ends with a blank, which belongs to the record.
TEST(ReviewSchedule, RecordCarriesSixDatesInTheFixedForm) {
    EXPECT_EQ(reviewRecord("1", kTitle, QDate(2024, 1, 5)),
              QStringLiteral("第1册 Lesson 3 Sample title# 2024/1/6 2024/1/9 2024/1/14 2024/2/3 "
                             "2024/3/4 2024/4/13 "));
}

TEST(ReviewSchedule, LessonIsDueOnExactlyItsSixDays) {
    const QString schedule = scheduleLesson(kEmptyReviewSchedule, "1", kTitle, QDate(2024, 1, 5));
    const QList<QDate> due = {QDate(2024, 1, 6), QDate(2024, 1, 9), QDate(2024, 1, 14),
                              QDate(2024, 2, 3), QDate(2024, 3, 4), QDate(2024, 4, 13)};
    // Walks the whole year, so that a lesson listed on a wrong day fails as surely as one missing
    // on a right day.
    for (QDate day(2024, 1, 1); day <= QDate(2024, 12, 31); day = day.addDays(1)) {
        const QStringList listed = dueLessons(schedule, day);
        if (due.contains(day)) {
            EXPECT_EQ(listed, QStringList{"第1册 " + kTitle})
                << day.toString(Qt::ISODate).toStdString();
        } else {
            EXPECT_TRUE(listed.isEmpty()) << day.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(ReviewSchedule, DatesAreComparedAsDatesNotAsText) {
    // 1 January is no prefix match of 1 November, 2024/1/1 is no prefix of 2024/1/14.
    const QString schedule = QStringLiteral("^第2册 Lesson 5 X# 2024/11/1 2024/1/14 ^");
    // The record has only two dates, out of order; dueLessons needs neither six dates nor a
    // sequence.
    EXPECT_TRUE(dueLessons(schedule, QDate(2024, 1, 1)).isEmpty());
    EXPECT_EQ(dueLessons(schedule, QDate(2024, 11, 1)), QStringList{"第2册 Lesson 5 X"});
    // Leading zeros or "-" still read as the same date.
    EXPECT_EQ(
        dueLessons(QStringLiteral("^第2册 Lesson 5 X# 2024-01-14 ^"), QDate(2024, 1, 14)).size(),
        1);
}

// The cases share one growing schedule, so their order matters: each is checked against what the
// earlier ones added.
TEST(ReviewSchedule, ScheduledOnlyOnTheExactKey) {
    QString schedule = scheduleLesson(kEmptyReviewSchedule, "1", kTitle, QDate(2024, 1, 5));
    struct Case {
        const char* book;
        const char* title;
        bool added;
    };
    const Case cases[] = {
        {"1", "Lesson 3 Sample title", false},     // the same lesson again
        {"2", "Lesson 3 Sample title", true},      // the same title in another book
        {"1", "Lesson 3 Sample", true},            // part of a longer scheduled title
        {"1", "Lesson 3 Sample title two", true},  // a longer title containing it
        {"1", "", false},                          // no lesson loaded
        {"", "Lesson 9 Y", false},                 // no book
    };
    for (const Case& c : cases) {
        bool added = false;
        schedule = scheduleLesson(schedule, QString::fromUtf8(c.book), QString::fromUtf8(c.title),
                                  QDate(2024, 1, 6), &added);
        EXPECT_EQ(added, c.added) << c.book << " " << c.title;
    }
    // One record from before the loop and three added in it; the refused cases leave no trace.
    EXPECT_EQ(reviewRecords(schedule).size(), 4);
    EXPECT_TRUE(schedule.startsWith('^'));
    EXPECT_TRUE(schedule.endsWith('^'));
}

// Each text is read as it stands and then extended. reviewRecords leaves out an unclosed tail,
// whereas scheduleLesson closes it and keeps it as a record in front of the new one.
TEST(ReviewSchedule, DamagedTextsNeitherHangNorBreakTheFormat) {
    struct Case {
        const char* text;
        int records;
    };
    const Case cases[] = {
        {"", 0},
        {"^", 0},
        {"^第1册 A 1 x# 2024/1/6 ^第1册 A 2", 1},  // no final "^"
        {"garbage", 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(reviewRecords(text).size(), c.records) << c.text;
        const QString fixed = scheduleLesson(text, "1", "Lesson 1 A", QDate(2024, 1, 5));
        EXPECT_TRUE(fixed.startsWith('^') && fixed.endsWith('^')) << c.text;
        // The new lesson must be found even behind "garbage", which becomes "^garbage^" before the
        // record is appended.
        EXPECT_TRUE(isScheduled(fixed, "第1册 Lesson 1 A")) << c.text;
    }
}

// Here the text has its closing "^" but not the opening one. Read directly, its only record would
// be skipped, since reviewRecords takes the first character for the mark.
TEST(ReviewSchedule, AScheduleWithoutItsLeadingMarkKeepsItsRecords) {
    const QString record = reviewRecord("2", QStringLiteral("Lesson 12 B"), QDate(2024, 1, 4));
    const QString fixed =
        scheduleLesson(record + QStringLiteral("^"), "1", kTitle, QDate(2024, 1, 5));
    EXPECT_TRUE(fixed.startsWith(QStringLiteral("^") + record + QStringLiteral("^")));
    EXPECT_EQ(reviewRecords(fixed).size(), 2);
}

TEST(ReviewSchedule, EntriesAreTakenApart) {
    struct Case {
        const char* entry;
        int book;
        int lesson;
        const char* title;
    };
    const Case cases[] = {
        {"第1册 Lesson 3 Sample title", 1, 3, "Lesson 3 Sample title"},
        {"第2册 Lesson 12 Sample title", 2, 12, "Lesson 12 Sample title"},
        {"第4册 Lesson 7", 4, 7, "Lesson 7"},  // no blank after the number
    };
    for (const Case& c : cases) {
        const std::optional<ReviewEntry> e = parseReviewEntry(QString::fromUtf8(c.entry));
        ASSERT_TRUE(e.has_value()) << c.entry;
        EXPECT_EQ(e->book, c.book) << c.entry;
        EXPECT_EQ(e->lesson, c.lesson) << c.entry;
        EXPECT_EQ(e->title, QString::fromUtf8(c.title)) << c.entry;
    }
    // Each entry fails at a different step: no "第" at the start, no second word, a lesson that is
    // no number, and a book that is no number.
    for (const char* bad :
         {"没有要复习的课程", "第1册 Lesson", "第1册 Lesson x", "第x册 Lesson 1"}) {
        EXPECT_FALSE(parseReviewEntry(QString::fromUtf8(bad)).has_value()) << bad;
    }
}

}  // namespace
}  // namespace lumeno
