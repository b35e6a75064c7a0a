// What the learner sees of the two dictation bars in practice and in test: every button shown is
// drawn in full with its caption uncut and takes the click at its place; buttons that share a
// place show the one the mode puts in front.
#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::forms::CommandButton;
using platform::forms::Control;
using platform::testing::centreInWindow;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

class ModeButtonsScreen : public SteppingTest {};

TEST_F(ModeButtonsScreen, EveryButtonOfBothBarsIsDrawnInFullAndTakesItsClick) {
    const struct {
        int mode;
        bool test;
        const char16_t* front;  // the caption in front at the fill button's place
    } cases[] = {
        {4, false, u"填写"}, {4, true, u"重置"}, {11, false, nullptr}, {11, true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.test ? " test" : " practice"));
        Form1& f = lessonOf(3, c.mode);
        Form2& m = form2();
        (c.mode == 4 ? m.PenStudySet : m.BackTestSet)(c.test ? 1 : 0).choose();
        f.ModeSelect();
        f.show();
        f.WinMax();
        platform::testing::paintNow();
        auto& bar = c.mode == 4 ? f.WriteCommand : f.BackModeCommand;
        int shown = 0;
        for (int i : bar.indexes()) {
            CommandButton& button = bar(i);
            if (!button.isVisible()) {
                continue;
            }
            const QPointF at = centreInWindow(button);
            Control* reached =
                topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y()));
            // A button covered on purpose by the one the mode puts over it.
            if (reached != &button && reached != nullptr && reached->left() == button.left() &&
                reached->container() == button.container()) {
                continue;
            }
            SCOPED_TRACE(button.caption().toStdString());
            ++shown;
            EXPECT_TRUE(fullyVisible(button)) << notFullyVisible(button).toStdString();
            // A disabled button is drawn but lets the press through to its panel.
            if (button.isEnabled()) {
                EXPECT_EQ(reached, &button);
            }
            EXPECT_TRUE(inkIn(button));
        }
        EXPECT_GE(shown, 5) << "back, next, play, hint and reset at least";
        if (c.front) {
            const QPointF at = centreInWindow(f.WriteCommand(5));
            auto* reached = dynamic_cast<CommandButton*>(
                topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y())));
            ASSERT_NE(reached, nullptr);
            EXPECT_EQ(reached->caption(), QString::fromUtf16(c.front));
        }
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
