#include "platform/media/speech.h"

#include <QByteArray>

#include "platform/media/engine.h"

#if defined(HAVE_ESPEAK_NG)
#include <espeak-ng/speak_lib.h>
#endif

namespace platform::media {

namespace {

// The library's state is one per process: initialised once, in the output mode of its first
// use, and kept until the process ends. Terminated and initialised again (a backend object made
// after another one went), its next cancel waited for ever.
struct EspeakLibrary {
    bool tried = false;
    bool ready = false;
};

EspeakLibrary& espeakLibrary() {
    static EspeakLibrary library;
    return library;
}

// Speaks through libespeak-ng's own asynchronous playback; silent when the library, its voice
// data or an audio device is missing.
class EspeakBackend : public SpeechBackend {
  public:
    ~EspeakBackend() override {
#if defined(HAVE_ESPEAK_NG)
        if (ready_) {
            espeak_Cancel();
        }
#endif
    }

    bool isAvailable() const override {
        return const_cast<EspeakBackend*>(this)->initialise();
    }

    void speak(const QString& text, bool chinese) override {
#if defined(HAVE_ESPEAK_NG)
        if (!initialise() || text.trimmed().isEmpty()) {
            return;
        }
        espeak_Cancel();
        espeak_SetVoiceByName(chinese ? "cmn" : english_.constData());
        espeak_SetParameter(espeakRATE, chinese ? 175 : wordsPerMinute_, 0);
        const QByteArray utf8 = text.toUtf8();
        espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8, nullptr, nullptr);
#else
        Q_UNUSED(text);
        Q_UNUSED(chinese);
#endif
    }

    void stop() override {
#if defined(HAVE_ESPEAK_NG)
        if (ready_) {
            espeak_Cancel();
        }
#endif
    }

    void setEnglishVoice(const QString& voice, int wordsPerMinute) override {
        english_ = voice.toLatin1();
        wordsPerMinute_ = wordsPerMinute;
    }

    bool isSpeaking() const override {
#if defined(HAVE_ESPEAK_NG)
        return ready_ && espeak_IsPlaying() != 0;
#else
        return false;
#endif
    }

  private:
    bool initialise() {
#if defined(HAVE_ESPEAK_NG)
        EspeakLibrary& library = espeakLibrary();
        if (!library.tried) {
            library.tried = true;
            // With the null output the speech is made and dropped, as the players' sound is:
            // no audio device is opened, and it is made at once in the caller's thread, so that no
            // synthesis thread of the library runs on while the caller goes on or ends.
            if (nullOutput()) {
                library.ready = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) > 0;
                if (library.ready) {
                    espeak_SetSynthCallback([](short*, int, espeak_EVENT*) { return 0; });
                }
            } else {
                library.ready = espeak_Initialize(AUDIO_OUTPUT_PLAYBACK, 0, nullptr, 0) > 0;
            }
        }
        ready_ = library.ready;
        return ready_;
#else
        return false;
#endif
    }

    bool ready_ = false;  // this object has used the library
    QByteArray english_ = "en";
    int wordsPerMinute_ = 175;
};

struct EnglishVoice {
    QString voice = QStringLiteral("en");
    int wordsPerMinute = 175;
};

EnglishVoice& englishVoiceSet() {
    static EnglishVoice current;
    return current;
}

std::unique_ptr<SpeechBackend>& backend() {
    static std::unique_ptr<SpeechBackend> current;
    if (!current) {
        current = std::make_unique<EspeakBackend>();
    }
    return current;
}

}  // namespace

bool Speech::isAvailable() {
    return backend()->isAvailable();
}

void Speech::speak(const QString& text, bool chinese) {
    backend()->speak(text, chinese);
}

void Speech::stop() {
    backend()->stop();
}

bool Speech::isSpeaking() {
    return backend()->isSpeaking();
}

void Speech::setBackend(std::unique_ptr<SpeechBackend> replacement) {
    backend() = std::move(replacement);
    backend()->setEnglishVoice(englishVoiceSet().voice, englishVoiceSet().wordsPerMinute);
}

void Speech::setEnglishVoice(const QString& voice, int wordsPerMinute) {
    englishVoiceSet() = {voice, wordsPerMinute};
    backend()->setEnglishVoice(voice, wordsPerMinute);
}

QString Speech::englishVoice() {
    return englishVoiceSet().voice;
}

int Speech::englishWordsPerMinute() {
    return englishVoiceSet().wordsPerMinute;
}

}  // namespace platform::media
