// The buttons of the two dictation bars that no other design makes: the play, hint and reset
// buttons of the dictation test and the play, hint, reset and fill buttons of reverse dictation.
// They stand on the row of their panel's back and next buttons; SetModeCommand gives every button
// of both bars its place and width for practice or test. Their clicks belong to the exercises.
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using design::Place;
using design::Row;

namespace {

// A button of a bar on the row of the panels' back and next buttons (see the sentence panels'
// design).
Row barButton(int index, platform::forms::Control* panel, const char16_t* caption, float left,
              const char16_t* toolTip = nullptr) {
    return {.index = index,
            .container = panel,
            .place = Place{left, 7650, 1170, 375},
            .caption = caption,
            .toolTip = toolTip};
}

}  // namespace

void Form1::DesignAppearanceControls() {
    // The dictation test's play, hint and reset buttons.
    const Row dictation[] = {
        barButton(3, &WriteWordModePicture, u"朗读", 2445, u"快捷键：F9"),
        barButton(7, &WriteWordModePicture, u"提示", 6000, u"快捷键：F6"),
        barButton(8, &WriteWordModePicture, u"重置", 7185, u"快捷键：F12"),
    };
    design::applyDesign(WriteCommand, dictation);
    // Reverse dictation's play, hint, reset and fill buttons.
    const Row reverse[] = {
        barButton(3, &BackModePicture, u"朗读", 2445, u"快捷键：F9"),
        barButton(4, &BackModePicture, u"提示", 4815, u"快捷键：F6"),
        barButton(5, &BackModePicture, u"重置", 6000, u"快捷键：F12"),
        barButton(7, &BackModePicture, u"填写", 3630, u"快捷键：F6"),
    };
    design::applyDesign(BackModeCommand, reverse);
}

}  // namespace Didede
