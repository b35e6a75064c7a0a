// The libmpv engine: one mpv handle per engine, owned here. Options are set before the handle
// starts (no config files, no scripts, no external fetchers, exact seeks, pitch kept at slow
// speeds, files kept open at their end). File names reach mpv only as command arguments.
//
// The UI thread never waits for mpv's core: a core can stall for good inside an audio output (a
// sound server that restarts, a pulled headset, a driver that hangs), and any synchronous call
// would then freeze the window. Every command and property write goes through mpv's asynchronous
// interface; what the engine reports (state, position, duration, end of file) comes from what it
// already knows and from what mpv reports as events (the position is read asynchronously and
// carried forward between reads). mpv's wakeup callback only queues
// a drain of those events onto the UI thread, so no thread of ours runs program code. The handle
// is destroyed on a thread of its own (see finishEngineCloses()). Video goes through mpv's OpenGL
// render API into a VideoSurface. libmpv itself is loaded when the first engine is made
// (mpv_library.h); without it no engine is made.
#pragma once

#include <QElapsedTimer>
#include <atomic>
#include <map>
#include <memory>

#include "platform/media/engine.h"
#include "platform/media/video_surface.h"

struct mpv_handle;
struct mpv_event_property;
struct mpv_render_context;

namespace platform::media {

struct MpvApi;

class MpvEngine : public Engine, private VideoSurface::Renderer {
    Q_OBJECT
  public:
    // A new engine, or nullptr when libmpv cannot be loaded or does not initialise.
    static std::unique_ptr<MpvEngine> create();
    ~MpvEngine() override;

    void open(const QString& file, bool paused) override;
    void close() override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds, bool exact = true) override;
    double position() const override;
    double duration() const override;
    void setEnd(double seconds) override;
    void setRate(double rate) override;
    double rate() const override { return rate_; }
    void setVolume(int volume) override;
    int volume() const override { return volume_; }
    PlayState state() const override { return state_; }
    QString file() const override { return file_; }
    void setVideoSurface(VideoSurface* surface) override;
    void setVideoScaling(VideoScaling scaling) override;
    void setOverlay(const QImage& picture, int x, int y) override;

    // The mpv handle (benchmarks read mpv's own properties through it with mpvApi()).
    mpv_handle* handle() const { return mpv_.get(); }

  private:
    struct HandleDeleter {
        void (*terminateDestroy)(mpv_handle*) = nullptr;
        void operator()(mpv_handle* handle) const;
    };

    explicit MpvEngine(const MpvApi& api);
    bool initialise();
    void drainEvents();
    void setState(PlayState state);
    void send(std::initializer_list<QByteArray> args, quint64 tag = 0);
    void setFlag(const char* name, bool on);
    void setDouble(const char* name, double value);
    void setString(const char* name, const QByteArray& value);
    void applySeek(double seconds, bool exact);
    void reachEnd();
    // Asks mpv whether playback stands at the end; the answer comes as an event.
    void checkEnd();
    bool loadFile();
    void loadFailed();
    void fileLoaded();
    void takeReading(quint64 which, const mpv_event_property& property);
    void freezePosition();
    void askPosition(bool again) const;
    void reopenAfterVideoLoss();
    // Turns mpv's video on when it can be drawn (see the definition).
    void selectVideo();

    void initialiseGl(VideoSurface* surface) override;
    void renderGl(int fbo, int width, int height) override;
    void releaseGl(bool contextReplaced) override;

    const MpvApi& api_;  // the loaded library's functions; they outlive every engine
    std::unique_ptr<mpv_handle, HandleDeleter> mpv_;
    mpv_render_context* render_ = nullptr;
    bool reopenPending_ = false;  // video output was taken away; reopen the file here
    bool reopening_ = false;      // the load under way reopens the same file
    double reopenAt_ = 0;
    QPointer<VideoSurface> surface_;
    QString file_;
    PlayState state_ = PlayState::Closed;
    bool loading_ = false;   // loadfile sent, file not loaded yet
    bool wantPlay_ = false;  // play once the file has loaded
    bool hasPendingSeek_ = false;
    double pendingSeek_ = 0;
    bool pendingExact_ = true;
    double end_ = -1;
    double rate_ = 1.0;
    int volume_ = 100;
    mutable double lastPosition_ = 0;  // last position answered
    int seeksInFlight_ = 0;            // seeks sent whose playback restart has not come back
    QElapsedTimer seekSent_;
    bool seekStarted_ = false;  // mpv began a seek; its playback restart will end it
    std::atomic<bool> drainQueued_{false};
    // The load under way: its number (replies to earlier loads are stale), whether mpv has not
    // yet answered the loadfile command, and the playlist entry it made (0: unknown).
    quint64 loadNumber_ = 0;
    bool loadReplyPending_ = false;
    quint64 entryId_ = 0;
    quint64 startedEntry_ = 0;  // the entry mpv last began to play
    // What mpv last reported: the position (with the moment it came, so that it can be carried
    // forward while playing), the duration and whether playback stands at the end.
    double timePos_ = 0;
    bool haveTimePos_ = false;
    double audioPts_ = 0;
    bool haveAudioPts_ = false;
    double reading_ = 0;
    QElapsedTimer readingAge_;
    double readingLead_ = 0;  // how old the reading already was when it came (s)
    bool moving_ = false;     // readings have advanced since playback last (re)started
    // Where a pause or a stop froze the position; mpv's settled report does not take it back
    // before this by a carry's jitter (-1: nothing frozen).
    double frozenAt_ = -1;
    mutable bool positionAsked_ = false;  // a read of the position is on its way
    mutable QElapsedTimer positionAskedAt_;
    double duration_ = 0;
    bool eofReached_ = false;
    // The overlay pictures mpv has been asked to copy, by their command's reply number: mpv reads
    // one when it runs the command, on its own thread, so each lives until the answer comes.
    std::map<quint64, QImage> overlaysInFlight_;
    quint64 overlayNumber_ = 0;
    bool overlayShown_ = false;
};

}  // namespace platform::media
