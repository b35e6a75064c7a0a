// The controls word fill adds to its panel and the spelling box's companions on the word study
// panel: "填写" between "删除" and "提示" (under "提示" in the test, which moves one place left),
// the completion notice's text and frame, the test panel's typed-word count, the spelling box's
// clear icon, the line under the box and its right notice's text and frame.
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/typing/word_fill_p.h"

namespace Didede {

void Form1::DesignWordFillControls() {
    using design::Place;
    using design::Row;
    using design::Visibility;
    platform::forms::PictureBox& panel = CurrentWordModePicture;

    // "填写" after "删除" on the button bar; "提示", "读词" and "读句" follow (tzm places them by
    // the mode).
    Command9.setContainer(&panel);
    Command9.setCaption(QStringLiteral("填写"));
    Command9.move(3630, wordfill::kButtonRow, 1170, 375);
    Command9.onMouseDown([this](int Button, int Shift, float X, float Y) {
        Command9_MouseDown(Button, Shift, X, Y);
    });
    Command9.onMouseUp(
        [this](int Button, int Shift, float X, float Y) { Command9_MouseUp(Button, Shift, X, Y); });
    // The word steps: previous, next and the list-end button in the next one's place.
    Command5.onClick([this] { Command5_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command6.onClick([this] { Command6_Click(); });
    Command8.onMouseDown([this](int Button, int Shift, float X, float Y) {
        Command8_MouseDown(Button, Shift, X, Y);
    });
    Command6.onMouseMove([this](int Button, int Shift, float X, float Y) {
        Command6_MouseMove(Button, Shift, X, Y);
    });

    // The answer box: flat, as high as the word it covers (its line marks the blank), and its
    // events.
    CurrentWordWriteText.setBorderStyle(0);
    CurrentWordWriteText.setKeepsFocusOnTab(true);
    CurrentWordWriteText.onChange([this] { CurrentWordWriteText_Change(); });
    CurrentWordWriteText.onKeyPress([this](int& key) { CurrentWordWriteText_KeyPress(key); });
    CurrentWordWriteText.onMouseUp([this](int Button, int Shift, float X, float Y) {
        CurrentWordWriteText_MouseUp(Button, Shift, X, Y);
    });

    // The completion notice: its text on the panel, in a frame, both fitted to the text when it
    // shows; the right notice of the spelling box likewise.
    Picture7(0).setBorderStyle(0);
    Picture7(10).setBorderStyle(0);
    const Row texts[] = {
        {.index = 46,
         .container = &Picture7(0),
         .place = Place{90, 75},
         .caption = u"拼写正确！请按空格进入下一词",
         .autoSize = true,
         .transparent = true},
        {.index = 148,
         .container = &Picture7(10),
         .place = Place{75, 75},
         .caption = u"拼写正确，请按空格继续，或按删除键重写",
         .autoSize = true,
         .transparent = true},
        // The typed-word count of the test panel after its caption, right of the written count
        // (the current word's result below them takes the row's width when it is the long wrong
        // mark).
        {.index = 470,
         .container = &Picture7(72),
         .place = Place{4200, 360},
         .caption = u"键入单词：",
         .autoSize = true,
         .transparent = true},
        {.index = 298,
         .container = &Picture7(72),
         .place = Place{5300, 360},
         .caption = u"0",
         .autoSize = true},
    };
    design::applyDesign(Label1, texts);
    const Row frames[] = {
        {.index = 11, .container = &Picture7(0), .place = Place{0, 0, 6000, 400}},
        {.index = 26, .container = &Picture7(10), .place = Place{0, 0, 6000, 400}},
    };
    design::applyDesign(ModeShape, frames);

    // The spelling box's line under it and its clear icon at its right end; its right notice in
    // its row, after the box (the box's check places it as the box widens).
    const Row under[] = {
        {.index = 40, .container = &Picture7(11), .place = Place{360, 375, 1060, 15}},
    };
    design::applyDesign(Picture7, under);
    Picture7(40).setBorderStyle(0);
    Picture7(40).setBackColor(platform::forms::rgb(160, 160, 160));
    const Row icons[] = {
        {.index = 32, .container = &Picture7(11), .place = Place{1420, 90, 240, 240}},
    };
    design::applyDesign(IconImage, icons);
    Picture7(10).setContainer(&Picture7(11));
    Picture7(10).move(1670, 10, 6000, 400);

    // The wrong-word notices: word fill's in the completion notice's place, the spelling box's in
    // its right notice's place; each sized to its text when it shows.
    const Row wrongPanels[] = {
        {.index = wordfill::kFillWrongNotice,
         .container = &panel,
         .place = Place{600, 3000, 6000, 400},
         .visibility = Visibility::Hidden},
        {.index = wordfill::kSpellWrongNotice,
         .container = &Picture7(11),
         .place = Place{1670, 10, 6000, 400},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, wrongPanels);
    Picture7(wordfill::kFillWrongNotice).setBorderStyle(0);
    Picture7(wordfill::kSpellWrongNotice).setBorderStyle(0);
    const Row wrongTexts[] = {
        {.index = wordfill::kFillWrongText,
         .container = &Picture7(wordfill::kFillWrongNotice),
         .place = Place{90, 75},
         .caption = u"拼写错误，按F2提示字母，按F5显示单词",
         .autoSize = true,
         .transparent = true},
        {.index = wordfill::kSpellWrongText,
         .container = &Picture7(wordfill::kSpellWrongNotice),
         .place = Place{75, 75},
         .caption = u"拼写错误，按“\\”键提示字母",
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, wrongTexts);
    const Row wrongFrames[] = {
        {.index = wordfill::kFillWrongFrame,
         .container = &Picture7(wordfill::kFillWrongNotice),
         .place = Place{0, 0, 6000, 400}},
        {.index = wordfill::kSpellWrongFrame,
         .container = &Picture7(wordfill::kSpellWrongNotice),
         .place = Place{0, 0, 6000, 400}},
    };
    design::applyDesign(ModeShape, wrongFrames);
}

}  // namespace Didede
