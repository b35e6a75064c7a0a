// The link from the main window's lesson name to the lesson-notes window. That window lives in
// its own folder, built on the main window, so it registers how it is opened at program start.
#pragma once

#include <functional>

namespace lumeno {

// Registers what a click on the main window's lesson name does (an empty function: nothing).
void RegisterNotesOpener(std::function<void()> open);

}  // namespace lumeno
