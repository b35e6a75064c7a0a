// What the learner sees of the timing editor: every caption, box and button of the panel drawn in
// full and reached by a click at its place, the batch row once uncovered, at the design size and
// maximised.
#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "platform/forms/screen.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::testing::expectShown;

using platform::forms::Control;

class TimingEditorScreen : public SteppingTest {
  protected:
    void TearDown() override {
        SteppingTest::TearDown();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
    }
};

TEST_F(TimingEditorScreen, EveryControlIsDrawnAndReachedAtDesignSizeAndMaximised) {
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024));
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = lessonOf(3, 2);
        f.show();
        if (maximised) {
            f.MaxCommand_Click();
            clock_.advance(1000);
        }
        form2().HelpTool_Click(1);
        platform::testing::paintNow();
        for (Control* c : std::initializer_list<Control*>{
                 &f.Label1(125), &f.Label1(124), &f.Label1(123), &f.Text1(0), &f.Text1(1),
                 &f.Command12(16), &f.Command12(17), &f.Command12(18), &f.Command12(19),
                 &f.Command12(20), &f.Command12(21), &f.Command12(22), &f.Label1(234)}) {
            expectShown(f, *c);
        }
        EXPECT_FALSE(platform::testing::fullyVisible(f.Command12(15))) << "the batch row covered";
        platform::testing::click(f.Label1(234));
        platform::testing::paintNow();
        for (Control* c : std::initializer_list<Control*>{&f.Label1(232), &f.Text1(7),
                                                          &f.Label1(233), &f.Command12(15)}) {
            expectShown(f, *c);
        }
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
