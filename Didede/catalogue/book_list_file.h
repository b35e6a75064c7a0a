// Reading and saving a course's book list "\SETTING\BookList\<course>.dat": the one file layer of
// the format for the course tree, the study-list builder, the notebook rename, the tests and the
// sample generator. A course name that is not one path component is refused and behaves as a
// missing file. The save writes an RTF document, atomically, and reports failure.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Didede::catalogue {

// The plain text of a course's book list; nothing when it is missing or unreadable. A list that
// is not whole (isWholeBookList) is kept aside as found, rebuilt and saved so: with a title for
// each lesson file of the course and the titles of the course's study list (rebuiltBookList), a
// self-built textbook's with at least its kSelfBookLessonCount lessons, a grade book's with its
// animated edition's entry and a title for each lesson file of the edition, from the edition's own
// list and study list too (rebuiltGradeBookList), the notebooks' by rebuiltNotebookList. One from
// which no title can be read and whose course has no lesson file is removed from the live folder
// (its copy kept) and treated as missing.
std::optional<QString> readBookListFile(const QString& course);
// As readBookListFile; a missing list of a course whose folder (or whose animated edition's
// folder) holds lesson files is made as a damaged one of which nothing can be read is rebuilt, and
// saved. The course tree's reader: a course keeps its lessons whatever became of its list.
std::optional<QString> readOrRebuildBookListFile(const QString& course);
// The real paths of the kept copies of course book lists of which no title could be read, since
// the last call, that were rebuilt from the course's lesson files: the learner is told where
// they are.
QStringList takeLostBookListCopies();
// The same for the lists of which no title could be read of courses without a lesson file: no
// list is made for them.
QStringList takeUnrebuiltBookListCopies();
// Saves a course's book list (RTF); false when the save failed or was refused. Only whole lists
// are written (the one writer of the format checks it in test builds).
bool saveBookListFile(const QString& course, const QString& text);
// Renames title n of a course's book list in its file; false when the file could not be read,
// has no title n, or could not be saved.
bool renameBookListTitleInFile(const QString& course, int n, const QString& newTitle);

}  // namespace Didede::catalogue
