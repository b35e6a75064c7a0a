// The desktop as the main window uses it: open a folder, a local page or a web address with the
// desktop's handler, and start a program detached without arguments. Names reach the handler as
// arguments only, never through a command line.
//
// TODO(platform/shell): replace with the platform's shell functions once that folder has them.
#pragma once

#include <QString>
#include <functional>

namespace lumeno::desktop {

// Opens a file or folder (a real path) with the desktop's handler; false when that failed.
bool openDocument(const QString& realPath);
// Opens a web address in the browser; false when that failed.
bool openUrl(const QString& url);
// Starts the program file `realPath` with no arguments and returns at once; false when it could
// not be started.
bool startProgram(const QString& realPath);

// What the functions above do, as ("open" | "url" | "start", target) → success. Tests install a
// recorder; an empty action restores the desktop.
using Action = std::function<bool(const QString& verb, const QString& target)>;
void setAction(Action action);

}  // namespace lumeno::desktop
