// Test fixture of the sentence engine and the lesson sound: the course tree's fixture (whose
// lessons have recordings of ten seconds), the engine's log, and a speech service that records
// what it would say.
#pragma once

#include <memory>

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/video/video_form.h"
#include "platform/media/speech.h"

namespace Didede {

// Records what would be spoken; it speaks until stopped.
class RecordingSpeech : public platform::media::SpeechBackend {
  public:
    explicit RecordingSpeech(QStringList* spoken, bool* speaking)
        : spoken_(spoken), speaking_(speaking) {}
    bool isAvailable() const override { return true; }
    void speak(const QString& text, bool chinese) override {
        spoken_->append((chinese ? QStringLiteral("zh: ") : QStringLiteral("en: ")) + text);
        *speaking_ = true;
    }
    void stop() override {
        spoken_->append(QStringLiteral("stop"));
        *speaking_ = false;
    }
    bool isSpeaking() const override { return *speaking_; }

  private:
    QStringList* spoken_;
    bool* speaking_;
};

class SoundTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        platform::media::Speech::setBackend(std::make_unique<RecordingSpeech>(&spoken, &speaking));
    }
    void TearDown() override {
        CatalogueTest::TearDown();
        platform::media::Speech::setBackend(nullptr);
    }

    // The log lines of the engines that name an open, a seek, a play, a pause or a stop.
    QStringList playerCommands() const {
        QStringList lines;
        for (const QString& line : media_.log()) {
            for (const char* word : {" open ", " seek ", " play", " pause", " stop", " rate "}) {
                if (line.contains(QLatin1String(word)) && !line.contains(QLatin1String("event"))) {
                    lines << line.mid(line.indexOf(QLatin1Char(' ')) + 1);
                    break;
                }
            }
        }
        return lines;
    }
    // The sentence player of the default engine.
    platform::media::MediaPlayer& player() { return videoForm().WindowsMediaPlayer1(); }

    QStringList spoken;
    bool speaking = false;
};

}  // namespace Didede
