// The one header the rest of lumeno includes to reach sentence browse: registering the window
// with the main window, so that the button "句子" opens it, the end watchers wake its repeat
// timer, and the next-lesson procedure closes it, reopens it and puts it back in its place.
#pragma once

namespace lumeno {

// Registers the sentence browse window (lumeno::Form1) as study window 1 of the main window.
// Called once at program start, before the login.
void RegisterSentenceBrowse();

}  // namespace lumeno
