// The data-file reading and writing that all program code calls. Paths are written as the
// programs write them, relative to the program folder with backslashes
// ("\user\UserInfo.sim"); letter case does not matter; a path that would leave the program folder
// is refused and behaves as a missing file.
//
// A read returns the file's plain text whether it was saved plain or as RTF (false and "" when
// it cannot be read). writeTextFile saves plain GB18030 text, writeRtfFile the text wrapped in a
// minimal RTF document (the form a save without a file type produced). Every save is atomic and a
// failed save returns false.
#pragma once

#include <QString>
#include <QStringView>

namespace common {

// Reads a data file as plain text; false and "" when it is missing or unreadable.
bool readTextFile(const QString& path, QString* text);
// The plain text of a data file, "" when it is missing or unreadable.
QString readTextFile(const QString& path);
// Saves `text` as plain text; false when the save failed.
bool writeTextFile(const QString& path, const QString& text);
// Saves `text` wrapped in an RTF document; false when the save failed.
bool writeRtfFile(const QString& path, const QString& text);
// True when the data file exists.
bool fileExists(const QString& path);

// Files of records (lessons, study lists): the read remembers how many records the file held
// (by `count`), and a save that would leave fewer first keeps the file as found aside as
// "<name>.damaged" (or the next free "<name>.damaged.N"), as a save over a file read damaged does
// (text_file.h): records that vanish between a read and a save were lost to damage, not to an edit.
using RecordCounter = int (*)(QStringView text);
bool readRecordFile(const QString& path, QString* text, RecordCounter count);
// Notes the record count of a record file read by other means, at its real path.
void noteRecordCount(const QString& realPath, int records);
// Saves as RTF (or plain text when `asRtf` is false); false when the save, or the keeping aside
// it needed, failed (the file is then as it was).
bool writeRecordFile(const QString& path, const QString& text, RecordCounter count,
                     bool asRtf = true);

}  // namespace common
