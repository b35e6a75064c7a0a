// The one header the rest of lumeno includes to reach the fill-in drill: registering the window
// with the main window, so that the button "填空" opens it, the end watchers wake its repeat
// timer and the next-lesson procedure closes and reopens it in its place.
#pragma once

namespace lumeno {

// Registers the fill-in drill (lumeno::Form8) as study window 5 of the main window. Called once
// at program start, before the login.
void RegisterFillInDrill();

}  // namespace lumeno
