// The one header the rest of lumeno includes to reach full-text browse: registering the window
// with the main window, so that "全文" opens it, the next-lesson procedure closes it, reopens it
// and puts it back in its place, the settings menu reaches it and the wheel scrolls its page.
#pragma once

namespace lumeno {

// Registers the full-text window (lumeno::Form2) as study window 3 of the main window. Called
// once at program start, before the login.
void RegisterFullTextBrowse();

}  // namespace lumeno
