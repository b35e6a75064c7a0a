// The libmpv engine: one mpv handle per engine, owned here. Options are set before the handle
// starts (no config files, no scripts, no external fetchers, exact seeks, pitch kept at slow
// speeds, files kept open at their end). File names reach mpv only as command arguments. mpv's
// wakeup callback only queues a drain of its events onto the UI thread, so no thread of ours runs
// program code. Video goes through mpv's OpenGL render API into a VideoSurface. libmpv itself is
// loaded when the first engine is made (mpv_library.h); without it no engine is made.
#pragma once

#include <QElapsedTimer>
#include <atomic>
#include <memory>

#include "platform/media/engine.h"
#include "platform/media/video_surface.h"

struct mpv_handle;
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
    bool command(std::initializer_list<QByteArray> args);
    void setFlag(const char* name, bool on);
    void setDouble(const char* name, double value);
    double readDouble(const char* name, double fallback) const;
    void applySeek(double seconds, bool exact);
    void reachEnd();
    bool loadFile();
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
    mutable double lastPosition_ = 0;  // last position read, for readings that fail
    int seeksInFlight_ = 0;
    QElapsedTimer seekSent_;
    bool seekStarted_ = false;  // mpv began a seek; its playback restart will end it  // seeks sent
                                // whose playback restart has not come back
    std::atomic<bool> drainQueued_{false};
    quint64 entryId_ = 0;  // mpv playlist entry of the current open (0: unknown)
};

}  // namespace platform::media
