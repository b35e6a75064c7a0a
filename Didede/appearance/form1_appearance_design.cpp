// The buttons of the two dictation bars that no other design makes: the play, hint and reset
// buttons of the dictation test and the play, hint, reset and fill buttons of reverse dictation.
// They stand on the row of their panel's back and next buttons; SetModeCommand gives every button
// of both bars its place and width for practice or test. Their clicks belong to the exercises.
#include "Didede/state/form1.h"

namespace Didede {

namespace {

// The row of the panels' back and next buttons (see the sentence panels' design).
constexpr float kBarTop = 7650;
constexpr float kBarHeight = 375;

}  // namespace

void Form1::DesignAppearanceControls() {
    using platform::forms::CommandButton;
    using platform::forms::ControlArray;
    const struct {
        ControlArray<CommandButton>* bar;
        platform::forms::PictureBox* panel;
        int index;
        const char16_t* caption;
        float left;
        float width;
    } buttons[] = {
        {&WriteCommand, &WriteWordModePicture, 3, u"朗读", 2445, 1170},
        {&WriteCommand, &WriteWordModePicture, 7, u"提示", 6000, 1170},
        {&WriteCommand, &WriteWordModePicture, 8, u"重置", 7185, 1170},
        {&BackModeCommand, &BackModePicture, 3, u"朗读", 2445, 1170},
        {&BackModeCommand, &BackModePicture, 4, u"提示", 4815, 1170},
        {&BackModeCommand, &BackModePicture, 5, u"重置", 6000, 1170},
        {&BackModeCommand, &BackModePicture, 7, u"填写", 3630, 1170},
    };
    for (const auto& b : buttons) {
        CommandButton& button = b.bar->add(b.index);
        button.setContainer(b.panel);
        button.setCaption(QString::fromUtf16(b.caption));
        button.move(b.left, kBarTop, b.width, kBarHeight);
    }
}

}  // namespace Didede
