// Internal to platform/files: a counter that every change this layer makes to the file system
// advances (a write, copy, rename or removal, or a new program folder), so that what is kept
// from reading a file (the parsed profile files) is never used after our own change to it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform::files::internal {

// Advances the counter; called after every change to the file system made through this layer.
void noteFilesChanged();
// The counter's value: equal values mean this layer changed nothing in between.
quint64 filesChangeCount();

// Damaged reads: a read of the file at real path `real` notes whether it found the file damaged;
// keepDamagedBeforeWrite(real), called before a write replaces that file, keeps a file last read
// damaged aside (keepDamagedCopy) and forgets the note. False when a copy was needed and could not
// be made.
void noteRead(const QString& real, bool damaged);
bool keepDamagedBeforeWrite(const QString& real);
// Copies the file at real path `real` to the first free name of "<real>.damaged",
// "<real>.damaged.2", "<real>.damaged.3" …, unless one of the copies there holds the same bytes
// already; true when such a copy exists afterwards.
bool keepDamagedCopy(const QString& real);
// The name of the `n`th damaged copy of the file at `real` (1: "<real>.damaged").
QString damagedCopyName(const QString& real, int n);

// Test support behind interruptNextWritesForTesting (text_file.h): sets how many writes and
// copies go through and how many are then interrupted; each write or copy asks whether it is one
// to interrupt.
void setWriteInterruptions(int count, int after);
bool takeWriteInterruption();

}  // namespace platform::files::internal
