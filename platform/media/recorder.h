// The recorder: the default microphone into a 16-bit PCM WAV file, stop, and play the recording
// back. With no input device (or input switched off for tests) every command fails quietly and
// returns false; nothing is shown and nothing throws.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace platform::media {

class Engine;

class Recorder : public QObject {
    Q_OBJECT
  public:
    explicit Recorder(QObject* parent = nullptr);
    ~Recorder() override;

    // Whether a microphone can be used now.
    static bool inputAvailable();
    // Makes every recorder behave as if there were no microphone (tests); false restores.
    static void setInputDisabled(bool disabled);

    // Starts recording into `wavPath` (replaced). False when there is no input device or the
    // file cannot be written; a recording already running is stopped first.
    bool start(const QString& wavPath);
    // Ends the recording and completes the WAV file. False when nothing was recording.
    bool stop();
    // Whether it is recording.
    bool isRecording() const;
    // Milliseconds recorded so far (or in the last recording).
    qint64 recordedMs() const;
    // The file of the last recording (empty before the first).
    QString fileName() const { return fileName_; }

    // Plays the last finished recording from its start; false when there is none or no engine.
    bool playBack();
    // Stops the play-back.
    void stopPlayBack();
    // The engine used for play-back (nullptr until the first playBack()); for tests.
    Engine* playBackEngine() const { return engine_.get(); }

  private:
    struct Capture;
    std::unique_ptr<Capture> capture_;
    std::unique_ptr<Engine> engine_;
    QString fileName_;
    qint64 lastRecordedMs_ = 0;
};

}  // namespace platform::media
