// Whether a control takes the keyboard focus at all. A control without a tab stop is never given
// the focus (not by Tab, not as its window's first focus, not by a click), so no key meant for
// the window presses it; clicks still reach it. The setting outlives the control's widget: a
// window unloaded and loaded again keeps it.
#pragma once

#include "platform/forms/control.h"

namespace platform::forms {

void setTabStop(Control& control, bool on);
bool tabStop(const Control& control);

}  // namespace platform::forms
