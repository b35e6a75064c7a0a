// The word sound player: the recording of the word on the word card, or of a component word of a
// phrase on it, played on the word player of the engine in use (MMControl3 under the MCI engine,
// WindowsMediaPlayer2 of Didede::VideoForm otherwise). A word without a recording goes to the
// SpeechWindow. Under the MCI engine the end of a word continues the word modes here
// (MMControl3_Done); the media player's copy of that continuation is on the video window.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/sound/speech_window.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "platform/files/paths.h"

#include <algorithm>
#include <cmath>

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// The speech request for a word without a recording: the card word (0) or component word 1-3.
void speakWord(SpeechWindow& speech, int part) {
    switch (part) {
        case 1:
            speech.WordPart1();
            break;
        case 2:
            speech.WordPart2();
            break;
        case 3:
            speech.WordPart3();
            break;
        default:
            speech.WordRequest = true;
            speech.Command1_Click();
            break;
    }
}

}  // namespace

QString Form1::WordSoundPath(const QString& word) {
    if (word.isEmpty()) {
        return QString();
    }
    // The word comes from the lesson or the dictionary: folder and file must each be one path
    // component, or the word counts as having no recording.
    const QString folder = word.left(1);
    const QString file = word + QStringLiteral(".wav");
    if (!platform::files::isSafeComponent(folder) || !platform::files::isSafeComponent(file)) {
        return QString();
    }
    return QStringLiteral("\\Word\\") + folder + QLatin1Char('\\') + file;
}

void Form1::PlayWordSound(const QString& word, int part) {
    const QString path = WordSoundPath(word);
    if (!path.isEmpty() && platform::files::fileExists(path)) {
        const QString real = platform::files::resolve(path);
        if (Option3.value()) {
            // A word still playing is closed first.
            MMControl3.setCommand(QStringLiteral("close"));
            MMControl3.setFileName(real);
            MMControl3.setCommand(QStringLiteral("open"));
            MMControl3.setCommand(QStringLiteral("play"));
        } else {
            // The word player starts by itself when its URL is set.
            platform::media::MediaPlayer& player = videoForm().WindowsMediaPlayer2();
            player.setUrl(real);
            player.setCurrentPosition(0);
        }
        return;
    }
    // No recording: the speech window reads the word.
    SpeechWindow& speech = speechWindow();
    if (!equalsOrUnevaluable(ModeIndex, 4) && equalsOrUnevaluable(TsRead, 1)) {
        speech.TsPause();
        speech.unload();
    }
    speech.setTop(-8888);
    speech.show();
    speakWord(speech, part);
}

void Form1::WordSoundOpen() {
    // Counted before the file test: a word without a recording is counted too.
    WordStudyAdd();
    PlayWordSound(wordPictureForm().WordEnglishTextLabel.caption(), 0);
}

void Form1::PartRead1() {
    PlayWordSound(wordPictureForm().Label1(153).caption(), 1);
}

void Form1::PartRead2() {
    PlayWordSound(wordPictureForm().Label1(158).caption(), 2);
}

void Form1::PartRead3() {
    PlayWordSound(wordPictureForm().Label1(161).caption(), 3);
}

void Form1::WordSoundStop() {
    if (Option3.value()) {
        MMControl3.setCommand(QStringLiteral("stop"));
    } else {
        videoForm().WindowsMediaPlayer2().stop();
    }
}

void Form1::MMControl3_Done(int) {
    // Word study's repeat step, unless the meaning choice is showing.
    if (equalsOrUnevaluable(ModeIndex, 6) && !SelectModePicture.isVisible()) {
        Timer25(11).setEnabled(true);
    }
    // Word fill reads the sentence after its word.
    if (equalsOrUnevaluable(ModeIndex, 9) && form2().ReadWordSen.isChecked()) {
        NoteReadSen = true;
        SenPlayCommand_Click();
    }
    // After a component word this counts the current word; after the card word it was
    // counted already.
    WordStudyAdd();
    // Sentence recall loops the word under the mouse.
    if (ClickWordRead && equalsOrUnevaluable(ModeIndex, 8)) {
        StartWordLoop();
    }
}

void Form1::StartWordLoop() {
    const double gap = WordSoundLen.toVal();
    Timer25(29).setInterval(static_cast<int>(std::clamp(std::round(gap), 0.0, 65535.0)));
    if (form2().CueWordPlay.isChecked()) {
        Timer25(29).setEnabled(true);
    }
}

}  // namespace Didede
