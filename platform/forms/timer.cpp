/*
 * Builds a repeating timer from one-shot callbacks on the current Clock. Setters and window
 * loading go through restart(), which cancels the pending callback and schedules another only if
 * the timer may run; fire() re-arms the same way, then calls the handler. Unloading, restoring the
 * design and destruction only stop it.
 */
#include "platform/forms/timer.h"

#include "platform/forms/form.h"
#include "platform/forms/widgets_p.h"
#include "platform/runtime/clock.h"

namespace platform::forms {

Timer::Timer(Form* owner, QString name) : Control(owner, std::move(name)) {}

Timer::~Timer() {
    // The scheduled callback captures this, so it must be cancelled before the object goes.
    stop();
}

int Timer::interval() const {
    touch();
    return interval_;
}

void Timer::setInterval(int ms) {
    if (!writable()) {
        return;
    }
    // Out-of-range values are clamped: -5 becomes 0, which schedules nothing, and 70000 becomes
    // 65535.
    interval_ = std::clamp(ms, 0, 65535);
    restart();
}

bool Timer::enabled() const {
    touch();
    return enabled_;
}

void Timer::setEnabled(bool on) {
    if (!writable() || on == enabled_) {
        return;
    }
    enabled_ = on;
    restart();
}

void Timer::onTimer(Handler handler) {
    if (!inert_) {
        h_->timer = [handler = std::move(handler)](int) { handler(); };
    }
}

void Timer::stop() {
    // Raised even when nothing is pending, so a callback holding an older number returns early in
    // fire().
    ++generation_;
    if (pendingId_) {
        runtime::Clock::current().cancel(pendingId_);
        pendingId_ = 0;
    }
}

void Timer::restart() {
    stop();
    const bool windowRunning = !owner_ || owner_->isLoaded();
    if (!enabled_ || interval_ <= 0 || !windowRunning || inert_) {
        return;
    }
    const int generation = generation_;
    pendingId_ =
        runtime::Clock::current().schedule(interval_, [this, generation] { fire(generation); });
}

void Timer::fire(int generation) {
    if (generation != generation_) {
        return;
    }
    // This id is spent; clearing it keeps restart() from cancelling it.
    pendingId_ = 0;
    // The next tick is scheduled before the handler runs; the handler may stop or restart it.
    restart();
    // Calling a copy keeps the running handler alive if it replaces itself through onTimer().
    if (auto f = h_->timer) {
        f(index_);
        // What the tick changed shows in a menu the learner holds open.
        detail::followOpenMenus();
    }
}

QWidget* Timer::createWidget(QWidget* parent) {
    restart();
    return nullptr;
}

void Timer::windowLoaded() {
    restart();
}

void Timer::windowUnloaded() {
    stop();
}

void Timer::copyFrom(const Control& other) {
    Control::copyFrom(other);
    if (auto* same = dynamic_cast<const Timer*>(&other)) {
        interval_ = same->interval_;
        enabled_ = same->enabled_;
    }
}

void Timer::saveDesign() {
    Control::saveDesign();
    designInterval_ = interval_;
    designEnabled_ = enabled_;
}

void Timer::restoreDesign() {
    Control::restoreDesign();
    stop();
    interval_ = designInterval_;
    enabled_ = designEnabled_;
}

}  // namespace platform::forms
