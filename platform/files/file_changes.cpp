#include "platform/files/file_changes.h"

#include <atomic>

namespace platform::files::internal {

namespace {
std::atomic<quint64> g_changes{0};
// Writes and copies are made on the program's one thread; tests set these between them.
int g_interruptions = 0;
int g_interruptAfter = 0;
}  // namespace

void noteFilesChanged() {
    g_changes.fetch_add(1, std::memory_order_relaxed);
}

quint64 filesChangeCount() {
    return g_changes.load(std::memory_order_relaxed);
}

void setWriteInterruptions(int count, int after) {
    g_interruptions = count;
    g_interruptAfter = after;
}

bool takeWriteInterruption() {
    if (g_interruptions <= 0) {
        return false;
    }
    if (g_interruptAfter > 0) {
        --g_interruptAfter;
        return false;
    }
    --g_interruptions;
    return true;
}

}  // namespace platform::files::internal
