// The four study-data files of Didede below "\SETTING\": StudyData.dat (every sentence ever
// studied), StudyData2.dat (the sentences of the current study day), WordData.dat (word study
// records) and WordData2.dat (the words of the current study day). Each is one plain-text list,
// "*" followed by entries each followed by "*"; the empty list is "*".
//
// Pure text rules shared by the main window, the tests and the sample generator: the paths, the
// entry count shown in the statistics panel, and the empty list a missing file stands for.
#pragma once

#include <QString>

#include <optional>

namespace Didede::startup {

// The four files, in the order the start-up reads them.
enum class StudyDataFile { Sentences, TodaySentences, Words, TodayWords };

// The relative path (program-folder form) of a study-data file.
QString studyDataFilePath(StudyDataFile file);

// The text of the empty list.
QString emptyStudyList();

// The list a read gives: the text read, or the empty list when the file was missing, could not
// be read or held no characters at all.
QString studyListOrEmpty(const std::optional<QString>& text);

// The readable part of a study list ("*" entry "*" … "*"): `text` itself when it opens and closes
// with "*" and every piece between two "*" is an entry of `file` as it stands; otherwise "*"
// followed by each entry's readable part and "*" (the empty list when none is, as for a text
// without any "*"), with `damaged` set. The readable part of a piece is the piece without the
// characters that stand for undecodable bytes and without line breaks or other control
// characters; it is kept when it is not empty and, in the sentence lists (Sentences,
// TodaySentences), an id: digits, with a "-" or "." as a number's text may hold. A cut last entry
// is kept and closed, so that an entry appended later never runs into it.
QString readableStudyList(StudyDataFile file, const QString& text, bool* damaged);

// The entry count of a list as its label shows it: the number of "*" minus one ("*" gives 0, a
// text without "*" gives -1).
int countStudyEntries(const QString& text);

// True when `entry` is in `list`, that is when "*" entry "*" occurs (exact, case-sensitive).
bool studyListContains(const QString& list, const QString& entry);

// `entry` as an appended list entry may hold it: "*" becomes "＊" and line breaks are dropped, so
// a word or id can never split into two entries.
QString safeStudyEntry(const QString& entry);

}  // namespace Didede::startup
