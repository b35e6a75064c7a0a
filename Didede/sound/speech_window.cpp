/*
 * Gathers text from the current sentence's record or the word card and hands it to the speech
 * service. Requests end in speak(), which sets the main window's TsRead and starts a 100 ms timer;
 * the timer polls the service and clears TsRead once it is silent, while TsPause stops speech,
 * timer and flag together. Apart from SpeakWord, the text is read at the moment of the call, so
 * the main window or word card must already show what is to be read.
 */
#include "Didede/sound/speech_window.h"

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/sound/synthetic_voice_window.h"
#include "Didede/state/form1.h"
#include "platform/media/speech.h"

namespace Didede {

namespace {

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// The current sentence's record (caption of BasicLabel(f)).
QString currentRecord() {
    Form1& m = mainWindow();
    return m.BasicLabel(static_cast<int>(m.f.toVal())).caption();
}

bool startsWithWordCharacter(const QString& text) {
    return !text.isEmpty() && text.at(0).isLetterOrNumber();
}

}  // namespace

SpeechWindow::SpeechWindow() : Form(QStringLiteral("SpeechWindow")) {
    setBorderStyle(0);
    setShowInTaskbar(false);
    // Parked off screen from the start: every caller shows it, and it must never be seen.
    move(0, -8888, 2400, 600);
    for (platform::forms::Timer* t : {&Timer1, &Timer4}) {
        t->setInterval(1000);
        t->setEnabled(false);
    }
    SpeakingTimer.setInterval(100);
    SpeakingTimer.setEnabled(false);
    SpeakingTimer.onTimer([this] { SpeakingTimer_Timer(); });
}

void SpeechWindow::Command1_Click() {
    // Cleared before speaking, so one request reads one word and the next call goes back to the
    // sentence's Chinese, even when nothing could be spoken.
    if (WordRequest) {
        WordRequest = false;
        speak(wordPictureForm().WordEnglishTextLabel.caption(), false);
        return;
    }
    speak(lessons::recordField(currentRecord(), lessons::kChineseField), true);
}

void SpeechWindow::WordPart1() {
    speak(wordPictureForm().Label1(153).caption(), false);
}

void SpeechWindow::WordPart2() {
    speak(wordPictureForm().Label1(158).caption(), false);
}

void SpeechWindow::WordPart3() {
    speak(wordPictureForm().Label1(161).caption(), false);
}

void SpeechWindow::Command2_Click() {
    speak(recordEnglishText(currentRecord()), false);
}

void SpeechWindow::TsPause() {
    platform::media::Speech::stop();
    SpeakingTimer.setEnabled(false);
    mainWindow().TsRead = 0;
}

void SpeechWindow::speak(const QString& text, bool chinese) {
    // English in the voice and speed the learner chose.
    if (!chinese) {
        applySyntheticVoice(mainWindow());
    }
    // Returns before TsRead is raised, so blank text or a missing engine leaves the flag and the
    // timer as they were.
    if (text.trimmed().isEmpty() || !platform::media::Speech::isAvailable()) {
        return;
    }
    platform::media::Speech::speak(text, chinese);
    mainWindow().TsRead = 1;
    SpeakingTimer.setEnabled(true);
}

void SpeechWindow::SpeakingTimer_Timer() {
    if (platform::media::Speech::isSpeaking()) {
        return;
    }
    SpeakingTimer.setEnabled(false);
    mainWindow().TsRead = 0;
}

SpeechWindow& speechWindow() {
    return platform::forms::Forms::get<SpeechWindow>();
}

QString recordEnglishText(const QString& record) {
    QString text;
    for (const QString& token :
         lessons::wordTokens(lessons::recordField(record, lessons::kEnglishField))) {
        const QString word = lessons::tokenSubfield(token, lessons::kTokenSurface);
        if (word.isEmpty()) {
            continue;
        }
        if (!text.isEmpty() && startsWithWordCharacter(word)) {
            text += QLatin1Char(' ');
        }
        text += word;
    }
    return text;
}

}  // namespace Didede
