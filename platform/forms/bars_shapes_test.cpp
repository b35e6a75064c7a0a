/*
 * Checks the scroll bar's refusal of values out of range, the progress bar's clamping, and the
 * line's placement and mouse transparency. Most tests drive the controls of a shared fixture form
 * through their setters, then compare the properties read back with the widget's geometry or the
 * form's event log.
 */
#include "platform/forms/bars_shapes.h"

#include <gtest/gtest.h>

#include <QEvent>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
using platform::forms::fixtures::GeometryEventCount;
namespace actions = platform::testing;

TEST_F(ControlsTest, ScrollBarRefusesValuesOutOfRange) {
    auto& f = form();
    // The rows run in order on one scroll bar: the two refused values read back the 100 left by
    // the row before them.
    struct Case {
        const char* name;
        int value;
        bool accepted;
        int after;
    } cases[] = {
        {"inside", 40, true, 40},
        {"upper bound", 100, true, 100},
        {"above", 101, false, 100},
        {"below", -1, false, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.HScroll1.setValue(c.value), c.accepted) << c.name;
        EXPECT_EQ(f.HScroll1.value(), c.after) << c.name;
    }
    // Only the accepted 40 and 100 raise Change; a refused value leaves no entry.
    EXPECT_EQ(f.log.filter(QStringLiteral("HScroll1_Change")).size(), 2);
}

TEST(ProgressBarValue, KeepsASingleBetweenTheBounds) {
    ProgressBar bar(nullptr, QStringLiteral("ProgressBar1"));
    // A third of 100 and 0.5 show that fractions survive; 150 and -5 are clamped to the bounds.
    // Exact comparison works because a value within the bounds is stored unaltered.
    const struct {
        float set, read;
    } cases[] = {{100.0f / 3, 100.0f / 3}, {0.5f, 0.5f}, {150, 100}, {-5, 0}};
    for (const auto& c : cases) {
        bar.setValue(c.set);
        EXPECT_EQ(bar.value(), c.read) << c.set;
    }
}

TEST_F(ControlsTest, LineTakesNoMouseEvents) {
    auto& f = form();
    f.Line1.setX1(0);
    f.Line1.setY1(0);
    f.Line1.setX2(1500);
    f.Line1.setY2(0);
    ASSERT_NE(f.Line1.widget(), nullptr);
    EXPECT_TRUE(f.Line1.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(f.Line1.x2(), 1500.0f);
}

TEST_F(ControlsTest, LinePointsPlaceTheLineAsItsFourEndsAndOnlyWhenTheyChange) {
    auto& f = form();
    f.show();  // a hidden window's widgets get their moves and resizes when it shows
    Line& line = f.Line1;
    line.setVisible(true);
    ASSERT_NE(line.widget(), nullptr);
    struct Case {
        const char* name;
        // The first two rows describe the same box with the ends exchanged, so they cover both
        // orders of X1 and X2.
        float x1, y1, x2, y2;
    } cases[] = {
        {"level", 300, 450, 1800, 450},
        {"ends swapped", 1800, 450, 300, 450},
        {"upright", 600, 1200, 600, 150},
        {"slanted", 90, 2000, 2400, 75},
    };
    for (const auto& c : cases) {
        line.setX1(c.x1);
        line.setY1(c.y1);
        line.setX2(c.x2);
        line.setY2(c.y2);
        // What the four single setters produce is the reference for setPoints below.
        const QRect fourSetters = line.widget()->geometry();
        const float left = line.left(), top = line.top();
        const float width = line.width(), height = line.height();
        // Moves the line away first. Otherwise the next call would find the ends unchanged and do
        // nothing, and the comparisons would hold without testing it.
        line.setPoints(0, 0, 15, 15);
        line.setPoints(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(line.x1(), c.x1) << c.name;
        EXPECT_EQ(line.y1(), c.y1) << c.name;
        EXPECT_EQ(line.x2(), c.x2) << c.name;
        EXPECT_EQ(line.y2(), c.y2) << c.name;
        EXPECT_EQ(line.left(), left) << c.name;
        EXPECT_EQ(line.top(), top) << c.name;
        EXPECT_EQ(line.width(), width) << c.name;
        EXPECT_EQ(line.height(), height) << c.name;
        EXPECT_EQ(line.widget()->geometry(), fourSetters) << c.name;

        // Made after the placements above, so that it watches only the calls that follow.
        GeometryEventCount events(line.widget());
        line.setPoints(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(events.count, 0) << c.name << ": an unchanged line stays where it is";
        // A real move must be counted, which shows that the zero above was not due to a counter
        // that sees nothing.
        line.setPoints(c.x1 + 150, c.y1, c.x2 + 150, c.y2);
        EXPECT_GT(events.count, 0) << c.name;
    }
}

}  // namespace
