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
    // Installs `backend` (tests); nullptr goes back to the default one.
    static void setBackend(std::unique_ptr<SpeechBackend> backend);
};

}  // namespace platform::media
