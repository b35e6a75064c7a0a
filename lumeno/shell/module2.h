// The mouse-wheel procedure of the study windows whose page scrolls inside the window (full-text
// browse and the translation drill). A window installs it on itself when it loads and removes it
// when it unloads; while it is installed every vertical wheel event over the window becomes one
// step of the page, whatever its size, and no control scrolls by itself.
#pragma once

namespace platform::forms {
class Form;
}

namespace lumeno::Module2 {

// One wheel event with its delta (positive away from the user): the main window's MouseWheel
// := "-" towards the user, "+" otherwise; then the full-text page steps when HelpIndex is 1, the
// translation page otherwise. A window that is not loaded is never loaded by it.
void WheelHookProc(int delta);
// Puts WheelHookProc in front of `window`'s own handling of the wheel.
void InstallWheelHook(platform::forms::Form& window);
// Takes it off again.
void RemoveWheelHook(platform::forms::Form& window);

}  // namespace lumeno::Module2
