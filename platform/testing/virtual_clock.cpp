/*
 * Keeps simulated time as a start date plus elapsed milliseconds, with the waiting callbacks in a
 * map sorted by due time and then id. Time passes only inside advance(), which steps from one due
 * callback to the next.
 */
#include "platform/testing/virtual_clock.h"

namespace platform::testing {

VirtualClock::VirtualClock(QDateTime start) : start_(std::move(start)) {
    runtime::Clock::setCurrent(this);
}

VirtualClock::~VirtualClock() {
    runtime::Clock::setCurrent(nullptr);
}

QDateTime VirtualClock::now() const {
    return start_.addMSecs(elapsed_);
}

int VirtualClock::schedule(int ms, Callback fn) {
    const int id = nextId_++;
    queue_.emplace(std::make_pair(elapsed_ + (ms < 0 ? 0 : ms), id), std::move(fn));
    return id;
}

void VirtualClock::cancel(int id) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (it->first.second == id) {
            queue_.erase(it);
            return;
        }
    }
}

void VirtualClock::advance(qint64 ms) {
    const qint64 target = elapsed_ + (ms < 0 ? 0 : ms);
    while (!queue_.empty() && queue_.begin()->first.first <= target) {
        auto it = queue_.begin();
        elapsed_ = it->first.first;
        // Moved out and erased before the call, because the callback may itself schedule or cancel
        // and so change the queue.
        Callback fn = std::move(it->second);
        queue_.erase(it);
        fn();
    }
    elapsed_ = target;
}

void VirtualClock::setNow(const QDateTime& when) {
    start_ = when.addMSecs(-elapsed_);
}

}  // namespace platform::testing
