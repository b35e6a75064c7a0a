// Speech of a text, for sentences that have no recording. By default it speaks through
// libespeak-ng when the build found it and the voice data is installed; otherwise every call is
// silent and harmless. Tests replace the backend to see what would be spoken.
#pragma once

#include <QString>
#include <memory>

namespace platform::media {

// What actually speaks. All calls come from the UI thread and return at once.
class SpeechBackend {
  public:
    virtual ~SpeechBackend() = default;
    // Whether speaking can make a sound at all.
    virtual bool isAvailable() const = 0;
    // Starts speaking `text` (English, or Chinese when `chinese`), cutting what is being spoken.
    virtual void speak(const QString& text, bool chinese) = 0;
    // Stops speaking.
    virtual void stop() = 0;
    // Whether it is speaking now.
    virtual bool isSpeaking() const = 0;
    // The voice English is spoken in from now on (an engine voice name such as "en-us+f3") and
    // its speed in words a minute; a backend that has no choice ignores it.
    virtual void setEnglishVoice(const QString& voice, int wordsPerMinute) {
        Q_UNUSED(voice);
        Q_UNUSED(wordsPerMinute);
    }
};

class Speech {
  public:
    // Whether a speech engine is installed and usable.
    static bool isAvailable();
    // Speaks `text`, cutting what is being spoken; silent when no engine is available.
    static void speak(const QString& text, bool chinese = false);
    // Stops speaking.
    static void stop();
    // Whether it is speaking now.
    static bool isSpeaking();
    // The voice and speed of English speech from now on (SpeechBackend::setEnglishVoice), and
    // the last ones set ("en" at 175 words a minute until then).
    static void setEnglishVoice(const QString& voice, int wordsPerMinute);
    static QString englishVoice();
    static int englishWordsPerMinute();
    // Installs `backend` (tests); nullptr goes back to the default one.
    static void setBackend(std::unique_ptr<SpeechBackend> backend);
};

}  // namespace platform::media
