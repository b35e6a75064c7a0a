// Full-screen video: the item "全屏播放" / "退出全屏" of the video settings menu, the toggle xxcc,
// the two full-screen layouts (without and with the toolbar strip), the re-application a moment
// after each lesson load, and the video window's exit button and right click.
//
// The state is the item's caption: "全屏播放" while off, "退出全屏" while on; it is never saved.
// Full screen is this program's own geometry: the main window is moved and sized to the whole
// screen and the video panel raised over it, the video window laid over the video area and the
// subtitle window widened to the screen; the windowing system's full-screen state is not used.
// Turning it on maximises a normal window first, and turning it off leaves the window maximised.
#include <QWidget>

#include "Didede/layout/form1_layout_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::Screen;
using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kOn = QStringLiteral(u"全屏播放");
const QString kOff = QStringLiteral(u"退出全屏");

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// a \ 2 of the layouts: a rounded to a whole twip (halves to even), halved, the rest dropped.
float wholeHalf(float a) {
    return static_cast<float>(platform::runtime::intDiv(a, 2).value_or(0));
}

// The toolbar strip centred across the video panel by whole twips.
void centreToolbar(Form1& m) {
    m.Picture4.setLeft(wholeHalf(m.VideoModePicture.width()) - wholeHalf(m.Picture4.width()));
}

// The full-screen layout; `toolbar` keeps the toolbar strip and the exit button in sight.
void fullScreenLayout(bool toolbar) {
    Form1& m = mainWindow();
    const float r = m.DpiRatio;
    VideoForm& video = videoForm();
    video.ExitCommand.setVisible(toolbar);
    m.VideoModePicture.setLeft(0);
    m.VideoModePicture.setTop(0);
    // The whole screen, the taskbar covered.
    m.setWidth(Screen::width());
    m.setHeight(Screen::height());
    m.VideoModePicture.setWidth(m.width());
    m.VideoModePicture.setHeight(m.height());
    m.VideoModePicture.zOrder(0);
    m.Picture8.setWidth(m.width());
    m.Picture8.setHeight(toolbar ? m.VideoModePicture.height() - 200 * r - m.Picture4.height()
                                 : m.VideoModePicture.height());
    m.Picture8.setTop(0);
    m.Picture8.setLeft(0);
    video.move(0, 0, m.Picture8.width(), m.Picture8.height());
    // Without the toolbar the strip lies just below the screen's bottom edge.
    m.Picture4.setTop(toolbar ? m.VideoModePicture.height() - m.Picture4.height() - 45 * r
                              : m.VideoModePicture.height());
    centreToolbar(m);
    m.Label3(0).setLeft(-120 * r);
    m.SetPos();
}

// Full screen takes the keyboard for its own keys: the video window, which lies over the whole
// screen and whose Esc leaves full screen, becomes the active window, the subtitles still in front
// of it. Left where the last window shown put it (the subtitle window), Esc did nothing until a
// click on the video, which also paused it.
void giveVideoTheKeyboard() {
    VideoForm& video = videoForm();
    if (!video.isVisible()) {
        return;
    }
    // Shown by itself beside the main window, the video window takes the keyboard only when
    // asked.
    video.takeKeyboard();
    video.setFocus();
    raiseSubtitlesOverVideo();
}

}  // namespace

void Form2::AllScreen_Click() {
    Form1& m = mainWindow();
    if (m.Option3.value()) {
        platform::forms::MsgBox(
            QStringLiteral(u"您当前使用的备用发音引擎不支持全屏播放，请在“全文浏览”界面右上角点击"
                           u"“设置”-“选择发音引擎”，选择“默认引擎”。"),
            platform::forms::vbInformation, QStringLiteral(u"提示"));
        return;
    }
    xxcc();
}

void Form2::xxcc() {
    Form1& m = mainWindow();
    const float r = m.DpiRatio;
    Form15& subtitles = form15();
    if (m.WindowsMode.toText() == QStringLiteral("0")) {
        m.MaxCommand_Click();
    }
    if (AllScreen.caption() == kOn) {
        AllScreen.setCaption(kOff);
        subtitles.setLeft(0);
        subtitles.setWidth(Screen::width());
        m.xdp();
        // Always without the toolbar first, whatever the pointer asked for last; the subtitles
        // then follow the video to its full-screen place.
        AllScr();
        m.xdp();
        giveVideoTheKeyboard();
        return;
    }

    AllScreen.setCaption(kOn);
    VideoForm& video = videoForm();
    video.ExitCommand.setVisible(false);
    m.setWidth(Screen::width());
    if (const std::optional<float> gap = layout::maximisedGapTwips(m.DpiRatio)) {
        m.setHeight(Screen::height() - *gap);
    }
    // The video panel back on mode 11's panel, which full screen never moves.
    const platform::forms::PictureBox& place = m.BackModePicture;
    m.VideoModePicture.setLeft(place.left() - 45 * r);
    m.VideoModePicture.setTop(place.top());
    m.VideoModePicture.setWidth(m.width() - 90 * r - m.VideoModePicture.left());
    m.VideoModePicture.setHeight(place.height());
    m.Picture8.setWidth(m.VideoModePicture.width() - 120 * r);
    m.Picture8.setHeight(m.VideoModePicture.height() - 515 * r - m.Picture4.height());
    m.Picture8.setTop(360 * r);
    m.Picture8.setLeft(75 * r);
    video.move(m.left() + m.VideoModePicture.left() + 75 * r,
               m.top() + m.VideoModePicture.top() + m.Picture8.top(), m.Picture8.width(),
               m.Picture8.height());
    m.Picture4.setTop(m.VideoModePicture.height() - m.Picture4.height() - 45 * r);
    centreToolbar(m);
    m.Label3(0).setLeft(-45 * r);
    m.SetPos();
    m.setTop(0);
    subtitles.setLeft(video.left());
    subtitles.setWidth(video.width());
    m.xdp();
    // The subtitles over the video's foot again, in front of the video window.
    raiseSubtitlesOverVideo();
}

bool LeaveFullScreenByKey() {
    if (!platform::forms::Forms::exists<Form1>() || !platform::forms::Forms::exists<Form2>()) {
        return false;
    }
    const Form1& m = mainWindow();
    Form2& menus = form2();
    if (!equalsOrUnevaluable(m.ModeIndex, 5) || menus.AllScreen.caption() != kOff) {
        return false;
    }
    menus.xxcc();
    return true;
}

void Form2::AllScr() {
    fullScreenLayout(false);
}

void Form2::AllBar() {
    fullScreenLayout(true);
}

void Form2::ConnectAppearanceHandlers() {
    AllScreen.onClick([this] { AllScreen_Click(); });
    MiniSize.onClick([this](int Index) { MiniSize_Click(Index); });
    VideoSize.onClick([this](int Index) { VideoSize_Click(Index); });
    BackColorSet.onClick([this](int Index) { BackColorSet_Click(Index); });
    FaceColor.onClick([this](int Index) { FaceColor_Click(Index); });
    WordToolColor.onClick([this] { WordToolColor_Click(); });
}

void Form1::FullScreenAgain() {
    // Off first, so that it runs once per lesson load whatever happens after.
    Timer25(23).setEnabled(false);
    if (Option3.value()) {
        return;
    }
    Form2& menus = form2();
    if (!equalsOrUnevaluable(ModeIndex, 5) || menus.AllScreen.caption() != kOff) {
        return;
    }
    if (videoForm().Text1.text() == QStringLiteral(u"显示工具栏")) {
        menus.AllBar();
    } else {
        menus.AllScr();
    }
    xdp();
}

// ---- The video window's part ----

void VideoForm::DesignFullScreenControls() {
    ExitCommand.setCaption(QStringLiteral(u"退出全屏"));
    ExitCommand.move(3600, 90, 1110, 360);
    ExitCommand.setVisible(false);
    ExitCommand.onClick([this] { ExitCommand_Click(); });
    Text1.setText(QStringLiteral(u"全屏模式"));
    Text1.setVisible(false);
    onResize([this] { Form_Resize(); });
    // Esc leaves full screen wherever the keyboard is, as a full-screen picture is expected to.
    setKeyPreview(true);
    onKeyDown([this](int& keyCode, int) {
        if (keyCode == platform::forms::vbKeyEscape && LeaveFullScreenByKey()) {
            keyCode = 0;
        }
    });
    onMouseUp(
        [this](int Button, int Shift, float X, float Y) { Form_MouseUp(Button, Shift, X, Y); });
}

void VideoForm::ExitCommand_Click() {
    form2().xxcc();
    platform::forms::Forms::get<Form1>().VideoReadCommandClick();
}

void VideoForm::Form_MouseUp(int Button, int Shift, float X, float Y) {
    // The picture covers the window; a release on an edge it leaves free counts as one on the
    // picture, unless the picture is closed (then the click opens it again).
    if (!platform::forms::Forms::exists<Form1>() || !Player1View.isVisible()) {
        return;
    }
    WindowsMediaPlayer1_MouseUp(Button, Shift, X, Y);
}

void VideoForm::Form_Resize() {
    if (!platform::forms::Forms::exists<Form1>()) {
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    // In the video mode the picture fills the window, in full screen too (the window then covers
    // the screen, and a picture left at its windowed size left the rest of the screen bare);
    // outside it the size step's crop sets the picture's rectangle (a later resize event must not
    // undo it).
    if (platform::runtime::equalsOrUnevaluable(main.ModeIndex, 5)) {
        Player1View.setWidth(width());
        Player1View.setHeight(height());
        // The exit button of full screen stays in front of the picture.
        ExitCommand.zOrder(0);
    }
    // The exit button keeps the top-right corner (the main window gives the scale).
    ExitCommand.setLeft(width() - ExitCommand.width() - 90 * main.DpiRatio);
    main.SetFoc();
}

}  // namespace Didede
