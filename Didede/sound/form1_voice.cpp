// The sentence voice engine of the main window: the one gateway through which every study mode
// opens the lesson's sound, sets the start of a sentence, plays, pauses and reads the position.
// The engine in use is the state of Option3 at the moment each operation runs: ticked, the MCI
// control MMControl2 (milliseconds); otherwise the media player of Didede::VideoForm (seconds).
// Nothing is cached between operations. The end of a sentence is not watched here.
#include "Didede/catalogue/video_courses.h"
#include "Didede/menus/form2.h"
#include "Didede/sound/real_voice_window.h"
#include "Didede/sound/speech_window.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/files/paths.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::media::MediaPlayer;
using platform::runtime::equalsOrUnevaluable;

namespace {

// A volume as the player takes it from a setting: the number rounded half to even; nothing when
// the setting is no number.
std::optional<int> volumeOf(const Variant& setting) {
    const std::optional<double> number = setting.toNumber();
    if (!number) {
        return std::nullopt;
    }
    const std::optional<qint32> whole = platform::runtime::cLng(*number);
    if (!whole) {
        return std::nullopt;
    }
    return *whole;
}

// The volumes of the two media players: the user's (TM16, TM17) unless TM15 is "0", else the
// course defaults. A TM15 that was never stored counts as "0": on a first start the players get
// the course volumes rather than the volume 0 of two empty settings.
bool setPlayerVolumes(Form1& f, const QString& course, const Variant& lesson,
                      bool animatedEditions) {
    VideoForm& host = videoForm();
    MediaPlayer& sentences = host.WindowsMediaPlayer1();
    MediaPlayer& words = host.WindowsMediaPlayer2();
    if (!f.TM15.isEmpty() && !equalsOrUnevaluable(f.TM15, Variant(QStringLiteral("0")))) {
        const std::optional<int> sentenceVolume = volumeOf(f.TM16);
        if (!sentenceVolume) {
            return false;
        }
        sentences.setVolume(*sentenceVolume);
        const std::optional<int> wordVolume = volumeOf(f.TM17);
        if (!wordVolume) {
            return false;
        }
        words.setVolume(*wordVolume);
        return true;
    }
    sentences.setVolume(catalogue::courseSentenceVolume(course, lesson.toVal(), animatedEditions));
    words.setVolume(catalogue::kCourseWordVolume);
    return true;
}

// The real file of GetCurrentPath (a program path); empty when there is none or it is refused.
QString currentRealPath(const Form1& f) {
    const QString path = f.GetCurrentPath.toText();
    return path.isEmpty() ? QString() : platform::files::resolve(path);
}

// Closes an MCI player and sets it up for the next file: notified, not shared, milliseconds.
void resetMciPlayer(platform::media::MciDevice& device) {
    device.setCommand(QStringLiteral("close"));
    device.setNotify(true);
    device.setShareable(false);
    device.setTimeFormat(0);
}

}  // namespace

void Form1::DesignSoundControls() {
    // The voice settings panel with the engine choice; the default engine is chosen until the
    // start-up restores the stored one.
    // Under its title "真人语音设置", the frame "语音引擎" with the two options, and the close
    // cross at the top right (Command12(4), Didede/textviews/form1_full_text_clicks.cpp).
    const design::Row panels[] = {{.index = 12,
                                   .place = design::Place{3000, 2000, 4500, 2400},
                                   .visibility = design::Visibility::Hidden}};
    design::applyDesign(Picture7, panels);
    platform::forms::PictureBox& voicePanel = Picture7(12);
    voicePanel.setBorderStyle(1);
    VoicePanelTitleLabel.setContainer(&voicePanel);
    VoicePanelTitleLabel.setCaption(QStringLiteral(u"真人语音设置"));
    VoicePanelTitleLabel.setFontBold(true);
    VoicePanelTitleLabel.setBackStyle(0);
    VoicePanelTitleLabel.setAutoSize(true);
    VoicePanelTitleLabel.move(120, 105);
    const design::Row crosses[] = {{.index = 4,
                                    .container = &voicePanel,
                                    .place = design::Place{voicePanel.width() - 420, 45, 360, 315},
                                    .caption = u"×"}};
    design::applyDesign(Command12, crosses);
    VoiceEngineFrame.setContainer(&voicePanel);
    VoiceEngineFrame.setCaption(QStringLiteral(u"语音引擎"));
    VoiceEngineFrame.move(240, 540, 4020, 1560);
    Option3.setContainer(&VoiceEngineFrame);
    Option3.setCaption(QStringLiteral("备用引擎"));
    Option3.move(360, 900, 1800, 300);
    Option4.setContainer(&VoiceEngineFrame);
    Option4.setCaption(QStringLiteral("默认引擎"));
    Option4.move(360, 420, 1800, 300);
    Option4.setValue(true);

    ABReadCommand.setCaption(QStringLiteral("A-B"));
    ABReadCommand.setEnabled(false);

    // The video panel's display area, the page image and the templates of the page regions.
    Picture9.setVisible(false);
    Picture2.move(0, 0, 15, 15);
    PictureClickLabel.add(0).setVisible(false);
    PictureClickLine.add(0).setVisible(false);
    PictureClickLabel(0).setContainer(&Picture2);
    PictureClickLine(0).setContainer(&Picture2);
    RichTextBox1.setVisible(false);

    // The dictation panel's lesson score and its average per sentence.
    const design::Row scores[] = {{.index = 306, .caption = u"000"},
                                  {.index = 316, .caption = u"0"}};
    design::applyDesign(Label1, scores);
}

bool Form1::IsVideoCourse() const {
    return catalogue::isVideoCourse(CurrentBook, LessonIndex.toVal(), MovieName.toText());
}

bool Form1::VoiceSet() {
    if (Option3.value()) {
        resetMciPlayer(MMControl2);
        MMControl2DisplayWindow = &Picture9;
        // The word player of the backup engine plays on these settings.
        resetMciPlayer(MMControl3);
        return true;
    }
    VideoForm& host = videoForm();
    if (!host.playersCreated()) {
        return false;
    }
    host.WindowsMediaPlayer1().setAutoStart(false);
    return setPlayerVolumes(*this, CurrentBook, LessonIndex, false);
}

bool Form1::NoteVoiceSet() {
    if (Option3.value()) {
        return VoiceSet();
    }
    VideoForm& host = videoForm();
    if (!host.playersCreated()) {
        return false;
    }
    host.WindowsMediaPlayer1().setAutoStart(false);
    if (!setPlayerVolumes(*this, NoteCurrentBook.toText(), NoteLessonIndex, true)) {
        return false;
    }
    VideoSizeZoom();
    return true;
}

bool Form1::VoiceOpen() {
    const QString file = currentRealPath(*this);
    SentenceFileEnded = false;
    if (Option3.value()) {
        MMControl2.setFileName(file);
        MMControl2.setCommand(QStringLiteral("Open"));
        return MMControl2.error() == platform::media::MciDevice::NoError;
    }
    VideoForm& host = videoForm();
    if (!host.playersCreated()) {
        return false;
    }
    MediaPlayer& player = host.WindowsMediaPlayer1();
    // One video after another in the video mode: the new first subtitle waits for its picture,
    // not over the last frame of the video before.
    const QString shown = player.url();
    if (equalsOrUnevaluable(ModeIndex, 5) && shown != file &&
        shown.endsWith(QStringLiteral(".wmv"), Qt::CaseInsensitive) && IsVideoCourse()) {
        WaitForPicture();
    }
    player.setUrl(file);
    player.setRate(form2().AllSpeedSet(0).isChecked() ? 1.0 : 0.5);
    return true;
}

bool Form1::VoiceSetPosition() {
    const std::optional<double> start = S1.toNumber();
    if (!start) {
        return false;
    }
    if (Option3.value()) {
        const std::optional<qint32> from = platform::runtime::cLng(*start);
        if (!from) {
            return false;
        }
        MMControl2.setFrom(*from);
        return true;
    }
    VideoForm& host = videoForm();
    if (!host.playersCreated()) {
        return false;
    }
    host.WindowsMediaPlayer1().setCurrentPosition(*start);
    return true;
}

void Form1::VoicePlay() {
    // An untimed sentence of a self-built course has no recording: it is spoken instead.
    const QString record = BasicLabel(static_cast<int>(f.toVal())).caption();
    const bool untimed = record.contains(QStringLiteral("#0#0#")) &&
                         (CurrentBook.contains(QStringLiteral("自建")) ||
                          NoteCurrentBook.toText().contains(QStringLiteral("自建")));
    if (untimed) {
        // The speech path: no engine call, no listening clock.
        if (equalsOrUnevaluable(InputLoad, 0)) {
            SpeechWindow& speech = speechWindow();
            if (equalsOrUnevaluable(TsRead, 1)) {
                speech.TsPause();
                speech.unload();
            }
            const double mode = ModeIndex.toVal();
            bool read = true;
            if (mode == 9) {
                read = form2().ReadWordSen.isChecked() && PickReadSen;
            } else if (mode == 6) {
                read = PickReadSen;
            }
            // The learner's own recording of the sentence, where one was kept, reads it; else
            // the synthetic voice.
            if (!read || !playSentenceVoice(*this)) {
                speech.setTop(-8888);
                speech.show();
                if (read) {
                    speech.Command2_Click();
                }
            }
        }
    } else {
        // The timed path.
        SentenceFileEnded = false;
        if (Option3.value()) {
            MMControl2.setCommand(QStringLiteral("play"));
        } else if (videoForm().playersCreated()) {
            videoForm().WindowsMediaPlayer1().play();
        }
        // Every play starts a fresh second of listening, also while the clock runs.
        Timer25(21).setEnabled(false);
        Timer25(21).setEnabled(true);
    }
    // The Chinese is read after the repeats, so the speech window's timers wait.
    if (equalsOrUnevaluable(TM14, Variant(QStringLiteral("1")))) {
        speechWindow().Timer4.setEnabled(false);
        speechWindow().Timer1.setEnabled(false);
    }
    ABReadCommand.setEnabled(true);
}

bool Form1::VoiceGetPosition() {
    if (Option3.value()) {
        GetCurrentPosition = static_cast<qint32>(MMControl2.position());
        return true;
    }
    MediaPlayer& player = videoForm().WindowsMediaPlayer1();
    if (!player.isCreated()) {
        return false;
    }
    GetCurrentPosition = player.currentPosition();
    return true;
}

void Form1::VoicePause() {
    stopSentenceVoice();
    if (Option3.value()) {
        MMControl2.setCommand(QStringLiteral("stop"));
    } else if (videoForm().playersCreated()) {
        videoForm().WindowsMediaPlayer1().pause();
    }
    CloseTimer();
    Timer25(21).setEnabled(false);
    // A set A-B repeat keeps its button usable.
    if (ABReadCommand.caption() != QStringLiteral("A-B复读")) {
        ABReadCommand.setEnabled(false);
    }
}

}  // namespace Didede
