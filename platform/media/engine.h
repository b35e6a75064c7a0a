// The one playback engine every player of the platform sits on, and the switch that chooses its
// implementation.
//
// An engine plays one file at a time: open it (paused or playing), play, pause, stop, seek exactly,
// and read the position and duration on demand. Its events (state changes, end of file, opened,
// failed) are always delivered later on the UI thread, one turn of the clock after the cause, in
// the order they happened, never from inside the call that caused them. Programs get the libmpv
// engine; tests install the simulated engine of platform/testing with Engine::setFactory(). No call
// throws; a failing engine simply does not play.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

namespace platform::media {

class VideoSurface;

// Where an engine stands. Closed: no file (never opened, closed, or the open failed).
enum class PlayState { Closed, Stopped, Paused, Playing };

// How video fills its surface.
enum class VideoScaling {
    Fit,      // whole picture, aspect kept, bars where needed
    Stretch,  // fills the surface, aspect ignored
    Crop,     // fills the surface, aspect kept, edges cut off
};

class Engine : public QObject {
    Q_OBJECT
  public:
    using Factory = std::function<std::unique_ptr<Engine>()>;

    ~Engine() override;

    // Makes an engine with the installed factory (libmpv unless a test installed another).
    // Returns nullptr when the engine cannot be created (the player "could not be created").
    static std::unique_ptr<Engine> create();
    // Installs the factory that create() uses; an empty factory restores libmpv.
    static void setFactory(Factory factory);
    // Counts the factory changes, so a long-lived holder of an engine can tell that engines
    // are now made another way and make its own again.
    static int factoryGeneration();

    // Opens `file` (a real path), replacing any open file. State becomes Paused or Playing at
    // once; opened() or failed() follows. The name reaches the engine only as an argument.
    virtual void open(const QString& file, bool paused) = 0;
    // Closes the file; state Closed.
    virtual void close() = 0;
    // Plays from the current position. Ignored when Closed. At the end of the file nothing plays
    // and the end is reported again.
    virtual void play() = 0;
    // Halts and keeps the position; state Paused.
    virtual void pause() = 0;
    // Halts and keeps the position; state Stopped.
    virtual void stop() = 0;
    // Moves to `seconds` (clamped at 0); `exact` seeks to the sample, otherwise to a nearby key
    // point. Works before the file has finished opening (applied once it has).
    virtual void seek(double seconds, bool exact = true) = 0;
    // Current position in seconds; read on demand, cheap enough for a 10 ms watcher.
    virtual double position() const = 0;
    // Length of the open file in seconds; 0 while unknown or Closed.
    virtual double duration() const = 0;
    // Ends playback at `seconds` as if the file ended there (Stopped, endOfFile()); a negative
    // value removes the end. Used for "play to" spans.
    virtual void setEnd(double seconds) = 0;
    // Playback speed (1.0 normal, 0.5 half); slow speeds keep the pitch.
    virtual void setRate(double rate) = 0;
    virtual double rate() const = 0;
    // Volume 0–100 (clamped).
    virtual void setVolume(int volume) = 0;
    virtual int volume() const = 0;
    // Where the engine stands now (changes at once with each command).
    virtual PlayState state() const = 0;
    // The file last given to open(); empty when Closed by close().
    virtual QString file() const = 0;
    // Shows the video of the open file on `surface` (nullptr: no video output).
    virtual void setVideoSurface(VideoSurface* surface) = 0;
    // How the video fills its surface.
    virtual void setVideoScaling(VideoScaling scaling) = 0;
    // Draws `picture` over the video, its top-left corner `x`, `y` pixels from the surface's:
    // it lands in the frames the surface shows from then on, together with the video's own
    // picture, replacing the one given before in one step. A null picture removes it. An engine
    // without video shows nothing.
    virtual void setOverlay(const QImage& picture, int x, int y);

  signals:
    // The state changed to `state` (delivered later, in order).
    void stateChanged(platform::media::PlayState state);
    // Playback reached the end of the file or the end set by setEnd(); comes after the
    // stateChanged(Stopped) of that end.
    void endOfFile();
    // The file opened; duration() is now known.
    void opened();
    // The file could not be opened (missing, unreadable, not a sound); state goes Closed.
    void failed(const QString& reason);

  protected:
    Engine() = default;
    // Queue an event for delivery on the next turn of the current clock, after those queued
    // before it. Implementations report every event through these.
    void postStateChanged(PlayState state);
    void postEndOfFile();
    void postOpened();
    void postFailed(const QString& reason);

  private:
    void post(std::function<void()> deliver);
    void flush();

    std::deque<std::function<void()>> pending_;
    bool flushScheduled_ = false;
};

// libmpv reads numbers with the C library, so LC_NUMERIC must be "C". Qt sets the locale from the
// environment when the application object is made; call this right after constructing it.
void prepareProcessForMedia();

// Null audio and video output for tests and benchmarks (headless machines without a sound card).
// Also switched on by the environment variable MEDIA_NULL_OUTPUT=1. Read when an engine is made.
void setNullOutput(bool on);
// Whether engines are made with null outputs.
bool nullOutput();

// Engines close in the background: destroying one never waits for its sound output. True once
// every engine destroyed so far has closed, false when some have not within `timeoutMs`.
bool finishEngineCloses(int timeoutMs);

// The end of a program's main, after its saves and destroyWindows(): waits up to `timeoutMs` for
// the engines to close and returns `status`; when one does not close in time, the process ends at
// once with `status` (an engine stuck in a sound driver would otherwise keep it alive for good).
int endAfterEngineCloses(int status, int timeoutMs = 2000);

}  // namespace platform::media
