// Reading and saving a course's book list "\SETTING\BookList\<course>.dat": the one file layer of
// the format for the course tree, the study-list builder, the notebook rename, the tests and the
// sample generator. A course name that is not one path component is refused and behaves as a
// missing file. The save writes an RTF document, atomically, and reports failure.
#pragma once

#include <QString>

#include <optional>

namespace Didede::catalogue {

// The plain text of a course's book list; nothing when it is missing or unreadable.
std::optional<QString> readBookListFile(const QString& course);
// Saves a course's book list (RTF); false when the save failed or was refused.
bool saveBookListFile(const QString& course, const QString& text);
// Renames title n of a course's book list in its file; false when the file could not be read,
// has no title n, or could not be saved.
bool renameBookListTitleInFile(const QString& course, int n, const QString& newTitle);

}  // namespace Didede::catalogue
