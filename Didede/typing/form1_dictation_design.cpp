// The dictation panel's own controls: the wrong-letter hint, the icon panel beside a complete word
// with its rewrite icon, the continue hint's text and frame, the sentence-end prompt's frame and
// the holder of the prompt's wrong-word suffix, the cue button's beginner hint, the whole-sentence
// view; the dictation box's, the panel's and its Chinese line's events.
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
        // The beginner's hint of the cue button, placed by the button as it shows.
        {.index = 32,
         .container = panel,
         .place = Place{6000, 8100, 4200, 375},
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
        {.index = 91,
         .container = &Picture7(32),
         .place = Place{90, 75},
         .caption = u"连续点击顺序提示，提示完成后进入下一词",
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, labels);
    Picture7(34).setWidth(Label1(87).width() + 180 * DpiRatio);

    // The score strip's average per sentence under this sentence's score, with its caption.
    const Row average[] = {
        {.index = 315,
         .container = &Picture7(27),
         .place = Place{4900, 390},
         .caption = u"每句平均：",
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, average);
    Label1(316).setContainer(&Picture7(27));
    Label1(316).setAutoSize(true);
    Label1(316).setBackStyle(0);
    Label1(316).move(5800, 390);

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

    // The whole sentence shown as a cue, over the word box; only the cue shows it.
    const Row views[] = {{.index = 2, .container = panel, .visibility = Visibility::Hidden}};
    design::applyDesign(Text1, views);
    // The automatic cue's word read a moment after its cues show.
    AutoCueReadTimer.setInterval(250);
    AutoCueReadTimer.setEnabled(false);
    AutoCueReadTimer.onTimer([this] { AutoCueRead_Timer(); });

    WriteWordModePicture.onMouseDown([this](int Button, int Shift, float X, float Y) {
        WriteWordModePicture_MouseDown(Button, Shift, X, Y);
    });
    WriteWordModePicture.onMouseMove([this](int Button, int Shift, float X, float Y) {
        WriteWordModePicture_MouseMove(Button, Shift, X, Y);
    });
    WriteWordModePicture.onClick([this] { WriteWordModePicture_Click(); });
    WriteWordChineseLabel.onClick([this] { WriteWordChineseLabel_Click(); });
    // The exercise's one box: Tab never takes the typing away from it.
    WriteWordText.setKeepsFocusOnTab(true);
    WriteWordText.onChange([this] { WriteWordText_Change(); });
    WriteWordText.onKeyPress([this](int& key) { WriteWordText_KeyPress(key); });
    WriteWordText.onMouseUp([this](int Button, int Shift, float X, float Y) {
        WriteWordText_MouseUp(Button, Shift, X, Y);
    });
}

}  // namespace Didede
