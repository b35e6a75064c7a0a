// The recorder: the default microphone into a 16-bit PCM WAV file, stop, and play the recording
// back. With no input device (or input switched off for tests) every command fails quietly and
// returns false; nothing is shown and nothing throws. Tests may put another input in place of the
// microphone (setInputFactory), such as the tone of platform/testing.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;

namespace platform::media {

class Engine;

// A source of sound that stands in for the microphone: it writes 16-bit mono PCM samples at the
// given rate into the recorder's sink from start() until stop().
class RecordingInput {
  public:
    virtual ~RecordingInput() = default;
    // Begins writing into `sink` (open for writing); false when it cannot.
    virtual bool start(QIODevice* sink, int sampleRate) = 0;
    // Ends the recording; every sample up to now has been written when it returns.
    virtual void stop() = 0;
};

class Recorder : public QObject {
    Q_OBJECT
  public:
    explicit Recorder(QObject* parent = nullptr);
    ~Recorder() override;

    // Whether a microphone can be used now.
    static bool inputAvailable();
    // Makes every recorder behave as if there were no microphone (tests); false restores.
    static void setInputDisabled(bool disabled);
    // Records from inputs made by `factory` instead of the microphone (tests); an empty factory
    // restores the microphone.
    static void setInputFactory(std::function<std::unique_ptr<RecordingInput>()> factory);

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
