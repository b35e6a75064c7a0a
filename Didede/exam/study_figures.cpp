/*
 * Pure functions that turn raw study numbers into display text and scores; they share no state, so
 * callers can use them in any order.
 */
#include "Didede/exam/study_figures.h"

#include <cmath>

#include "platform/runtime/numbers.h"

namespace Didede::exam {

namespace {

QString twoDigits(qint64 part) {
    return part < 10 ? QLatin1Char('0') + QString::number(part) : QString::number(part);
}

}  // namespace

QString studyTimeText(double seconds) {
    // Rounding comes before the split, so a carry reaches the minutes: 59.7 gives 00:01:00, never
    // a 60 in the seconds.
    const qint64 t =
        seconds > 0 ? static_cast<qint64>(platform::runtime::roundHalfEven(seconds)) : 0;
    const qint64 h = t / 3600;
    const qint64 m = t / 60 - h * 60;
    const qint64 s = t - (t / 60) * 60;
    return twoDigits(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(s);
}

QString perItemText(double quotient) {
    QString text = platform::runtime::cStr(quotient);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        // Keeps the point and one digit; text without a point stays whole.
        text.truncate(point + 2);
    }
    return text + QStringLiteral(u"次");
}

double studyPoints(const PointsInput& in) {
    // Only this sum is floored; the spelling terms are added afterwards.
    return std::floor(5 * in.sentenceStudies + in.words + in.studySeconds / 20 +
                      in.listenSeconds / 10) +
           10 * in.spelledSentences + 2 * in.spelledWords;
}

int fullStars(double points, const std::array<double, 5>& thresholds) {
    int n = 0;
    for (double threshold : thresholds) {
        if (points >= threshold) {
            ++n;
        }
    }
    return n;
}

}  // namespace Didede::exam
