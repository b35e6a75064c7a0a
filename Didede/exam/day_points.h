// The points of each study day in "\SETTING\DayPoints.dat" (day_points_format.h), kept for the
// daily-points window: nothing but that window reads or writes the file. A piece that is no
// entry, or whose points no day can earn (below 0, past a day's most), is passed over by the
// reader; the next save then keeps the file as found aside as "DayPoints.dat.damaged" first (once
// for the same bytes), and every save is atomic.
#pragma once

#include <QList>

#include "Didede/exam/day_points_format.h"

namespace Didede {

class Form1;

namespace exam {

// The entries of the file, none when it is missing or cannot be read.
QList<DayPoints> readDayPoints();
// Writes the file with `today` recorded; false when the save failed (the file is then as it was).
// The one writer of the file: it writes only days with points a day can earn. A damaged file is
// kept aside first; `lostCopy` (when given) gets the real path of the copy when any of its pieces
// could not be read (a day cut off, points no day can earn, a piece that is no entry), and
// `nothingRead` (when given) then whether none of its days could be.
bool recordDayPoints(const DayPoints& today, QString* lostCopy = nullptr,
                     bool* nothingRead = nullptr);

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
