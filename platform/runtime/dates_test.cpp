/*
 * Checks the date, time and random functions against fixed values. The clock-based test reads a
 * virtual clock that it moves itself; the others need no clock, and the Rnd test seeds the
 * program-wide generator before drawing from it.
 */
#include "platform/runtime/dates.h"

#include <gtest/gtest.h>

#include "platform/testing/virtual_clock.h"

namespace platform::runtime {
namespace {

TEST(Dates, ComeFromTheCurrentClock) {
    testing::VirtualClock clock(QDateTime(QDate(2024, 1, 5), QTime(9, 30, 15, 250)));
    EXPECT_EQ(date(), QDate(2024, 1, 5));
    EXPECT_EQ(time(), QTime(9, 30, 15, 250));
    EXPECT_DOUBLE_EQ(timer(), 9 * 3600 + 30 * 60 + 15.25);
    clock.advance(1000);
    EXPECT_DOUBLE_EQ(timer(), 9 * 3600 + 30 * 60 + 16.25);
    EXPECT_EQ(shortDateText(date()), QStringLiteral("2024/1/5"));
    // The time is now 9:30:16.250; the text drops the milliseconds that timer() keeps as a
    // fraction.
    EXPECT_EQ(dateTimeText(now()), QStringLiteral("2024/1/5 9:30:16"));
}

TEST(Dates, ShortDateTextAndDayArithmetic) {
    struct Case {
        QDate from;
        int days;
        const char* expected;
    };
    const Case cases[] = {
        {QDate(2024, 1, 5), 1, "2024/1/6"},   {QDate(2024, 1, 5), 29, "2024/2/3"},
        {QDate(2024, 2, 28), 1, "2024/2/29"}, {QDate(2023, 12, 31), 1, "2024/1/1"},
        {QDate(2024, 1, 5), 99, "2024/4/13"}, {QDate(2024, 3, 1), -1, "2024/2/29"},
    };
    for (const Case& c : cases) {
        // Adds the days and then measures them back, across month ends, a year end and a leap day.
        // For example, 99 days from 2024/1/5 are 26 to the end of January, 29, 31 and 13 more,
        // giving 2024/4/13.
        const QDate d = dateAddDays(c.from, c.days);
        EXPECT_EQ(shortDateText(d), QString::fromLatin1(c.expected)) << c.expected;
        EXPECT_EQ(dateDiffDays(c.from, d), c.days) << c.expected;
    }
}

TEST(Dates, ReadsTheShortDateTextBack) {
    struct Case {
        const char* text;
        QDate expected;
    };
    const Case cases[] = {
        {"2024/1/5", QDate(2024, 1, 5)},
        {"2024-1-5", QDate(2024, 1, 5)},
        {"2024/01/05", QDate(2024, 1, 5)},
        {"2024/1/5 9:30:00", QDate(2024, 1, 5)},
        {"2024/2/30", QDate()},
        {"abc", QDate()},
        {"", QDate()},
        {"2024/1", QDate()},
    };
    for (const Case& c : cases) {
        const auto d = readDateText(QString::fromLatin1(c.text));
        // An invalid QDate stands for a failed read. 2024/2/30 has the right form but is no
        // calendar day, while 2024/1 already fails the pattern.
        EXPECT_EQ(d.value_or(QDate()), c.expected) << c.text;
        EXPECT_EQ(isDate(QString::fromLatin1(c.text)), c.expected.isValid()) << c.text;
    }
}

TEST(Dates, RndRepeatsForASeed) {
    randomize(42);
    const double a1 = rnd();
    const double a2 = rnd();
    randomize(42);
    EXPECT_EQ(rnd(), a1);
    EXPECT_EQ(rnd(), a2);
    // The seeds differ only in the upper half of their double's bits: 42 sets the state to
    // 0x404500 and 43 sets it to 0xC04500.
    randomize(43);
    EXPECT_NE(rnd(), a1);
    for (int i = 0; i < 1000; ++i) {
        const double r = rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

}  // namespace
}  // namespace platform::runtime
