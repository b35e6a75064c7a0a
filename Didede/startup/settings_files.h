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

// The whole text of a study-data file, decoded as GB18030 and nothing else (an RTF document is
// taken as its source); nothing when it is missing or unreadable.
std::optional<QString> readStudyDataFile(StudyDataFile file);
// The list of a word study-data file (Words, TodayWords): the text read; the empty list when the
// file is missing or empty; and, when it holds bytes that are no GB18030 text or does not begin
// with "*", the empty list after the file was kept aside as "<name>.damaged" (once), so that the
// exit never writes over it.
QString readWordStudyList(StudyDataFile file);
// Saves a study-data file as plain text; false when the save failed.
bool saveStudyDataFile(StudyDataFile file, const QString& text);

}  // namespace Didede::startup
