// Reading and saving the files of a lesson: the lesson file "\Book\<course>\<n>.dat" (a
// LessonData text, saved as an RTF document), its wrong-word file "\Book\<course>\<n>.wro" (plain
// text) and the course's study list "\setting\studylist\<course>.dat" (RTF; read without its line
// breaks).
//
// The one file layer of these formats for the main window, the tests, the benchmarks and the
// sample generator. A course name is one path component: a name with "/", "\", ".." or a drive
// prefix is refused and behaves as a missing file. Saves are atomic and report failure.
#pragma once

#include <QString>

#include <optional>

namespace Didede::lessons {

// The text of a lesson file; nothing when it is missing, unreadable or the course is refused.
std::optional<QString> readLessonFile(const QString& course, int lesson);
// The texts of a lesson's file and of its wrong-word file, as readLessonFile and a read of
// wrongWordFilePath give them (nothing for a file that could not be read), with the course's
// folder found once for both. Unlike readLessonFile it does not note the lesson's record count
// for the damage check of later saves: the caller notes it (common::noteRecordCount at
// `lessonRealPath`, recordCount of the text) before anything saves the lesson, so that the count
// can come from the cut of the records instead of a pass of its own.
struct LessonFileTexts {
    std::optional<QString> lesson;
    std::optional<QString> wrongWords;
    QString lessonRealPath;  // where the lesson was read; empty when it was not
};
LessonFileTexts readLessonFiles(const QString& course, int lesson);
// True when a lesson text holds something besides "*" and blanks but no record a sentence can be
// read from (one with a "#" and no undecodable byte or control character): random bytes or
// another kind of file, not a lesson.
bool holdsNoReadableRecord(const QString& lesson);
// Keeps the lesson's file as found aside ("<n>.dat.damaged", or the next free
// "<n>.dat.damaged.N"; none when one of them holds the same bytes) and gives the real path of
// the copy that holds it; nothing when no copy could be made.
std::optional<QString> keepDamagedLessonFile(const QString& course, int lesson);
// The same for any data file at program path `path`.
std::optional<QString> keepDamagedFile(const QString& path);
// Saves a lesson text as the lesson's file (RTF, or plain text when `asRtf` is false); false when
// the save failed or was refused.
bool saveLessonFile(const QString& course, int lesson, const QString& text, bool asRtf = true);
// True when the lesson's file exists.
bool lessonFileExists(const QString& course, int lesson);

// The relative path of a lesson's wrong-word file: "\Book\<course>\<n>.wro".
QString wrongWordFilePath(const QString& course, int lesson);

// The readable part of a wrong-word list ("$", then "[" count "]" word "$" per word): `text`
// itself when it opens and closes with "$" and every piece between two "$" is "[" count "]" word
// (no line break, no undecodable character); otherwise "$" followed by each readable piece and
// "$" ("$" alone when none is), with `damaged` set.
QString readableWrongWords(const QString& text, bool* damaged);

// What reading a damaged study list found.
struct StudyListDamage {
    bool noUsableEntry = false;  // nothing usable: the list is made again as a missing one is
    QString keptCopy;            // the real path of the copy of the file as found; empty: none
};
// The text of a course's study list with every CR LF removed; nothing when it is missing or holds
// no usable entry. A list that is not whole (usableStudyList) is kept aside as found, mended (its
// usable entries of the course's lessons, and a new entry for each lesson of the course's book
// list it lacks) and saved so; `damage` (when given) says what was found.
std::optional<QString> readStudyListFile(const QString& course, StudyListDamage* damage = nullptr);
// Saves a course's study list (RTF); false when the save failed or was refused.
bool saveStudyListFile(const QString& course, const QString& text);

}  // namespace Didede::lessons
