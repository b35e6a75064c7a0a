// Damaged files kept aside: before the program first rewrites a file it found damaged (the user
// list, the review schedule, a lesson copy, the settings), the file as found is copied beside it
// as "<name>.damaged", so that what could not be read is not lost with the rewrite.
#pragma once

#include <QString>
#include <QStringView>

namespace lumeno {

// Copies the file at `programPath` to `programPath` + ".damaged", or to the next free
// ".damaged.2", ".damaged.3" … when earlier damaged versions are kept there, unless one of them
// holds the same bytes. True when such a copy exists afterwards.
bool KeepDamagedOriginal(const QString& programPath);

// Keeps the file aside as KeepDamagedOriginal does and gives the real path of the copy that
// holds its bytes, in the form the system shows (for a message that names it); "" when no copy
// could be made.
QString KeepDamagedOriginalNamed(const QString& programPath);

// Reads the file at `programPath` as plain text (plain or RTF), as the data-file reads do;
// `damaged` tells whether its bytes were damaged even where its text reads whole (an RTF document
// cut off or with text after its end, bytes that are no text). False and "" when it cannot be read.
bool ReadTextNotingDamage(const QString& programPath, QString* text, bool* damaged);

// True when `text` holds a character no stored text can use: a control character other than the
// line ends and the tab, or U+FFFD (a byte that was no text).
bool holdsUnusableCharacters(QStringView text);

}  // namespace lumeno
