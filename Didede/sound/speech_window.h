// Didede::SpeechWindow, the reader of what has no recording: the English of an untimed sentence of
// a self-built course, and on request the Chinese of the current sentence or a word that has no
// recording. It speaks through the platform's speech service (platform/media/speech.h); with no
// speech engine installed every request is silent and harmless.
//
// The window is never meant to be seen: its callers open it parked off screen. While it speaks it
// holds the main window's TsRead at 1, and puts it back to 0 when the speech has ended or was
// stopped.
#pragma once

#include <QString>

#include "platform/forms/form.h"
#include "platform/forms/timer.h"

namespace Didede {

class SpeechWindow : public platform::forms::Form {
  public:
    SpeechWindow();

    // Opened as its callers ask, but never activated: a window parked off screen must not take
    // the keyboard from the main window, or the learner's keys reach nothing.
    void show() { showWithoutActivation(); }

    // The read request of the rest of the program: the Chinese translation of the current
    // sentence (the after-read steps while Chinese read-aloud is on), or, when the word player
    // asks (WordRequest), the word on the word card.
    void Command1_Click();
    // Read the first, second and third component word of the phrase on the word card.
    void WordPart1();
    void WordPart2();
    void WordPart3();
    // Reads the English of the current sentence.
    void Command2_Click();
    // Stops speaking.
    void TsPause();
    // Reads `word`, a word that no view of the main window holds (the phonetic chart's examples).
    void SpeakWord(const QString& word) { speak(word, false); }

    // Two timers of the window that every sentence play switches off while Chinese read-aloud is
    // on; nothing here switches them on.
    platform::forms::Timer Timer1{this, QStringLiteral("Timer1")};
    platform::forms::Timer Timer4{this, QStringLiteral("Timer4")};

    // Set by the word player before Command1_Click for a word without a recording; the request
    // clears it.
    bool WordRequest = false;

  private:
    void speak(const QString& text, bool chinese);
    // Watches the speech and lets TsRead go when it has ended.
    void SpeakingTimer_Timer();

    platform::forms::Timer SpeakingTimer{this, QStringLiteral("SpeakingTimer")};
};

// The window's single instance (not loaded by this call).
SpeechWindow& speechWindow();

// The English text of a sentence record: its word tokens' surfaces, a blank between words and
// none before punctuation.
QString recordEnglishText(const QString& record);

}  // namespace Didede
