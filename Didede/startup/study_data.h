// The four study-data files of Didede below "\SETTING\": StudyData.dat (every sentence ever
// studied), StudyData2.dat (the sentences of the current study day), WordData.dat (word study
// records) and WordData2.dat (the words of the current study day). Each is one plain-text list,
// "*" followed by entries each followed by "*"; the empty list is "*".
//
// Pure text rules shared by the main window, the tests and the sample generator: the paths, the
// entry count shown in the statistics panel, and the empty list a missing file stands for.
#pragma once

#include <QString>
#include <QStringView>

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

// The word lists are read by their records: in WordData.dat each entry is a word study record of
// eight "$"-separated fields (word, study count, new-word mark, place, four more) or, in an older
// list, a word alone; in WordData2.dat a word. Text before the first "*" is no entry. A piece
// whose word is not usable (isUsableWord) is dropped, never cut down to a word; a record keeps
// each usable value and takes a new record's for the others (a count of 1: a whole number up to
// 1e9 without leading zeros; no mark, or "◆"; an empty value), with fields past the eighth
// dropped and missing ones added. A cut last piece loses the field the text ends in (a cut word
// loses the piece). Such a change is damage.
//
// True when `value` can stand in a word record: no control character, no character that stood
// for undecodable bytes, no separator of the list ("*", "$").
bool isUsableWordRecordValue(QStringView value);
// True when `word` can be a studied word: a usable value, not empty, at most 100 characters.
bool isUsableWord(QStringView word);

// The entry count of a list as its label shows it: the number of "*" minus one ("*" gives 0, a
// text without "*" gives -1).
int countStudyEntries(const QString& text);

// True when `entry` is in `list`, that is when "*" entry "*" occurs (exact, case-sensitive).
bool studyListContains(const QString& list, const QString& entry);

// `entry` as an appended list entry may hold it: "*" becomes "＊" and line breaks are dropped, so
// a word or id can never split into two entries.
QString safeStudyEntry(const QString& entry);

}  // namespace Didede::startup
