// The new-word browse as the main window reaches it.
#pragma once

namespace lumeno {

// Registers the new-word browse (lumeno::Form12) as study window 2 of the main window. Called
// once at program start, before the main window loads.
void RegisterNewWordBrowse();

}  // namespace lumeno
