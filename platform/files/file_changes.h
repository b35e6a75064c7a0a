// Internal to platform/files: a counter that every change this layer makes to the file system
// advances (a write, copy, rename or removal, or a new program folder), so that what is kept
// from reading a file (the parsed profile files) is never used after our own change to it.
#pragma once

#include <QtGlobal>

namespace platform::files::internal {

// Advances the counter; called after every change to the file system made through this layer.
void noteFilesChanged();
// The counter's value: equal values mean this layer changed nothing in between.
quint64 filesChangeCount();

// Test support behind interruptNextWritesForTesting (text_file.h): sets how many writes and
// copies go through and how many are then interrupted; each write or copy asks whether it is one
// to interrupt.
void setWriteInterruptions(int count, int after);
bool takeWriteInterruption();

}  // namespace platform::files::internal
