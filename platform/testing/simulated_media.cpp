/*
 * Plays files as arithmetic on a clock, with no sound or picture. An engine keeps a base position
 * and the clock time at which it was taken, and works out the present position from these and the
 * rate when asked. While it plays, one clock timer stands for the coming end of the file or of the
 * span, and commands that change position, end or rate set that timer anew. Commands write to the
 * log shared through SimulatedMedia at once; events are posted and reach the log on delivery.
 * SimulatedMedia makes the engines, answers how long a file is, and cuts surviving engines loose
 * when it goes.
 */
#include "platform/testing/simulated_media.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "platform/media/sound_file.h"

namespace platform::testing {

using media::PlayState;

namespace {

QString stateName(PlayState state) {
    switch (state) {
        case PlayState::Closed:
            return QStringLiteral("closed");
        case PlayState::Stopped:
            return QStringLiteral("stopped");
        case PlayState::Paused:
            return QStringLiteral("paused");
        case PlayState::Playing:
            return QStringLiteral("playing");
    }
    return QString();
}

QString num(double value) {
    return QString::number(value, 'g', 10);
}

}  // namespace

// ---- SimulatedEngine ----------------------------------------------------------------------

SimulatedEngine::SimulatedEngine(SimulatedMedia* media, int id)
    : media_(media), id_(id), clock_(&runtime::Clock::current()) {
    // The list holds plain pointers and owns nothing, so the destructor has to take this one out
    // again.
    media_->engines_.push_back(this);
    // Events are logged as they are delivered, so the log shows what a listener sees, in order.
    connect(this, &Engine::stateChanged, this,
            [this](PlayState state) { log(QStringLiteral("event state ") + stateName(state)); });
    connect(this, &Engine::endOfFile, this, [this] { log(QStringLiteral("event end of file")); });
    connect(this, &Engine::opened, this, [this] { log(QStringLiteral("event opened")); });
    connect(this, &Engine::failed, this, [this] { log(QStringLiteral("event failed")); });
}

SimulatedEngine::~SimulatedEngine() {
    cancelEnd();
    // Null after orphan(): the list went away with its owner, and there is nothing to leave.
    if (media_ != nullptr) {
        auto& list = media_->engines_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

// The timer is cancelled first because cancelEnd() needs clock_. The Closed state then stands
// guard for the null clock: position(), play(), pause() and seek() return before they touch it,
// and scheduleEnd() does nothing unless playing. No state event is posted.
void SimulatedEngine::orphan() {
    cancelEnd();
    media_ = nullptr;
    clock_ = nullptr;
    file_.clear();
    duration_ = 0;
    base_ = 0;
    state_ = PlayState::Closed;
}

void SimulatedEngine::log(const QString& line) {
    if (media_ != nullptr) {
        media_->log_.append(QStringLiteral("#%1 ").arg(id_) + line);
    }
}

// With base_ 2.25, rate 0.5 and 1000 ms gone since baseMs_, the result is 2.75. The cap at
// endPoint() matters when the clock is read at or past the end before the end timer has run.
double SimulatedEngine::position() const {
    if (state_ == PlayState::Closed) {
        return 0;
    }
    if (state_ != PlayState::Playing) {
        return base_;
    }
    const double moved = static_cast<double>(clock_->elapsedMs() - baseMs_) / 1000.0 * rate_;
    return std::min(base_ + moved, endPoint());
}

// A negative end_ means no end was set. In a 10 s file an end of 1.5 gives 1.5, and an end of 12
// gives 10.
double SimulatedEngine::endPoint() const {
    return end_ >= 0 ? std::min(end_, duration_) : duration_;
}

// Makes the present position the new base. base_ has to be taken first, since position() still
// reads the old baseMs_. Callers make sure that the engine is not closed, so clock_ is there.
void SimulatedEngine::settlePosition() {
    base_ = position();
    baseMs_ = clock_->elapsedMs();
}

void SimulatedEngine::cancelEnd() {
    if (endTimer_ != 0) {
        // An engine can outlive the clock it was made under, so clock_ is compared with the
        // current clock before it is used. If they differ, the timer's number is just forgotten.
        if (clock_ != nullptr && clock_ == &runtime::Clock::current()) {
            clock_->cancel(endTimer_);
        }
        endTimer_ = 0;
    }
}

// Replaces the pending end timer, so there is at most one. It may be called in whatever state:
// unless playing, it only cancels. It measures from base_, which must therefore be the position
// right now.
void SimulatedEngine::scheduleEnd() {
    cancelEnd();
    if (state_ != PlayState::Playing) {
        return;
    }
    // A base beyond the end gives 0, not a negative wait, and the end is then reported by a timer
    // of 0 ms.
    const double remaining = std::max(0.0, endPoint() - base_);
    // Rounded up so the timer does not fire short of the end: 1 s left at rate 0.3 is 3333.3 ms
    // and waits 3334. The division relies on setRate() refusing rates of 0 and below.
    const int ms = static_cast<int>(std::ceil(remaining * 1000.0 / rate_));
    QPointer<SimulatedEngine> self(this);
    endTimer_ = clock_->schedule(ms, [self] {
        if (self) {
            // This timer is spent, so its number is dropped before anything can try to cancel it.
            self->endTimer_ = 0;
            self->reachEnd();
        }
    });
}

// Sets the base to the exact end, whatever the rounding of the timer. The stopped state is posted
// before the end of file, and listeners may rely on that order. The position stays at the end, so
// a play() from here reports the end again at once.
void SimulatedEngine::reachEnd() {
    base_ = endPoint();
    baseMs_ = clock_->elapsedMs();
    state_ = PlayState::Stopped;
    postStateChanged(PlayState::Stopped);
    postEndOfFile();
}

void SimulatedEngine::open(const QString& file, bool paused) {
    log(QStringLiteral("open \"%1\" %2")
            .arg(file, paused ? QStringLiteral("paused") : QStringLiteral("playing")));
    cancelEnd();
    file_ = file;
    // A span's end belongs to the file before, so setEnd() has to come after open(). Rate and
    // volume carry over.
    end_ = -1;
    const double length = media_ != nullptr ? media_->durationOf(file) : -1;
    // A failed open posts the closed state even if the engine was closed already, and file_ keeps
    // the name that was tried.
    if (length < 0) {
        duration_ = 0;
        base_ = 0;
        state_ = PlayState::Closed;
        postFailed(QStringLiteral("cannot open"));
        postStateChanged(PlayState::Closed);
        return;
    }
    duration_ = length;
    base_ = 0;
    baseMs_ = clock_->elapsedMs();
    const PlayState next = paused ? PlayState::Paused : PlayState::Playing;
    // Opening a second file while the first one plays posts just the opened event, as the state
    // stays Playing.
    const bool changed = next != state_;
    state_ = next;
    if (changed) {
        postStateChanged(next);
    }
    postOpened();
    scheduleEnd();
}

void SimulatedEngine::close() {
    log(QStringLiteral("close"));
    cancelEnd();
    file_.clear();
    duration_ = 0;
    base_ = 0;
    if (state_ != PlayState::Closed) {
        state_ = PlayState::Closed;
        postStateChanged(PlayState::Closed);
    }
}

void SimulatedEngine::play() {
    log(QStringLiteral("play"));
    if (state_ == PlayState::Closed || state_ == PlayState::Playing) {
        return;
    }
    // Restarts the count from now. Without it, a pause of 500 ms at position 2.0 would make
    // playing go on from 2.5.
    baseMs_ = clock_->elapsedMs();
    state_ = PlayState::Playing;
    postStateChanged(PlayState::Playing);
    scheduleEnd();
}

void SimulatedEngine::pause() {
    log(QStringLiteral("pause"));
    if (state_ == PlayState::Closed || state_ == PlayState::Paused) {
        return;
    }
    // Must run while state_ is still Playing: in other states position() returns the old base_,
    // and the time played since would be lost.
    settlePosition();
    cancelEnd();
    state_ = PlayState::Paused;
    postStateChanged(PlayState::Paused);
}

// Keeps the position where it was, with no rewind, and posts no end of file; that event comes from
// reachEnd().
void SimulatedEngine::stop() {
    log(QStringLiteral("stop"));
    if (state_ == PlayState::Closed || state_ == PlayState::Stopped) {
        return;
    }
    settlePosition();
    cancelEnd();
    state_ = PlayState::Stopped;
    postStateChanged(PlayState::Stopped);
}

// The log shows the position asked for, the engine takes the clamped one: in a 10 s file, 12.5 is
// logged as 12.5 and lands on 10. `exact` changes nothing but the log line.
void SimulatedEngine::seek(double seconds, bool exact) {
    log(QStringLiteral("seek %1 %2")
            .arg(num(seconds), exact ? QStringLiteral("exact") : QStringLiteral("fast")));
    if (state_ == PlayState::Closed) {
        return;
    }
    base_ = std::clamp(seconds, 0.0, duration_);
    baseMs_ = clock_->elapsedMs();
    scheduleEnd();
}

void SimulatedEngine::setEnd(double seconds) {
    log(seconds < 0 ? QStringLiteral("end none") : QStringLiteral("end ") + num(seconds));
    // Brings base_ up to now for scheduleEnd(). After 1 s of playing from 0, an end of 3 is then 2
    // s away; from the old base the timer would wait 3 s.
    if (state_ == PlayState::Playing) {
        settlePosition();
    }
    end_ = seconds;
    scheduleEnd();
}

void SimulatedEngine::setRate(double rate) {
    log(QStringLiteral("rate ") + num(rate));
    // A rate of 0 or less is logged but otherwise ignored.
    if (rate <= 0) {
        return;
    }
    // The time played so far is counted at the old rate before the new one applies; otherwise the
    // position would jump.
    if (state_ == PlayState::Playing) {
        settlePosition();
    }
    rate_ = rate;
    scheduleEnd();
}

// Clamped before logging, so unlike seek() the log shows the value in force: 150 is logged as 100.
void SimulatedEngine::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    log(QStringLiteral("volume %1").arg(volume_));
}

void SimulatedEngine::setVideoSurface(media::VideoSurface* surface) {
    log(surface != nullptr ? QStringLiteral("video surface") : QStringLiteral("video none"));
    surface_ = surface;
}

void SimulatedEngine::setVideoScaling(media::VideoScaling scaling) {
    // Indexed by the enum's number, so the order must match VideoScaling and a new value there
    // needs a name here.
    const char* names[] = {"fit", "stretch", "crop"};
    log(QStringLiteral("video scaling ") + QLatin1String(names[static_cast<int>(scaling)]));
}

void SimulatedEngine::setOverlay(const QImage& picture, int x, int y) {
    overlay_ = picture;
    overlayAt_ = QPoint(x, y);
    if (media_ != nullptr) {
        media_->overlays_.push_back({id_, picture, overlayAt_});
        if (media_->overlayWatcher_) {
            media_->overlayWatcher_(media_->overlays_.back());
        }
    }
}

// ---- SimulatedMedia -----------------------------------------------------------------------

SimulatedMedia::SimulatedMedia() {
    // The factory holds a plain `this`, which is why the destructor has to take it away.
    media::Engine::setFactory([this] { return make(); });
}

SimulatedMedia::~SimulatedMedia() {
    media::Engine::setFactory({});
    // An engine kept by a longer-lived holder (a program-wide player) must not reach back into
    // this object or its clock: it stays, closed, and fails to open anything.
    for (SimulatedEngine* engine : engines_) {
        engine->orphan();
    }
}

// A number is used up only when an engine is made, which keeps enginesMade() right. The failure
// line has no "#id " prefix, so log(id) does not show it.
std::unique_ptr<media::Engine> SimulatedMedia::make() {
    if (!available_) {
        log_.append(QStringLiteral("engine could not be created"));
        return nullptr;
    }
    return std::make_unique<SimulatedEngine>(this, nextId_++);
}

QStringList SimulatedMedia::log(int id) const {
    // The space after the number is part of the prefix: without it, engine 1 would also get the
    // lines of engine 12.
    const QString prefix = QStringLiteral("#%1 ").arg(id);
    QStringList lines;
    for (const QString& line : log_) {
        if (line.startsWith(prefix)) {
            lines.append(line.mid(prefix.size()));
        }
    }
    return lines;
}

// A file marked missing fails even when it has a set duration, and a set duration is taken before
// the disk is looked at.
double SimulatedMedia::durationOf(const QString& file) const {
    if (missing_.contains(file)) {
        return -1;
    }
    const auto known = durations_.constFind(file);
    if (known != durations_.constEnd()) {
        return *known;
    }
    const std::optional<double> probed = media::soundFileDuration(file);
    return probed ? *probed : -1;
}

}  // namespace platform::testing
