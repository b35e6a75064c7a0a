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
// Saves the settings line as an RTF document; false when the save failed.
bool saveSetFile(const QString& line);

// The whole text of a study-data file, decoded as GB18030 (UTF-8 when an editor saved it so; an
// RTF document is taken as its source); nothing when it is missing or unreadable. A file that held
// bytes that are no text, or was read by a guess, is kept aside first ("<name>.damaged", or the
// next free "<name>.damaged.N"): the exit writes the text read over it.
std::optional<QString> readStudyDataFile(StudyDataFile file);
// The list of a word study-data file (Words, TodayWords): the empty list when the file is missing
// or empty; otherwise every readable record (readableWordStudyList), the file kept aside first
// when that is not the whole file or it was read by a guess, so that the exit, which writes the
// readable records over it, loses nothing.
QString readWordStudyList(StudyDataFile file);
// Saves a study-data file as plain text; false when the save failed.
bool saveStudyDataFile(StudyDataFile file, const QString& text);

}  // namespace Didede::startup
