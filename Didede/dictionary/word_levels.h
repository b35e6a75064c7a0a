// The ten word-level lists of Didede and the file they come from.
//
// "\SETTING\WordLevel.dat" is plain GB18030 text of ten lines, in the order of the star levels
// (three, two, one star) and then the classes 初中, 高中, 四级, 六级, 雅思, 托福, GRE; each line is
// one list, "$" word "$" word ... "$". The file is data the program only reads: a missing file or
// line leaves that list empty, and a line that holds no "$" is no list and leaves it empty too.
#pragma once

#include <QString>
#include <QStringView>
#include <array>

namespace Didede::dictionary {

// The file of the lists.
inline const QString kWordLevelFile = QStringLiteral("\\SETTING\\WordLevel.dat");

// The lists in file order: WordLevel3, WordLevel2, WordLevel1, WordSort1 ... WordSort7.
using WordLevelLists = std::array<QString, 10>;

// The lists of the file's text; a line ends at LF, CR LF or CR.
WordLevelLists parseWordLevelLists(QStringView text);
// The lists of "\SETTING\WordLevel.dat", all empty when it cannot be read.
WordLevelLists readWordLevelFile();

}  // namespace Didede::dictionary
