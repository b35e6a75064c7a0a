// The one source of time for program code: the date and time of day, a monotonic millisecond
// count, and one-shot callbacks that timers and the media engines are built on.
//
// The real clock runs callbacks from precise Qt timers on the UI thread. Tests install the
// virtual clock of platform/testing, which fires callbacks only when the test advances it, so
// every timer and every simulated sound position moves in lock-step and runs are repeatable.
#pragma once

#include <QDateTime>
#include <functional>

namespace platform::runtime {

class Clock {
  public:
    using Callback = std::function<void()>;

    virtual ~Clock() = default;

    // The local date and time now.
    virtual QDateTime now() const = 0;
    // Milliseconds since an arbitrary fixed start; never goes backwards.
    virtual qint64 elapsedMs() const = 0;
    // Runs `fn` once on the UI thread after `ms` milliseconds (0 = at the next turn of the event
    // loop). Returns an id for cancel(); ids are never reused.
    virtual int schedule(int ms, Callback fn) = 0;
    // Forgets a scheduled callback; an unknown or already-run id is ignored.
    virtual void cancel(int id) = 0;
    // Lets pending events run (the original DoEvents). A no-op on the virtual clock.
    virtual void doEvents() = 0;

    // The clock in force: the real clock unless a test installed another.
    static Clock& current();
    // Installs `clock` as the current one (nullptr restores the real clock).
    static void setCurrent(Clock* clock);
};

// The clock of a running program: wall time and Qt timers.
class RealClock : public Clock {
  public:
    RealClock();
    ~RealClock() override;
    QDateTime now() const override;
    qint64 elapsedMs() const override;
    int schedule(int ms, Callback fn) override;
    void cancel(int id) override;
    void doEvents() override;

  private:
    struct Impl;
    Impl* d;
};

}  // namespace platform::runtime
