#pragma once

namespace platform::forms {

// When the environment variable FORMS_QUIT_AFTER_FIRST_WINDOW is set to 1, the first top-level
// window that becomes visible is announced on standard output as
//   first window shown: <title>
// and the program then ends at once with exit code 0, running no exit procedure. The launch test
// and the start-up benchmark use it to start a program exactly as a user does and stop once it is
// usable. Without the variable this does nothing.
void installLaunchProbe();

}  // namespace platform::forms
