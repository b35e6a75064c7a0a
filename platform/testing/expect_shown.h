// The one check a screen test makes of every control a learner should see and use: seen in full
// (shown, inside its window and its containers, nothing over it, its text not cut), something
// drawn in it, and a press at its centre reaching it. Failures name the control. Header only: it
// reports through GoogleTest, which only test programs link.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/testing/screen_check.h"

namespace platform::testing {

// Expects `control` of `window` visible in full; unless `drawn` is false (a box that is empty on
// purpose), ink in it; unless `clickable` is false (a control that lets presses through to what
// lies under it), the control that a press at its centre reaches.
inline void expectShown(forms::Form& window, forms::Control& control, bool clickable = true,
                        bool drawn = true) {
    SCOPED_TRACE(controlName(control).toStdString());
    EXPECT_TRUE(fullyVisible(control)) << notFullyVisible(control).toStdString();
    if (drawn) {
        EXPECT_TRUE(inkIn(control));
    }
    if (clickable) {
        const forms::Control* reached = topControlAt(window, control);
        EXPECT_EQ(reached, &control)
            << (reached ? controlName(*reached).toStdString() : std::string("the window"));
    }
}

// The same for each of `controls`, once the screen is painted.
inline void expectShown(forms::Form& window, const std::vector<forms::Control*>& controls) {
    paintNow();
    for (forms::Control* control : controls) {
        expectShown(window, *control);
    }
}

}  // namespace platform::testing
