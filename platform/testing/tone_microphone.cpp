#include "platform/testing/tone_microphone.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>
#include <cmath>
#include <numbers>

#include "platform/media/recorder.h"
#include "platform/runtime/clock.h"

namespace platform::testing {

namespace {

// Writes the tone for the clock time between start() and stop(), in one piece at the end: a
// recording is only read after it has been stopped.
class ToneInput : public media::RecordingInput {
  public:
    explicit ToneInput(double hz) : hz_(hz) {}

    bool start(QIODevice* sink, int sampleRate) override {
        sink_ = sink;
        rate_ = sampleRate;
        startMs_ = runtime::Clock::current().elapsedMs();
        return sink_ != nullptr && rate_ > 0;
    }

    void stop() override {
        if (sink_ == nullptr) {
            return;
        }
        const qint64 ms = runtime::Clock::current().elapsedMs() - startMs_;
        const qint64 count = (ms * rate_ + 999) / 1000;  // at least the time that passed
        QByteArray pcm(static_cast<qsizetype>(count * 2), Qt::Uninitialized);
        for (qint64 i = 0; i < count; ++i) {
            const double wave = std::sin(2 * std::numbers::pi * hz_ * double(i) / rate_);
            qToLittleEndian<qint16>(static_cast<qint16>(std::lround(wave * 12000)),
                                    pcm.data() + i * 2);
        }
        sink_->write(pcm);
        sink_ = nullptr;
    }

  private:
    double hz_;
    QIODevice* sink_ = nullptr;
    int rate_ = 0;
    qint64 startMs_ = 0;
};

}  // namespace

ToneMicrophone::ToneMicrophone(double hz) {
    media::Recorder::setInputFactory([this, hz]() -> std::unique_ptr<media::RecordingInput> {
        ++started_;
        return std::make_unique<ToneInput>(hz);
    });
}

ToneMicrophone::~ToneMicrophone() {
    media::Recorder::setInputFactory({});
}

}  // namespace platform::testing
