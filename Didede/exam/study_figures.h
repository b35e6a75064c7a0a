// The figures of the study statistics as text: the clock's hours, minutes and seconds, the
// studies per item cut after one decimal, the points of a day or of all days and the stars a
// points figure earns. Pure rules, shared by the main window, its tests and the benchmarks.
#pragma once

#include <QString>

#include <array>

namespace Didede::exam {

// Seconds as "hh:mm:ss"; each part below 10 gets a leading "0", the hours take as many digits as
// they need (9 → "00:00:09", 360000 → "100:00:00"). A negative count shows as 0.
QString studyTimeText(double seconds);

// Studies per item: the quotient's number text cut (not rounded) after the first decimal digit,
// then "次" (7/3 → "2.3次", 6/3 → "2次").
QString perItemText(double quotient);

// The counts a points figure is made of.
struct PointsInput {
    double sentenceStudies = 0;  // every counted sentence study (5 points each)
    double words = 0;            // the word term (1 point each)
    double studySeconds = 0;     // 3 points a minute
    double listenSeconds = 0;    // 6 points a minute
    double spelledSentences = 0;
    double spelledWords = 0;
};

// ⌊5 × sentences + words + study s / 20 + listening s / 10⌋ + 10 × spelled sentences
// + 2 × spelled words.
double studyPoints(const PointsInput& in);

// Thresholds of the five stars: of a day (today's points and the daily average) and of all days.
inline constexpr std::array<double, 5> kDayStars = {1000, 2000, 3000, 5000, 10000};
inline constexpr std::array<double, 5> kTotalStars = {10000, 50000, 100000, 500000, 1000000};

// The number of thresholds `points` reaches (≥), 0 to 5.
int fullStars(double points, const std::array<double, 5>& thresholds);

}  // namespace Didede::exam
