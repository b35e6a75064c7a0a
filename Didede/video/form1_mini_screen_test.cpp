// What the learner sees of the mini strip: its icon, title, words, Chinese line and two buttons
// drawn in full, each taking the click at its place, the drag bar reached where nothing lies over
// it; and the link "迷你模式" back in reach once the strip closes, at the normal size and
// maximised.
#include "Didede/sentence/stepping_fixture.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

using MiniScreen = SteppingTest;

TEST_F(MiniScreen, TheStripShowsEverythingInFullAndEachControlTakesItsClick) {
    for (const char* windowsMode : {"0", "1"}) {
        SCOPED_TRACE(windowsMode);
        Form1& f = lessonOf(3, 2);
        f.WindowsMode = QString::fromLatin1(windowsMode);
        f.MiniReadCount = 0;
        f.show();
        f.WinMax();
        platform::testing::paintNow();
        // The link in the caption strip enters the strip.
        ASSERT_TRUE(fullyVisible(f.MiniLabel)) << notFullyVisible(f.MiniLabel).toStdString();
        EXPECT_EQ(topControlAt(f, f.MiniLabel), &f.MiniLabel);
        EXPECT_TRUE(inkIn(f.MiniLabel));
        platform::testing::click(f.MiniLabel);
        ASSERT_EQ(f.ModeIndex.toVal(), 12);
        platform::testing::paintNow();
        QList<Control*> shown = {&f.IconImage(17), &f.Label1(77), &f.Command12(2), &f.Command12(3),
                                 &f.MiniChineseTextLabel};
        for (int i = 1; i <= static_cast<int>(f.SenWordCount.toVal()); ++i) {
            shown << &f.MiniEnglishTextLabel(i);
        }
        for (Control* c : shown) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            EXPECT_TRUE(fullyVisible(*c)) << notFullyVisible(*c).toStdString();
            // The icon's picture is the program folder's, which this folder has not.
            if (c != &f.IconImage(17)) {
                EXPECT_TRUE(inkIn(*c));
            }
        }
        for (Control* c :
             {static_cast<Control*>(&f.Command12(2)), static_cast<Control*>(&f.Command12(3)),
              static_cast<Control*>(&f.MiniEnglishTextLabel(1)),
              static_cast<Control*>(&f.MiniChineseTextLabel)}) {
            EXPECT_EQ(topControlAt(f, *c), c) << platform::testing::controlName(*c).toStdString();
        }
        // The drag bar between the title and the buttons.
        EXPECT_EQ(topControlAt(f, f.Command12(3).left() - 90, 150), &f.Image15);
        // Closed, the window is back with its link in reach.
        platform::testing::click(f.Command12(2));
        platform::testing::paintNow();
        EXPECT_TRUE(fullyVisible(f.MiniLabel)) << notFullyVisible(f.MiniLabel).toStdString();
        EXPECT_EQ(topControlAt(f, f.MiniLabel), &f.MiniLabel);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
