/*
 * Hands out the clock in force and implements the real one on Qt. Each scheduled callback is a
 * single-shot timer kept in a map under its id, and it leaves the map either by firing or through
 * cancel().
 */
#include "platform/runtime/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <map>

namespace platform::runtime {

namespace {
Clock* g_current = nullptr;
}

Clock& Clock::current() {
    static RealClock real;
    return g_current ? *g_current : real;
}

// The pointer is not owned: the caller must keep the clock alive until another one or nullptr is
// set.
void Clock::setCurrent(Clock* clock) {
    g_current = clock;
}

struct RealClock::Impl {
    QElapsedTimer elapsed;
    int nextId = 1;
    std::map<int, QTimer*> timers;
};

RealClock::RealClock() : d(new Impl) {
    d->elapsed.start();
}

RealClock::~RealClock() {
    for (auto& [id, timer] : d->timers) {
        delete timer;
    }
    delete d;
}

QDateTime RealClock::now() const {
    return QDateTime::currentDateTime();
}

qint64 RealClock::elapsedMs() const {
    return d->elapsed.elapsed();
}

int RealClock::schedule(int ms, Callback fn) {
    const int id = d->nextId++;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, fn = std::move(fn)]() {
        auto it = d->timers.find(id);
        if (it == d->timers.end()) {
            return;
        }
        // The timer is still emitting its signal and owns this lambda, so it is deleted later, not
        // here. The entry goes before fn() runs, so a callback may schedule again or cancel its
        // own id harmlessly.
        it->second->deleteLater();
        d->timers.erase(it);
        fn();
    });
    d->timers[id] = timer;
    timer->start(ms < 0 ? 0 : ms);
    return id;
}

void RealClock::cancel(int id) {
    auto it = d->timers.find(id);
    if (it == d->timers.end()) {
        return;
    }
    it->second->stop();
    it->second->deleteLater();
    d->timers.erase(it);
}

void RealClock::doEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform::runtime
