// The reading settings dialog of the mini play bar: opened modeless from the bar's menu below the
// bar, it shows the bar's count and pause on two scroll bars; OK stores its two labels into the
// bar, cancel and the close button store nothing.
#include "lumeno/minibar/form9.h"
#include "lumeno/minibar/form3_fixture.h"

namespace lumeno {
namespace {

using platform::testing::click;
using testing::MiniBarTest;

TEST_F(MiniBarTest, TheSettingsDialogOpensBelowTheBarWithItsRangesAndTheBarReadsOn) {
    startOn(1, 1);
    Form3& bar = openBar();
    bar.move(1200, 300);
    pick(bar, "AR4");
    Form9& dialog = form9();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.caption(), QStringLiteral("设置"));
    EXPECT_EQ(dialog.borderStyle(), 0);
    EXPECT_FLOAT_EQ(dialog.width(), 5340);
    EXPECT_FLOAT_EQ(dialog.height(), 3330);
    EXPECT_FLOAT_EQ(dialog.left(), 1200);
    EXPECT_FLOAT_EQ(dialog.top(), 300 + 900 * bar.dpiFactor());
    EXPECT_EQ(dialog.HScroll1.max(), 100);
    EXPECT_EQ(dialog.HScroll1.largeChange(), 5);
    EXPECT_EQ(dialog.HScroll2.max(), 60);
    EXPECT_EQ(dialog.HScroll2.largeChange(), 3);
    // Modeless: the bar goes on to its next sentence meanwhile.
    run(4 * (1500 + 2010) + 200);
    EXPECT_EQ(bar.Label2.caption(), QStringLiteral("2"));
    EXPECT_TRUE(dialog.isVisible());
    // A press on its background drags it; it stays open.
    dialog.raiseMouseDown(platform::forms::vbLeftButton, 0, 100, 100);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(MiniBarTest, TheSettingsDialogStoresItsLabelsOnlyOnOk) {
    struct Case {
        const char* name;
        const char* count;
        const char* pause;
        int countBar, pauseBar;  // where the bars open
        const char* countLabel;  // what the labels show at opening
        const char* pauseLabel;
        int moveCountTo, movePauseTo;  // -1: not moved
        const char* button;            // "ok", "cancel", "close"
        const char* countAfter;
        const char* pauseAfter;
    };
    const Case cases[] = {
        {"3 and 5, count moved to 10, OK", "3", "5", 3, 5, "3", "5", 10, -1, "ok", "10", "5"},
        {"both moved, cancel", "3", "5", 3, 5, "3", "5", 7, 9, "cancel", "3", "5"},
        {"both moved, close button", "3", "5", 3, 5, "3", "5", 7, 9, "close", "3", "5"},
        {"150 is out of range, kept on OK", "150", "5", 0, 5, "150", "5", -1, -1, "ok", "150", "5"},
        // An empty pause or a count that is no number takes the master's: 3 times, 2 seconds.
        {"an empty pause takes the master's", "3", "", 3, 2, "3", "2", -1, -1, "ok", "3", "2"},
        {"not a number", "abc", "2", 3, 2, "3", "2", -1, -1, "ok", "3", "2"},
        {"a fraction is rounded", "3.6", "2", 4, 2, "4", "2", -1, -1, "ok", "4", "2"},
        {"the largest values", "3", "5", 3, 5, "3", "5", 100, 60, "ok", "100", "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        setBar("朗读次数", c.count);
        setBar("间隔时间", c.pause);
        startOn(1, 1);
        Form3& bar = openBar();
        pick(bar, "AR4");
        Form9& dialog = form9();
        EXPECT_EQ(dialog.HScroll1.value(), c.countBar);
        EXPECT_EQ(dialog.HScroll2.value(), c.pauseBar);
        EXPECT_EQ(dialog.Label3.caption(), QString::fromUtf8(c.countLabel));
        EXPECT_EQ(dialog.Label4.caption(), QString::fromUtf8(c.pauseLabel));
        if (c.moveCountTo >= 0) {
            EXPECT_TRUE(dialog.HScroll1.setValue(c.moveCountTo));
        }
        if (c.movePauseTo >= 0) {
            EXPECT_TRUE(dialog.HScroll2.setValue(c.movePauseTo));
        }
        const QString button = QString::fromUtf8(c.button);
        if (button == QStringLiteral("ok")) {
            click(dialog.Command2);
        } else {
            click(dialog.Command1(button == QStringLiteral("cancel") ? 0 : 1));
        }
        EXPECT_FALSE(dialog.isLoaded());
        EXPECT_EQ(bar.mcr, QString::fromUtf8(c.countAfter));
        EXPECT_EQ(bar.mco, QString::fromUtf8(c.pauseAfter));
    }
}

TEST_F(MiniBarTest, ADialogLeftOpenAfterTheBarClosedStoresIntoTheClosedBar) {
    Form6& main = startOn(1, 1);
    Form3& bar = openBar();
    pick(bar, "AR4");
    Form9& dialog = form9();
    pick(bar, "AR5");
    ASSERT_FALSE(bar.isLoaded());
    EXPECT_TRUE(dialog.isVisible());
    dialog.HScroll1.setValue(9);
    click(dialog.Command2);
    EXPECT_FALSE(bar.isLoaded()) << "storing does not open the bar again";
    EXPECT_EQ(bar.mcr, QStringLiteral("9"));
    // The bar's next opening takes its values from the settings again.
    click(main.Command8);
    EXPECT_EQ(bar.mcr, main.Label11(0).caption());
    EXPECT_NE(bar.mcr, QStringLiteral("9"));
}

}  // namespace
}  // namespace lumeno
