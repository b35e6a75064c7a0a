#include "platform/forms/bars_shapes.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
namespace actions = platform::testing;

TEST_F(ControlsTest, ScrollBarRefusesValuesOutOfRange) {
    auto& f = form();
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
    EXPECT_EQ(f.log.filter(QStringLiteral("HScroll1_Change")).size(), 2);
}

TEST(ProgressBarValue, KeepsASingleBetweenTheBounds) {
    ProgressBar bar(nullptr, QStringLiteral("ProgressBar1"));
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

}  // namespace
