// The one header the rest of lumeno includes to reach the mini play bar: registering it with the
// main window, so that the button "迷你" opens it, the end watchers wake its repeat timer, the main
// window's load hands it its fonts, and the next-lesson procedure closes it, reopens it and puts
// it back in its place with its fonts.
#pragma once

namespace lumeno {

// Registers the mini play bar (lumeno::Form3) as study window 7 of the main window. Called once at
// program start, before the login.
void RegisterMiniPlayBar();

}  // namespace lumeno
