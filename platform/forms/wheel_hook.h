// The wheel hook: a stand-in for replacing a window's window procedure to catch the mouse wheel.
//
// A window installs a procedure on itself and removes it again; while it is installed, every
// vertical wheel event over the window or over any of its controls reaches the procedure first
// and goes no further (no control scrolls by itself). Horizontal wheel events and every other
// event pass unchanged. One procedure per window; installing again replaces it.
#pragma once

#include <functional>

namespace platform::forms {

class Control;
class Form;

class WheelHook {
  public:
    // Called once per vertical wheel event with its delta in eighths of a degree (120 per notch),
    // positive when the wheel turned away from the user.
    using Procedure = std::function<void(int delta)>;

    // Puts `procedure` in front of `window`'s own event handling.
    static void install(Form& window, Procedure procedure);
    // Takes the procedure off `window` again (nothing when none is installed). Pass-through
    // controls stay recorded for a later install.
    static void remove(Form& window);
    // Lets the vertical wheel over `control` (a control of `window` that scrolls by itself, such
    // as a tree or a list) reach that control as if no procedure were installed. Lasts as long as
    // the control's window element exists.
    static void passThrough(Form& window, Control& control);
    // True while `window` holds a procedure.
    static bool isInstalled(const Form& window);
};

}  // namespace platform::forms
