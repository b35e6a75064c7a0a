#include "platform/media/mpv_engine.h"

#include "platform/media/mpv_library.h"

#include <QOpenGLContext>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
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

// mpv's audio outputs that reach a device, in its probing order, and last the null output, which
// mpv never probes by itself. Names this build of libmpv lacks are skipped.
constexpr const char* kDeviceOutputsThenNull = "pulse,pipewire,alsa,oss,jack,openal,sdl,sndio,null";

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

}  // namespace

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
    api_.observeProperty(mpv_.get(), 0, "eof-reached", MPV_FORMAT_FLAG);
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
}

bool MpvEngine::command(std::initializer_list<QByteArray> args) {
    std::vector<const char*> argv;
    argv.reserve(args.size() + 1);
    for (const QByteArray& arg : args) {
        argv.push_back(arg.constData());
    }
    argv.push_back(nullptr);
    return api_.command(mpv_.get(), argv.data()) >= 0;
}

void MpvEngine::setFlag(const char* name, bool on) {
    int flag = on ? 1 : 0;
    api_.setProperty(mpv_.get(), name, MPV_FORMAT_FLAG, &flag);
}

void MpvEngine::setDouble(const char* name, double value) {
    api_.setProperty(mpv_.get(), name, MPV_FORMAT_DOUBLE, &value);
}

double MpvEngine::readDouble(const char* name, double fallback) const {
    double value = 0;
    if (api_.getProperty(mpv_.get(), name, MPV_FORMAT_DOUBLE, &value) < 0) {
        return fallback;
    }
    return value;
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
    entryId_ = 0;
    reopenPending_ = false;
    reopening_ = false;
    if (end_ >= 0) {
        setEnd(-1);  // an end belongs to the file it was set for
    }
    // Only local files are played: a name that mpv would read as a protocol (http://, av://,
    // edl://, ...) is refused, so data can never make the engine fetch or generate anything.
    if (file.contains(QLatin1String("://")) || !loadFile()) {
        loading_ = false;
        state_ = PlayState::Closed;
        postFailed(QStringLiteral("cannot open"));
        postStateChanged(PlayState::Closed);
        return;
    }
    setState(paused ? PlayState::Paused : PlayState::Playing);
}

bool MpvEngine::loadFile() {
    // The file name is one argument of the command, never part of a command text.
    const QByteArray path = file_.toUtf8();
    const char* argv[] = {"loadfile", path.constData(), "replace", nullptr};
    mpv_node result;
    entryId_ = 0;
    if (api_.commandRet(mpv_.get(), argv, &result) < 0) {
        return false;
    }
    if (result.format == MPV_FORMAT_NODE_MAP) {
        for (int i = 0; i < result.u.list->num; ++i) {
            if (std::strcmp(result.u.list->keys[i], "playlist_entry_id") == 0 &&
                result.u.list->values[i].format == MPV_FORMAT_INT64) {
                entryId_ = static_cast<quint64>(result.u.list->values[i].u.int64);
            }
        }
    }
    api_.freeNodeContents(&result);
    return true;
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
    hasPendingSeek_ = true;
    pendingSeek_ = reopenAt_;
    pendingExact_ = true;
    if (!loadFile()) {
        loading_ = false;
        reopening_ = false;
        state_ = PlayState::Closed;
        postFailed(QStringLiteral("cannot open"));
        postStateChanged(PlayState::Closed);
    }
}

void MpvEngine::close() {
    if (state_ == PlayState::Closed && file_.isEmpty()) {
        return;
    }
    setFlag("pause", true);
    command({"stop"});
    file_.clear();
    loading_ = false;
    reopenPending_ = false;
    reopening_ = false;
    wantPlay_ = false;
    hasPendingSeek_ = false;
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
    int eof = 0;
    api_.getProperty(mpv_.get(), "eof-reached", MPV_FORMAT_FLAG, &eof);
    setState(PlayState::Playing);
    if (eof != 0 && seeksInFlight_ == 0) {
        reachEnd();  // at the end nothing plays; report the end again
        return;
    }
    setFlag("pause", false);
}

void MpvEngine::pause() {
    if (state_ == PlayState::Closed) {
        return;
    }
    wantPlay_ = false;
    setFlag("pause", true);
    setState(PlayState::Paused);
}

void MpvEngine::stop() {
    if (state_ == PlayState::Closed) {
        return;
    }
    wantPlay_ = false;
    setFlag("pause", true);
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
    lastPosition_ = seconds;
    seekSent_.start();
    if (command({"seek", number(seconds), exact ? "absolute+exact" : "absolute+keyframes"})) {
        ++seeksInFlight_;
    }
}

double MpvEngine::position() const {
    if (state_ == PlayState::Closed) {
        return 0;
    }
    if (hasPendingSeek_) {
        return pendingSeek_;
    }
    // While a seek is on its way, the position is its target. A seek that mpv never confirms
    // (it should not happen) is given up after a while rather than freezing the position.
    constexpr qint64 kSeekGiveUpMs = 2000;
    if (seeksInFlight_ > 0 && seekSent_.elapsed() < kSeekGiveUpMs) {
        return lastPosition_;
    }
    // "time-pos" moves in steps of some 40 ms while sound plays; "audio-pts" is computed from the
    // audio output's clock at the moment of asking, so a 10 ms watcher sees the position move
    // smoothly. A value that cannot be read (or an audio clock far off after an underrun) falls
    // back to the other reading, and then to the last position read.
    double timePos = 0;
    const bool haveTimePos =
        api_.getProperty(mpv_.get(), "time-pos", MPV_FORMAT_DOUBLE, &timePos) >= 0;
    double audioPts = 0;
    const bool haveAudioPts =
        api_.getProperty(mpv_.get(), "audio-pts", MPV_FORMAT_DOUBLE, &audioPts) >= 0;
    constexpr double kMostTrustedGap = 0.25;
    if (haveAudioPts && (!haveTimePos || std::abs(audioPts - timePos) < kMostTrustedGap)) {
        lastPosition_ = std::max(0.0, audioPts);
    } else if (haveTimePos) {
        lastPosition_ = std::max(0.0, timePos);
    }
    return lastPosition_;
}

double MpvEngine::duration() const {
    if (state_ == PlayState::Closed) {
        return 0;
    }
    return std::max(0.0, readDouble("duration", 0));
}

void MpvEngine::setEnd(double seconds) {
    end_ = seconds;
    if (seconds < 0) {
        api_.setPropertyString(mpv_.get(), "end", "none");
    } else {
        api_.setPropertyString(mpv_.get(), "end", number(seconds).constData());
    }
}

void MpvEngine::setRate(double rate) {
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

void MpvEngine::reachEnd() {
    wantPlay_ = false;
    setFlag("pause", true);
    state_ = PlayState::Stopped;
    postStateChanged(PlayState::Stopped);
    postEndOfFile();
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
        switch (event->event_id) {
            case MPV_EVENT_FILE_LOADED:
                if (!loading_) {
                    break;
                }
                loading_ = false;
                if (hasPendingSeek_) {
                    hasPendingSeek_ = false;
                    applySeek(pendingSeek_, pendingExact_);
                }
                if (wantPlay_) {
                    setFlag("pause", false);
                }
                if (!reopening_) {
                    postOpened();
                }
                reopening_ = false;
                break;
            case MPV_EVENT_SEEK:
                seekStarted_ = true;
                break;
            case MPV_EVENT_PLAYBACK_RESTART: {
                // Only the restart that ends a seek counts; loading a file restarts playback too.
                if (!seekStarted_) {
                    break;
                }
                seekStarted_ = false;
                seeksInFlight_ = 0;
                // A seek to or past the end while playing ends the file without a new change of
                // eof-reached; look at it now.
                int eof = 0;
                api_.getProperty(mpv_.get(), "eof-reached", MPV_FORMAT_FLAG, &eof);
                if (eof != 0 && state_ == PlayState::Playing && !loading_) {
                    reachEnd();
                }
                break;
            }
            case MPV_EVENT_END_FILE: {
                auto* end = static_cast<mpv_event_end_file*>(event->data);
                const bool current =
                    entryId_ == 0 || static_cast<quint64>(end->playlist_entry_id) == entryId_;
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
                if (std::strcmp(property->name, "eof-reached") != 0 ||
                    property->format != MPV_FORMAT_FLAG ||
                    *static_cast<int*>(property->data) == 0) {
                    break;
                }
                // The event may be stale (a seek back since): believe only the present value.
                int eof = 0;
                api_.getProperty(mpv_.get(), "eof-reached", MPV_FORMAT_FLAG, &eof);
                if (eof != 0 && seeksInFlight_ == 0 && state_ == PlayState::Playing && !loading_) {
                    reachEnd();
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
    api_.setPropertyString(mpv_.get(), "vid", video ? "auto" : "no");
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
