// The design of the controls the layout rules of the mode panels, the sentence block and the
// floating panels place that no other part of the window designs: the hint rows with their
// captions, the corner icons, the frames, the message panels, the reference labels and the corner
// area; and the deferred start pass's timer handler. The counters of the hint rows, the panels'
// notices and the labels of the sentence fonts and rows belong to the panels that show them.
#include <algorithm>

#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;
using platform::forms::PictureBox;

void Form1::DesignLayoutGroupControls() {
    // The hint rows along the panels' bottoms: the icon and the hint label at the left, then
    // further labels (a "更多" link …), the frame of the panel and the corner image.
    struct HintRow {
        PictureBox* panel;
        int icon;
        int shape;
        int corner;
        std::initializer_list<std::pair<int, const char16_t*>> labels;
    };
    const HintRow hintRows[] = {
        {&SenModePicture, 1, 3, 2, {{38, u"点击句中单词可以查词并朗读"}}},
        {&ClickWordModePicture,
         0,
         8,
         1,
         {{41, u"左键点击单词可显示或隐藏，右键点击提示，双击显示整句"}}},
        {&WriteModePicture,
         5,
         7,
         5,
         {{14, u"F9复读，F10英文提示，F11中文提示，回车检查"}, {155, u"更多"}}},
        {&WriteWordModePicture,
         3,
         5,
         3,
         {{42, u"F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"}, {74, u"更多"}}},
        {&CurrentWordModePicture,
         6,
         0,
         7,
         {{48, u"F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"}, {85, u"更多"}}},
        {&OrderModePicture, 8, 10, 0, {{65, u"点击乱序的的单词，将其按句子顺序排列"}}},
        {&BackModePicture,
         15,
         13,
         6,
         {{70, u"请输入听到的单词，无需按句子顺序，F6提示，F9复读"}, {109, u"更多"}}},
        {&VoiceModePicture, 2, 4, 9, {{11, u"当前单词："}, {150, u"用户指定"}}},
        // Its corner image is the full-text panel's own.
        {&AllWordModePicture, 65, 6, -1, {{266, u"点击句子朗读，右键点击查词"}, {267, u"更多"}}},
        {&TextModePicture, 4, -1, -1, {{8, u""}}},
    };
    for (const HintRow& row : hintRows) {
        const Row icon[] = {
            {.index = row.icon, .container = row.panel, .place = Place{120, 6600, 240, 240}}};
        design::applyDesign(IconImage, icon);
        int left = 420;
        for (const auto& [index, caption] : row.labels) {
            const Row label[] = {{.index = index,
                                  .container = row.panel,
                                  .place = Place{static_cast<float>(left), 6645},
                                  .caption = caption,
                                  .autoSize = true}};
            design::applyDesign(Label1, label);
            // The next label of the row (a "更多" link) starts after this one's text, which is
            // often longer than 3000 twips.
            const platform::forms::Label& made = Label1(index);
            left = std::max(left + 3000, static_cast<int>(made.left() + made.width()) + 240);
        }
        if (row.shape >= 0) {
            const Row frame[] = {
                {.index = row.shape, .container = row.panel, .place = Place{45, 45, 8895, 6105}}};
            design::applyDesign(ModeShape, frame);
            // The study area of the panel, filled in the text views' colour; the colour menus
            // repaint it. The dictation hides its words in this colour, so an unfilled area
            // would show them.
            if (row.panel != &AllWordModePicture) {
                ModeShape(row.shape).setFillStyle(0);
                ModeShape(row.shape).setFillColor(platform::forms::rgb(255, 255, 255));
            }
        }
        if (row.corner >= 0) {
            const Row corner[] = {
                {.index = row.corner, .container = row.panel, .place = Place{8360, 90, 330, 330}}};
            design::applyDesign(Image10, corner);
        }
    }
    // The video panel's, above its video area.
    const Row videoCorner[] = {
        {.index = 8, .container = &VideoModePicture, .place = Place{8500, 15, 330, 330}}};
    design::applyDesign(Image10, videoCorner);
    WriteSetLabel.setContainer(&WriteWordModePicture);
    WriteSetLabel.setCaption(QStringLiteral("设置"));
    WriteSetLabel.setAutoSize(true);
    WriteSetLabel.move(8165, 6645);

    // Word fill's inner area and the message panels of free spelling and of the window.
    const Row panels[] = {
        {.index = 0,
         .container = &CurrentWordModePicture,
         .place = Place{600, 3000, 6000, 400},
         .toolTip = u"拼写正确！请按空格进入下一词",
         .visibility = Visibility::Hidden},
        // Free spelling's side panel holds nothing yet; placed at its frame's right edge, it showed
        // as a sliver past the frame.
        {.index = 13,
         .container = &WriteModePicture,
         .place = Place{600, 3000, 6000, 400},
         .visibility = Visibility::Hidden},
        {.index = 18,
         .place = Place{600, 3000, 6000, 400},
         .toolTip = u"该功能为临时显示英文字幕，请点击右上角“设置”关闭英文字幕后使用",
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, panels);

    // Reverse dictation's answer box in its input area.
    BackText.setContainer(&Picture7(3));

    // Reference labels of the sentence fonts, the note and free-spelling rows, the markers.
    const Row labels[] = {
        {.index = 50, .caption = u"", .autoSize = true},
        // Word study's new-word strip: its "*" and the word's study count.
        {.index = 160,
         .container = &Picture7(48),
         .place = Place{90, 30},
         .caption = u"*",
         .autoSize = true},
        {.index = 162,
         .container = &Picture7(48),
         .place = Place{255, 30},
         .caption = u"0",
         .autoSize = true},
    };
    design::applyDesign(Label1, labels);

    // The corner area: transparent, no picture, pinned over the corner grip after the start.
    const Row cornerArea[] = {{.index = 82, .place = Place{0, 0, 1050, 675}}};
    design::applyDesign(IconImage, cornerArea);

    WinTimer.onTimer([this] { WinTimer_Timer(); });
}

}  // namespace Didede
