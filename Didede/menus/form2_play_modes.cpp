// How playback goes on once a sentence has been read its set number of times, and the mini
// window's own commands.
//
// Most items only write a variable of the main window that the player and the views read later:
// sentence browse's and the word panel's automatic advance, the full text's continuous play and
// what follows its last sentence, the next lesson at a lesson's end (one tick shown in the
// sentence-browse and the video menu), the mini window's loop. The voice items of the full-text
// menu switch Chinese read-aloud and open the small voice windows; the mini window's commands
// drive the player directly.
#include "Didede/layout/window_placement.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/voice_windows.h"
#include "Didede/modes/second_recorder.h"
#include "Didede/sound/speech_window.h"
#include "Didede/sound/synthetic_voice_window.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/forms/dialogs.h"

namespace Didede {

namespace {

using platform::forms::MsgBox;
using platform::forms::vbInformation;

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

const QString kTip = QStringLiteral(u"提示");

void tip(const QString& text) {
    MsgBox(text, vbInformation, kTip);
}

// Ticks item `index` of a two-item list and unticks the other.
void tickOfTwo(Form2::MenuArray& list, int index) {
    list(index).setChecked(true);
    list(1 - index).setChecked(false);
}

}  // namespace

void Form2::ConnectPlayModeHandlers() {
    SenReadSet.onClick([this](int Index) { SenReadSet_Click(Index); });
    SenRecSet.onClick([this](int Index) { SenRecSet_Click(Index); });
    AutoNextLesson.onClick([this] { AutoNextLesson_Click(); });
    htm.onClick([this](int Index) { htm_Click(Index); });
    bjk.onClick([this](int Index) { bjk_Click(Index); });
    ReadEnd.onClick([this](int Index) { ReadEnd_Click(Index); });
    RecordModeSet.onClick([this](int Index) { RecordModeSet_Click(Index); });
    SelectPlayMode.onClick([this](int Index) { SelectPlayMode_Click(Index); });
    LessonReturnSet.onClick([this](int Index) { LessonReturnSet_Click(Index); });
    MiniBack.onClick([this] { MiniBack_Click(); });
    MiniNext.onClick([this] { MiniNext_Click(); });
    MiniPlay.onClick([this] { MiniPlay_Click(); });
    MiniPause.onClick([this] { MiniPause_Click(); });
    MiniExit.onClick([this](int Index) { MiniExit_Click(Index); });
}

// ---- Sentence browse ----

void Form2::SenReadSet_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    mainWindow().PlayMode = Index;
    tickOfTwo(SenReadSet, Index);
    MoveTick(SenReadSet, Index, SenReadSetIndex);
}

void Form2::SenRecSet_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    Form1& f = mainWindow();
    if (Index == 1) {
        f.secondRecorder();
    }
    tickOfTwo(SenRecSet, Index);
    f.RecordMode = Index + 1;
    // Nothing of the new engine has been recorded yet; stopping a recording enables it again.
    f.UserVoiceCommand.setEnabled(false);
    MoveTick(SenRecSet, Index, SenRecSetIndex);
}

// ---- The next lesson at a lesson's end: one tick in two menus ----

void Form2::AutoNextLesson_Click() {
    const bool on = !AutoNextLesson.isChecked();
    AutoNextLesson.setChecked(on);
    htm(1).setChecked(on);
    mainWindow().CommandCaption();
}

void Form2::htm_Click(int Index) {
    if (Index != 1) {
        return;  // the separators around the item
    }
    const bool on = !htm(1).isChecked();
    htm(1).setChecked(on);
    AutoNextLesson.setChecked(on);
    mainWindow().CommandCaption();
}

// ---- The full text: continuous play and the voice items ----

void Form2::ReadEnd_Click(int Index) {
    if (Index < 0 || Index > 2) {
        return;
    }
    for (int i = 0; i <= 2; ++i) {
        ReadEnd(i).setChecked(false);
    }
    ReadEnd(Index).setChecked(true);
    mainWindow().TM10 = Index;
    MoveTick(ReadEnd, Index, ReadEndIndex);
}

void Form2::bjk_Click(int Index) {
    Form1& f = mainWindow();
    switch (Index) {
        case 2:
            if (f.TM14.toText() == QStringLiteral("0")) {
                f.TM14 = QStringLiteral("1");
                bjk(2).setCaption(QStringLiteral(u"关闭中文朗读"));
                speechWindow().load();
                tip(QStringLiteral(
                    u"开启中文朗读后，请点击英文句子进行测试，系统会先读英文再读中文，如果不能朗读"
                    u"中文，请点击“中文朗读设置”-“下载中文语音引擎”。"));
            } else {
                f.TM14 = QStringLiteral("0");
                bjk(2).setCaption(QStringLiteral(u"开启中文朗读"));
            }
            break;
        case 3: {
            SpeechSettingsWindow& settings = speechSettingsWindow();
            settings.ShowEngineState();
            centreOver(settings, f);
            settings.show(&f);
            break;
        }
        case 5:
            if (bjk(5).isChecked()) {
                bjk(5).setChecked(false);
                f.TM24 = QStringLiteral("0");
                bjk(6).setEnabled(false);
            } else {
                bjk(5).setChecked(true);
                f.TM24 = QStringLiteral("1");
                f.AllReadCom();
                bjk(6).setEnabled(true);
            }
            break;
        case 8:
            if (f.Option3.value()) {
                tip(
                    QStringLiteral(u"您当前使用的备用发音引擎不支持音量调节功能，请在“全文浏览”界面"
                                   u"右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。"));
            } else {
                VolumeWindow& volumes = volumeWindow();
                volumes.LoadVolumes();
                centreOver(volumes, f);
                volumes.show(&f);
            }
            break;
        case 9:
            // The engine panel floats over the study panels.
            if (f.Picture7.isLoaded(12)) {
                f.Picture7(12).setVisible(true);
                f.Picture7(12).zOrder(0);
            }
            tip(QStringLiteral(u"如果使用默认引擎不能正常朗读，请选择备用引擎。"));
            break;
        case 10:
            // Hidden in this edition; the self-built textbook's "设置电子语音" opens the same.
            syntheticVoiceWindow().openOn(f);
            tip(
                QStringLiteral(u"以下两种情况将使用电子语音朗读：1.自建课本未添加真人语音 "
                               u"2.单词没有真人语音。"));
            break;
        default:
            // The separators and the "连续播放完成后" submenu.
            break;
    }
}

// ---- The word panel ----

void Form2::WordMeaningLateNotices() {
    if (WordReadNumSet(0).isChecked() && WordIntTimeSet(0).isChecked()) {
        tip(
            QStringLiteral(u"自动模式下“点出词义”将转为词义自动缓出功能，如需调整词义缓出时间，请增"
                           u"加单词的朗读次数或间隔时间"));
    }
    if (RecordModeReadSet(0).isChecked()) {
        tip(QStringLiteral(
            u"自动模式下“点出词义”将转为词义自动缓出功能，使用词义自动缓出功能，句子朗读至少1次"));
    }
}

void Form2::RecordModeSet_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    if (Index == 1 && WordLate(1).isChecked()) {
        WordMeaningLateNotices();
    }
    tickOfTwo(RecordModeSet, Index);
    mainWindow().WordAutoMode = Index == 1;
    MoveTick(RecordModeSet, Index, RecordModeSetIndex);
}

void Form2::SelectPlayMode_Click(int Index) {
    if (Index == 3) {
        mainWindow().ShowResults();
    }
}

// ---- The mini window ----

void Form2::LessonReturnSet_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    tickOfTwo(LessonReturnSet, Index);
    mainWindow().MiniNextLesson = Index;
    MoveTick(LessonReturnSet, Index, LessonReturnSetIndex);
}

void Form2::MiniBack_Click() {
    mainWindow().SenBackCommand_Click();
}

void Form2::MiniNext_Click() {
    Form1& f = mainWindow();
    const QString caption = MiniNext.caption();
    if (caption == QStringLiteral(u"下一句")) {
        f.SenNextCommand_Click();
    } else if (caption == QStringLiteral(u"下一课")) {
        f.IntoNextLesson();
    } else if (caption == QStringLiteral(u"首句")) {
        f.SenFrist();
    }
}

void Form2::MiniPlay_Click() {
    mainWindow().SenPlayCommand_Click();
}

void Form2::MiniPause_Click() {
    Form1& f = mainWindow();
    if (MiniPause.caption() == QStringLiteral(u"暂停")) {
        MiniPause.setCaption(QStringLiteral(u"继续"));
        f.Timer12.setEnabled(false);
        f.ReadTimer.setEnabled(false);
        f.VoicePause();
        // Back at the lesson's start, the first sentence would play half a second later
        // (Timer25(27)) and the strip go on from there.
        f.Timer25(27).setEnabled(false);
    } else {
        MiniPause.setCaption(QStringLiteral(u"暂停"));
        // On from where it stopped; the end watcher starts the after-read pause again.
        f.VoicePlay();
        f.ReadTimer.setEnabled(true);
    }
}

void Form2::MiniExit_Click(int Index) {
    if (Index != 1) {
        return;
    }
    Form1& f = mainWindow();
    f.MiniClose();
    // The subtitle overlay back at the bottom of the video.
    Form15& overlay = form15();
    if (f.Option3.value()) {
        overlay.setTop(f.top() + f.VideoModePicture.top() + f.Picture8.top() + f.Picture8.height() -
                       overlay.height());
    } else {
        VideoForm& video = videoForm();
        overlay.setTop(video.top() + video.height() - overlay.height());
    }
}

}  // namespace Didede
