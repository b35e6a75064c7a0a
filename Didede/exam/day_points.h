// The points of each study day, kept for the daily-points window in "\SETTING\DayPoints.dat":
// plain GB18030 text, "*" date "$" points "*" date "$" points ... "*", the date as yyyy-MM-dd, one
// entry a day in the order the days came. Nothing but that window reads or writes the file. A piece
// that is no entry, or whose points no day can earn (below 0, past a day's most), is
// passed over by the reader; the next save then keeps the file as found aside as
// "DayPoints.dat.damaged" first, and every save is atomic.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace Didede {

class Form1;

namespace exam {

inline const QString kDayPointsFile = QStringLiteral("\\SETTING\\DayPoints.dat");

struct DayPoints {
    QDate day;
    double points = 0;
    bool operator==(const DayPoints&) const = default;
};

// The most points one day can earn, with room to spare: a counted sentence study every second
// of the day earns 432,000.
inline constexpr double kMaxDayPoints = 1'000'000;

// True when `points` can be the points of a day: from 0 to kMaxDayPoints. Any other figure in
// the file is damage.
bool isDayPointsFigure(double points);

// The entries of the file's text, in its order; pieces that are not "yyyy-MM-dd$points" with
// points a day can earn are left out (counted into `passedOver` when given), and a later entry of
// a day replaces an earlier one.
QList<DayPoints> parseDayPoints(const QString& text, int* passedOver = nullptr);
// The file's text of `days`.
QString dayPointsText(const QList<DayPoints>& days);
// `days` with the entry of `today.day` set to `today.points` (appended when the day is new).
QList<DayPoints> withDay(QList<DayPoints> days, const DayPoints& today);

// The entries of the file, none when it is missing or cannot be read.
QList<DayPoints> readDayPoints();
// Writes the file with `today` recorded; false when the save failed (the file is then as it was).
bool recordDayPoints(const DayPoints& today);

// The three point figures of the statistics panel, from the counters as they stand.
struct PointFigures {
    double today = 0;
    double average = 0;
    double total = 0;
};
PointFigures pointFigures(Form1& f);
// The three figures as the statistics panel shows them (a caption that is no number counts 0).
PointFigures panelFigures(Form1& f);

}  // namespace exam
}  // namespace Didede
