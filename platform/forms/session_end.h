// The end of the desktop session: logout, shutdown, or a polite kill (SIGTERM).
//
// A program names its main window once with installSessionEnd(). When the session manager asks
// the program to save (QGuiApplication::commitDataRequest), when the application is about to quit,
// or when SIGTERM arrives, endSession() then closes the windows as the original runtime did when
// Windows shut down: QueryUnload with the mode vbAppWindows and Unload, first for every window on
// show, then for the main window, so that its unload runs the program's exit saves after the
// open windows have handed it their state. Hidden windows that hold data for the run (a login
// window kept loaded, player hosts) stay loaded for the main window's saves and go with
// Forms::end(). It runs at most once, and not at all once the program has ended its own way
// (Forms::end()), so no save runs twice.
#pragma once

#include <QString>
#include <functional>

namespace platform::forms {

class Form;

// Unloads every window on show with the mode vbAppWindows, then `mainWindow` (may be null), then
// ends the program (Forms::end()) unless a handler already did. Does nothing when the program has
// already ended, or while a session end is running. While a message box, dialog or pop-up menu
// waits for the user, it closes them first (as Escape would) and unloads the windows from the
// event loop once they have returned.
void endSession(Form* mainWindow);

// True while endSession() runs: unload handlers can tell the session's end from a close (and, say,
// show no message that would hold up the logout).
bool isSessionEnding();

// Runs endSession(mainWindow()) on the session manager's save request, just before the
// application quits, and on SIGTERM (handled through a self-pipe, so the saves run on the
// user-interface thread between events). `mainWindow` is asked at that time, so it may return
// null while the main window does not exist yet. Call once, after the application object exists.
void installSessionEnd(std::function<Form*()> mainWindow);

// When the display goes (the X server ends, the connection to it breaks), the toolkit reports it
// and calls exit(), whose handlers would tear down the windows after the toolkit's own state.
// Installed, the report runs `saveFiles` once (the exit saves: they write files and touch no
// window) and ends the process at once with status 0, before any exit handler runs. Call once,
// after the application object exists.
void installDisplayLossSaves(std::function<void()> saveFiles);

// When the program faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL) or aborts (SIGABRT), runs `saveFiles`
// once (the exit saves: they write files and touch no window), so that a crash does not cost the
// run's settings, and then lets the signal end the program as it would have: the sanitizer's report
// or the core dump, and the status of that signal. A save that hangs (the fault came while a lock
// was held) is cut off by SIGALRM after a few seconds. A fault inside the saves ends the program at
// once. Call once, after the application object exists.
void installFaultSaves(std::function<void()> saveFiles);

// True when `message` is the toolkit's report that the connection to the display broke.
bool isDisplayLossReport(const QString& message);

// Destroys every window without running handlers (Forms::reset), while the application object
// still exists: wheel hooks first, windows shown with an owner before their owner, then the window
// objects (their timers, players and controls), then the widgets whose deletion was deferred.
// Each program's main calls it after the event loop has returned, before the application goes.
void destroyWindows();

// Removes the hooks and restores SIGTERM's default action and the fault signals' earlier actions
// (tests).
void uninstallSessionEnd();

}  // namespace platform::forms
