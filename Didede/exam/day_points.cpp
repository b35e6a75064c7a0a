#include "Didede/exam/day_points.h"

#include <cmath>

#include "Didede/exam/study_figures.h"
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

bool recordDayPoints(const DayPoints& today) {
    QString text;
    const bool read = common::readRecordFile(kDayPointsFile, &text, dayPointsPieces);
    int passedOver = 0;
    const QList<DayPoints> days =
        withDay(read ? parseDayPoints(text, &passedOver) : QList<DayPoints>(), today);
    // What the reader could not take is not written back: the file as found is kept aside first.
    if (passedOver > 0 && !platform::files::keepDamagedOriginal(kDayPointsFile)) {
        return false;
    }
    return common::writeRecordFile(kDayPointsFile, dayPointsText(days), dayPointsPieces, false);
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
