// Fuzz target: Didede's daily points "\SETTING\DayPoints.dat" ("*" date "$" points "*" ..., plain
// text) read as the daily-points window reads it, written back as it saves the file and read
// again: the same days in the same order, each figure as the file stores a number, and nothing
// passed over and no damage; every entry kept is a day with points a day can earn, and every piece
// of the text is an entry, a later entry of the same day or counted as passed over.
#include <QSet>

#include "Didede/exam/day_points_format.h"
#include "fuzz/round_trip.h"
#include "platform/runtime/numbers.h"

using namespace Didede::exam;

namespace {

// A figure as the file stores it: written as the program writes a number, read back.
double stored(double points) {
    return platform::runtime::cDbl(platform::runtime::cStr(points)).value_or(-1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::readFile(data, size);
    int passedOver = 0;
    const QList<DayPoints> days = parseDayPoints(text, &passedOver);
    QSet<QDate> seen;
    for (const DayPoints& d : days) {
        fuzz::check(d.day.isValid() && isDayPointsFigure(d.points), "an entry a day can hold");
        fuzz::check(!seen.contains(d.day), "one entry a day");
        seen.insert(d.day);
    }
    fuzz::check(passedOver >= 0 && days.size() + passedOver <= dayPointsPieces(text),
                "every entry or damage is a piece of the text");

    const QString written = dayPointsText(days);
    fuzz::check(dayPointsPieces(written) == days.size(), "one piece an entry");
    int again = -1;
    bool damaged = true;
    const QList<DayPoints> back = parseDayPoints(fuzz::plainRoundTrip(written), &again, &damaged);
    fuzz::check(again == 0 && !damaged, "a save holds only usable entries");
    fuzz::check(back.size() == days.size(), "a save keeps every day");
    for (qsizetype i = 0; i < days.size(); ++i) {
        fuzz::check(back[i].day == days[i].day, "the same day in the same place");
        fuzz::check(back[i].points == stored(days[i].points), "the figure as the file stores it");
    }
    // Saved a second time, the file is the same.
    fuzz::check(dayPointsText(back) == written, "a second save");
    fuzz::check(parseDayPoints(dayPointsText(back)) == back, "a second read");

    // Today's figure recorded: one day added, or the one entry of that day changed.
    const DayPoints today{QDate(2026, 3, 4), 12.5};
    const QList<DayPoints> more = withDay(days, today);
    fuzz::check(more.size() == days.size() + (seen.contains(today.day) ? 0 : 1), "today added");
    bool moreDamaged = true;
    fuzz::check(
        parseDayPoints(dayPointsText(more), nullptr, &moreDamaged).contains(today) && !moreDamaged,
        "today read back");
    return 0;
}
