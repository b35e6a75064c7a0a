// The dictation panel's own controls: the wrong-letter hint, the icon panel beside a complete word
// with its rewrite icon, the continue hint's text and frame, the sentence-end prompt's frame and
// the holder of the prompt's wrong-word suffix; and the dictation box's events.
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;

void Form1::DesignDictationControls() {
    Control* const panel = &WriteWordModePicture;
    // The hints wait hidden on the panel; the typing step places and shows them.
    const Row panels[] = {
        {.index = 34,
         .container = panel,
         .place = Place{600, 3000, 5700, 375},
         .visibility = Visibility::Hidden},
        {.index = 37,
         .container = panel,
         .place = Place{600, 2400, 225, 225},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, panels);
    Picture7(37).setBorderStyle(0);

    const Row labels[] = {
        {.index = 82,
         .container = &Picture7(38),
         .place = Place{90, 75},
         .caption = u"请按空格键继续，或按删除键重写",
         .autoSize = true,
         .transparent = true},
        {.index = 87,
         .container = &Picture7(34),
         .place = Place{90, 75},
         .caption = u"拼写错误，按F2可以查看输错字母（可连按），F5显示单词",
         .autoSize = true,
         .transparent = true},
        {.index = 90, .caption = u"", .visibility = Visibility::Hidden},
    };
    design::applyDesign(Label1, labels);
    Picture7(34).setWidth(Label1(87).width() + 180 * DpiRatio);

    // The frames of the continue hint and of the sentence-end prompt.
    const Row frames[] = {
        {.index = 15, .container = &Picture7(5), .place = Place{0, 0, 4200, 375}},
        {.index = 23, .container = &Picture7(38), .place = Place{0, 0, 4200, 400}},
    };
    design::applyDesign(ModeShape, frames);

    // The rewrite icon at the top of its panel: a click empties the box.
    const Row icons[] = {{.index = 23,
                          .container = &Picture7(37),
                          .place = Place{0, 0, 225, 225},
                          .toolTip = u"重写"}};
    design::applyDesign(IconImage, icons);

    WriteWordText.onChange([this] { WriteWordText_Change(); });
    WriteWordText.onKeyPress([this](int& key) { WriteWordText_KeyPress(key); });
    WriteWordText.onMouseUp([this](int Button, int Shift, float X, float Y) {
        WriteWordText_MouseUp(Button, Shift, X, Y);
    });
}

}  // namespace Didede
