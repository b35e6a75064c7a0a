#include "platform/forms/control.h"
#include "platform/forms/geometry_writes.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <functional>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
using platform::forms::fixtures::GeometryEventCount;
namespace actions = platform::testing;

TEST_F(ControlsTest, FormWithKeyPreviewSeesTheKeyFirst) {
    auto& f = form();
    f.setKeyPreview(true);
    actions::pressKey(f.Text1, vbKeyReturn);
    ASSERT_GE(f.log.size(), 3);
    EXPECT_EQ(f.log[0], QStringLiteral("Form_KeyDown 13"));
    EXPECT_EQ(f.log[1], QStringLiteral("Text1_KeyDown 13 0"));
    EXPECT_EQ(f.log[2], QStringLiteral("Text1_KeyPress 13"));
    f.log.clear();
    actions::pressKey(f.Text1, vbKeyF2);
    EXPECT_EQ(f.log.filter(QStringLiteral("KeyDown")),
              QStringList{QStringLiteral("Form_KeyDown 113")})
        << "a key code set to 0 by the window stops there";
    f.log.clear();
    f.setKeyPreview(false);
    actions::pressKey(f.Text1, vbKeyA, vbShiftMask);
    EXPECT_EQ(f.log.value(0), QStringLiteral("Text1_KeyDown 65 1"));
}

TEST_F(ControlsTest, ClickOnAControlDoesNotReachTheWindow) {
    auto& f = form();
    f.onMouseDown([&](int, int, float, float) { f.log << QStringLiteral("Form_MouseDown"); });
    f.onClick([&] { f.log << QStringLiteral("Form_Click"); });
    actions::click(f.Label8(0));
    EXPECT_FALSE(f.log.contains(QStringLiteral("Form_MouseDown")));
    EXPECT_FALSE(f.log.contains(QStringLiteral("Form_Click")));
    actions::click(f);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Form_Click")));
}

TEST_F(ControlsTest, PlaceAndSizeAControlAlreadyHasLeaveItsWidgetAlone) {
    auto& f = form();
    f.show();  // a hidden window's widgets get their moves and resizes when it shows
    Label& label = f.Label8.load(4);
    label.setAutoSize(false);
    label.move(300, 450, 1200, 600);
    label.setVisible(true);
    ASSERT_NE(label.widget(), nullptr);
    const QRect placed = label.widget()->geometry();
    GeometryEventCount events(label.widget());
    struct Step {
        const char* name;
        std::function<void()> run;
    } unchanged[] = {
        {"width", [&] { label.setWidth(1200); }},
        {"height", [&] { label.setHeight(600); }},
        {"left", [&] { label.setLeft(300); }},
        {"top", [&] { label.setTop(450); }},
        {"move", [&] { label.move(300, 450); }},
        {"move and size", [&] { label.move(300, 450, 1200, 600); }},
    };
    for (const auto& step : unchanged) {
        step.run();
        EXPECT_EQ(events.count, 0) << step.name;
        EXPECT_EQ(label.widget()->geometry(), placed) << step.name;
    }
    label.setWidth(1500);
    label.move(315, 450);
    label.move(315, 465, 1500, 615);
    EXPECT_EQ(label.widget()->geometry(), QRect(twipsToPixels(315), twipsToPixels(465),
                                                twipsToPixels(1500), twipsToPixels(615)));
    EXPECT_GT(events.count, 0);
}

TEST_F(ControlsTest, WrappingLabelKeepsItsMeasuredHeightAtAnUnchangedWidth) {
    auto& f = form();
    Label& label = f.Label8.load(5);
    label.setWordWrap(true);
    label.setWidth(pixelsToTwips(20));
    label.setCaption(QStringLiteral("中文中文中文中文"));
    const float measured = label.height();
    label.setWidth(label.width());
    EXPECT_EQ(label.height(), measured);
    label.setHeight(measured + 600);
    EXPECT_EQ(label.height(), measured) << "an auto-sized wrapping label measures its own height";
}

TEST_F(ControlsTest, WindowSizeSetAgainStillRunsResize) {
    auto& f = form();
    int resizes = 0;
    f.onResize([&] { ++resizes; });
    f.setWidth(f.width());
    f.setHeight(f.height());
    EXPECT_EQ(resizes, 2) << "a window's size is always applied: the user may have changed it";
}

TEST_F(ControlsTest, GeometryWritesCountTheChangesThatReachAWidget) {
    auto& f = form();
    f.load();
    Label& label = f.Label8(0);
    const quint64 start = geometryWrites();
    label.setLeft(label.left() + 15);
    label.move(30, 45, 600, 300);
    EXPECT_EQ(geometryWrites() - start, 2U);
    label.setLeft(30);  // unchanged: nothing reaches the widget
    EXPECT_EQ(geometryWrites() - start, 2U);
}

}  // namespace
