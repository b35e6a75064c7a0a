// Test fixture of the keyboard: the stepping fixture (a lesson open, its seeks recorded) with keys
// pressed on the window as a learner presses them, a key held down (auto-repeat: key-downs and no
// release).
#pragma once

#include "Didede/sentence/stepping_fixture.h"
#include "platform/forms/keys.h"
#include "platform/testing/user_actions.h"

namespace Didede {

class KeyboardTest : public SteppingTest {
  protected:
    // Pressed and released with the window itself focused.
    static void key(Form1& f, int code) { platform::testing::pressKey(f, code); }
    // The key-down alone, as auto-repeat sends it while the key stays down.
    static void keyDown(Form1& f, int code) {
        int keyCode = code;
        f.raiseKeyDown(keyCode, 0);
    }
    static void keyUp(Form1& f, int code) {
        int keyCode = code;
        f.raiseKeyUp(keyCode, 0);
    }

    // Sentence n of the open lesson made current, with the clock and the logs cleared after.
    void showSentence(Form1& f, int n) {
        f.f = n;
        f.ShowSentence();
        f.ReadTimer.setEnabled(false);
        f.CloseTimer();
        media_.clearLog();
        seen_ = 0;
    }

    static constexpr int kW = 87;
    static constexpr int kF1 = 112;
    static constexpr int kF9 = 120;
    static constexpr int kF10 = 121;
};

}  // namespace Didede
