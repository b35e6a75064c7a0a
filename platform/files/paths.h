// The program folder and the paths below it, with the original file system's habits: paths are
// written with backslashes relative to the program folder ("\user\UserInfo.sim") and every
// component is matched without regard to letter case.
//
// Every path given to this folder's functions is a program path: the program folder (optionally)
// followed by a relative path with "\" or "/" separators. resolve() turns it into a real path
// that always lies below the program folder; a path with a "..", drive-prefixed or
// control-character component is refused and then behaves as a missing file. Text that comes
// from data or from the user (a user, course or book name, a word) must pass isSafeComponent()
// before it is spliced into a path. None of these functions throws.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform::files {

// The program folder as a real path without a trailing separator (default: the executable's
// folder).
QString programFolder();
// Sets the program folder (tests use a temporary folder; start-up may use a per-user copy).
void setProgramFolder(const QString& folder);
// Start-up helper: makes `installedFolder` the program folder when it can be written and is no
// installation; otherwise copies it once into `perUserFolder` and makes that the program folder
// (installation.h says more). Returns the program folder in force.
QString useWritableProgramFolder(const QString& installedFolder, const QString& perUserFolder);
// Copies a folder tree into `to` (made as needed), keeping files that already exist there; false
// when something could not be copied.
bool copyFolderTree(const QString& from, const QString& to);
// True when `name` is usable as one path component: not empty, not "." or "..", and free of
// "/", "\", ":" (drive prefixes) and control characters.
bool isSafeComponent(const QString& name);
// The real path of a program path, each existing component matched without regard to case, new
// components as written; empty when the path is refused.
QString resolve(const QString& path);
// A folder (a program path) resolved once, for reading several files in it: file(name) is
// resolve() of "<folder>\<name>" without matching the folder's components again. Like resolve(),
// it looks at the file system when asked, and keeps nothing past the object's life.
class ResolvedFolder {
  public:
    explicit ResolvedFolder(const QString& folder);
    // The real path of entry `name` (one component) of the folder; empty when the folder or the
    // name is refused.
    QString file(const QString& name) const;

  private:
    QString real_;           // empty when refused
    bool existing_ = false;  // the folder exists, so names are matched in it
};
// A pass over many paths below a few folders (the login's check of a user's lesson copies).
// While an object of this class lives, the resolver reads each folder it goes through once and
// answers every later match in it, and whether an entry exists and is a folder, from that
// listing instead of looking at the file system for each path. The changes made through this
// folder's functions during the pass are taken into its listings (any other change made through
// them drops the listings); changes made by another program during the pass are not seen, so a
// pass is kept to one short task. A pass made inside another adds nothing to it. A pass belongs
// to the thread that made it.
class ListingPass {
  public:
    ListingPass();
    ~ListingPass();
    ListingPass(const ListingPass&) = delete;
    ListingPass& operator=(const ListingPass&) = delete;
    // How many folder reads the pass has made so far (the outer pass's count for an inner one).
    int foldersRead() const;

  private:
    bool owner_ = false;
};
// The components of a program path after the program folder ("\User\1.dat" → "User", "1.dat");
// empty components dropped; nullopt-like empty list with `ok` false when refused.
QStringList pathComponents(const QString& path, bool* ok);

// True when the path names an existing file (not a folder).
bool fileExists(const QString& path);
// True when the path names an existing folder.
bool folderExists(const QString& path);
// Copies a file over `to` (replacing it atomically); false when it fails.
bool copyFile(const QString& from, const QString& to);
// Deletes a file; false when it is missing or cannot be deleted.
bool deleteFile(const QString& path);
// Makes a folder and any missing parents; true when it exists afterwards.
bool makeFolder(const QString& path);
// Removes an empty folder; false when it fails.
bool removeFolder(const QString& path);
// The size of a file in bytes; -1 when it is missing.
qint64 fileLength(const QString& path);
// Renames or moves a file or folder (the target must not exist); false when it fails.
bool renamePath(const QString& from, const QString& to);
// The names of the entries of a folder (files and folders, no "." or ".."), sorted by name;
// `pattern` is a wildcard like "*.dat" matched without regard to case ("" = all).
QStringList listFolder(const QString& path, const QString& pattern = QString());
// The names of the sub-folders of a folder, sorted by name.
QStringList listSubfolders(const QString& path);

}  // namespace platform::files
