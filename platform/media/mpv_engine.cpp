#include "platform/media/mpv_engine.h"

#include "platform/media/mpv_library.h"

#include <unistd.h>
#include <QOpenGLContext>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::media {

namespace {

// Options set before the handle starts. Nothing outside the program may change how mpv behaves:
// no config files, scripts, fetchers, automatic side files or resume data.
struct Option {
    const char* name;
    const char* value;
};
constexpr Option kOptions[] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"terminal", "no"},
    {"resume-playback", "no"},
    {"save-position-on-quit", "no"},
    {"sub-auto", "no"},
    {"audio-file-auto", "no"},
    {"cover-art-auto", "no"},
    {"audio-display", "no"},
    {"idle", "yes"},
    {"force-window", "no"},
    // Seeks land on the exact sample; a sentence starts where its time says.
    {"hr-seek", "yes"},
    // At the end the file stays open and paused, so its position can still be read.
    {"keep-open", "yes"},
    // Half speed keeps the voice's pitch.
    {"audio-pitch-correction", "yes"},
    // A file is opened paused until played.
    {"pause", "yes"},
};

// mpv's audio outputs that open a real sound device (directly or through the desktop's sound
// server), in mpv's probing order, and last the null output, which mpv never probes by itself.
// Left out are the outputs that wrap another library which, without a device, falls back to a
// dummy driver of its own or parks in threads that may never end: SDL (its "dummy" driver, and
// shutdowns that hang joining its audio threads) and OpenAL (its null and wave-file backends).
// Names this build of libmpv lacks are skipped.
constexpr const char* kDeviceOutputsThenNull = "pulse,pipewire,alsa,oss,jack,sndio,null";

// Reply numbers of the asynchronous requests whose answers matter and of the observed
// properties, each its own: the answers of different requests come as the same kind of event and
// are told apart by this number alone. A load carries its own number (kLoadTag plus the load's
// count) so that the answers of a replaced load are recognised as stale.
enum Reply : quint64 {
    kTimePos = 1,  // the position reads: "time-pos" and "audio-pts"
    kAudioPts,
    kDuration,    // observed
    kEofReached,  // observed: only that it may have changed
    kEofCheck,    // a read of "eof-reached"
    kSeek,
};
constexpr quint64 kLoadTag = quint64(1) << 32;
constexpr quint64 kDurationTag = quint64(2) << 32;
constexpr quint64 kOverlayTag = quint64(3) << 32;
constexpr quint64 kTagKind = ~quint64(0) << 32;

// How far a position is carried forward from mpv's last report while playing: mpv reports it
// every few tens of milliseconds; a core that reports nothing for longer has stalled or is
// buffering, and the position waits for it.
constexpr double kLongestCarry = 0.3;
// How far behind the position last given a report of mpv may come (the audio clock's jitter
// against the carried position, more under load) without taking the position back: a watcher
// that saw a point passed never sees it again. A report further behind is a real step back.
constexpr double kSettleJitter = 0.05;

void* getProcAddress(void* /*ctx*/, const char* name) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(context->getProcAddress(QByteArray(name)));
}

void onRenderUpdate(void* ctx) {
    // mpv's render thread: only ask the surface for a repaint on the UI thread.
    static_cast<VideoSurface*>(ctx)->requestUpdate();
}

// Whether video is drawn: always with real output; with the null output only when
// MEDIA_VIDEO_OUTPUT=libmpv keeps real video with null sound (checking video under Xvfb).
bool videoWanted() {
    return !nullOutput() || qEnvironmentVariable("MEDIA_VIDEO_OUTPUT") == QLatin1String("libmpv");
}

QByteArray number(double value) {
    return QByteArray::number(value, 'f', 6);
}

// The handles being destroyed, each on a thread of its own.
struct Closes {
    std::mutex mutex;
    std::condition_variable done;
    int running = 0;
};

Closes& closes() {
    static auto* c = new Closes;  // never destroyed: a close may outlive the program's end
    return *c;
}

// `keep` holds what mpv may still read until its core has ended (pictures of commands in flight).
void closeInBackground(mpv_handle* handle, decltype(&::mpv_terminate_destroy) terminateDestroy,
                       std::vector<QImage> keep = {}) {
    {
        const std::lock_guard<std::mutex> lock(closes().mutex);
        ++closes().running;
    }
    std::thread([handle, terminateDestroy, keep = std::move(keep)]() mutable {
        terminateDestroy(handle);
        keep.clear();
        const std::lock_guard<std::mutex> lock(closes().mutex);
        --closes().running;
        closes().done.notify_all();
    }).detach();
}

}  // namespace

bool finishEngineCloses(int timeoutMs) {
    std::unique_lock<std::mutex> lock(closes().mutex);
    return closes().done.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [] { return closes().running == 0; });
}

int endAfterEngineCloses(int status, int timeoutMs) {
    if (finishEngineCloses(timeoutMs)) {
        return status;
    }
    // The saves are done and the windows gone; a sound engine that does not end is left behind
    // rather than keeping the program alive. Nothing of the process runs after this.
    std::fprintf(stderr, "media: an engine did not close within %d ms; ending without it\n",
                 timeoutMs);
    std::fflush(nullptr);
    ::_exit(status);
}

void MpvEngine::HandleDeleter::operator()(mpv_handle* handle) const {
    terminateDestroy(handle);
}

MpvEngine::MpvEngine(const MpvApi& api) : api_(api), mpv_(nullptr, {api.terminateDestroy}) {}

std::unique_ptr<MpvEngine> MpvEngine::create() {
    // libmpv is loaded here, when the first player is made, not when the program starts.
    const MpvApi* api = mpvApi();
    if (api == nullptr) {
        return nullptr;
    }
    std::unique_ptr<MpvEngine> engine(new MpvEngine(*api));
    if (!engine->initialise()) {
        return nullptr;
    }
    return engine;
}

bool MpvEngine::initialise() {
    // libmpv refuses to start unless LC_NUMERIC is "C"; QApplication set it from the environment.
    // Programs call prepareProcessForMedia() after making the application; this keeps engines
    // made elsewhere (tests, benchmarks) working too.
    prepareProcessForMedia();
    mpv_.reset(api_.create());
    if (!mpv_) {
        return false;
    }
    for (const Option& option : kOptions) {
        api_.setOptionString(mpv_.get(), option.name, option.value);
    }
    if (nullOutput()) {
        api_.setOptionString(mpv_.get(), "ao", "null");
        api_.setOptionString(mpv_.get(), "vo", videoWanted() ? "libmpv" : "null");
    } else {
        // The desktop's sound outputs in mpv's own order, then the null output: without a sound
        // device the sound plays silently but in time, so a sentence still reaches its end (with
        // no output at all an audio file would never start and its position never move).
        api_.setOptionString(mpv_.get(), "ao", kDeviceOutputsThenNull);
        api_.setOptionString(mpv_.get(), "vo", "libmpv");
    }
    // No video until a surface is given.
    api_.setOptionString(mpv_.get(), "vid", "no");
    if (api_.initialize(mpv_.get()) < 0) {
        mpv_.reset();
        return false;
    }
    api_.observeProperty(mpv_.get(), kDuration, "duration", MPV_FORMAT_DOUBLE);
    // mpv compares an observed value with the one it last sent and sends nothing when they are
    // equal, so an end, a seek back and the next end between two of its looks go unreported; and
    // the value it sends may be older than a read answered before it. Only the notice that the
    // end may have changed is taken; the value comes from a read asked for then (checkEnd()).
    api_.observeProperty(mpv_.get(), kEofReached, "eof-reached", MPV_FORMAT_NONE);
    // mpv's own thread calls this; it only queues one drain onto the UI thread.
    api_.setWakeupCallback(
        mpv_.get(),
        [](void* ctx) {
            auto* self = static_cast<MpvEngine*>(ctx);
            if (!self->drainQueued_.exchange(true)) {
                QMetaObject::invokeMethod(self, &MpvEngine::drainEvents, Qt::QueuedConnection);
            }
        },
        this);
    return true;
}

MpvEngine::~MpvEngine() {
    if (mpv_) {
        // Reverse order of set-up: no more wakeups, then the render context, then the handle.
        api_.setWakeupCallback(mpv_.get(), nullptr, nullptr);
    }
    if (surface_) {
        surface_->setRenderer(nullptr);  // frees the render context with its GL context current
    }
    if (render_ != nullptr) {
        api_.renderContextFree(render_);  // no GL context left: free it anyway before the handle
        render_ = nullptr;
    }
    // Destroying the handle waits for mpv's core to end, which a stalled audio output can keep
    // from happening: it is done on a thread of its own, and the program's end waits for it only
    // so long (finishEngineCloses()).
    if (mpv_) {
        std::vector<QImage> inFlight;
        for (auto& [tag, picture] : overlaysInFlight_) {
            inFlight.push_back(picture);
        }
        closeInBackground(mpv_.release(), api_.terminateDestroy, std::move(inFlight));
    }
}

void MpvEngine::send(std::initializer_list<QByteArray> args, quint64 tag) {
    std::vector<const char*> argv;
    argv.reserve(args.size() + 1);
    for (const QByteArray& arg : args) {
        argv.push_back(arg.constData());
    }
    argv.push_back(nullptr);
    api_.commandAsync(mpv_.get(), tag, argv.data());
}

void MpvEngine::setFlag(const char* name, bool on) {
    int flag = on ? 1 : 0;
    api_.setPropertyAsync(mpv_.get(), 0, name, MPV_FORMAT_FLAG, &flag);
}

void MpvEngine::setDouble(const char* name, double value) {
    api_.setPropertyAsync(mpv_.get(), 0, name, MPV_FORMAT_DOUBLE, &value);
}

void MpvEngine::setString(const char* name, const QByteArray& value) {
    const char* text = value.constData();
    api_.setPropertyAsync(mpv_.get(), 0, name, MPV_FORMAT_STRING, &text);
}

void MpvEngine::setState(PlayState state) {
    if (state_ == state) {
        return;
    }
    state_ = state;
    postStateChanged(state);
}

void MpvEngine::open(const QString& file, bool paused) {
    setFlag("pause", true);
    file_ = file;
    loading_ = true;
    seeksInFlight_ = 0;
    seekStarted_ = false;
    wantPlay_ = !paused;
    hasPendingSeek_ = false;
    lastPosition_ = 0;
    reading_ = 0;
    moving_ = false;
    positionAsked_ = false;
    haveTimePos_ = false;
    haveAudioPts_ = false;
    duration_ = 0;
    eofReached_ = false;
    reopenPending_ = false;
    reopening_ = false;
    if (end_ >= 0) {
        setEnd(-1);  // an end belongs to the file it was set for
    }
    // Only local files are played: a name that mpv would read as a protocol (http://, av://,
    // edl://, ...) is refused, so data can never make the engine fetch or generate anything.
    if (file.contains(QLatin1String("://")) || !loadFile()) {
        loadFailed();
        return;
    }
    setState(paused ? PlayState::Paused : PlayState::Playing);
}

bool MpvEngine::loadFile() {
    // The file name is one argument of the command, never part of a command text. mpv answers
    // with the playlist entry it made (a COMMAND_REPLY event), or an error for a file it refuses.
    const QByteArray path = file_.toUtf8();
    const char* argv[] = {"loadfile", path.constData(), "replace", nullptr};
    ++loadNumber_;
    entryId_ = 0;
    loadReplyPending_ = true;
    if (api_.commandAsync(mpv_.get(), kLoadTag | loadNumber_, argv) < 0) {
        loadReplyPending_ = false;
        return false;
    }
    return true;
}

void MpvEngine::loadFailed() {
    // A reply still due for an earlier load may come after this: it finds the engine closed, not
    // loading, and changes nothing (the next load starts its own count).
    loading_ = false;
    reopening_ = false;
    wantPlay_ = false;
    hasPendingSeek_ = false;
    state_ = PlayState::Closed;
    postFailed(QStringLiteral("cannot open"));
    postStateChanged(PlayState::Closed);
}

void MpvEngine::reopenAfterVideoLoss() {
    // Freeing the render context took mpv's video output away: a file without sound ended with
    // it, one with sound lost its picture. Open it again where it stood, in the same state.
    reopenPending_ = false;
    if (state_ == PlayState::Closed || file_.isEmpty()) {
        return;
    }
    setFlag("pause", true);
    wantPlay_ = state_ == PlayState::Playing;
    // opened() was reported unless the first load had not finished yet.
    reopening_ = reopening_ || !loading_;
    loading_ = true;
    seeksInFlight_ = 0;
    seekStarted_ = false;
    moving_ = false;
    hasPendingSeek_ = true;
    pendingSeek_ = reopenAt_;
    pendingExact_ = true;
    if (!loadFile()) {
        loadFailed();
    }
}

void MpvEngine::close() {
    if (state_ == PlayState::Closed && file_.isEmpty()) {
        return;
    }
    setFlag("pause", true);
    send({"stop"});
    file_.clear();
    loading_ = false;
    loadReplyPending_ = false;
    reopenPending_ = false;
    reopening_ = false;
    wantPlay_ = false;
    hasPendingSeek_ = false;
    moving_ = false;
    setState(PlayState::Closed);
}

void MpvEngine::play() {
    if (state_ == PlayState::Closed) {
        return;
    }
    if (loading_) {
        wantPlay_ = true;
        setState(PlayState::Playing);
        return;
    }
    const bool wasPlaying = state_ == PlayState::Playing;
    frozenAt_ = -1;
    setState(PlayState::Playing);
    if (eofReached_ && seeksInFlight_ == 0) {
        reachEnd();  // at the end nothing plays; report the end again
        return;
    }
    if (!wasPlaying) {
        // The position moves again once mpv reports it moving.
        freezePosition();
    }
    setFlag("pause", false);
}

void MpvEngine::freezePosition() {
    // What the position is now stays the answer until mpv's next report.
    if (!hasPendingSeek_ && seeksInFlight_ == 0) {
        reading_ = position();
        readingAge_.start();
        readingLead_ = 0;
    }
    moving_ = false;
}

void MpvEngine::pause() {
    if (state_ == PlayState::Closed) {
        return;
    }
    wantPlay_ = false;
    freezePosition();
    frozenAt_ = reading_;
    setFlag("pause", true);
    askPosition(true);  // where the pause left it
    setState(PlayState::Paused);
}

void MpvEngine::stop() {
    if (state_ == PlayState::Closed) {
        return;
    }
    wantPlay_ = false;
    freezePosition();
    frozenAt_ = reading_;
    setFlag("pause", true);
    askPosition(true);
    setState(PlayState::Stopped);
}

void MpvEngine::seek(double seconds, bool exact) {
    if (state_ == PlayState::Closed) {
        return;
    }
    seconds = std::max(0.0, seconds);
    if (loading_) {
        hasPendingSeek_ = true;
        pendingSeek_ = seconds;
        pendingExact_ = exact;
        return;
    }
    applySeek(seconds, exact);
}

void MpvEngine::applySeek(double seconds, bool exact) {
    frozenAt_ = -1;
    lastPosition_ = seconds;
    reading_ = seconds;
    readingAge_.start();
    readingLead_ = 0;
    moving_ = false;
    // A seek back from the end leaves the end; one to or past it is looked at when it is done.
    eofReached_ = false;
    seekSent_.start();
    ++seeksInFlight_;
    send({"seek", number(seconds), exact ? "absolute+exact" : "absolute+keyframes"}, kSeek);
}

double MpvEngine::position() const {
    if (state_ == PlayState::Closed) {
        return 0;
    }
    if (hasPendingSeek_) {
        return pendingSeek_;
    }
    // While a seek is on its way, the position is its target. A seek that mpv never confirms
    // (a stalled core) is given up after a while rather than freezing the position.
    constexpr qint64 kSeekGiveUpMs = 2000;
    if (seeksInFlight_ > 0 && seekSent_.elapsed() < kSeekGiveUpMs) {
        return lastPosition_;
    }
    // mpv's last report, carried forward by the time since it came while playback moves: a 10 ms
    // watcher sees the position move smoothly between reports without asking mpv's core.
    double at = reading_;
    if (moving_ && state_ == PlayState::Playing && readingAge_.isValid()) {
        const double carried =
            (static_cast<double>(readingAge_.nsecsElapsed()) / 1e9 + readingLead_) * rate_;
        at += std::min(carried, kLongestCarry);
        if (duration_ > 0) {
            at = std::min(at, duration_);
        }
        if (at < lastPosition_ && lastPosition_ - at < kSettleJitter) {
            at = lastPosition_;  // held until the carried position catches up
        }
    }
    lastPosition_ = std::max(0.0, at);
    askPosition(false);
    return lastPosition_;
}

void MpvEngine::askPosition(bool again) const {
    // mpv reports its position when asked (it does not report it by itself while only sound
    // plays): one read at a time, answered as an event. A read that a stalled core never answers
    // is asked again now and then, not at every poll.
    constexpr qint64 kReadGiveUpMs = 1000;
    if (state_ == PlayState::Closed || loading_ ||
        (positionAsked_ && !again && positionAskedAt_.elapsed() < kReadGiveUpMs)) {
        return;
    }
    positionAsked_ = true;
    positionAskedAt_.start();
    api_.getPropertyAsync(mpv_.get(), kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    api_.getPropertyAsync(mpv_.get(), kAudioPts, "audio-pts", MPV_FORMAT_DOUBLE);
}

double MpvEngine::duration() const {
    if (state_ == PlayState::Closed) {
        return 0;
    }
    return std::max(0.0, duration_);
}

void MpvEngine::setEnd(double seconds) {
    end_ = seconds;
    setString("end", seconds < 0 ? QByteArray("none") : number(seconds));
}

void MpvEngine::setRate(double rate) {
    freezePosition();
    rate_ = std::clamp(rate, 0.01, 100.0);
    setDouble("speed", rate_);
}

void MpvEngine::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    setDouble("volume", volume_);
}

void MpvEngine::setVideoSurface(VideoSurface* surface) {
    if (surface_ == surface) {
        return;
    }
    if (surface_) {
        surface_->setRenderer(nullptr);
    }
    surface_ = surface;
    if (surface_ && videoWanted()) {
        surface_->setRenderer(this);
    }
    selectVideo();
}

void MpvEngine::setVideoScaling(VideoScaling scaling) {
    setFlag("keepaspect", scaling != VideoScaling::Stretch);
    setDouble("panscan", scaling == VideoScaling::Crop ? 1.0 : 0.0);
}

void MpvEngine::setOverlay(const QImage& picture, int x, int y) {
    if (!mpv_) {
        return;
    }
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        if (overlayShown_) {
            send({"overlay-remove", "0"});
            overlayShown_ = false;
        }
        return;
    }
    // mpv takes the picture as premultiplied BGRA, which is this format's byte order on a
    // little-endian machine; it copies it when it runs the command, from the address given.
    QImage bgra = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "mpv's bgra is this format's byte order here");
    const quint64 tag = kOverlayTag | (++overlayNumber_ & ~kTagKind);
    const auto address = reinterpret_cast<quintptr>(bgra.constBits());
    overlaysInFlight_[tag] = bgra;
    send({"overlay-add", "0", QByteArray::number(x), QByteArray::number(y),
          "&" + QByteArray::number(static_cast<qulonglong>(address)), "0", "bgra",
          QByteArray::number(bgra.width()), QByteArray::number(bgra.height()),
          QByteArray::number(static_cast<qlonglong>(bgra.bytesPerLine()))},
         tag);
    overlayShown_ = true;
}

void MpvEngine::reachEnd() {
    wantPlay_ = false;
    // Playback stands at the end point set, or at the file's end: that is the answer until mpv's
    // next report, which is only asked for now and may come after the learner's next look.
    const double stoppedAt = end_ >= 0 && (duration_ <= 0 || end_ < duration_) ? end_ : duration_;
    if (stoppedAt > 0 && !hasPendingSeek_ && seeksInFlight_ == 0) {
        reading_ = stoppedAt;
        readingAge_.start();
        readingLead_ = 0;
    }
    freezePosition();
    setFlag("pause", true);
    askPosition(true);
    state_ = PlayState::Stopped;
    postStateChanged(PlayState::Stopped);
    postEndOfFile();
}

void MpvEngine::checkEnd() {
    // Every notice is answered by a read of its own: the last read asked comes after the last
    // change, so its answer is where playback stands (drainEvents() takes it).
    api_.getPropertyAsync(mpv_.get(), kEofCheck, "eof-reached", MPV_FORMAT_FLAG);
}

void MpvEngine::fileLoaded() {
    loading_ = false;
    if (hasPendingSeek_) {
        hasPendingSeek_ = false;
        applySeek(pendingSeek_, pendingExact_);
    }
    if (wantPlay_) {
        setFlag("pause", false);
    }
    if (!reopening_) {
        // opened() promises a known duration: it is asked for, and opened() follows its answer.
        api_.getPropertyAsync(mpv_.get(), kDurationTag | loadNumber_, "duration",
                              MPV_FORMAT_DOUBLE);
    }
    reopening_ = false;
}

void MpvEngine::takeReading(quint64 which, const mpv_event_property& property) {
    const bool have = property.format == MPV_FORMAT_DOUBLE && property.data != nullptr;
    const double value = have ? *static_cast<double*>(property.data) : 0;
    if (which == kTimePos) {
        haveTimePos_ = have;
        timePos_ = value;
    } else {
        haveAudioPts_ = have;
        audioPts_ = value;
    }
    // Reports of a load or a seek under way belong to where playback stood before it.
    if (loading_ || hasPendingSeek_ || seeksInFlight_ > 0 || state_ == PlayState::Closed) {
        return;
    }
    // "time-pos" moves in steps of some 40 ms while sound plays; "audio-pts" comes from the audio
    // output's clock. The audio clock is trusted unless it is far off (after an underrun).
    constexpr double kMostTrustedGap = 0.25;
    double at = reading_;
    if (haveAudioPts_ && (!haveTimePos_ || std::abs(audioPts_ - timePos_) < kMostTrustedGap)) {
        at = std::max(0.0, audioPts_);
    } else if (haveTimePos_) {
        at = std::max(0.0, timePos_);
    } else {
        return;
    }
    // The audio clock settles a little behind the position carried forward to the pause: a
    // watcher that paused playback past an end point must still find it past that point (the
    // next play goes on from mpv's own place; the difference is a few milliseconds).
    if (state_ != PlayState::Playing && frozenAt_ > at && frozenAt_ - at < kSettleJitter) {
        at = frozenAt_;
    }
    if (state_ == PlayState::Playing && at != reading_) {
        moving_ = true;
    }
    reading_ = at;
    readingAge_.start();
}

void MpvEngine::drainEvents() {
    drainQueued_ = false;
    if (!mpv_) {
        return;
    }
    QPointer<MpvEngine> self(this);
    while (self) {
        mpv_event* event = api_.waitEvent(mpv_.get(), 0);
        if (event->event_id == MPV_EVENT_NONE) {
            break;
        }
        const quint64 tag = event->reply_userdata;
        switch (event->event_id) {
            case MPV_EVENT_COMMAND_REPLY: {
                if ((tag & kTagKind) == kOverlayTag) {
                    overlaysInFlight_.erase(tag);  // mpv has its own copy now
                    break;
                }
                if (tag == kSeek && event->error < 0 && seeksInFlight_ > 0) {
                    --seeksInFlight_;  // refused: no playback restart will end it
                    break;
                }
                if ((tag & kTagKind) != kLoadTag ||
                    (tag & ~kTagKind) != (loadNumber_ & ~kTagKind) || !loadReplyPending_) {
                    break;  // the answer to a load that another has replaced
                }
                loadReplyPending_ = false;
                if (event->error < 0) {
                    if (state_ != PlayState::Closed) {
                        loadFailed();
                    }
                    break;
                }
                auto* reply = static_cast<mpv_event_command*>(event->data);
                const mpv_node& result = reply->result;
                if (result.format == MPV_FORMAT_NODE_MAP) {
                    for (int i = 0; i < result.u.list->num; ++i) {
                        if (std::strcmp(result.u.list->keys[i], "playlist_entry_id") == 0 &&
                            result.u.list->values[i].format == MPV_FORMAT_INT64) {
                            entryId_ = static_cast<quint64>(result.u.list->values[i].u.int64);
                        }
                    }
                }
                break;
            }
            case MPV_EVENT_GET_PROPERTY_REPLY: {
                auto* property = static_cast<mpv_event_property*>(event->data);
                if (tag == kTimePos || tag == kAudioPts) {
                    // mpv read the position somewhere between the request and this answer: half
                    // the round trip is counted as its age.
                    readingLead_ = static_cast<double>(positionAskedAt_.nsecsElapsed()) / 2e9;
                    mpv_event_property none{property->name, MPV_FORMAT_NONE, nullptr};
                    takeReading(tag, event->error < 0 ? none : *property);
                    if (tag == kAudioPts) {
                        positionAsked_ = false;
                    }
                } else if (tag == kEofCheck) {
                    // An answer asked for before a seek or a load still under way belongs to
                    // where playback stood before it; that seek's end asks again.
                    if (event->error < 0 || property->format != MPV_FORMAT_FLAG ||
                        seeksInFlight_ > 0 || loading_ || state_ == PlayState::Closed) {
                        break;
                    }
                    eofReached_ = *static_cast<int*>(property->data) != 0;
                    if (eofReached_ && state_ == PlayState::Playing) {
                        reachEnd();
                    }
                } else if ((tag & kTagKind) == kDurationTag &&
                           (tag & ~kTagKind) == (loadNumber_ & ~kTagKind) &&
                           state_ != PlayState::Closed) {
                    if (event->error >= 0 && property->format == MPV_FORMAT_DOUBLE) {
                        duration_ = *static_cast<double*>(property->data);
                    }
                    postOpened();
                }
                break;
            }
            case MPV_EVENT_START_FILE:
                startedEntry_ = static_cast<quint64>(
                    static_cast<mpv_event_start_file*>(event->data)->playlist_entry_id);
                break;
            case MPV_EVENT_FILE_LOADED:
                // Only the file of the load under way: mpv answered its loadfile before it began
                // to play the entry that load made.
                if (!loading_ || loadReplyPending_ ||
                    (entryId_ != 0 && startedEntry_ != entryId_)) {
                    break;
                }
                fileLoaded();
                break;
            case MPV_EVENT_SEEK:
                seekStarted_ = true;
                break;
            case MPV_EVENT_PLAYBACK_RESTART:
                // Only the restart that ends a seek counts; loading a file restarts playback too.
                if (!seekStarted_) {
                    break;
                }
                seekStarted_ = false;
                seeksInFlight_ = 0;
                readingAge_.start();
                readingLead_ = 0;
                askPosition(true);
                // Whether the seek landed at the end: a seek to or past it while playing ends the
                // file with no further notice.
                checkEnd();
                break;
            case MPV_EVENT_END_FILE: {
                auto* end = static_cast<mpv_event_end_file*>(event->data);
                const bool current =
                    !loadReplyPending_ &&
                    (entryId_ == 0 || static_cast<quint64>(end->playlist_entry_id) == entryId_);
                // An error while the video output is being replaced is mended by reopening;
                // any other error of the current file closes it (a broken file stops quietly).
                if (end->reason == MPV_END_FILE_REASON_ERROR && current && !reopenPending_ &&
                    state_ != PlayState::Closed) {
                    loading_ = false;
                    reopening_ = false;
                    wantPlay_ = false;
                    hasPendingSeek_ = false;
                    state_ = PlayState::Closed;
                    postFailed(QString::fromUtf8(api_.errorString(end->error)));
                    postStateChanged(PlayState::Closed);
                }
                break;
            }
            case MPV_EVENT_PROPERTY_CHANGE: {
                auto* property = static_cast<mpv_event_property*>(event->data);
                if (tag == kDuration) {
                    if (property->format == MPV_FORMAT_DOUBLE && !loading_) {
                        duration_ = *static_cast<double*>(property->data);
                    }
                    break;
                }
                // While a seek is on its way the end is looked at when it is done.
                if (tag == kEofReached && seeksInFlight_ == 0 && !loading_) {
                    checkEnd();
                }
                break;
            }
            default:
                break;
        }
    }
}

void MpvEngine::initialiseGl(VideoSurface* surface) {
    if (render_ != nullptr || !mpv_) {
        return;
    }
    mpv_opengl_init_params glInit{getProcAddress, nullptr};
    const char* apiType = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(apiType)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (api_.renderContextCreate(&render_, mpv_.get(), params) < 0) {
        render_ = nullptr;
        return;
    }
    api_.renderContextSetUpdateCallback(render_, onRenderUpdate, surface);
    // Video could not be shown until now (a file opened before the surface first showed plays
    // its sound alone); from here on mpv gives the picture to the surface.
    selectVideo();
    if (reopenPending_) {
        reopenAfterVideoLoss();
    }
}

void MpvEngine::selectVideo() {
    if (!mpv_) {
        return;
    }
    // mpv's video output draws only through a render context, which exists once the surface has
    // shown with its GL context. Without one, a file that mpv tried to show would fail as a
    // whole (its video is set up before its sound), so video stays off until the context comes;
    // the sound plays meanwhile. With the null output there is nothing to wait for.
    const bool video = surface_ && (!videoWanted() || render_ != nullptr);
    setString("vid", video ? QByteArray("auto") : QByteArray("no"));
}

void MpvEngine::renderGl(int fbo, int width, int height) {
    if (render_ == nullptr) {
        return;
    }
    mpv_opengl_fbo target{fbo, width, height, 0};
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &target},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    api_.renderContextRender(render_, params);
}

void MpvEngine::releaseGl(bool contextReplaced) {
    if (render_ != nullptr) {
        if (contextReplaced && state_ != PlayState::Closed && !file_.isEmpty()) {
            reopenAt_ = position();
            reopenPending_ = true;
        }
        api_.renderContextFree(render_);
        render_ = nullptr;
        selectVideo();
    }
}

}  // namespace platform::media
