// The design of the frame, the caption buttons and the grips: the window has no border of its own
// and draws its edges with tiles the layout pass repeats along them. Every value is in twips at
// 96 dpi; the display scaling multiplies them at start like every design value.
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/forms/tab_stop.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;

void Form1::DesignLayoutControls() {
    const float w = width();
    const float h = height();
    setBorderStyle(0);

    // Tile 0 of each edge; each is longer along its edge than the 60 twips neighbours overlap.
    FaceImage.add(0).move(0, 0, 1500, 435);
    Image8.add(0).move(0, 435, 60, 1500);
    Image14.add(0).move(w - 60, 435, 60, 1500);
    Image5.add(0).move(0, h - 60, 1500, 60);
    for (platform::forms::ControlArray<platform::forms::Image>* tiles :
         {&FaceImage, &Image8, &Image14, &Image5}) {
        (*tiles)(0).setStretch(true);
    }
    // The corner pieces: bottom left, the size grip at the bottom right, top right.
    const Row corners[] = {
        {.index = 0, .place = Place{0, h - 300, 300, 300}},
        {.index = 1, .place = Place{w - 240, h - 240, 240, 240}},
        {.index = 2, .place = Place{w - 300, 0, 300, 435}},
    };
    design::applyDesign(Image9, corners);

    const Row labels[] = {
        // The bottom line's label.
        {.index = 52, .place = Place{3090, h - 290, 2400, 240}},
        // The separator between the left column and the panels.
        {.index = 112, .place = Place{3030, 435, 15, h - 840}},
        // The new-word list's rule and its right edge, which the layout places.
        {.index = 135},
        {.index = 140},
        // The border lines that are also the right and the bottom grips.
        {.index = 237, .place = Place{w - 30, 0, 30, h}},
        {.index = 238, .place = Place{0, h - 30, w, 30}},
    };
    design::applyDesign(Label1, labels);
    Label1(112).setBackColor(platform::forms::rgb(200, 200, 200));

    // The caption strip panel, which the layout keeps by the window's right edge: the text links
    // on its left and the caption buttons at its right end. The buttons lie inside it, so no
    // other control of the strip covers them and the exit button's own place never changes.
    constexpr float kStripPanelWidth = 2880;
    const Row panels[] = {
        {.index = 7, .place = Place{w - 160 - kStripPanelWidth, 30, kStripPanelWidth, 375}},
        // The panel after it, placed by the strip; it would hold a link to more books, which this
        // program does not offer: shown empty, it stood past "退出", cut by the window's edge.
        {.index = 52, .place = Place{w - 160, 30, 1200, 375}, .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, panels);
    // The two links stand in the caption strip's panel, which keeps them by the right edge; the
    // mini link leaves room for its longer caption "迷你模式".
    platform::forms::PictureBox& links = Picture7(7);
    MiniLabel.setContainer(&links);
    MiniLabel.setCaption(QStringLiteral(u"迷你"));
    MiniLabel.move(60, 60);
    MiniLabel.setAutoSize(true);
    RegLabel.setContainer(&links);
    RegLabel.setCaption(QStringLiteral(u"语音"));
    RegLabel.move(960, 60);
    RegLabel.setAutoSize(true);

    // The caption buttons from the right: exit, maximise or restore, minimise.
    // They never take the keyboard focus: a key at the start or after a click on one of them
    // goes to the window's keys, and Space never quits or maximises.
    for (platform::forms::CommandButton* button :
         {&ExitCommand, &MaxCommand, &NormalCommand, &MiniCommand}) {
        button->setContainer(&Picture7(7));
        platform::forms::setTabStop(*button, false);
    }
    // The exit button carries its picture and the caption "退出": it is wide enough for both.
    ExitCommand.move(kStripPanelWidth - 660, 30, 660, 315);
    MaxCommand.move(ExitCommand.left() - 375, 30, 375, 315);
    NormalCommand.move(MaxCommand.left(), 30, 375, 315);
    MiniCommand.move(MaxCommand.left() - 375, 30, 375, 315);
    MaxCommand.onClick([this] { MaxCommand_Click(); });
    NormalCommand.onClick([this] { NormalCommand_Click(); });
    MaxCommand.onMouseMove([this](int, int, float, float) { MaxCommand_MouseMove(); });
    NormalCommand.onMouseMove([this](int, int, float, float) { NormalCommand_MouseMove(); });

    // The covered text's option button and the new-word list's rules.
    OptionCommand.setContainer(&TextModePicture);
    OptionCommand.move(6000, 6600, 1200, 300);
    // It pops the covered text's settings menu "英汉互译设置".
    OptionCommand.setCaption(QStringLiteral("设置"));
    WordLineLabel.add(0).move(0, 300, 6000, 15);

    // The follow-up of the video window after a resize.
    Timer8.setInterval(100);
    Timer8.setEnabled(false);
    Timer8.onTimer([this] { Timer8_Timer(); });
    onResize([this] { Form_Resize(); });

    // The drags of the window and the scroll keys.
    DesignWindowDragControls();
}

// A double click on the caption strip switches between the two window modes.
void Form1::FaceImage_DblClick(int /*Index*/) {
    if (MaxCommand.isVisible()) {
        MaxCommand_Click();
    } else {
        NormalCommand_Click();
    }
}

}  // namespace Didede
