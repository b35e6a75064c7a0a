// The daily-points file "\SETTING\DayPoints.dat": plain GB18030 text, "*" date "$" points "*"
// date "$" points ... "*", the date as yyyy-MM-dd, one entry a day in the order the days came.
// The text alone, no window: the daily-points window reads and writes the file through
// day_points.h.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

namespace Didede::exam {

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
// points a day can earn, and a last piece the text ends inside (cut, so its figure may be short),
// are left out (counted into `passedOver` when given, unless they hold nothing but blanks and
// characters no text holds: no day of the learner's was in them), and a later entry of a day
// replaces an earlier one. `damaged` (when given) is set when the text is not the one the program
// writes of these entries: a piece left out or replaced, a figure or date written otherwise, or the
// text not opening and closing with "*" (blanks between entries aside).
QList<DayPoints> parseDayPoints(const QString& text, int* passedOver = nullptr,
                                bool* damaged = nullptr);
// The file's text of `days` (each figure as the program writes a number: at most 15 significant
// digits).
QString dayPointsText(const QList<DayPoints>& days);
// `days` with the entry of `today.day` set to `today.points` (appended when the day is new).
QList<DayPoints> withDay(QList<DayPoints> days, const DayPoints& today);
// Every piece of the text between two "*", entries or not: what a save must not lose without a
// copy.
int dayPointsPieces(QStringView text);

}  // namespace Didede::exam
