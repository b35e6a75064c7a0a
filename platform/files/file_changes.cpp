#include "platform/files/file_changes.h"

#include <atomic>

namespace platform::files::internal {

namespace {
std::atomic<quint64> g_changes{0};
std::atomic<int> g_interruptions{0};
}  // namespace

void noteFilesChanged() {
    g_changes.fetch_add(1, std::memory_order_relaxed);
}

quint64 filesChangeCount() {
    return g_changes.load(std::memory_order_relaxed);
}

}  // namespace platform::files::internal

namespace platform::files::internal {

void setWriteInterruptions(int count) {
    g_interruptions.store(count, std::memory_order_relaxed);
}

bool takeWriteInterruption() {
    int pending = g_interruptions.load(std::memory_order_relaxed);
    while (pending > 0) {
        if (g_interruptions.compare_exchange_weak(pending, pending - 1,
                                                  std::memory_order_relaxed)) {
            return true;
        }
    }
    return false;
}

}  // namespace platform::files::internal
