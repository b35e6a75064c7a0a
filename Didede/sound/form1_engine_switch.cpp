// Switching the sentence engine while a lesson is open: Option3 "备用引擎" moves to the MCI
// engine (ChangePlayMode), Option4 "默认引擎" to the media player of Didede::VideoForm, or refuses
// with a notice and the repair page when the media player cannot be used. Either way the lesson
// sound is opened again on the new engine, the lesson goes back to its first sentence, the choice
// is saved (value 34 of the settings file) and the subtitle overlay is rebuilt.
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/files/profile.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/shell/shell.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// Where the repair help page lives: an https address kept as a program setting, with a built-in
// one when the setting is missing or not https.
const QString kProgramSettingsFile = QStringLiteral("\\program.ini");
const QString kDefaultRepairPage = QStringLiteral("https://www.videolan.org/support/");

QString RepairPageAddress() {
    const QString address = platform::files::readProfileString(
        kProgramSettingsFile, QStringLiteral("网络"), QStringLiteral("修复网址"));
    return address.startsWith(QLatin1String("https://")) ? address : kDefaultRepairPage;
}

}  // namespace

void Form1::ShowMciDisplay(platform::forms::PictureBox& window) {
    MMControl2DisplayWindow = &window;
    // The surface is made only for a window on screen: a hidden or headless window needs none.
    if (!isVisible() || !window.hostWidget()) {
        return;
    }
    platform::media::VideoSurface* surface = MMControl2.displaySurface();
    surface->setParent(window.hostWidget());
    surface->setGeometry(window.hostWidget()->rect());
    surface->show();
}

double Form1::LessonLastEndSecond() const {
    const int last = static_cast<int>(AllSenCount.toVal());
    return platform::runtime::val(
        lessons::recordField(BasicLabel(last).caption(), lessons::kEndField));
}

void Form1::Option3_MouseUp() {
    ChangePlayMode();
}

void Form1::ChangePlayMode() {
    VoiceEngine = 1;
    // The lesson span in milliseconds, from the current S1.
    const double start = S1.toVal();
    LessonSpanLength = 1000 * (LessonLastEndSecond() - start);
    LessonSpanStart = 1000 * start;
    VideoCourseLayout();
    SetNoteTreeView();
    if (VoiceSet()) {
        VoiceOpen();
    }
    if (IsVideoCourse()) {
        if (equalsOrUnevaluable(ModeIndex, 5)) {
            Picture13.setVisible(false);
            ShowMciDisplay(Picture9);
        } else {
            Picture13.setVisible(true);
            ShowMciDisplay(Picture12);
        }
    }
    SenFrist();
    if (platform::forms::Forms::exists<VideoForm>()) {
        videoForm().unload();
    }
    Picture7(12).setVisible(false);
    SetFoc();
    SetDat();
    form2().PlayRate.setVisible(false);
    RebuildSubtitleOverlay();
}

void Form1::Option4_MouseUp() {
    // A window that loads has a working media player.
    VideoForm& host = videoForm();
    host.load();
    const float r = DpiRatio;
    if (equalsOrUnevaluable(WmpEnable, 1) && host.playersCreated()) {
        // The lesson span goes back to seconds when it was in milliseconds, or the video
        // mode's lesson end would never come.
        if (equalsOrUnevaluable(VoiceEngine, 1)) {
            LessonSpanStart = LessonSpanStart.toVal() / 1000;
            LessonSpanLength = LessonSpanLength.toVal() / 1000;
        }
        VoiceEngine = 2;
        // The window over the main window, or over the video frame in the video mode.
        const bool videoMode = equalsOrUnevaluable(ModeIndex, 5);
        if (!videoMode) {
            host.move(left() + 30 * r, top() + 1020 * r);
        }
        if (form2().AllScreen.caption() == QStringLiteral("全屏播放") && videoMode) {
            host.move(left() + VideoModePicture.left() + 75 * r,
                      top() + VideoModePicture.top() + Picture8.top(), Picture8.width(),
                      Picture8.height());
            // The player's picture fills the window; it is hosted once the video layout shows
            // it.
        }
        VideoCourseLayout();
        SetNoteTreeView();
        if (IsVideoCourse()) {
            host.show(this);
        }
        Picture13.setVisible(false);
        MMControl2.setCommand(QStringLiteral("close"));
        if (VoiceSet()) {
            VoiceOpen();
        }
        SenFrist();
        Picture7(12).setVisible(false);
    } else {
        // The media player cannot be used: the backup engine stays, and the user is shown how
        // to repair it.
        Option3.setValue(true);
        Option4.setValue(false);
        platform::forms::MsgBox(
            QStringLiteral("您系统中的Windows Media Player发音引擎出现问题，默认发音引擎无法使用，"
                           "您可以在点击“确定”后查看修复方法，完成修复后再点击“默认引擎”选项。"),
            platform::forms::vbInformation, QStringLiteral("提示"));
        platform::shell::openWebAddress(RepairPageAddress());
    }
    SetFoc();
    SetDat();
    form2().PlayRate.setVisible(true);
    SetVideoWindow();
    VideoSizeZoom();
    SetMovieSize();
    tnk();
    RebuildSubtitleOverlay();
}

void Form1::RebuildSubtitleOverlay() {
    Form15& overlay = form15();
    overlay.load();
    overlay.hide();
    const int bound = SenWordLabel.count() - 1;
    for (int i = 1; i <= bound; ++i) {
        overlay.Label1.unload(i);
    }
    for (int i = 1; i <= bound; ++i) {
        platform::forms::Label& word = overlay.Label1.load(i);
        const platform::forms::Label& before = overlay.Label1(i - 1);
        word.setCaption(SenWordLabel(i).caption());
        word.setTop(before.top());
        word.setLeft(before.left() + before.width());
    }
    overlay.Label2.setCaption(SenChineseLabel.caption());
}

}  // namespace Didede
