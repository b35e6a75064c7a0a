// The engine, voice and speed options of the main window's options panel: what each choice
// stores, how it switches the engines, the refusals with their messages, and the tip panel of the
// speed options.
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/media/real_player.h"
#include "platform/shell/shell.h"

#include <algorithm>

namespace lumeno {

namespace {

using platform::forms::MsgBox;

// Where the RealAudio decoder can be fetched (the maker's page).
const QString kRealAudioDownloadPage = QStringLiteral("https://www.real.com/");

void tickSpeedMenu(bool normal) {
    form18().NormalPlay.setChecked(normal);
    form18().SlowPlay.setChecked(!normal);
}

}  // namespace

void Form6::Option1_MouseUp() {
    form14().load();
    if (WmpEnable.toVal() == 0) {
        MsgBox(QStringLiteral("您系统中的Windows Media "
                              "Player出现问题，默认发音引擎无法使用，您可以在点击“确定”后查看修复"
                              "方法，完成修复后再点击“默认”发音引擎。"),
               platform::forms::vbInformation, QStringLiteral("提示"));
        platform::shell::openDocument(platform::files::resolve(QStringLiteral("\\wmp.htm")));
        // The engine in use stays selected.
        if (soption.caption() == QLatin1String("2")) {
            Option2.setValue(true);
        } else if (soption.caption() == QLatin1String("3")) {
            Option5.setValue(true);
        }
        return;
    }
    form16().unload();
    MMControl1.setCommand(QStringLiteral("close"));
    opensound();
    soption.setCaption(QStringLiteral("1"));
}

void Form6::Option2_MouseUp() {
    // The control counts as installed when its control file lies in the system folder.
    platform::media::RealPlayer::setMarkerFile(
        platform::files::resolve(sysdir + QStringLiteral("\\rmoc3260.dll")));
    if (platform::media::RealPlayer::isAvailable()) {
        form14().unload();
        MMControl1.setCommand(QStringLiteral("close"));
        form16().load();  // its load opens the recording when it was not loaded
        soption.setCaption(QStringLiteral("2"));
        Option6.setValue(true);
        tickSpeedMenu(true);
        wpl.setCaption(QStringLiteral("1"));
        return;
    }
    MsgBox(
        QStringLiteral("您系统中没有安装RealPlayer,请点击确定后下载RealPlayer解码器，安装后再点击"
                       "“备选2”发音引擎。"),
        platform::forms::vbOKOnly);
    platform::shell::openWebAddress(kRealAudioDownloadPage);
    // The engine in use stays selected; without a stored code the media player is in use.
    if (soption.caption() == QLatin1String("3")) {
        Option5.setValue(true);
    } else {
        Option1.setValue(true);
    }
}

void Form6::Option5_MouseUp() {
    form16().unload();
    form14().unload();
    openmmc();
    soption.setCaption(QStringLiteral("3"));
    Option6.setValue(true);
    tickSpeedMenu(true);
    wpl.setCaption(QStringLiteral("1"));
}

void Form6::Option3_MouseUp() {
    ppr.setCaption(QStringLiteral("1"));
    OpenLessonSound();
}

void Form6::Option4_MouseUp() {
    ppr.setCaption(QStringLiteral("2"));
    OpenLessonSound();
}

void Form6::Option6_Click() {
    // Whatever the engine: the media player keeps the speed for when it is chosen again.
    form14().WindowsMediaPlayer1().setRate(1.0);
    tickSpeedMenu(true);
    wpl.setCaption(QStringLiteral("1"));
}

void Form6::Option7_Click() {
    if (Option1.value()) {
        form14().WindowsMediaPlayer1().setRate(0.5);
        tickSpeedMenu(false);
        wpl.setCaption(QStringLiteral("2"));
        return;
    }
    MsgBox(QStringLiteral("该功能仅在使用默认发音引擎时有效。"), platform::forms::vbInformation,
           QStringLiteral("提示"));
    Option6.setValue(true);
    wpl.setCaption(QStringLiteral("1"));
}

void Form6::Option6_MouseMove() {
    const float f = dpiFactor_;
    // Every line of the hint shows: the panel is as tall as its wrapped text.
    Picture4.setHeight(Label20.top() + Label20.height() + 75 * f);
    // Under the options panel, where it covers none of the panel's controls (at its place in
    // the panel it lay over the voice choice); above the panel when that was dragged so low
    // that the hint would leave the window.
    float top = Picture2.top() + Picture2.height() + 60 * f;
    if (top + Picture4.height() > height()) {
        top = Picture2.top() - Picture4.height() - 60 * f;
    }
    const float left = std::min(Picture2.left() + 120 * f, width() - Picture4.width());
    Picture4.move(left, top);
    Picture4.setVisible(true);
}

void Form6::Option7_MouseMove() {
    Option6_MouseMove();
}

}  // namespace lumeno
