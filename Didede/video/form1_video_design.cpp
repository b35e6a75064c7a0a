// The video subsystem's own controls of the main window: the video panel's button bar (the next and
// play buttons, the places of the step and read buttons made by the sentence design, and the two
// subtitle switches) and the events of the panel, its video area and the continuous-play watcher.
#include "Didede/state/form1.h"

namespace Didede {

namespace {

// The bar's row: the buttons as high as the first-sentence button, at its top.
constexpr float kBarTop = 120;
constexpr float kButtonWidth = 1095;
constexpr float kButtonHeight = 375;

void barButton(platform::forms::CommandButton& button, platform::forms::PictureBox& bar,
               float left) {
    button.setContainer(&bar);
    button.move(left, kBarTop, kButtonWidth, kButtonHeight);
}

}  // namespace

void Form1::DesignVideoControls() {
    // One row on the bar after "■": back, read or pause (one place), next, play once; the two
    // subtitle switches at the bar's right end.
    barButton(VideoBackCommand, Picture4, 600);
    barButton(VideoReadCommand, Picture4, 1800);
    barButton(VideoPauseCommand, Picture4, 1800);
    barButton(VideoNextCommand, Picture4, 3000);
    VideoNextCommand.setCaption(QStringLiteral("下一句"));
    VideoNextCommand.setToolTipText(QStringLiteral("快捷键：PageDown"));
    barButton(VideoPlayCommand, Picture4, 4200);
    VideoPlayCommand.setCaption(QStringLiteral("单句"));
    VideoPlayCommand.setToolTipText(QStringLiteral("只播放当前句"));
    VideoBegainCommand.setToolTipText(QStringLiteral("返回首句"));
    for (auto [image, left, tip] : {std::tuple{&Image12, 7800.0F, QStringLiteral("英文字幕")},
                                    std::tuple{&Image13, 8400.0F, QStringLiteral("中文字幕")}}) {
        image->setContainer(&Picture4);
        image->move(left, 245, 480, 240);
        image->setStretch(true);
        image->setToolTipText(tip);
    }

    // The sentence bar is a thin strip in the gap between the video area and the play bar (the
    // segments are copies of it). The template stands just left of the video area so that the
    // first segment, which begins 15 twips before the template's right edge, begins with the area
    // (the full-screen layouts move it to -120 and back to -45).
    Label3(0).move(-45, Label3(0).top(), 135, 105);

    // --- Events ---
    VideoTimer.onTimer([this] { VideoTimer_Timer(); });
    VideoReadCommand.onClick([this] { VideoReadCommandClick(); });
    VideoPauseCommand.onClick([this] { VideoPauseCommand_Click(); });
    VideoBegainCommand.onClick([this] { VideoBegainCommand_Click(); });
    VideoBackCommand.onClick([this] { VideoBackCommand_Click(); });
    VideoNextCommand.onClick([this] { VideoNextCommand_Click(); });
    VideoNextCommand.onMouseMove([this](int Button, int Shift, float X, float Y) {
        VideoNextCommand_MouseMove(Button, Shift, X, Y);
    });
    VideoPlayCommand.onClick([this] { VideoPlayCommand_Click(); });
    VideoPlayCommand.onMouseDown([this](int Button, int Shift, float X, float Y) {
        VideoPlayCommand_MouseDown(Button, Shift, X, Y);
    });
    Picture9.onClick([this] { Picture9_Click(); });
    Picture8.onMouseMove([this](int Button, int Shift, float X, float Y) {
        Picture8_MouseMove(Button, Shift, X, Y);
    });
    Picture8.onMouseUp(
        [this](int Button, int Shift, float X, float Y) { Picture8_MouseUp(Button, Shift, X, Y); });
    Image12.onMouseUp(
        [this](int Button, int Shift, float X, float Y) { Image12_MouseUp(Button, Shift, X, Y); });
    Image13.onMouseUp(
        [this](int Button, int Shift, float X, float Y) { Image13_MouseUp(Button, Shift, X, Y); });
}

}  // namespace Didede
