// The controls the later steps of the current-sentence routine reset, fill and place: the notices
// of the study panels (each a small hidden panel holding its text), the counters and markers, the
// timing editor's boxes and the dictation's fill and skip buttons. The notice panels the mode
// panels' design makes (Picture7(2), (5), (15) …) get their texts here.
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;

namespace {

// A notice panel of `panel` (nullptr: the window), hidden until its moment.
Row notice(int index, platform::forms::Control* panel, float left, float top) {
    return {.index = index,
            .container = panel,
            .place = Place{left, top, 4200, 375},
            .visibility = Visibility::Hidden};
}

// A label sized to its caption, the panel showing through.
Row text(int index, platform::forms::Control* panel, const char16_t* caption, float left,
         float top) {
    return {.index = index,
            .container = panel,
            .place = Place{left, top},
            .caption = caption,
            .autoSize = true,
            .transparent = true};
}

}  // namespace

void Form1::DesignSentenceClosingControls() {
    // The notices, each hidden until its moment; the reverse dictation's input area and the
    // timing editor's panel.
    const Row panels[] = {
        notice(1, &OrderModePicture, 600, 3000),
        {.index = 3, .container = &BackModePicture, .place = Place{600, 1500, 7800, 1200}},
        // The timing editor holds its start and end rows, each a label before its box.
        {.index = 20, .place = Place{3000, 3000, 5940, 1875}, .visibility = Visibility::Hidden},
        notice(31, &WriteModePicture, 600, 3000),
        notice(33, &WriteWordModePicture, 600, 3000),
        notice(57, &ClickWordModePicture, 600, 3000),
    };
    design::applyDesign(Picture7, panels);
    // The word-right notice beside reverse dictation's answer box, in its input area (made above).
    const Row inputNotices[] = {notice(6, &Picture7(3), 1575, 420)};
    design::applyDesign(Picture7, inputNotices);

    // The notices' texts, the counters of free spelling's English row and of the two word panels,
    // the lists of the words written and found in the current sentence, and the slot marker.
    const Row labels[] = {
        text(3, &WriteModePicture, u"英文：", 120, 640),
        text(49, &CurrentWordModePicture, u"1 / 5", 7200, 120),
        text(61, &Picture7(1), u"", 90, 75),
        text(64, &Picture7(2), u"拼写完成！请按空格进入下一句，或按F12重做", 90, 75),
        text(68, &OrderModePicture, u"▲", 600, 1500),
        text(72, &Picture7(5), u"拼写完成，请按空格进入下一句或按F12键重做", 90, 75),
        text(73, &Picture7(6), u"请按空格键继续，或按删除键重做", 90, 75),
        text(84, &Picture7(39), u"", 90, 75),
        text(88, &Picture7(33), u"点击当前单词可提示，连续点击顺序提示", 90, 75),
        {.index = 89,
         .place = Place{0, 0},
         .caption = u"*",
         .autoSize = true,
         .transparent = true,
         .visibility = Visibility::Hidden},
        text(92, &Picture7(31), u"句子拼写正确，请继续按回车键进入下一句，或按F12键重做", 90, 75),
        text(95, &Picture7(29), u"当前已是第1句", 90, 75),
        text(96, &Picture7(28), u"当前已是第1词", 90, 75),
        text(97, &Picture7(26), u"再次点击或直接双击将自动进行填写", 90, 75),
        // The timing editor's labels, which take the player's position as the sentence's new end
        // and start.
        text(123, &Picture7(20), u"结束点：", 240, 1020),
        text(124, &Picture7(20), u"开始点：", 240, 540),
        text(125, &Picture7(20), u"语音调整", 240, 120),
        text(127, &Picture7(17), u"点击", 90, 75),
        text(128, &Picture7(17), u"这里", 600, 75),
        text(147, &VoiceModePicture, u"1 / 5", 7200, 120),
        text(149, &Picture7(19), u"当前已是第1词", 90, 75),
        {.index = 153,
         .place = Place{0, 0},
         .caption = u"*",
         .autoSize = true,
         .transparent = true,
         .visibility = Visibility::Hidden},
        text(165, &Picture7(43), u"右键点击可查看词组单词解释", 90, 75),
        // The timing editor's batch row, below the panel's first height, and the link that
        // uncovers it.
        text(232, &Picture7(20), u"从当前句至末句每句调节：", 240, 1995),
        text(233, &Picture7(20), u"秒", 3540, 1995),
        text(234, &Picture7(20), u"批量调节>>", 240, 1470),
        text(261, &Picture7(57), u"当前已是第1句", 90, 75),
        text(399, &Picture7(17), u"或按Home键返回首句", 1110, 75),
    };
    design::applyDesign(Label1, labels);
    // The frames around the notices Picture7(2), Picture7(6) and Picture7(31).
    const Row frames[] = {
        {.index = 14, .container = &Picture7(2), .place = Place{0, 0, 4200, 375}},
        {.index = 22, .container = &Picture7(6), .place = Place{0, 0, 4200, 375}},
        {.index = 25, .container = &Picture7(31), .place = Place{0, 0, 4200, 375}},
        {.index = 32, .container = &Picture7(57), .place = Place{0, 0, 4200, 375}}};
    design::applyDesign(ModeShape, frames);

    // The timing editor's boxes of the start and the end, each after its label.
    const Row boxes[] = {
        {.index = 0, .container = &Picture7(20), .place = Place{1200, 480, 1200, 315}},
        {.index = 1, .container = &Picture7(20), .place = Place{1200, 960, 1200, 315}},
        {.index = 7, .container = &Picture7(20), .place = Place{2520, 1950, 900, 315}},
    };
    design::applyDesign(Text1, boxes);
    Text1(7).setText(QStringLiteral("+0.5"));
    Label1(125).setFontBold(true);
    Label1(234).setForeColor(platform::forms::rgb(0, 0, 255));

    // The timing editor's buttons: a step down and up beside each box, play and save, and the
    // batch row's shift.
    const auto timingButton = [this](int index, const char16_t* caption, float left, float top,
                                     float width) {
        return Row{.index = index,
                   .container = &Picture7(20),
                   .place = Place{left, top, width, 315},
                   .caption = caption};
    };
    const Row timingButtons[] = {
        timingButton(15, u"修改", 3900, 1950, 900), timingButton(16, u"-", 2520, 480, 420),
        timingButton(17, u"+", 3000, 480, 420),     timingButton(18, u"-", 2520, 960, 420),
        timingButton(19, u"+", 3000, 960, 420),     timingButton(20, u"朗读", 3720, 480, 900),
        timingButton(21, u"保存", 3720, 960, 900),
    };
    design::applyDesign(Command12, timingButtons);

    // The dictation's skip button over its fill button, and the undo-fill button beside, on the
    // row of the panel's other buttons.
    const Row buttons[] = {
        {.index = 4,
         .container = &WriteWordModePicture,
         .place = Place{4815, 7650, 1170, 375},
         .caption = u"填写",
         .toolTip = u"快捷键：F8或右方向键"},
        {.index = 5,
         .container = &WriteWordModePicture,
         .place = Place{4815, 7650, 1170, 375},
         .caption = u"填写",
         .toolTip = u"快捷键：F8或右方向键"},
        {.index = 6,
         .container = &WriteWordModePicture,
         .place = Place{3630, 7650, 1170, 375},
         .caption = u"删除",
         .toolTip = u"快捷键：F7或左方向键"},
    };
    design::applyDesign(WriteCommand, buttons);
}

}  // namespace Didede
