#pragma once

namespace platform::forms {

// Test hooks for starting a program exactly as a user does, driven by environment variables;
// without them this does nothing.
//
// FORMS_QUIT_AFTER_FIRST_WINDOW=1: the first top-level window that becomes visible is announced on
// standard output as
//   first window shown: <title>
// and the program then ends at once with exit code 0, running no exit procedure. The launch test
// and the start-up benchmark use it.
//
// FORMS_PROBE_ACTIONS="action;action;...": once the first window shows (announced the same way),
// the actions run in turn, each announced as "probe: <action>" when it has been done, and the
// program then goes on until it ends its own way. The exit tests use it to act on the real
// program, end it as a window manager or the session does, and look at how it ended:
//   wait:MS                 lets MS milliseconds pass
//   key:KEY                 presses and releases KEY (a QKeySequence name: Right, PgDown, Ctrl+O)
//                           in the open modal dialog, else in the active window, through the
//                           window system's path
//   type:TEXT               types TEXT into the focused control
//   click:FORM.CONTROL      a left click at the centre of the control (FORM.CONTROL(INDEX) for an
//                           array member), through its window
//   waitmodal               waits (at most 20 s) until a modal dialog is open
// close and term are announced before they act (the program may end at once):
//   close                   closes the largest visible window as a window manager does: a close
//                           event from the window system, not a call of the program's own close
//   term                    sends SIGTERM to the program, as the session's end does
void installLaunchProbe();

}  // namespace platform::forms
