#include "platform/media/recorder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QFile>
#include <QMediaDevices>

#include "platform/media/engine.h"
#include "platform/media/sound_file.h"

namespace platform::media {

namespace {

bool& inputDisabled() {
    static bool disabled = false;
    return disabled;
}

std::function<std::unique_ptr<RecordingInput>()>& inputFactory() {
    static std::function<std::unique_ptr<RecordingInput>()> factory;
    return factory;
}

// The sample rate of recordings from a stand-in input.
constexpr int kInputRate = 22050;

// Writes what the audio source pushes into a WAV file; the header is completed at the end.
class WavSink : public QIODevice {
  public:
    WavSink(const QString& path, const QAudioFormat& format) : file_(path), format_(format) {}

    // Reserves the first 44 bytes with a header whose data size is 0; finish() overwrites it once
    // the size is known.
    bool start() {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
        if (file_.write(wavHeader(0, format_.sampleRate(), format_.channelCount())) != 44) {
            return false;
        }
        return open(QIODevice::WriteOnly);
    }

    // Does nothing when the file is not open, so start() can call it on a sink that never started.
    void finish() {
        if (!file_.isOpen()) {
            return;
        }
        file_.seek(0);
        file_.write(wavHeader(bytes_, format_.sampleRate(), format_.channelCount()));
        file_.close();
        close();
    }

    qint64 milliseconds() const {
        const qint64 perSecond =
            static_cast<qint64>(format_.sampleRate()) * format_.channelCount() * 2;
        // At 22050 Hz mono a second takes 44100 bytes, so 66150 bytes give 1500 ms. The count
        // outlives finish().
        return perSecond > 0 ? bytes_ * 1000 / perSecond : 0;
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        const qint64 written = file_.write(data, length);
        // Only bytes the file accepted are counted, so the header does not claim samples that were
        // refused.
        if (written > 0) {
            bytes_ += written;
        }
        return length;  // a full disk must not stall the audio source
    }

  private:
    QFile file_;
    QAudioFormat format_;
    qint64 bytes_ = 0;
};

}  // namespace

// Holds either a source or an input, not both. The sink is declared last and so destroyed first:
// stop a running source before releasing the capture.
struct Recorder::Capture {
    std::unique_ptr<QAudioSource> source;   // the microphone, or
    std::unique_ptr<RecordingInput> input;  // the stand-in input
    std::unique_ptr<WavSink> sink;
};

Recorder::Recorder(QObject* parent) : QObject(parent) {}

Recorder::~Recorder() {
    stop();
}

bool Recorder::inputAvailable() {
    // With the null output no audio device is asked for: there is no microphone either.
    if (inputDisabled()) {
        return false;
    }
    if (inputFactory()) {
        return true;
    }
    return !nullOutput() && !QMediaDevices::defaultAudioInput().isNull();
}

void Recorder::setInputDisabled(bool disabled) {
    inputDisabled() = disabled;
}

void Recorder::setInputFactory(std::function<std::unique_ptr<RecordingInput>()> factory) {
    inputFactory() = std::move(factory);
}

bool Recorder::start(const QString& wavPath) {
    // Both must end before the file is opened, since wavPath may name the very file being recorded
    // or played.
    stop();
    stopPlayBack();
    if (inputDisabled()) {
        return false;
    }
    if (inputFactory()) {
        QAudioFormat format;
        format.setSampleRate(kInputRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        auto capture = std::make_unique<Capture>();
        capture->input = inputFactory()();
        capture->sink = std::make_unique<WavSink>(wavPath, format);
        // The order matters: the sink has to be open before the input starts, as the input may
        // write into it at once.
        if (!capture->input || !capture->sink->start() ||
            !capture->input->start(capture->sink.get(), kInputRate)) {
            if (capture->sink) {
                capture->sink->finish();
            }
            return false;
        }
        fileName_ = wavPath;
        capture_ = std::move(capture);
        return true;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // Falls back to the device's own rate and channel count, but keeps 16-bit samples because
    // wavHeader() declares no other width. A preferred 48000 Hz stereo float format is tried as
    // 48000 Hz stereo Int16.
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) {
            return false;
        }
    }
    auto capture = std::make_unique<Capture>();
    capture->sink = std::make_unique<WavSink>(wavPath, format);
    if (!capture->sink->start()) {
        return false;
    }
    capture->source = std::make_unique<QAudioSource>(device, format);
    capture->source->start(capture->sink.get());
    if (capture->source->error() != QAudio::NoError) {
        capture->source->stop();
        capture->sink->finish();
        return false;
    }
    fileName_ = wavPath;
    capture_ = std::move(capture);
    return true;
}

bool Recorder::stop() {
    if (!capture_) {
        return false;
    }
    if (capture_->source) {
        capture_->source->stop();
    }
    if (capture_->input) {
        capture_->input->stop();
    }
    capture_->sink->finish();
    lastRecordedMs_ = capture_->sink->milliseconds();
    capture_.reset();
    return true;
}

bool Recorder::isRecording() const {
    return capture_ != nullptr;
}

qint64 Recorder::recordedMs() const {
    return capture_ ? capture_->sink->milliseconds() : lastRecordedMs_;
}

bool Recorder::playBack() {
    // While a capture runs, the file's header still says 0 bytes, so play-back is refused.
    if (capture_ || fileName_.isEmpty() || !QFile::exists(fileName_)) {
        return false;
    }
    if (!engine_) {
        engine_ = Engine::create();
        if (!engine_) {
            return false;
        }
    }
    engine_->open(fileName_, false);
    return true;
}

void Recorder::stopPlayBack() {
    if (engine_) {
        engine_->close();
    }
}

}  // namespace platform::media
