// Profile (settings, INI) files read and written one key at a time with the semantics the
// programs were written against: "[section]" lines followed by "key=value" lines, sections and
// keys matched without regard to case, values as GB18030 text.
//
// A read of a missing file, section or key gives the default. A write changes only the key's
// line (or adds the key at the end of its section, or the section at the end of the file) and
// keeps every other line and the file's order. A value never carries a line break into the file:
// CR and LF in a value are written as blanks. Writes are atomic and report failure. Paths are
// program paths (see paths.h).
//
// A file is read, decoded and parsed once and kept (a few files at most) until it changes: every
// change made through platform/files, and any other change that alters the file's identity, size
// or modification time, makes the next call read it again. A lookup of a kept file takes constant
// time, so reading every key of a large file costs one read of it; writeProfileStrings sets many
// keys with one read and one write.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::files {

// The value of `key` in `section` of the profile file, blanks around it removed and one pair of
// enclosing double quotes dropped; `defaultValue` when the file, section or key is missing. With
// `bufferSize` > 0 the value is cut as a read into a buffer of that many ANSI bytes would cut it:
// to at most bufferSize - 1 bytes of GB18030, never inside a character.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue = QString(), int bufferSize = 0);
// Writes `value` for `key` in `section`, creating the file, the section and the key as needed;
// false when the file cannot be written (its folder must exist) or a name cannot be stored (a
// section with "]", a key with "=" or starting with "[", a line break in either).
bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value);
// One key's value for writeProfileStrings.
struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};
// Writes every entry with one atomic write of the file, as writing them one by one in order would
// leave it; nothing is written and false is returned when the file cannot be written or any name
// cannot be stored (see writeProfileString).
bool writeProfileStrings(const QString& path, const QList<ProfileEntry>& entries);
// Removes `key` from `section`; true when the file is as asked afterwards.
bool removeProfileKey(const QString& path, const QString& section, const QString& key);
// The section names of the file, in file order.
QStringList profileSections(const QString& path);
// The key names of a section, in file order.
QStringList profileKeys(const QString& path, const QString& section);

// The same operations on profile text already in memory (used by the file functions above).
namespace profile_text {
// The value of a key (see readProfileString); `found` tells whether the key exists.
QString value(const QString& text, const QString& section, const QString& key, bool* found);
// The text with the key set (see writeProfileString).
QString withValue(const QString& text, const QString& section, const QString& key,
                  const QString& value);
// The text with every entry set, in one pass (see writeProfileStrings).
QString withValues(const QString& text, const QList<ProfileEntry>& entries);
// The text without the key.
QString withoutKey(const QString& text, const QString& section, const QString& key);
}  // namespace profile_text

}  // namespace platform::files
