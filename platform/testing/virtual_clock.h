// A clock that moves only when a test says so. Installing it makes every timer, every date and
// every simulated sound position follow advance(), in due order, so tests are deterministic.
#pragma once

#include <map>
#include <utility>

#include "platform/runtime/clock.h"

namespace platform::testing {

class VirtualClock : public runtime::Clock {
  public:
    // Starts at `start` (default 2024-01-05 09:00) and installs itself as the current clock.
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2024, 1, 5), QTime(9, 0)));
    // Restores the clock that was current before.
    ~VirtualClock() override;

    QDateTime now() const override;
    qint64 elapsedMs() const override { return elapsed_; }
    int schedule(int ms, Callback fn) override;
    void cancel(int id) override;
    void doEvents() override {}

    // Moves time forward by `ms`, running every callback that falls due, earliest first (ties in
    // the order they were scheduled). Callbacks scheduled while advancing run too if they fall due.
    void advance(qint64 ms);
    // Runs callbacks due now (scheduled with 0 ms) without moving time.
    void settle() { advance(0); }
    // Sets the date and time of day without running anything.
    void setNow(const QDateTime& when);
    // How many callbacks are waiting.
    int pending() const { return static_cast<int>(queue_.size()); }

  private:
    QDateTime start_;
    qint64 elapsed_ = 0;
    int nextId_ = 1;
    // (due time, id) → callback; ids grow, so ties keep scheduling order.
    std::map<std::pair<qint64, int>, Callback> queue_;
};

}  // namespace platform::testing
