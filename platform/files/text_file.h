// Reading and writing whole data files as text, the way the programs store everything: GB18030
// text with CR LF line ends, either plain or wrapped in a minimal RTF document.
//
// Paths are program paths (see paths.h). A read takes the file whole and returns its plain text
// whether it is plain or RTF; an unreadable or refused file gives false and the empty text. Every
// write goes to a temporary file in the same folder that is then renamed over the target, so a
// failure or crash never leaves half a file, and a failing write returns false.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/files/paths.h"
#include "platform/files/rtf.h"

namespace platform::files {

// Reads a whole file's bytes; false (and empty bytes) when it cannot be read.
bool readBytes(const QString& path, QByteArray* bytes);
// Writes a whole file's bytes atomically; false when it fails (the old file is then untouched).
// A file whose last read here found it damaged (see readTextFile) is first copied aside as
// "<name>.damaged", or "<name>.damaged.2", ".3" … when earlier damaged versions are kept there
// (a copy is never replaced; bytes kept already are not copied again); when that copy cannot be
// made the write fails and the file stays as it was.
bool writeBytes(const QString& path, const QByteArray& bytes);
// The same at a real path (a file the user chose, outside the program paths).
bool writeBytesAtRealPath(const QString& real, const QByteArray& bytes);
// The plain text of file bytes: RTF documents by their body text, a UTF-8 or UTF-16 byte-order
// mark honoured, well-formed UTF-8 without a mark read as UTF-8 (unless it reads cleanly as
// GB18030 and not as a learner's text in UTF-8, see text_codec.h), anything else decoded as
// GB18030. `damaged` (when given): an RTF document whose groups were unbalanced, that was cut off
// or whose raw text was read as UTF-8 (see rtf.h), or a text without a mark that was guessed at:
// bytes that are no GB18030, or UTF-8 text.
QString textOfBytes(const QByteArray& bytes, bool* damaged = nullptr);
// The same for a file that is plain text whatever it holds (RTF markup is text there).
QString plainTextOfBytes(const QByteArray& bytes, bool* damaged = nullptr);
// Reads a file as plain text (plain or RTF); false and "" when it cannot be read. The read
// remembers whether the file was damaged, so that the next write over it keeps it aside first.
bool readTextFile(const QString& path, QString* text);
// The same at a real path.
bool readTextFileAtRealPath(const QString& real, QString* text);
// Copies the file at `path` aside as "<name>.damaged" (the next free "<name>.damaged.N" when
// earlier damaged versions are kept, none when one of them holds the same bytes), for damage only
// its reader sees (a record count that drops); true when a copy of the file as it is exists
// afterwards.
bool keepDamagedOriginal(const QString& path);
// The same for file `name` of a folder resolved once (several files of one folder).
bool readTextFile(const ResolvedFolder& folder, const QString& name, QString* text);
// Writes `text` as plain GB18030 text, line ends as given; false when it fails.
bool writeTextFile(const QString& path, const QString& text);
// Writes `text` wrapped in a minimal RTF document; false when it fails.
bool writeRtfFile(const QString& path, const QString& text);
// Reads a file as formatted runs (an RTF document; a plain file gives one unformatted run).
bool readRichFile(const QString& path, QList<RichRun>* runs);
// Writes formatted runs as an RTF document; false when it fails.
bool writeRichFile(const QString& path, const QList<RichRun>& runs);

// Test support, not for program code: after the next `after` writes (file writes and copies) have
// gone through, the following `count` writes stop after half of their bytes and fail, as a crash
// or a full disk would interrupt them. A count of 0 ends the interruptions.
void interruptNextWritesForTesting(int count, int after = 0);

}  // namespace platform::files
