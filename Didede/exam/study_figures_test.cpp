// The statistics' text and number rules: the clock text, the studies per item cut after one
// decimal, the points of the worked examples and the stars each threshold gives.
#include <gtest/gtest.h>

#include "Didede/exam/study_figures.h"
#include "Didede/test_support.h"

namespace Didede::exam {
namespace {

// 3661 pads all three parts at once, 35999 is the last second before the hours fill two digits by
// themselves, and -5 pins the clamp to zero.
TEST(StudyFigures, TimeTextHasTwoDigitPartsAndUnboundedHours) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},     {9, "00:00:09"},       {59, "00:00:59"},
                 {60, "00:01:00"},    {3725, "01:02:05"},    {3661, "01:01:01"},
                 {35999, "09:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(studyTimeText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    }
}

// 2.99 is the case that tells cutting from rounding, which would give 3; 6 / 3 has no decimal
// point, so nothing is cut.
TEST(StudyFigures, PerItemIsCutNotRounded) {
    const struct {
        double q;
        const char* text;
    } cases[] = {
        {7.0 / 3, "2.3次"}, {6.0 / 3, "2次"}, {5.0 / 2, "2.5次"}, {2.99, "2.9次"}, {0, "0次"}};
    for (const auto& c : cases) {
        EXPECT_EQ(perItemText(c.q), QString::fromUtf8(c.text)) << c.q;
    }
}

TEST(StudyFigures, PointsRoundDownOnlyTheStudyPart) {
    // 50 + 4 + 30 + 30 = 114 from the study part, then 20 + 14 for the spelling.
    EXPECT_EQ(studyPoints({.sentenceStudies = 10,
                           .words = 4,
                           .studySeconds = 600,
                           .listenSeconds = 300,
                           .spelledSentences = 2,
                           .spelledWords = 7}),
              148);
    // 2.95 + 0.9 = 3.85 gives 3; flooring each term by itself would give 2.
    EXPECT_EQ(studyPoints({.studySeconds = 59, .listenSeconds = 9}), 3);
    EXPECT_EQ(studyPoints({}), 0);
}

// Each figure is checked against both tables. The pairs 999 and 1000, 4999 and 5000, and 999999
// and 1000000 pin that a threshold counts when exactly met.
TEST(StudyFigures, StarsCountTheThresholdsReached) {
    const struct {
        double points;
        int day, total;
    } cases[] = {{0, 0, 0},      {999, 0, 0},    {1000, 1, 0},   {4999, 3, 0},
                 {5000, 4, 0},   {9999, 4, 0},   {10000, 5, 1},  {25000, 5, 1},
                 {100000, 5, 3}, {999999, 5, 4}, {1000000, 5, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(fullStars(c.points, kDayStars), c.day) << c.points;
        EXPECT_EQ(fullStars(c.points, kTotalStars), c.total) << c.points;
    }
}

}  // namespace
}  // namespace Didede::exam
