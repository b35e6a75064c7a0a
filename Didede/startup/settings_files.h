// Reading and saving the settings file "\SETTING\SetFile.dat" (an RTF document wrapping the line;
// a plain-text file reads the same) and the four study-data files (plain text, read byte for byte
// as GB18030 with no RTF handling). The one file layer of these formats for the main window, the
// tests and the sample generator; saves are atomic and report failure.
#pragma once

#include <QString>

#include <optional>

#include "Didede/startup/study_data.h"

namespace Didede::startup {

// The plain text of the settings file; nothing when it is missing or unreadable.
std::optional<QString> readSetFile();
// Saves the settings line as an RTF document; false when the save failed. The one writer of the
// file: a line holding a value its setting cannot hold is a fault of the caller (checked in test
// builds).
bool saveSetFile(const QString& line);

// The list of a study-data file: the empty list when the file is missing, unreadable or empty;
// otherwise every readable entry (readableStudyList), read as GB18030 (UTF-8 when an editor saved
// it so; an RTF document is taken as its source). A file that is not a whole list, or was read by
// a guess, is kept aside first ("<name>.damaged", or the next free "<name>.damaged.N"), so that the
// exit, which writes the readable entries over it, loses nothing.
// `lostCopy` (when given) gets the real path of the copy when no entry of a damaged file could
// be read (the learner's list starts again), and is left as it was otherwise.
QString readStudyDataFile(StudyDataFile file, QString* lostCopy = nullptr);
// Saves a study-data file as plain text; false when the save failed.
bool saveStudyDataFile(StudyDataFile file, const QString& text);

}  // namespace Didede::startup
