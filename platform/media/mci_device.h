// The MCI device control: a player (or, with the device type "WaveAudio", a recorder) driven by
// setting properties and then a command word. Positions, From, To and Length are milliseconds.
// From and To apply to the next play, record or seek and are then forgotten. With Notify on, a
// play that runs to its To point or to the end of the file raises done(Successful) once; a play
// cut short by stop, close or another play raises nothing. Commands never throw or block; a
// refused command leaves error() non-zero and changes nothing else.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "platform/media/engine.h"
#include "platform/media/video_surface.h"

namespace platform::media {

class Recorder;

class MciDevice : public QObject {
    Q_OBJECT
  public:
    // The device mode, numbered as the control reports it.
    enum Mode {
        NotOpen = 524,
        Stopped = 525,
        Playing = 526,
        Recording = 527,
        Seeking = 528,
        Paused = 529,
        Open = 530,
    };
    // Codes passed with done().
    enum NotifyCode { Successful = 1, Superseded = 2, Aborted = 4, Failure = 8 };
    // Errors left in error() by the last command (0 = none).
    enum Error {
        NoError = 0,
        UnknownCommand = 1,
        NotOpenError = 2,
        FileNotFound = 3,
        CannotCreate = 4,
        NoInputDevice = 5,
        OpenFailed = 6,
    };

    explicit MciDevice(QObject* parent = nullptr);
    ~MciDevice() override;

    // Runs a command: "open", "close", "play", "pause", "stop", "seek", "record" (any case;
    // also "prev", "next", "back", "step", "eject", "save" are accepted and do nothing).
    void setCommand(const QString& command);
    // The last command given.
    QString command() const { return command_; }

    // File opened by the next "open".
    QString fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }
    // "WaveAudio" opens a device that can also record; empty chooses by the file.
    QString deviceType() const { return deviceType_; }
    void setDeviceType(const QString& type) { deviceType_ = type; }
    // Whether plays report done() when they end (kept until changed).
    bool notify() const { return notify_; }
    void setNotify(bool on) { notify_ = on; }
    // Accepted and kept for the next command only; commands always return at once.
    bool wait() const { return wait_; }
    void setWait(bool on) { wait_ = on; }
    // Accepted and kept; each control has its own device anyway.
    bool shareable() const { return shareable_; }
    void setShareable(bool on) { shareable_ = on; }
    // Only 0 (milliseconds) is supported; other values are kept but positions stay in ms.
    int timeFormat() const { return timeFormat_; }
    void setTimeFormat(int format) { timeFormat_ = format; }
    // Start of the next play or record (ms); read back as set, 0 when unset.
    qint64 from() const { return from_.value_or(0); }
    void setFrom(qint64 ms) { from_ = ms; }
    // End of the next play, or target of the next seek (ms).
    qint64 to() const { return to_.value_or(0); }
    void setTo(qint64 ms) { to_ = ms; }

    // Current position in ms (while recording: the length recorded so far); 0 when not open.
    qint64 position() const;
    // Length of the open file in ms; 0 when not open or unknown.
    qint64 length() const;
    // Current mode (NotOpen, Stopped, Playing, Paused, Recording, ...).
    Mode mode() const { return mode_; }
    // Error of the last command (0 = none).
    int error() const { return error_; }

    // The surface showing this device's video (the display window); made on first use.
    VideoSurface* displaySurface();
    // Draws `picture` over the video with its top-left corner on the screen pixel `screenAt`
    // (its place on the display surface as the surface stands now), in the same frames as the
    // video's own picture (Engine::setOverlay); kept for an engine made later. A null picture
    // removes it.
    void setOverlay(const QImage& picture, QPoint screenAt);

    // The engine under this device (nullptr until opened); for tests and benchmarks.
    Engine* engine() const { return engine_.get(); }

  signals:
    // A notified play ended at its To point or at the end of the file.
    void done(int notifyCode);

  private:
    void doOpen();
    void doClose();
    void doPlay();
    void doPause();
    void doStop();
    void doSeek();
    void doRecord();
    void onEngineEnd();
    void setMode(Mode mode);

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Recorder> recorder_;
    QPointer<VideoSurface> surface_;
    QImage overlay_;
    int overlayX_ = 0, overlayY_ = 0;
    QString command_;
    QString fileName_;
    QString deviceType_;
    QString openFile_;
    QString recording_;
    bool notify_ = false;
    bool wait_ = false;
    bool shareable_ = false;
    int timeFormat_ = 0;
    std::optional<qint64> from_;
    std::optional<qint64> to_;
    Mode mode_ = NotOpen;
    int error_ = NoError;
    bool notifyPending_ = false;
    bool waveAudio_ = false;
};

}  // namespace platform::media
