#include "lumeno/shell/window_helpers.h"

#include <gtest/gtest.h>

#include "lumeno/shell/form4.h"
#include "lumeno/shell/shell_test_support.h"
#include "platform/forms/controls.h"

namespace lumeno {
namespace {

using platform::forms::Forms;

// A window with one control of each kind the helper treats specially.
class ScaledForm : public platform::forms::Form {
  public:
    ScaledForm() : Form(QStringLiteral("ScaledForm")) {
        move(0, 0, 6015, 3675);
        setFontSize(9);
        Command1.move(1200, 600, 1365, 435);
        Command1.setFontSize(9);
        Command1.setEnabled(false);
        Label1.move(300, 300, 1500, 240);
        Label1.setFontSize(9);
        Line1.setX1(150);
        Line1.setY1(300);
        Line1.setX2(1500);
        Line1.setY2(300);
    }
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Line Line1{this, QStringLiteral("Line1")};
};

class WindowHelpersTest : public testing::ShellTest {};

TEST_F(WindowHelpersTest, At96DpiNothingIsScaledOrShown) {
    auto& f = Forms::get<ScaledForm>();
    f.load();
    EXPECT_EQ(ScaleWindowForDpi(f, 1.0f, {}), 1.0f);
    EXPECT_EQ(f.width(), 6015);
    EXPECT_EQ(f.Command1.fontSize(), 9.0f);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(WindowHelpersTest, At120DpiEverythingShrinksByAFifth) {
    auto& f = Forms::get<ScaledForm>();
    f.load();
    EXPECT_FLOAT_EQ(ScaleWindowForDpi(f, 96.0f / 120.0f, {}), 0.8f);
    EXPECT_NEAR(f.width(), 4812, 15);
    EXPECT_NEAR(f.height(), 2940, 15);
    EXPECT_NEAR(f.Command1.left(), 960, 15);
    EXPECT_NEAR(f.Label1.fontSize(), 7.2f, 0.01f);
    EXPECT_NEAR(f.Command1.fontSize(), 7.2f, 0.01f);
    // A button disabled before scaling is disabled after it.
    EXPECT_FALSE(f.Command1.isEnabled());
    EXPECT_NEAR(f.Line1.x2(), 1200, 1);
    EXPECT_NEAR(f.Line1.y1(), 240, 1);
    // A scaled window shows itself.
    EXPECT_TRUE(f.isVisible());
}

TEST_F(WindowHelpersTest, TheWindowMayBeShownOrNot) {
    auto& f = Forms::get<ScaledForm>();
    f.load();
    DpiScaling hidden;
    hidden.showWhenScaled = false;
    ScaleWindowForDpi(f, 0.5f, hidden);
    EXPECT_FALSE(f.isVisible());
    EXPECT_NEAR(f.width(), 3007.5, 15);
}

TEST_F(WindowHelpersTest, TheLoginWindowKeepsItsDesignSizeAt96Dpi) {
    StartLumeno();
    EXPECT_EQ(form4().width(), 6015);
    EXPECT_EQ(form4().height(), 3675);
}

}  // namespace
}  // namespace lumeno
