// Dates, times, the timer and random numbers of the original language, all taken from the current
// Clock so that tests can fix "today".
//
// Dates are stored and shown in one fixed short-date text, year/month/day without leading zeros
// ("2024/1/5"), never the locale's, so that every stored date reads back.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace platform::runtime {

// Date: today's date from the current clock.
QDate date();
// Now: the date and time from the current clock.
QDateTime now();
// Time: the time of day from the current clock.
QTime time();
// DateAdd("d", days, date): the date `days` days later (earlier when negative).
QDate dateAddDays(const QDate& date, int days);
// DateDiff("d", from, to): whole days from `from` to `to` (negative when `to` is earlier).
int dateDiffDays(const QDate& from, const QDate& to);
// The fixed short-date text "2024/1/5".
QString shortDateText(const QDate& date);
// The text of a date and time, "2024/1/5 9:05:03"; only the date when the time is midnight.
QString dateTimeText(const QDateTime& when);
// The text of a time of day, "9:05:03".
QString timeText(const QTime& time);
// Reads a date text "2024/1/5" or "2024-1-5" (leading zeros allowed, a time after a blank is
// ignored); nullopt when it is no valid date.
std::optional<QDate> readDateText(const QString& text);
// IsDate on text: true when readDateText succeeds.
bool isDate(const QString& text);
// Timer: seconds since midnight on the current clock, with milliseconds as fractions.
double timer();
// Randomize: seeds Rnd from the current clock's time of day.
void randomize();
// Randomize(seed): seeds Rnd from `seed`, so that the following Rnd values repeat for a seed.
void randomize(double seed);
// Rnd: the next pseudo-random number in [0, 1).
double rnd();

}  // namespace platform::runtime
