// The simulated media engine: a stand-in for libmpv that plays nothing but keeps exact time on
// the current clock (normally the virtual clock), so tests of players and watchers are exact and
// repeatable. It knows each file's duration (set by the test, or read from the WAV or MP3
// headers), moves the position with the clock while playing, reports end of file through the
// clock, delivers the same events in the same order as the real engine, and writes every command
// into a readable log.
//
// Constructing a SimulatedMedia installs it as the engine factory; destroying it restores libmpv.
// Log lines look like: `#1 open "/x/a.wav" paused`, `#1 seek 12.5 exact`, `#1 play`,
// `#1 pause`, `#1 rate 0.5`, `#1 volume 70`, `#1 end 3.2`, `#1 stop`, `#1 close`; events are logged
// as they are delivered: `#1 event opened`, `#1 event state playing`, `#1 event end of file`,
// `#1 event failed`. Overlay pictures are kept apart from the log (overlays()).
#pragma once

#include <QHash>
#include <QImage>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/media/engine.h"
#include "platform/runtime/clock.h"

namespace platform::testing {

class SimulatedMedia;

// One simulated engine; made through media::Engine::create() while a SimulatedMedia is installed.
class SimulatedEngine : public media::Engine {
    Q_OBJECT
  public:
    SimulatedEngine(SimulatedMedia* media, int id);
    ~SimulatedEngine() override;

    void open(const QString& file, bool paused) override;
    void close() override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds, bool exact = true) override;
    double position() const override;
    double duration() const override { return state_ == media::PlayState::Closed ? 0 : duration_; }
    void setEnd(double seconds) override;
    void setRate(double rate) override;
    double rate() const override { return rate_; }
    void setVolume(int volume) override;
    int volume() const override { return volume_; }
    media::PlayState state() const override { return state_; }
    QString file() const override { return file_; }
    void setVideoSurface(media::VideoSurface* surface) override;
    void setVideoScaling(media::VideoScaling scaling) override;
    // Kept, not logged: the picture drawn over the video now and where (overlay(), overlayAt()),
    // and each change in SimulatedMedia::overlays().
    void setOverlay(const QImage& picture, int x, int y) override;

    // The picture drawn over the video now (null: none) and its top-left corner in pixels.
    QImage overlay() const { return overlay_; }
    QPoint overlayAt() const { return overlayAt_; }

    // The number shown in log lines (1 for the first engine made, and so on).
    int id() const { return id_; }
    // Cuts the engine off from its (ending) SimulatedMedia and clock: closed, logs nothing,
    // opens nothing.
    void orphan();
    // The video surface given to it.
    media::VideoSurface* videoSurface() const { return surface_; }

  private:
    void log(const QString& line);
    void settlePosition();
    void scheduleEnd();
    void cancelEnd();
    void reachEnd();
    double endPoint() const;

    SimulatedMedia* media_;
    int id_;
    runtime::Clock* clock_;
    QString file_;
    media::PlayState state_ = media::PlayState::Closed;
    double duration_ = 0;
    double base_ = 0;    // position when playing last started (or the fixed position)
    qint64 baseMs_ = 0;  // clock time when playing last started
    double rate_ = 1.0;
    int volume_ = 100;
    double end_ = -1;
    int endTimer_ = 0;
    media::VideoSurface* surface_ = nullptr;
    QImage overlay_;
    QPoint overlayAt_;
};

// One change of the picture an engine draws over its video.
struct OverlayChange {
    int engine = 0;  // the engine's id
    QImage picture;  // null: removed
    QPoint at;       // top-left corner, pixels from the surface's
};

class SimulatedMedia {
  public:
    // Installs the simulated engine as the engine factory. Time comes from Clock::current() at
    // each engine's creation (install the virtual clock first).
    SimulatedMedia();
    // Restores the libmpv factory. Destroy engines (players) before this object.
    ~SimulatedMedia();
    SimulatedMedia(const SimulatedMedia&) = delete;
    SimulatedMedia& operator=(const SimulatedMedia&) = delete;

    // Whether engines can be made (false: Engine::create() returns nullptr, "missing engine").
    void setEngineAvailable(bool available) { available_ = available; }
    // Gives `file` a duration without needing the file on disk.
    void setDuration(const QString& file, double seconds) { durations_[file] = seconds; }
    // Makes `file` fail to open even if it exists or has a duration.
    void setMissing(const QString& file) { missing_.insert(file); }

    // Every command and delivered event so far, one line each, in order.
    QStringList log() const { return log_; }
    // Only the lines of engine `id` (without the "#id " prefix).
    QStringList log(int id) const;
    // Forgets the log.
    void clearLog() { log_.clear(); }
    // Every change of an engine's overlay picture so far, in order.
    const std::vector<OverlayChange>& overlays() const { return overlays_; }
    void clearOverlays() { overlays_.clear(); }
    // Runs `watch` at each overlay change, inside the call that made it (empty: none).
    void setOverlayWatcher(std::function<void(const OverlayChange&)> watch) {
        overlayWatcher_ = std::move(watch);
    }

    // The engines alive now, oldest first.
    std::vector<SimulatedEngine*> engines() const { return engines_; }
    // The most recently made engine still alive (nullptr when none).
    SimulatedEngine* lastEngine() const { return engines_.empty() ? nullptr : engines_.back(); }
    // How many engines were made in all.
    int enginesMade() const { return nextId_ - 1; }

  private:
    friend class SimulatedEngine;
    std::unique_ptr<media::Engine> make();
    // The duration of `file`, or a negative number when it cannot be opened.
    double durationOf(const QString& file) const;

    bool available_ = true;
    QHash<QString, double> durations_;
    QSet<QString> missing_;
    QStringList log_;
    std::vector<OverlayChange> overlays_;
    std::function<void(const OverlayChange&)> overlayWatcher_;
    std::vector<SimulatedEngine*> engines_;
    int nextId_ = 1;
};

}  // namespace platform::testing
