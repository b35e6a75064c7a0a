// The ReviewSchedule of a lumeno user ("\user\<user>\review.sim"): "^" first, then one record per
// studied lesson, each followed by "^". A record is the lesson's key "第<book>册 <title>", "#", a
// blank, and six review dates, each followed by a blank: the day of study plus 1, 4, 9, 29, 59
// and 99 days. Records are only appended, never changed or removed.
//
// Dates are written in the one fixed short-date form ("2024/1/6") and read back as dates, so a
// lesson is due on exactly its six days whatever the locale. A lesson counts as scheduled only
// when a record carries exactly its key. Every scan stops at the end of the text, so a damaged
// schedule (no final "^", no "#") never hangs the program.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lumeno {

// Days after the day of study on which a lesson is due again.
inline constexpr int kReviewDays[6] = {1, 4, 9, 29, 59, 99};

// The schedule of a user who has studied nothing yet.
inline const QString kEmptyReviewSchedule = QStringLiteral("^");

// The key of a lesson: "第" + book + "册" + " " + title.
QString reviewKey(const QString& book, const QString& title);
// The record of a lesson first studied on `today` (without its closing "^").
QString reviewRecord(const QString& book, const QString& title, const QDate& today);
// The records of a schedule text in file order, each without its separators.
QStringList reviewRecords(const QString& schedule);
// The key of a record: its text before the last "#".
QString reviewRecordKey(const QString& record);
// The review dates of a record; texts that are no date are skipped.
QList<QDate> reviewRecordDates(const QString& record);
// True when a record of `schedule` carries exactly `key`.
bool isScheduled(const QString& schedule, const QString& key);
// `schedule` with the lesson appended when it is not scheduled yet (a lesson without a book or
// title is never added); `added` tells whether it was. A text that is not a schedule (empty, no
// leading "^") is taken as the empty schedule, and a missing final "^" is put back.
QString scheduleLesson(const QString& schedule, const QString& book, const QString& title,
                       const QDate& today, bool* added = nullptr);
// The schedule made usable: "^", then each usable record followed by "^". A record is usable
// when its key is "第" + a book "1" to "4" + "册 " + a title (text without control characters,
// U+FFFD, "^" or "#"), followed by "#", a blank and its six dates each followed by a blank. A
// record whose key is usable and one of whose dates reads as a date in its place is written again
// whole from that date; any other record is damage and is dropped (`lost` counts those with a
// usable key: a lesson's schedule the learner loses). `damaged` tells whether the text was not
// already exactly the usable schedule (an empty text is the empty schedule, not damage).
QString usableSchedule(const QString& schedule, bool* damaged = nullptr, int* lost = nullptr);
// True when `schedule` is a usable schedule as it is.
bool isUsableSchedule(const QString& schedule);

// The keys of the records due on `today`, in file order.
QStringList dueLessons(const QString& schedule, const QDate& today);

// A due entry taken apart: "第1册 Lesson 3 Sample title" gives book 1, lesson 3 and the title
// "Lesson 3 Sample title".
struct ReviewEntry {
    int book = 0;
    int lesson = 0;
    QString title;
};
// nullopt when the entry has no book digit or no lesson number as the title's second word.
std::optional<ReviewEntry> parseReviewEntry(const QString& entry);

}  // namespace lumeno
