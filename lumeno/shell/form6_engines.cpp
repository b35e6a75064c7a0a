// The sentence-sound engines of the main window: the current lesson's British or American
// recording opened in the media player, the MCI engine or the RealAudio engine; the sentence span
// a study window plays; and the end watchers, which halt a sentence just past its end second,
// count the play and wake the after-read timer of the study window named by SoundIndex.
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/study_windows.h"
#include "platform/files/paths.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

using platform::media::MciDevice;
using platform::media::MediaPlayer;

namespace {

// The decimal text of a book or lesson number as it goes into a path ("" when it is no number,
// so that the path names no file).
QString numberText(const platform::runtime::Variant& value) {
    const QString text = value.toText();
    return platform::files::isSafeComponent(text) ? text : QString();
}

}  // namespace

void Form6::bwt() {
    const std::optional<double> book = CurrentBook.toNumber();
    if (book) {
        if (*book == 4) {
            AmericanPath = QStringLiteral("\\sound\\第4册\\IV-");
        } else if (*book == 3) {
            AmericanPath = QStringLiteral("\\sound\\第3册\\III-");
        } else if (*book == 2) {
            AmericanPath = QStringLiteral("\\sound\\第2册\\II-");
        } else if (*book == 1) {
            AmericanPath = QStringLiteral("\\sound\\第1册\\I-");
        }
    }
    const std::optional<double> lesson = CurrentLesson.toNumber();
    if (lesson && *lesson < 10) {
        AmericanPath += QLatin1Char('0');
    }
}

QString Form6::BritishSoundPath() const {
    return QStringLiteral("\\sound\\") + numberText(CurrentBook) + QLatin1Char('\\') +
           numberText(CurrentLesson) + QStringLiteral(".mp3");
}

QString Form6::AmericanSoundPath() {
    bwt();
    return AmericanPath + numberText(CurrentLesson) + QStringLiteral(".mp3");
}

void Form6::opensound() {
    Form14& host = form14();
    // The host window only carries the players; it is loaded, never put on the screen.
    if (Option3.value()) {
        host.load();
        host.WindowsMediaPlayer1().setAutoStart(false);
    }
    host.WindowsMediaPlayer1().setVolume(100);
    host.WindowsMediaPlayer2().setVolume(50);
    if (!Option1.value()) {
        return;
    }
    MediaPlayer& player = host.WindowsMediaPlayer1();
    player.setAutoStart(false);
    const QString file = Option3.value() ? BritishSoundPath() : AmericanSoundPath();
    player.setUrl(platform::files::resolve(file));
    player.setRate(Option6.value() ? 1.0 : 0.5);
}

void Form6::openmmc() {
    MMControl1.setCommand(QStringLiteral("close"));
    MMControl1.setNotify(true);
    MMControl1.setShareable(false);
    MMControl1.setTimeFormat(0);  // milliseconds: the watcher and From rely on it
    if (!Option5.value()) {
        return;
    }
    const QString file = Option3.value() ? BritishSoundPath() : AmericanSoundPath();
    MMControl1.setFileName(platform::files::resolve(file));
    MMControl1.setCommand(QStringLiteral("open"));
}

void Form6::ResetStudyPositions() {
    Label8(7).setCaption(QStringLiteral("1"));
    Label9(12).setCaption(QStringLiteral("1"));
    Label11(2).setCaption(QStringLiteral("1"));
    Label14(3).setCaption(QStringLiteral("1"));
    Label18(4).setCaption(QStringLiteral("1"));
}

void Form6::OpenLessonSound() {
    if (Option2.value()) {
        // The RealAudio host's load opens the recording.
        form16().unload();
        form16().load();
    } else if (Option5.value()) {
        openmmc();
    } else {
        opensound();
    }
}

void Form6::SetSentenceSpan(const LessonSentence& sentence) {
    PlayNum = 0;
    rPlayNum = 0;
    const bool british = Option3.value();
    const double start =
        platform::runtime::val(british ? sentence.britishStart : sentence.americanStart);
    const double end = platform::runtime::val(british ? sentence.britishEnd : sentence.americanEnd);
    kv1 = start;
    rv1 = start;
    kv2 = end;
    rv2 = end;
}

void Form6::PlaySpan() {
    if (Option2.value()) {
        platform::media::RealPlayer& player = form16().RealAudio1();
        player.doPlay();
        player.seek(platform::runtime::wholeMilliseconds(rv1.toVal()));
    } else if (Option5.value()) {
        MMControl1.setCommand(QStringLiteral("stop"));
        Timer7.setEnabled(false);
        MMControl1.setFrom(platform::runtime::wholeMilliseconds(kv1.toVal()));
        MMControl1.setCommand(QStringLiteral("play"));
        Timer7.setEnabled(true);
    } else {
        MediaPlayer& player = form14().WindowsMediaPlayer1();
        player.pause();
        Timer1.setEnabled(false);
        player.setCurrentPosition(kv1.toVal());
        player.play();
        Timer1.setEnabled(true);
    }
}

void Form6::StopSentenceSound() {
    if (Option2.value()) {
        form16().RealAudio1().doStop();
    } else if (Option5.value()) {
        MMControl1.setCommand(QStringLiteral("stop"));
        Timer7.setEnabled(false);
    } else {
        form14().WindowsMediaPlayer1().pause();
        Timer1.setEnabled(false);
    }
}

void Form6::Timer1_Timer() {
    MediaPlayer& player = form14().WindowsMediaPlayer1();
    // Strictly past the end; or the file ended first (the end second lies beyond the file), which
    // would otherwise leave automatic play waiting for ever.
    const bool past = player.currentPosition() > kv2.toVal();
    const bool fileEnded = player.playState() == MediaPlayer::Stopped && player.duration() > 0;
    if (past || fileEnded) {
        SentenceEnded(SoundEngine::MediaPlayer);
    }
}

void Form6::Timer7_Timer() {
    const bool past = MMControl1.position() > platform::runtime::wholeMilliseconds(kv2.toVal());
    const bool fileEnded = MMControl1.mode() == MciDevice::Stopped && MMControl1.length() > 0;
    if (past || fileEnded) {
        SentenceEnded(SoundEngine::Mci);
    }
}

void Form6::SentenceEnded(SoundEngine engine) {
    if (const StudyWindowServices* browse = FindStudyWindow(kSentenceBrowse);
        browse && browse->sentenceEnded) {
        browse->sentenceEnded();  // Form1::CurrentReadSen = False
    }
    switch (engine) {
        case SoundEngine::MediaPlayer:
            form14().WindowsMediaPlayer1().pause();
            Timer1.setEnabled(false);
            WakeStudyWindow();
            PlayNum = PlayNum.toVal() + 1;
            break;
        case SoundEngine::Mci:
            MMControl1.setCommand(QStringLiteral("stop"));
            Timer7.setEnabled(false);
            WakeStudyWindow();
            PlayNum = PlayNum.toVal() + 1;
            break;
        case SoundEngine::RealAudio:
            form16().RealAudio1().doStop();
            rPlayNum = rPlayNum.toVal() + 1;
            WakeStudyWindow();
            break;
    }
}

void Form6::WakeStudyWindow() {
    // The woken timer runs only after this watcher has returned, so it sees the raised count.
    const std::optional<double> number = SoundIndex.toNumber();
    if (!number || *number == static_cast<double>(kTranslationDrill)) {
        return;  // the translation drill's sentences wake nothing
    }
    const StudyWindowServices* window = FindStudyWindow(static_cast<int>(*number));
    if (window != nullptr && window->wakeAfterReadTimer) {
        window->wakeAfterReadTimer();
    }
}

}  // namespace lumeno
