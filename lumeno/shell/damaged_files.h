// Damaged files kept aside: before the program first rewrites a file it found damaged (the user
// list, the review schedule), the file as found is copied beside it as "<name>.damaged", so that
// what could not be read is not lost with the rewrite.
#pragma once

#include <QString>

namespace lumeno {

// Copies the file at `programPath` to `programPath` + ".damaged" unless that copy exists already
// (only the first damaged version is kept). True when the copy exists afterwards.
bool KeepDamagedOriginal(const QString& programPath);

}  // namespace lumeno
