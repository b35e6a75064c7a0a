// An installed program folder, and the per-user copy of it that the programs work on.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::files {

// The file that marks a program folder put in place by an installation (`cmake --install`, the
// package): such a folder is never written, also not by a user who could (root, or the owner of
// a prefix in the home folder), so that the package manager removes exactly what it installed.
inline constexpr char kInstallationMarker[] = ".installed";
// Start-up helper: makes `installedFolder` the program folder when it can be written and is no
// installation; otherwise copies it once (on first start) into `perUserFolder` and makes that the
// program folder, so an installed, read-only copy works the same. The copy leaves out the marker
// and the entries of the folder's top level named in `leaveOut` (the program files: they run from
// the installation, so an upgrade reaches every user). Returns the program folder in force.
QString useWritableProgramFolder(const QString& installedFolder, const QString& perUserFolder,
                                 const QStringList& leaveOut);
// Where the program files lie: the installed folder given to useWritableProgramFolder(), or the
// program folder when it was not called since the program folder was last set. A program this
// one starts is found here when the program folder (a per-user copy) holds no program files.
QString installationFolder();

}  // namespace platform::files
