// Fuzz target: a user's review schedule ("^" key "#" dates "^" ...) read as the review window
// reads it (only usable records), saved back (RTF) and read again: the saved schedule holds only
// usable records and reads back with the same records, keys and dates; appending a lesson keeps
// every record before it.
#include <QDate>
#include <QStringList>

#include "fuzz/round_trip.h"
#include "lumeno/shell/review_schedule.h"

namespace {

QStringList parsed(const QString& schedule) {
    QStringList out;
    for (const QString& r : lumeno::reviewRecords(schedule)) {
        out << r << lumeno::reviewRecordKey(r);
        for (const QDate& d : lumeno::reviewRecordDates(r)) {
            out << d.toString(Qt::ISODate);
        }
        out << QStringLiteral("|");
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString found = fuzz::savedLineEnds(fuzz::readFile(data, size));
    if (!fuzz::storable(found)) {
        return 0;
    }
    const QString text = lumeno::usableSchedule(found);
    fuzz::check(lumeno::isUsableSchedule(text), "the schedule read holds only usable records");
    const QStringList before = parsed(text);
    const QString back = fuzz::rtfRoundTrip(text);
    fuzz::check(back == text, "schedule text");
    fuzz::check(parsed(back) == before, "schedule records");
    const QDate today(2024, 1, 6);
    const QStringList due = lumeno::dueLessons(text, today);
    fuzz::check(lumeno::dueLessons(back, today) == due, "due lessons");
    for (const QString& entry : due) {
        (void)lumeno::parseReviewEntry(entry);
    }
    bool added = false;
    const QString more = lumeno::scheduleLesson(text, QStringLiteral("1"),
                                                QStringLiteral("Lesson 1 Hello"), today, &added);
    const QStringList after = lumeno::reviewRecords(more);
    const QStringList records = lumeno::reviewRecords(text);
    if (text.startsWith(u'^')) {
        for (int i = 0; i < records.size() && i < after.size(); ++i) {
            fuzz::check(after[i] == records[i], "records kept by an append");
        }
    }
    fuzz::check(lumeno::isUsableSchedule(more), "the schedule saved holds only usable records");
    fuzz::check(lumeno::isScheduled(
                    more, lumeno::reviewKey(QStringLiteral("1"), QStringLiteral("Lesson 1 Hello"))),
                "appended lesson scheduled");
    return 0;
}
