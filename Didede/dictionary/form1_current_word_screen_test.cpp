// What the learner sees of the current word's position and word buttons on the word fill (mode 9)
// and the word panel (mode 6): the position "2 / 3" drawn in full at the panel's right, the fill
// result in the test panel, and every word button shown drawn in full and taking its click.
#include "Didede/dictionary/dictionary_fixture.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::expectShown;
using platform::testing::fullyVisible;
using platform::testing::notFullyVisible;

class CurrentWordScreen : public WordTest {};

TEST_F(CurrentWordScreen, ThePositionAndTheWordButtonsAreDrawnInFull) {
    Form1& f = onWords();
    struct Case {
        int mode;
        platform::forms::Label* position;
    } cases[] = {{9, &f.Label1(49)}, {6, &f.Label1(147)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        f.f = 2;
        f.ShowSentence();
        f.ModeIndex = c.mode;
        f.ModeSelect();
        // The word panel in its browse view (the meaning choice hidden).
        f.SelectModePicture.setVisible(false);
        f.ClickWordIndex = 2;
        f.GetWord();
        f.show();
        f.WinMax();
        ASSERT_EQ(c.position->caption(), u"2 / 3"_s);
        expectShown(f, *c.position, false);
        for (platform::forms::CommandButton* button :
             {&f.Command1, &f.Command5, &f.Command6, &f.Command7(3), &f.Command7(4)}) {
            const Control* panel = button->container();
            const bool onPanel =
                panel == (c.mode == 9 ? static_cast<Control*>(&f.CurrentWordModePicture)
                                      : static_cast<Control*>(&f.VoiceModePicture));
            if (onPanel && button->isVisible()) {
                expectShown(f, *button, true);
            }
        }
    }
}

TEST_F(CurrentWordScreen, TheFillResultShowsInTheTestPanel) {
    Form1& f = onWords();
    f.f = 3;
    f.ShowSentence();
    f.ModeIndex = 9;
    f.ModeSelect();
    f.Picture7(72).setVisible(true);
    f.ClickWordIndex = 2;  // "tree": no new word, spelled right
    f.GetWord();
    f.show();
    f.WinMax();
    ASSERT_EQ(f.Label1(219).caption(), u"（未拼写）"_s);
    expectShown(f, f.Label1(219), false);
    EXPECT_TRUE(fullyVisible(f.IconImage(60))) << notFullyVisible(f.IconImage(60)).toStdString();
}

}  // namespace
}  // namespace Didede
