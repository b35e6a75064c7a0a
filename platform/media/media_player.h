// The media-player control: a player for one sound or video file at a time, with a URL,
// automatic start, play/pause/stop, the current position in seconds (writing it seeks), duration,
// rate, volume, a play state with a change event, and a video surface that a window or panel
// hosts. Several players may exist at once, each with its own engine. When the engine cannot be
// made, isCreated() is false and every call does nothing (reads give 0, empty, stopped).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/media/engine.h"
#include "platform/media/video_surface.h"

namespace platform::media {

class MediaPlayer : public QObject {
    Q_OBJECT
  public:
    // The play states the programs read.
    static constexpr int Stopped = 1;
    static constexpr int Paused = 2;
    static constexpr int Playing = 3;

    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    // False when the engine could not be made ("could not be created").
    bool isCreated() const { return engine_ != nullptr; }

    // The file to play; setting it opens it (and plays it when autoStart is on). An empty text
    // closes the file.
    QString url() const { return url_; }
    void setUrl(const QString& url);
    // Whether setting the URL starts playing (on by default).
    bool autoStart() const { return autoStart_; }
    void setAutoStart(bool on) { autoStart_ = on; }

    // Plays from the current position; after a stop or the end of the file, from the start.
    void play();
    // Halts and keeps the position.
    void pause();
    // Halts and goes back to the start.
    void stop();

    // The position in seconds; setting it seeks there exactly (also before play).
    double currentPosition() const;
    void setCurrentPosition(double seconds);
    // Length of the open file in seconds (0 while unknown).
    double duration() const;
    // Speed: 1.0 normal, 0.5 half (pitch kept).
    double rate() const { return rate_; }
    void setRate(double rate);
    // Volume 0–100 (50 by default).
    int volume() const { return volume_; }
    void setVolume(int volume);

    // 1 stopped (also when nothing is open), 2 paused, 3 playing.
    int playState() const;

    // The surface showing this player's video; made on first use. Give it a parent (the host
    // window or panel) and a geometry to show it.
    VideoSurface* videoSurface();
    // How the picture fills the surface (stretchToFit on = Fit, the default).
    void setVideoScaling(VideoScaling scaling);
    // Draws `picture` over the video with its top-left corner on the screen pixel `screenAt`
    // (its place on the video surface as the surface stands now), in the same frames as the
    // video's own picture; each call replaces the last one in one step, and a null picture
    // removes it (Engine::setOverlay).
    void setOverlay(const QImage& picture, QPoint screenAt);
    // Full-screen display of the video surface.
    bool fullScreen() const;
    void setFullScreen(bool on);

    // The engine under this player (nullptr when not created); for tests and benchmarks.
    Engine* engine() const { return engine_.get(); }

  signals:
    // The play state changed (1, 2 or 3), delivered after the call that caused it has returned.
    void playStateChanged(int newState);

  private:
    void onEngineState(PlayState state);

    std::unique_ptr<Engine> engine_;
    QPointer<VideoSurface> surface_;
    QString url_;
    bool autoStart_ = true;
    double rate_ = 1.0;
    int volume_ = 50;
    int reportedState_ = Stopped;
    bool atEnd_ = false;
};

}  // namespace platform::media
