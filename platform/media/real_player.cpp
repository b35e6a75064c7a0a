/*
 * Plays one sound through an engine and, while it plays, raises position events from a clock
 * callback that schedules its own successor. doPlay() starts that chain; doStop(), setSource(),
 * the destructor and a reported engine state other than Playing end it. Scheduling and cancelling
 * a tick both move a generation number on, so a callback from an earlier chain finds itself out of
 * date and does nothing. Without an engine the source and volume are still remembered, but nothing
 * plays and the position reads 0.
 */
#include "platform/media/real_player.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "platform/runtime/clock.h"
#include "platform/runtime/numbers.h"

namespace platform::media {

namespace {

// A forced value wins over the marker; with neither set, the control counts as not installed.
struct Availability {
    std::optional<bool> forced;
    QString marker;
};

Availability& availability() {
    static Availability value;
    return value;
}

qint64 toMs(double seconds) {
    return platform::runtime::wholeMilliseconds(seconds);
}

}  // namespace

RealPlayer::RealPlayer(QObject* parent) : QObject(parent), engine_(Engine::create()) {
    if (!engine_) {
        return;
    }
    engine_->setVolume(volume_);
    connect(engine_.get(), &Engine::stateChanged, this, [this](PlayState) {
        if (engine_->state() != PlayState::Playing) {
            stopTicks();
        }
    });
}

RealPlayer::~RealPlayer() {
    stopTicks();
}

bool RealPlayer::isAvailable() {
    const Availability& a = availability();
    if (a.forced) {
        return *a.forced;
    }
    return !a.marker.isEmpty() && QFileInfo(a.marker).isFile();
}

void RealPlayer::setAvailable(std::optional<bool> available) {
    availability().forced = available;
}

void RealPlayer::setMarkerFile(const QString& path) {
    availability().marker = path;
}

void RealPlayer::setSource(const QString& path) {
    source_ = path;
    if (!engine_) {
        return;
    }
    stopTicks();
    if (path.isEmpty()) {
        engine_->close();
    } else {
        engine_->open(path, true);
    }
}

void RealPlayer::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    if (engine_) {
        engine_->setVolume(volume_);
    }
}

void RealPlayer::doPlay() {
    if (!engine_ || engine_->state() == PlayState::Closed) {
        return;
    }
    engine_->play();
    startTicks();
}

void RealPlayer::doStop() {
    if (!engine_) {
        return;
    }
    stopTicks();
    engine_->pause();
}

bool RealPlayer::isPlaying() const {
    return engine_ && engine_->state() == PlayState::Playing;
}

qint64 RealPlayer::position() const {
    return engine_ ? toMs(engine_->position()) : 0;
}

void RealPlayer::seek(qint64 ms) {
    if (engine_) {
        // Negative positions become 0; 5400 ms reaches the engine as 5.4 s.
        engine_->seek(static_cast<double>(std::max<qint64>(ms, 0)) / 1000.0, true);
    }
}

qint64 RealPlayer::length() const {
    return engine_ ? toMs(engine_->duration()) : 0;
}

void RealPlayer::startTicks() {
    // At most one tick is pending, so a second doPlay() keeps the running rhythm.
    if (tickId_ != 0) {
        return;
    }
    runtime::Clock& clock = runtime::Clock::current();
    tickClock_ = &clock;
    QPointer<RealPlayer> self(this);
    const int generation = ++tickGeneration_;
    tickId_ = clock.schedule(PositionInterval, [self, generation] {
        if (self) {
            self->tick(generation);
        }
    });
}

void RealPlayer::stopTicks() {
    if (tickId_ == 0) {
        return;
    }
    // Cancel only on the clock it was scheduled on, and only while that clock is still in force
    // (a test's virtual clock may be gone; its callbacks went with it).
    if (tickClock_ == &runtime::Clock::current()) {
        runtime::Clock::current().cancel(tickId_);
    }
    tickId_ = 0;
    tickClock_ = nullptr;
    // A callback that the clock still runs is now stale: scheduled as generation 1, it finds 2 and
    // returns.
    ++tickGeneration_;
}

void RealPlayer::tick(int generation) {
    if (generation != tickGeneration_) {
        return;
    }
    // This tick has fired; with its id left set, startTicks() would return early and the events
    // would end after one.
    tickId_ = 0;
    tickClock_ = nullptr;
    if (!isPlaying()) {
        return;
    }
    startTicks();  // the next event first, so a handler that halts playback cancels it
    emit positionChanged(position(), length());
}

}  // namespace platform::media
