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

// What reading a damaged lesson file found: a file that held something outside the lesson's
// usable values (usableLesson) is kept aside as found, and its usable records saved in its place.
struct LessonDamage {
    bool noUsableRecord = false;  // it held content, and none of it was a usable record
    // Some of the learner's records or text could not be read, the rest was (usableLesson's
    // `lost`): a record cut off, a time, a sentence's text from a byte that could not be read on.
    bool recordsLost = false;
    QString keptCopy;  // the real path of the copy of the file as found; empty: none
};
// The text of a lesson file; nothing when it is missing, unreadable or the course is refused. A
// damaged file is mended as readLessonFiles does it.
std::optional<QString> readLessonFile(const QString& course, int lesson,
                                      LessonDamage* damage = nullptr);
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
// A lesson file that holds anything its reader cannot use is kept aside as found (once), and
// its usable records (usableLesson) saved over it before they are given; when no copy could be
// made, or the mended lesson could not be saved, the lesson is not given (never written over).
// `damage` (when given) says what was found.
LessonFileTexts readLessonFiles(const QString& course, int lesson, LessonDamage* damage = nullptr);
// The text of notebook `n` (lesson n of the notebook course) as its buffer holds it: the file's
// usable records, read as readLessonFile reads them; "*" (the empty notebook) when the number is no
// notebook's, or the file is missing, unreadable or empty.
QString readNotebookText(double n);
// The real paths of the kept copies of lesson files (notebooks, self-built lessons) of which no
// record could be read by a reader that does not tell the learner itself (no `damage` asked
// for), since the last call: the main window tells the learner where they are.
QStringList takeLostLessonCopies();
// The same for such lessons of which only some records or text could not be read.
QStringList takePartlyLostLessonCopies();
// Keeps the lesson's file as found aside ("<n>.dat.damaged", or the next free
// "<n>.dat.damaged.N"; none when one of them holds the same bytes) and gives the real path of
// the copy that holds it; nothing when no copy could be made.
std::optional<QString> keepDamagedLessonFile(const QString& course, int lesson);
// The same for any data file at program path `path`. A file of 0 bytes is kept as well (its copy
// holds nothing, so no caller names it to the learner: no data was lost to it).
std::optional<QString> keepDamagedFile(const QString& path);
// Saves a lesson text as the lesson's file (RTF, or plain text when `asRtf` is false); false when
// the save failed or was refused. The text holds only usable values (the one writer of the format
// checks it in test builds).
bool saveLessonFile(const QString& course, int lesson, const QString& text, bool asRtf = true);
// True when the lesson's file exists.
bool lessonFileExists(const QString& course, int lesson);

// The relative path of a lesson's wrong-word file: "\Book\<course>\<n>.wro".
QString wrongWordFilePath(const QString& course, int lesson);

// The readable part of a wrong-word list ("$", then "[" count "]" word "$" per word): `text`
// itself when it opens and closes with "$" and every piece between two "$" is a usable entry: a
// count of one digit 1 to 9 and a word of its own (not listed before) that is not empty and holds
// no "[", "]", "$", control character or undecodable character. Otherwise "$" followed by each
// readable entry and "$" ("$" alone when none is), with `damaged` set: an entry whose word is
// usable keeps it, with a new entry's count 1 when its count is not usable; any other piece, a
// word listed again and a last piece the text ends inside (a cut word) go.
QString readableWrongWords(const QString& text, bool* damaged);
// True when `word` can have an entry of a wrong-word list.
bool isUsableWrongWord(QStringView word);
// Saves a wrong-word list as the lesson's file (plain text); false when the save failed. The one
// writer of the format: a list that is not whole and usable is a fault of the caller (checked in
// test builds).
bool saveWrongWordFile(const QString& course, int lesson, const QString& list);

// What reading a damaged study list found.
struct StudyListDamage {
    bool noUsableEntry = false;   // nothing usable: the list is made again as a missing one is
    bool entriesChanged = false;  // the mend dropped or changed an entry as found
    QString keptCopy;             // the real path of the copy of the file as found; empty: none
};
// The text of a course's study list with every CR LF removed; nothing when it is missing or holds
// no usable entry. A list that is not whole (usableStudyList) or that was read damaged
// (text_file.h) is kept aside as found, mended (its usable entries of the course's lessons, and a
// new entry for each lesson of the course's book list it lacks, in that lesson's place) and saved
// so; `damage` (when given) says what was found.
std::optional<QString> readStudyListFile(const QString& course, StudyListDamage* damage = nullptr);
// Saves a course's study list (RTF); false when the save failed or was refused.
bool saveStudyListFile(const QString& course, const QString& text);

}  // namespace Didede::lessons
