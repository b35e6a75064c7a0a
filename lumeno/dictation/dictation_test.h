// The one header the rest of lumeno includes to reach the dictation test: registering the window
// with the main window, so that the button "听写" opens it, the end watchers wake its repeat
// timer, the next-lesson procedure closes and reopens it in its place, and "清除本课成绩" clears
// the lesson's scores through it.
#pragma once

namespace lumeno {

// Registers the dictation test (lumeno::Form13) as study window 6 of the main window. Called once
// at program start, before the login.
void RegisterDictationTest();

}  // namespace lumeno
