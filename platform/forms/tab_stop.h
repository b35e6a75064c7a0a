// Whether a control takes the keyboard focus at all. A control without a tab stop is never given
// the focus (not by Tab, not as its window's first focus, not by a click), so no key meant for
// the window presses it; clicks still reach it. The setting outlives the control's widget: a
// window unloaded and loaded again keeps it.
#pragma once

#include "platform/forms/control.h"

namespace platform::forms {

void setTabStop(Control& control, bool on);
bool tabStop(const Control& control);

// The control that takes the keyboard focus in place of `control` (nullptr: itself again). A click
// on `control` or on the labels it holds then leaves the focus in `proxy` when `proxy` has it, as
// an on-screen keypad leaves it in the box it types into. Kept like the tab stop.
void setFocusProxy(Control& control, Control* proxy);

}  // namespace platform::forms
