// The word-level strip, the study-count strip and the pass-progress holder: their design, their
// load steps with and without the YaHei layout, and their clicks.
#include "Didede/exam/form27.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1_fixture.h"
#include "Didede/video/form26.h"
#include "Didede/video/form32.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::forms::Label;
using platform::testing::click;

class SmallWindows : public Form1Test {
  protected:
    // The windows are reset first, while what the base fixture set up is still in place, and only
    // then does the base take its own state down.
    void TearDown() override {
        platform::forms::Forms::reset();
        Form1Test::TearDown();
    }
    // The main window made, not started (its start-up lays the strips out for the mode), with
    // the YaHei flag `winOrder` set before the small windows load.
    Form1& mainWith(int winOrder) {
        // Callers take this before they touch a strip, because a strip reads both values once, in
        // its load.
        Form1& f = made();
        f.WinOrder = winOrder;
        f.DpiRatio = 1.25f;  // the start-up's display scale, so that every step shows
        return f;
    }
};

// Each pass loads the strip afresh under one flag value and compares it with the design, less the
// shift the flag brings.
TEST_F(SmallWindows, TheWordLevelStripLoadsInItsDesignOrInYaHei) {
    for (int winOrder : {0, 1}) {
        SCOPED_TRACE(winOrder);
        Form1& f = mainWith(winOrder);
        // With the ratio 1.25 the shift is 37.5, so the design tops 60, 15 and 30 become 22.5,
        // -22.5 and -7.5.
        const float up = winOrder == 1 ? 30 * f.DpiRatio : 0;
        Form26& strip = form26();
        strip.show(&f);
        EXPECT_FLOAT_EQ(strip.width(), 3075);
        EXPECT_FLOAT_EQ(strip.height(), 315);
        EXPECT_EQ(strip.backColor(), platform::forms::vbInfoBackground);
        // The tops are those of the design. Label1(169) is the one label here that stays at its
        // top in both layouts, yet its font still changes with the others.
        const struct {
            Label* label;
            float top;
            bool moves;
        } labels[] = {{&strip.Label2, 60, true},
                      {&strip.Label1(274), 15, true},
                      {&strip.Label1(169), 30, false},
                      {&strip.Label1(163), 30, true},
                      {&strip.Label1(168), 30, true}};
        for (const auto& l : labels) {
            SCOPED_TRACE(l.label->name().toStdString() + " " + std::to_string(l.label->index()));
            EXPECT_FLOAT_EQ(l.label->top(), l.top - (l.moves ? up : 0));
            EXPECT_EQ(l.label->font().name,
                      winOrder == 1 ? QStringLiteral("微软雅黑") : QStringLiteral("新宋体"));
            EXPECT_EQ(l.label->foreColor(), platform::forms::rgb(78, 78, 78));
        }
        EXPECT_EQ(strip.Label1(274).container(), &strip.Picture7(66));
        EXPECT_EQ(strip.Label1(163).container(), &strip.Picture7(58));
        EXPECT_FLOAT_EQ(strip.Picture7(66).left(), 1080);
        EXPECT_FLOAT_EQ(strip.Picture7(58).left(), 1905);
        EXPECT_GE(strip.IconImage(68).top(), strip.height()) << "below the visible height";
        // The windows go at the end of each pass; otherwise the second pass would meet a strip
        // already loaded under flag 0, and its load steps would not run again.
        platform::forms::Forms::reset();
    }
}

TEST_F(SmallWindows, AnyClickOnTheWordLevelStripHidesItAndChangesNoSetting) {
    Form1& f = form();
    Form2& m = form2();
    // The three settings start at mixed values, so a click that switched one of them over would
    // show, whichever way it went.
    f.TM49 = QStringLiteral("1");
    f.TM50 = QStringLiteral("1");
    f.TM51 = QStringLiteral("0");
    Form26& strip = form26();
    strip.Picture7(58).setVisible(true);
    const std::pair<const char*, platform::forms::Control*> targets[] = {
        {"the window", &strip},
        {"the star picture", &strip.IconImage(68)},
        {"the star label", &strip.Label2},
        {"the class name", &strip.Label1(274)},
        {"the count", &strip.Label1(163)},
        {"the class box", &strip.Picture7(66)},
        {"the count box", &strip.Picture7(58)},
    };
    for (const auto& [name, target] : targets) {
        SCOPED_TRACE(name);
        // The click before has hidden the strip, so it is shown again for each target; the
        // assertion after it makes sure that the hiding seen below comes from this click.
        strip.show(&f);
        ASSERT_TRUE(strip.isVisible());
        // The window itself is tried with a mouse release at a point inside it, while the controls
        // get their click event directly.
        if (target == &strip) {
            platform::testing::releaseMouse(strip, platform::forms::vbLeftButton, 0, 10, 10);
        } else {
            // The star picture lies below the strip's visible height: its click comes as the
            // event alone.
            target->raiseClick();
        }
        EXPECT_FALSE(strip.isVisible());
        EXPECT_EQ(f.TM49.toText(), QStringLiteral("1"));
        EXPECT_EQ(f.TM50.toText(), QStringLiteral("1"));
        EXPECT_EQ(f.TM51.toText(), QStringLiteral("0"));
    }
    (void)m;
}

// Both layouts are checked against one table: tops and fonts change for all three labels, the left
// only for the count.
TEST_F(SmallWindows, TheStudyCountStripLoadsInItsDesignOrInYaHei) {
    for (int winOrder : {0, 1}) {
        SCOPED_TRACE(winOrder);
        Form1& f = mainWith(winOrder);
        const float r = f.DpiRatio;
        // At the ratio 1.25 this is 56.25, which puts the tops at 30 - 56.25 = -26.25. The count's
        // left becomes 120 - 37.5 = 82.5, while the brackets stay at 0 and 465.
        const float up = winOrder == 1 ? 45 * r : 0;
        Form32& strip = form32();
        strip.show(&f);
        EXPECT_FLOAT_EQ(strip.width(), 1320);
        EXPECT_EQ(strip.backColor(), platform::forms::rgb(255, 255, 255));
        const struct {
            Label* label;
            const char* caption;
            float left;
        } labels[] = {{&strip.Label1(0), "[", 0},
                      {&strip.Label2, "0", winOrder == 1 ? 120 - 30 * r : 120},
                      {&strip.Label1(1), "]", 465}};
        for (const auto& l : labels) {
            SCOPED_TRACE(l.caption);
            EXPECT_EQ(l.label->caption(), QString::fromLatin1(l.caption));
            EXPECT_FLOAT_EQ(l.label->left(), l.left);
            EXPECT_FLOAT_EQ(l.label->top(), 30 - up);
            EXPECT_EQ(l.label->foreColor(), platform::forms::rgb(26, 26, 26));
            EXPECT_EQ(l.label->font().name,
                      winOrder == 1 ? QStringLiteral("微软雅黑") : QStringLiteral("新宋体"));
        }
        // The next pass needs a strip that has not loaded yet, since the shift is applied in the
        // load.
        platform::forms::Forms::reset();
    }
}

TEST_F(SmallWindows, TheProgressHolderLiesAboveTheScreenAndItsButtonsWork) {
    // Only the setup matters here, so the returned window is not kept.
    mainWith(0);
    Form27& holder = form27();
    // A value set by hand before any button is used, so the last check can tell whether the action
    // button left it alone.
    holder.ProgressBar1.setValue(100);
    EXPECT_FLOAT_EQ(holder.top(), -8888);
    EXPECT_FALSE(holder.isVisible());
    EXPECT_FALSE(holder.Command1.isVisible());
    holder.show();
    click(holder.ExitCommand);
    EXPECT_FALSE(holder.isVisible());
    // The hidden action button begins the next study pass: the first, with no lesson listed.
    holder.Image1.setVisible(true);
    // The mark and the picture are put in place first, so that the checks after the click can see
    // them cleared.
    holder.Label5.setCaption(QStringLiteral("▲"));
    // The handler is called directly because the button is not visible, as checked above, and so
    // offers nothing for a mouse click to land on.
    holder.Command1_Click();
    EXPECT_EQ(holder.Label1.caption(), QStringLiteral("[第1遍]"));
    EXPECT_TRUE(holder.Label5.caption().isEmpty());
    EXPECT_FALSE(holder.Image1.isVisible());
    EXPECT_EQ(holder.ProgressBar1.value(), 100) << "only the progress is read back";
}

}  // namespace
}  // namespace Didede
