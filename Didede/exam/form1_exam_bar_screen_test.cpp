// What the learner sees of a running exam: after a start that resumes one, the exam bar's caption
// and its "×" drawn in full over the mode panels and reached at their places, and the cover over
// the mode tabs taking a click on a tab (which it refuses), at the design size and maximised.
#include "Didede/startup/startup_end_fixture.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Control;
using platform::testing::centreInWindow;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

class ExamBarScreen : public StartupEndTest {};

TEST_F(ExamBarScreen, TheResumedExamsBarAndTabCoverAtDesignSizeAndMaximised) {
    writeAllCourses(2, 3);
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        // The last save recorded a running exam, in reverse dictation.
        writeSettings({{1, "2"}, {2, "1"}, {3, "11"}, {33, "5"}, {164, "1"}});
        Form1& f = started();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        platform::testing::paintNow();
        ASSERT_TRUE(f.Picture7(89).isVisible());
        for (Control* c : std::initializer_list<Control*>{&f.Label1(377), &f.Label1(386)}) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            EXPECT_TRUE(fullyVisible(*c)) << notFullyVisible(*c).toStdString();
            EXPECT_TRUE(inkIn(*c));
            const QPointF at = centreInWindow(*c);
            EXPECT_EQ(topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y())), c);
        }
        // A click on another mode's tab lands on the cover and is refused.
        const QPointF tab = centreInWindow(f.TabImage(2));
        EXPECT_EQ(topControlAt(f, static_cast<float>(tab.x()), static_cast<float>(tab.y())),
                  &f.Image1);
        dialogs.clearRecords();
        platform::testing::click(f.Image1);
        EXPECT_EQ(
            platform::testing::lastMessageText(dialogs),
            u"考试模式中不能切换界面，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"_s);
        EXPECT_EQ(f.ModeIndex.toVal(), 11);
        restart();
    }
}

}  // namespace
}  // namespace Didede
