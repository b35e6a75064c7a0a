// The design of the controls the layout rules of the mode panels, the sentence block and the
// floating panels place that no other part of the window designs: the hint rows with their
// captions, the corner icons, the frames, the message panels, the reference labels and the corner
// area; and the deferred start pass's timer handler. The counters of the hint rows, the panels'
// notices and the labels of the sentence fonts and rows belong to the panels that show them.
#include <algorithm>

#include "Didede/state/form1.h"

namespace Didede {

using platform::forms::Control;
using platform::forms::PictureBox;

namespace {

template <class Array>
auto& designMember(Array& array, int index, Control* container) {
    auto& member = array.add(index);
    if (container) {
        member.setContainer(container);
    }
    return member;
}

}  // namespace

void Form1::DesignLayoutGroupControls() {
    // --- The hint rows along the panels' bottoms: hint label, icon, further labels ---
    struct Row {
        PictureBox* panel;
        int icon;
        int shape;
        int corner;
        std::initializer_list<std::pair<int, const char16_t*>> labels;
    };
    const Row rows[] = {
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
    for (const Row& row : rows) {
        designMember(IconImage, row.icon, row.panel).move(120, 6600, 240, 240);
        int left = 420;
        for (const auto& [index, caption] : row.labels) {
            platform::forms::Label& label = designMember(Label1, index, row.panel);
            label.setCaption(QString::fromUtf16(caption));
            label.setAutoSize(true);
            label.move(left, 6645);
            // The next label of the row (a "更多" link) starts after this one's text, which is
            // often longer than 3000 twips.
            left = std::max(left + 3000, static_cast<int>(label.left() + label.width()) + 240);
        }
        if (row.shape >= 0) {
            platform::forms::Shape& shape = designMember(ModeShape, row.shape, row.panel);
            shape.move(45, 45, 8895, 6105);
            // The study area of the panel, filled in the text views' colour; the colour menus
            // repaint it. The dictation hides its words in this colour, so an unfilled area
            // would show them.
            if (row.panel != &AllWordModePicture) {
                shape.setFillStyle(0);
                shape.setFillColor(platform::forms::rgb(255, 255, 255));
            }
        }
        if (row.corner >= 0) {
            designMember(Image10, row.corner, row.panel).move(8360, 90, 330, 330);
        }
    }
    designMember(Image10, 8, &VideoModePicture).move(8500, 90, 330, 330);
    WriteSetLabel.setContainer(&WriteWordModePicture);
    WriteSetLabel.setCaption(QStringLiteral("设置"));
    WriteSetLabel.setAutoSize(true);
    WriteSetLabel.move(8165, 6645);

    // --- Inner areas and message panels of the mode panels and the window ---
    const struct {
        int index;
        PictureBox* container;
        const char16_t* caption;
    } panels[] = {
        {13, &WriteModePicture, nullptr},
        {0, &CurrentWordModePicture, u"拼写正确！请按空格进入下一词"},
        {18, nullptr, u"该功能为临时显示英文字幕，请点击右上角“设置”关闭英文字幕后使用"},
    };
    for (const auto& p : panels) {
        PictureBox& panel = designMember(Picture7, p.index, p.container);
        panel.move(600, 3000, 6000, 400);
        if (p.caption) {
            panel.setToolTipText(QString::fromUtf16(p.caption));
            panel.setVisible(false);
        }
    }
    // Free spelling's side panel holds nothing yet; placed at its frame's right edge, it showed as
    // a sliver past the frame.
    Picture7(13).setVisible(false);

    // Reverse dictation's answer box in its input area.
    BackText.setContainer(&Picture7(3));

    // --- Reference labels of the sentence fonts, the note and free-spelling rows, the markers ---
    const std::pair<int, const char16_t*> labels[] = {{50, u""}, {160, u"*"}, {162, u"0"}};
    for (const auto& [index, caption] : labels) {
        platform::forms::Label& label = Label1.add(index);
        label.setCaption(QString::fromUtf16(caption));
        label.setAutoSize(true);
    }

    // The corner area: transparent, no picture, pinned over the corner grip after the start.
    IconImage.add(82).move(0, 0, 1050, 675);

    WinTimer.onTimer([this] { WinTimer_Timer(); });
}

}  // namespace Didede
