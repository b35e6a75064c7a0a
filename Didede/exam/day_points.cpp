#include "Didede/exam/day_points.h"

#include <cassert>
#include <cmath>

#include "Didede/exam/study_figures.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/text_file.h"
#include "platform/runtime/numbers.h"

namespace Didede::exam {

namespace {

double cellNumber(const platform::forms::Label& cell) {
    return platform::runtime::cDbl(cell.caption()).value_or(0);
}

}  // namespace

QList<DayPoints> readDayPoints() {
    QString text;
    if (!common::readRecordFile(kDayPointsFile, &text, dayPointsPieces)) {
        return {};
    }
    return parseDayPoints(text);
}

bool recordDayPoints(const DayPoints& today, QString* lostCopy, bool* nothingRead) {
    QString text;
    const bool read = common::readRecordFile(kDayPointsFile, &text, dayPointsPieces);
    int passedOver = 0;
    bool damaged = false;
    const QList<DayPoints> found =
        read ? parseDayPoints(text, &passedOver, &damaged) : QList<DayPoints>();
    // What the reader could not take is not written back: the file as found is kept aside first,
    // and when any of its days could not be read the learner is told where the copy is.
    if (damaged) {
        const std::optional<QString> copy = lessons::keepDamagedFile(kDayPointsFile);
        if (!copy) {
            return false;
        }
        if (lostCopy && passedOver > 0) {
            *lostCopy = *copy;
            if (nothingRead) {
                *nothingRead = found.isEmpty();
            }
        }
    }
    // A figure past what a day can earn (counters gone astray) is stored as the most a day
    // holds; one below 0, or no number, as none.
    DayPoints day = today;
    if (!isDayPointsFigure(day.points)) {
        day.points = day.points > kMaxDayPoints ? kMaxDayPoints : 0;
    }
    const QString written = dayPointsText(withDay(found, day));
    [[maybe_unused]] bool unusable = true;
    assert(day.day.isValid() && (parseDayPoints(written, nullptr, &unusable), !unusable) &&
           "a daily-points entry no reader can use");
    return common::writeRecordFile(kDayPointsFile, written, dayPointsPieces, false);
}

PointFigures pointFigures(Form1& f) {
    const auto cell = [&f](int index) { return cellNumber(f.Label1(index)); };
    PointFigures p;
    p.total = studyPoints({.sentenceStudies = cell(164),
                           .words = cell(171),
                           .studySeconds = f.StudyTime.toVal(),
                           .listenSeconds = f.SpokenTime.toVal(),
                           .spelledSentences = f.WriteSenCount.toVal(),
                           .spelledWords = f.WriteWordCount.toVal()});
    p.today = studyPoints({.sentenceStudies = cell(202),
                           .words = cell(199),
                           .studySeconds = f.TodayStudyTime.toVal(),
                           .listenSeconds = f.TodaySpokenTime.toVal(),
                           .spelledSentences = f.TodaySenCount.toVal(),
                           .spelledWords = f.TodayWordCount.toVal()});
    const double days = f.StudyDate.toVal();
    p.average = days > 0 ? std::floor(p.total / days) : p.total;
    // On the first day today and the average are the total, as the statistics panel shows them.
    if (days == 1) {
        p.today = p.total;
        p.average = p.total;
    }
    return p;
}

PointFigures panelFigures(Form1& f) {
    return {.today = cellNumber(f.Label1(198)),
            .average = cellNumber(f.Label1(194)),
            .total = cellNumber(f.Label1(173))};
}

}  // namespace Didede::exam
