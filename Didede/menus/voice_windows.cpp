/*
 * Builds the two small voice windows and keeps the volume one in step with slots TM15 to TM17 of
 * the main window. LoadVolumes copies the slots into the controls, and a changed control goes
 * through SaveVolumes straight back into them, so there is nothing to confirm and closing only
 * hides the window. Without a fresh load before showing, the next change would write stale
 * positions back. The speech window stores nothing and only rewrites its label.
 */
#include "Didede/menus/voice_windows.h"

#include "Didede/state/form1.h"
#include "platform/media/speech.h"

namespace Didede {

namespace {

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// A volume slot as a slider value: a number 0 to 100, anything else full volume.
int volumeOf(const platform::runtime::Variant& slot) {
    bool ok = false;
    const int value = slot.toText().trimmed().toInt(&ok);
    // The ok flag tells a real 0 from a failed parse, for which toInt also returns 0: "0" stays 0,
    // while "abc" and "101" give 100.
    return ok && value >= 0 && value <= 100 ? value : 100;
}

}  // namespace

VolumeWindow::VolumeWindow() : Form(QStringLiteral("VolumeWindow")) {
    setCaption(QStringLiteral(u"音量调节"));
    move(0, 0, 4500, 2700);
    Check1.setCaption(QStringLiteral(u"使用课程默认音量"));
    Check1.move(240, 180, 3900, 300);
    Label1.setCaption(QStringLiteral(u"句子音量"));
    Label1.move(240, 660, 1000, 255);
    SentenceVolume.move(1320, 630, 2880, 300);
    Label2.setCaption(QStringLiteral(u"单词音量"));
    Label2.move(240, 1140, 1000, 255);
    WordVolume.move(1320, 1110, 2880, 300);
    for (platform::forms::HScrollBar* bar : {&SentenceVolume, &WordVolume}) {
        bar->setMin(0);
        bar->setMax(100);
        bar->setLargeChange(10);
        bar->onChange([this] { SaveVolumes(); });
    }
    Check1.onClick([this] { SaveVolumes(); });
    Command1.setCaption(QStringLiteral(u"关闭"));
    Command1.move(3000, 1680, 1200, 375);
    Command1.onClick([this] { hide(); });
}

void VolumeWindow::LoadVolumes() {
    Form1& f = mainWindow();
    // A handler fired by setValue would otherwise run SaveVolumes halfway and write the sliders'
    // old positions over TM16 and TM17 before they are read.
    loading_ = true;
    Check1.setValue(f.TM15.toText() == QStringLiteral("0") ? 1 : 0);
    SentenceVolume.setValue(volumeOf(f.TM16));
    WordVolume.setValue(volumeOf(f.TM17));
    loading_ = false;
    // Repeated here because SaveVolumes, which also sets this, returns early during the load.
    const bool own = Check1.value() != 1;
    SentenceVolume.setEnabled(own);
    WordVolume.setEnabled(own);
}

void VolumeWindow::SaveVolumes() {
    if (loading_) {
        return;
    }
    Form1& f = mainWindow();
    const bool own = Check1.value() != 1;
    f.TM15 = own ? QStringLiteral("1") : QStringLiteral("0");
    // Both volumes are stored even while the courses' own are in use, so the learner's numbers
    // survive the tick.
    f.TM16 = QString::number(SentenceVolume.value());
    f.TM17 = QString::number(WordVolume.value());
    SentenceVolume.setEnabled(own);
    WordVolume.setEnabled(own);
}

SpeechSettingsWindow::SpeechSettingsWindow() : Form(QStringLiteral("SpeechSettingsWindow")) {
    setCaption(QStringLiteral(u"中文朗读设置"));
    move(0, 0, 6600, 2100);
    Label1.move(240, 240, 6120, 900);
    Label1.setWordWrap(true);
    Command1.setCaption(QStringLiteral(u"关闭"));
    Command1.move(5160, 1200, 1200, 375);
    Command1.onClick([this] { hide(); });
}

void SpeechSettingsWindow::ShowEngineState() {
    Label1.setCaption(
        platform::media::Speech::isAvailable()
            ? QStringLiteral(u"已找到中文语音引擎，开启中文朗读后会先读英文再读中文。")
            : QStringLiteral(
                  u"未找到中文语音引擎，不能朗读中文。请下载中文语音引擎，安装后重新启动本程序。"));
}

VolumeWindow& volumeWindow() {
    return platform::forms::Forms::get<VolumeWindow>();
}

SpeechSettingsWindow& speechSettingsWindow() {
    return platform::forms::Forms::get<SpeechSettingsWindow>();
}

}  // namespace Didede
