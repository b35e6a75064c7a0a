// Damaged files kept aside: before the program first rewrites a file it found damaged (the user
// list, the review schedule), the file as found is copied beside it as "<name>.damaged", so that
// what could not be read is not lost with the rewrite.
#pragma once

#include <QString>

namespace lumeno {

// Copies the file at `programPath` to `programPath` + ".damaged", or to the next free
// ".damaged.2", ".damaged.3" … when earlier damaged versions are kept there, unless one of them
// holds the same bytes. True when such a copy exists afterwards.
bool KeepDamagedOriginal(const QString& programPath);

}  // namespace lumeno
