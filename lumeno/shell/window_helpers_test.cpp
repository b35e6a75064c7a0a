/*
 * Builds two small forms with known positions and fonts, runs ScaleWindowForDpi or SetUiFont on
 * them and reads back geometry, fonts and visibility. The scaling tests pass the factor
 * themselves, so their results do not depend on the dpi of the machine's screen. The last test
 * starts the program instead and measures the real login window.
 */
#include "lumeno/shell/window_helpers.h"

#include <gtest/gtest.h>

#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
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
        // Disabled here so that a scaling run can be seen to leave the enabled state alone.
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
    // The name matters: ScaleWindowForDpi scales the end points of a line only when its name
    // begins with "Line".
    platform::forms::Line Line1{this, QStringLiteral("Line1")};
};

// A window with one control of each kind the interface font switch treats.
class FontForm : public platform::forms::Form {
  public:
    FontForm() : Form(QStringLiteral("FontForm")) {
        move(0, 0, 6000, 4000);
        // One shared place and font for the eight controls, so that a later difference between
        // them comes from SetUiFont alone.
        for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
                 &Command1, &Option1, &Frame1, &Label1, &Label2, &Text1, &Text2, &Check1}) {
            c->move(600, 900, 1200, 300);
            c->setFontName(QStringLiteral("新宋体"));
        }
        // A text box outside 新宋体 must keep its font, which needs a second box to compare with
        // Text1.
        Text2.setFontName(QStringLiteral("Arial"));
    }
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::OptionButton Option1{this, QStringLiteral("Option1")};
    platform::forms::Frame Frame1{this, QStringLiteral("Frame1")};
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::TextBox Text1{this, QStringLiteral("Text1")};
    platform::forms::TextBox Text2{this, QStringLiteral("Text2")};
    platform::forms::CheckBox Check1{this, QStringLiteral("Check1")};
};

class WindowHelpersTest : public testing::ShellTest {};

TEST_F(WindowHelpersTest, At96DpiNothingIsScaledOrShown) {
    auto& f = Forms::get<ScaledForm>();
    f.load();
    // Factor 1 returns before anything is touched, so the default showWhenScaled has no effect
    // either.
    EXPECT_EQ(ScaleWindowForDpi(f, 1.0f, {}), 1.0f);
    EXPECT_EQ(f.width(), 6015);
    EXPECT_EQ(f.Command1.fontSize(), 9.0f);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(WindowHelpersTest, At120DpiEverythingShrinksByAFifth) {
    auto& f = Forms::get<ScaledForm>();
    f.load();
    EXPECT_FLOAT_EQ(ScaleWindowForDpi(f, 96.0f / 120.0f, {}), 0.8f);
    // 6015 × 0.8 = 4812. The tolerance of 15 twips is one pixel at 96 dpi (1440 / 96).
    EXPECT_NEAR(f.width(), 4812, 15);
    EXPECT_NEAR(f.height(), 2940, 15);
    EXPECT_NEAR(f.Command1.left(), 960, 15);
    EXPECT_NEAR(f.Label1.fontSize(), 7.2f, 0.01f);
    EXPECT_NEAR(f.Command1.fontSize(), 7.2f, 0.01f);
    // A button disabled before scaling is disabled after it.
    EXPECT_FALSE(f.Command1.isEnabled());
    // The end points are scaled one by one: 1500 × 0.8 = 1200 here and 300 × 0.8 = 240 below.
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
    // The window is scaled even though it stays hidden; 6015 × 0.5 is no whole number, which the
    // tolerance allows for.
    EXPECT_NEAR(f.width(), 3007.5, 15);
}

TEST_F(WindowHelpersTest, TheInterfaceFontMovesLabelsAndOptionsUp) {
    auto& f = Forms::get<FontForm>();
    f.load();
    // Without "微软雅黑" (WinOrder 0) nothing changes.
    form6().WinOrder = 0;
    SetUiFont(f, 1.0f);
    EXPECT_EQ(f.Label1.fontName(), QStringLiteral("新宋体"));
    EXPECT_EQ(f.Label1.top(), 900);

    // The call above returned early, so the tops still stand at 900. SetUiFont moves controls
    // relative to where they are, and a second effective call would move them up again.
    form6().WinOrder = 1;
    SetUiFont(f, 1.0f, {&f.Label2});
    struct Case {
        const char* name;
        const platform::forms::Control* control;
        QString font;
        float top;
    };
    // At factor 1 option buttons and frames rise by 15 (900 to 885) and labels by 45 (900 to 855);
    // buttons, text boxes and check boxes change font without moving. Controls are told apart by
    // type name, not by their own names.
    const Case cases[] = {
        {"button", &f.Command1, QStringLiteral("微软雅黑"), 900},
        {"option button", &f.Option1, QStringLiteral("微软雅黑"), 885},
        {"frame", &f.Frame1, QStringLiteral("微软雅黑"), 885},
        {"label", &f.Label1, QStringLiteral("微软雅黑"), 855},
        {"label left out", &f.Label2, QStringLiteral("新宋体"), 900},
        {"text box in 新宋体", &f.Text1, QStringLiteral("微软雅黑"), 900},
        {"text box in another font", &f.Text2, QStringLiteral("Arial"), 900},
        {"check box", &f.Check1, QStringLiteral("微软雅黑"), 900},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->fontName(), c.font) << c.name;
        EXPECT_EQ(c.control->top(), c.top) << c.name;
    }
}

TEST_F(WindowHelpersTest, TheLoginWindowKeepsItsDesignSizeAt96Dpi) {
    StartLumeno();
    // The design size in twips, 401 by 245 pixels at 15 twips each, has to come through startup
    // unchanged; this expects a screen of 96 dpi.
    EXPECT_EQ(form4().width(), 6015);
    EXPECT_EQ(form4().height(), 3675);
}

}  // namespace
}  // namespace lumeno
