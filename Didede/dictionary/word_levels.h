// The ten word-level lists of Didede and the file they come from.
//
// "\SETTING\WordLevel.dat" is plain GB18030 text of ten lines, in the order of the star levels
// (three, two, one star) and then the classes 初中, 高中, 四级, 六级, 雅思, 托福, GRE; each line is
// one list, "$" word "$" word ... "$". The file is data the program reads: a missing file or
// line leaves that list empty. A word is usable when it is not empty, at most 100 characters and
// holds no "$", control character or undecodable character. A file that is not ten such lists (a
// line that holds no "$", a cut or unusable word, lines past the tenth) is damage: it is kept aside
// as found and written again with the usable words of its lists, which is the only time the
// program writes it.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace Didede::dictionary {

// The file of the lists.
inline const QString kWordLevelFile = QStringLiteral("\\SETTING\\WordLevel.dat");

// The lists in file order: WordLevel3, WordLevel2, WordLevel1, WordSort1 ... WordSort7.
using WordLevelLists = std::array<QString, 10>;

// True when `word` can stand in a word-level list.
bool isUsableLevelWord(QStringView word);

// The lists of the file's text, each with its usable words only ("$" word "$" ... "$", or empty
// when it has none); a line ends at LF, CR LF or CR. `damaged` (when given) is set when the text
// is not ten whole lists of usable words; `lost` (when given) when what was left out held a
// word's text (a word cut, or with a character no text holds, a line that is no list).
WordLevelLists parseWordLevelLists(QStringView text, bool* damaged = nullptr, bool* lost = nullptr);
// The lists of "\SETTING\WordLevel.dat", all empty when it cannot be read. A damaged file, or one
// read by a guess at its encoding, is kept aside as found and saved with the lists read from it.
WordLevelLists readWordLevelFile();
// The real paths of the copies kept of word-level files that lost words when they were read,
// since the last call: the main window tells the learner where they are.
QStringList takeLostWordLevelCopies();
// Saves the lists as the file's ten lines (plain GB18030 text); false when the save failed. The one
// writer of the file: a list that is not a whole list of usable words is a fault of the caller
// (checked in test builds).
bool saveWordLevelFile(const WordLevelLists& lists);

}  // namespace Didede::dictionary
