// The RealAudio-style control: a sound player with a source, volume, play and halt, a position in
// milliseconds (read and seek), and a position event raised every 100 ms while it plays. Whether
// the control is "installed" is a program-wide setting the programs test before using it.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "platform/media/engine.h"

namespace platform::media {

class RealPlayer : public QObject {
    Q_OBJECT
  public:
    // Milliseconds between position events while playing.
    static constexpr int PositionInterval = 100;

    explicit RealPlayer(QObject* parent = nullptr);
    ~RealPlayer() override;

    // Whether the control counts as installed: the value set by setAvailable() when there is one,
    // otherwise whether the marker file set by setMarkerFile() exists (false when none is set).
    static bool isAvailable();
    // Forces availability on or off (std::nullopt: go back to the marker file).
    static void setAvailable(std::optional<bool> available);
    // The file whose existence means "installed" (e.g. in the program's system folder).
    static void setMarkerFile(const QString& path);

    // False when the engine could not be made; every call then does nothing.
    bool isCreated() const { return engine_ != nullptr; }

    // The file to play; setting it opens it halted at the start.
    QString source() const { return source_; }
    void setSource(const QString& path);
    // Volume 0–100.
    int volume() const { return volume_; }
    void setVolume(int volume);

    // Starts playing from the current position.
    void doPlay();
    // Halts playback; the position is kept.
    void doStop();
    // Whether it plays now.
    bool isPlaying() const;

    // Current position in milliseconds.
    qint64 position() const;
    // Seeks to `ms` exactly; playing goes on from there.
    void seek(qint64 ms);
    // Length of the clip in milliseconds (0 while unknown).
    qint64 length() const;

    // The engine under this player; for tests and benchmarks.
    Engine* engine() const { return engine_.get(); }

  signals:
    // Raised every PositionInterval ms while playing: position and length in ms.
    void positionChanged(qint64 position, qint64 length);

  private:
    void startTicks();
    void stopTicks();
    void tick(int generation);

    std::unique_ptr<Engine> engine_;
    QString source_;
    int volume_ = 100;
    int tickId_ = 0;
    void* tickClock_ = nullptr;  // the clock the tick was scheduled on
    int tickGeneration_ = 0;
};

}  // namespace platform::media
