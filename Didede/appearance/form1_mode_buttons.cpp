// The button bars of the dictation test (WriteCommand) and of reverse dictation (BackModeCommand)
// for practice or test. In practice the bars offer the mouse help (fill the word, undo a fill);
// in a test the hint and reset buttons move left over those places and cover them. Every call
// sets the same places again from fixed values and from the play button, which nothing here
// moves, so a second call or a relayout changes nothing.
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

void Form1::SetModeCommand() {
    const float d = DpiRatio;
    const bool test = platform::runtime::isEqual(WriteTestMode, 1).value_or(false);

    // Widths of the dictation bar.
    for (int i : {0, 1, 2, 9}) {
        WriteCommand(i).setWidth(1200 * d);
    }
    for (int i = 3; i <= 8; ++i) {
        WriteCommand(i).setWidth(1170 * d);
    }
    // Its places; the back button and its look-alike stay at the edge whatever the scale.
    WriteCommand(1).setLeft(15);
    WriteCommand(9).setLeft(15);
    WriteCommand(2).setLeft(1230 * d);
    WriteCommand(0).setLeft(1230 * d);
    WriteCommand(6).setLeft(3630 * d);
    WriteCommand(5).setLeft(4815 * d);
    WriteCommand(4).setLeft(4815 * d);
    WriteCommand(3).setLeft(2445 * d);
    WriteCommand(7).setLeft(6000 * d);
    WriteCommand(8).setLeft(7185 * d);
    // The undo button keeps its enabled state; the toggle only repaints a disabled one.
    if (!WriteCommand(6).isEnabled()) {
        WriteCommand(6).setEnabled(true);
        WriteCommand(6).setEnabled(false);
    }

    if (test) {
        // Reset over the fill button, hint over the undo button, the skip button shown in front
        // of the fill button and behind the reset button.
        WriteCommand(8).setLeft(WriteCommand(4).left());
        WriteCommand(7).setLeft(WriteCommand(6).left());
        WriteCommand(4).setVisible(true);
        WriteCommand(4).zOrder(0);
        WriteCommand(8).zOrder(0);
        WriteCommand(7).zOrder(0);
    } else {
        // The skip button covers the fill button once that has done its work.
        const bool skip = !WriteCommand(5).isEnabled();
        WriteCommand(4).setVisible(skip);
        if (skip) {
            WriteCommand(4).zOrder(0);
        }
    }

    // The reverse-dictation bar, a chain from the play button.
    const float gap = 15 * d;
    platform::forms::CommandButton& play = BackModeCommand(3);
    const float afterPlay = play.left() + play.width() + gap;
    if (test) {
        BackModeCommand(4).setLeft(afterPlay);
        BackModeCommand(5).setLeft(afterPlay + BackModeCommand(7).width() + gap);
        BackModeCommand(4).zOrder(0);
    } else {
        BackModeCommand(7).setLeft(afterPlay);
        BackModeCommand(4).setLeft(BackModeCommand(7).left() + BackModeCommand(7).width() + gap);
        BackModeCommand(5).setLeft(BackModeCommand(4).left() + BackModeCommand(4).width() + gap);
    }
}

}  // namespace Didede
