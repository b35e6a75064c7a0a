// The two word texts of Didede's main window, as pure text operations shared by the window, the
// tests and the benchmarks:
//
// - the user word dictionary WordData, "$" entry "$" entry ... "$", each entry word "[" phonetic
//   "]" meaning, written whole to "\SETTING\lib.dll" as plain GB18030 text and read back at start
//   (the program folder may ship it filled, so that every word of its lessons has a meaning);
//   an entry is found by "$" + word + "[" with letters compared without regard to case (the
//   headword search both programs share, common/headwords.h);
// - the word study records WordStudyData, "*" record "*" record ... "*", each record eight
//   "$"-separated fields (word, study count, new-word mark "◆", course code "\" lesson, four
//   empty), found by "*" + word + "$" exactly; and today's words WordStudyData2, "*" w1 "*" ...
//
// Every scan stops at the end of the text; a record without its closing "*" ends there.
#pragma once

#include <QString>
#include <QStringList>

namespace Didede::dictionary {

// The file that holds WordData.
inline const QString kWordDataFile = QStringLiteral("\\SETTING\\lib.dll");
// The meaning of an entry added for a word without one.
inline const QString kNoMeaning = QStringLiteral("暂无解释");
// The new-word mark of a token and of a study record.
inline const QString kNewWordMark = QStringLiteral("◆");

// The 1-based position of the "$" that opens the entry of `word` (letters compared without regard
// to case, the first such entry); 0 when there is none. Answered from an index kept per text.
int findWordDataEntry(const QString& wordData, const QString& word);
// The entry at `pos` from its leading "$" up to, not including, the next "$" (to the end of the
// text when none follows).
QString wordDataEntryAt(const QString& wordData, int pos);
// Replaces the phonetic and meaning of the entry of `word` (found as findWordDataEntry finds it;
// its headword kept as written), or appends an entry for the word when it has none.
void setWordDataEntry(QString* wordData, const QString& word, const QString& phonetic,
                      const QString& meaning);
// Appends the entry of `word` with an empty phonetic and the meaning "暂无解释", with a "$" in
// front when the text was empty.
void appendWordDataEntry(QString* wordData, const QString& word);
// The four options of the meaning choice of `word`: the meaning of its entry (found by "$" word
// "[" exactly, letter case too), then those of the
// entries three, six and nine places further on. Where one of them is past the end (counting
// goes on from the first entry), empty, "暂无解释" or the same as an option before it, the next
// entry on takes its place. Fewer than four when the word has no entry or no meaning, or the text
// holds no four different meanings: such a choice is no test.
QStringList meaningChoiceOptions(const QString& wordData, const QString& word);
// The readable part of a word dictionary text: `text` itself when every piece between two "$" is
// an entry (headword "[" phonetic "]" meaning, no undecodable character) and the text opens and
// closes with "$"; otherwise "$" followed by each readable entry and "$" (nothing when none is
// readable), with `damaged` set. A missing "$" at either end counts as damage, the entry beside it
// is kept.
QString readableWordData(const QString& text, bool* damaged);
// The text of "\SETTING\lib.dll": empty when there is none. The text is read as GB18030 (UTF-8
// when an editor saved it so) and every readable entry kept; a file that was damaged or guessed at
// is first kept aside ("lib.dll.damaged", or the next free "lib.dll.damaged.N") and its readable
// entries saved in its place (nothing is written when no copy could be kept).
// `lostCopy` (when given) gets the real path of the copy when no entry of a damaged file could
// be read.
QString readWordDataFile(QString* lostCopy = nullptr);
// Rewrites "\SETTING\lib.dll" whole with `wordData` as plain text, atomically; false when the save
// failed (the file is then as it was).
bool saveWordDataFile(const QString& wordData);

// What counting one study of a word did.
struct WordStudyCount {
    int count = 0;         // the word's study count afterwards
    bool created = false;  // the word got its record now
};
// Counts one study of `word`: a new record word "$1$" mark "$" place "$$$$" after the "*" the text
// ends with (an empty text counts as "*"), or the found record's count + 1 (a count that is no
// number counts as 0), its mark kept once "◆" and otherwise taken from `mark`, fields 3 to 7 kept.
// The record is rewritten at the place it was found.
WordStudyCount countWordStudy(QString* studyData, const QString& word, const QString& mark,
                              const QString& place);
// Adds `word` to today's list ("*" w "*" ...) when it is not there; true when it was added.
bool addTodayWord(QString* todayWords, const QString& word);

}  // namespace Didede::dictionary
