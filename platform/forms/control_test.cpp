#include "platform/forms/control.h"
#include "platform/forms/geometry_writes.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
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
