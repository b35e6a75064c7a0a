// The saves of a run that ends without the exit button: the display gone, or a fault. They write
// the exit's files (the note still being typed included) and touch no window.
#pragma once

namespace Didede {

// The exit saves of the main window when it is loaded; nothing otherwise.
void SaveFilesAtAnAbruptEnd();

}  // namespace Didede
