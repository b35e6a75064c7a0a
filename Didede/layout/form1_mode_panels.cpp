// The layout pass's rules for the mode panels of the sentence-panel family: their sizes and
// frames, the right-hand labels and the hint rows along their bottoms, the corner icons, and the
// word-study, word-fill, ordering and reverse-dictation panels' inner areas.
//
// The sentence panel sets the size; every panel of the family takes it, every frame takes the
// sentence panel frame's. Each rule skips by itself when a control it reads or sets is missing.
#include <algorithm>
#include <iterator>

#include "Didede/layout/layout_rules_p.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using layout::heightAboveButtonBar;
using layout::kBarFromFoot;
using layout::loaded;
using platform::forms::Control;

namespace {

// `to` takes the width and height of `from`.
void takeSize(Control& to, const Control& from) {
    if (loaded({&to, &from})) {
        to.setWidth(from.width());
        to.setHeight(from.height());
    }
}

void takeTop(Control& to, const Control& from) {
    if (loaded({&to, &from})) {
        to.setTop(from.top());
    }
}

void takeLeft(Control& to, const Control& from) {
    if (loaded({&to, &from})) {
        to.setLeft(from.left());
    }
}

// Every button of a bar moves to `row` with the others, so that the bars stay above the hint rows
// when the panels grow (a maximised window on a tall screen) or shrink. The bars' buttons are the
// family's buttons standing where the sentence panel's back button stands.
void keepButtonBarsOnTheFoot(Form1& f, float row) {
    const float was = f.SenBackCommand.top();
    if (was == row) {
        return;
    }
    const Control* panels[] = {&f.SenModePicture,   &f.WriteWordModePicture,
                               &f.WriteModePicture, &f.ClickWordModePicture,
                               &f.OrderModePicture, &f.BackModePicture,
                               &f.VoiceModePicture, &f.CurrentWordModePicture};
    for (Control* c : f.controls()) {
        if (c->top() == was &&
            std::find(std::begin(panels), std::end(panels), c->container()) != std::end(panels) &&
            dynamic_cast<platform::forms::CommandButton*>(c)) {
            c->setTop(row);
        }
    }
    // Free spelling's key hint "检查(回车)" stands in its bar, after the buttons.
    f.CheckLabel.setTop(f.CheckLabel.top() + row - was);
}

}  // namespace

void Form1::LayoutModePanelSizes() {
    const float r = DpiRatio;
    const float w = width();
    const float h = height();

    // The sentence panel and its frame set the family's size.
    SenModePicture.setWidth(w - 90 * r - SenModePicture.left());
    SenModePicture.setHeight(h - 400 * r - SenModePicture.top());
    if (loaded({&ModeShape(3)})) {
        ModeShape(3).setWidth(SenModePicture.width() - 90 * r);
        ModeShape(3).setHeight(SenModePicture.height() - 960 * r);
    }
    takeSize(AllWordModePicture, TextModePicture);
    takeSize(ClickWordModePicture, SenModePicture);
    // The listen-and-choose area, like the meaning-choice area below, ends above the button bar.
    SoundChineseModePicture.setWidth(ClickWordModePicture.width() - 165 * r);
    SoundChineseModePicture.setHeight(
        heightAboveButtonBar(ClickWordModePicture.height(), SoundChineseModePicture.top(), 550, r));
    takeSize(OrderModePicture, SenModePicture);
    takeSize(ModeShape(8), ModeShape(3));
    takeSize(ModeShape(10), ModeShape(3));

    // The right-hand bottom labels, across.
    if (loaded({&Label1(9)})) {
        Label1(9).setLeft(SenModePicture.width() - Label1(9).width() - 330 * r);
    }
    takeLeft(Label1(83), Label1(9));
    takeLeft(Label1(43), Label1(9));

    // The word-study panel. Its meaning-choice area ends above the button bar: to the hint row, it
    // covered the previous and next word buttons.
    takeSize(VoiceModePicture, SenModePicture);
    SelectModePicture.setWidth(VoiceModePicture.width() - 300 * r);
    SelectModePicture.setHeight(
        heightAboveButtonBar(VoiceModePicture.height(), SelectModePicture.top(), 570, r));
    keepButtonBarsOnTheFoot(*this, SenModePicture.height() - kBarFromFoot * r);
    takeSize(ModeShape(4), ModeShape(3));
    if (loaded({&Label1(11)})) {
        Label1(11).setTop(VoiceModePicture.height() - 365 * r);
    }
    takeTop(Label1(150), Label1(11));
    if (loaded({&Label1(11), &IconImage(2)})) {
        IconImage(2).setTop(Label1(11).top() - 45 * r);
    }

    // The sentence panel's hint row: the label sits lower than its icon unless the interface
    // font is YaHei.
    const float iconTop = SenModePicture.height() - 415 * r;
    const float labelTop = platform::runtime::equalsOrUnevaluable(WinOrder, 0)
                               ? SenModePicture.height() - 370 * r
                               : iconTop;
    if (loaded({&Label1(38)})) {
        Label1(38).setTop(labelTop);
    }
    if (loaded({&IconImage(1)})) {
        IconImage(1).setTop(iconTop);
    }
    takeTop(Label1(41), Label1(38));
    takeTop(IconImage(0), IconImage(1));
    takeTop(IconImage(5), IconImage(1));
    takeTop(Label1(14), Label1(38));

    // The free-spelling panel.
    takeSize(WriteModePicture, SenModePicture);
    takeSize(ModeShape(7), ModeShape(3));
    takeLeft(Label1(10), Label1(9));
    if (loaded({&Picture7(13), &ModeShape(7)})) {
        Picture7(13).setLeft(ModeShape(7).width());
    }
}

void Form1::LayoutSentenceChineseSwitch() {
    // The Chinese switch of the sentence panel, on the hint row at the right.
    const float r = DpiRatio;
    if (loaded({&IconImage(1)})) {
        SenChineseCheckImage.setTop(IconImage(1).top() + 15 * r);
    }
    SenChineseCheckImage.setLeft(SenModePicture.width() - 1200 * r);
    SenShowChineseLabel.setTop(SenChineseCheckImage.top());
    SenShowChineseLabel.setLeft(SenChineseCheckImage.left() + 310 * r);
    // The offsets leave the counter about 270 twips beside "中文", while a counter such as
    // "1 / 4" needs about 450 in the panel's font: rather than "中文" drawn over the counter, the
    // switch moves left of it.
    layout::keepLeftOf(SenChineseCheckImage, SenShowChineseLabel, Label1(9), 120 * r);
}

void Form1::LayoutDictationPanel() {
    // The dictation panel and its hint row.
    takeSize(WriteWordModePicture, SenModePicture);
    takeSize(ModeShape(5), ModeShape(3));
    takeTop(IconImage(3), IconImage(0));
    takeTop(Label1(42), Label1(41));
    for (int i : {74, 85, 155}) {
        takeTop(Label1(i), Label1(42));
    }
}

void Form1::LayoutDictationSettingsLink() {
    // The dictation settings link, on the panel's hint row. At 820 from the panel's right edge it
    // stood on the sentence counter Label1(71) (about 780 from the edge for "1 / 4"): at 1600 it
    // stays clear of counters up to "100 / 100".
    WriteSetLabel.setLeft(WriteWordModePicture.width() - 1600 * DpiRatio);
    takeTop(WriteSetLabel, Label1(42));
}

void Form1::LayoutCornerIconsAndWordFillPanel() {
    const float r = DpiRatio;
    // The corner icons at the panels' top right.
    if (loaded({&Image10(2)})) {
        Image10(2).setLeft(SenModePicture.width() - 625 * r);
    }
    for (int i : {3, 5, 1, 0, 9}) {
        takeLeft(Image10(i), Image10(2));
    }
    if (loaded({&Image10(2), &Image10(8)})) {
        Image10(8).setLeft(Image10(2).left() + 138 * r);
    }

    // The right-hand bottom labels, down.
    if (loaded({&Label1(43)})) {
        Label1(43).setTop(ClickWordModePicture.height() - 360 * r);
    }
    for (int i : {9, 83, 10}) {
        takeTop(Label1(i), Label1(43));
    }

    // The word-fill panel.
    takeSize(CurrentWordModePicture, SenModePicture);
    takeSize(ModeShape(0), ModeShape(3));
    if (loaded({&Picture7(14), &ModeShape(0)})) {
        Picture7(14).setWidth(ModeShape(0).width() - 60 * r);
        Picture7(14).setHeight(ModeShape(0).height() - 60 * r);
    }
    takeTop(Label1(49), Label1(43));
    if (loaded({&Label1(49)})) {
        Label1(49).setLeft(CurrentWordModePicture.width() - Label1(49).width() - 315 * r);
    }
    takeLeft(Image10(7), Image10(3));
    takeTop(IconImage(6), IconImage(1));
    takeTop(Label1(48), Label1(38));
}

void Form1::LayoutOrderAndBackPanels() {
    // The ordering and reverse-dictation panels.
    takeTop(IconImage(8), IconImage(1));
    takeTop(Label1(65), Label1(38));
    takeSize(BackModePicture, SenModePicture);
    if (loaded({&ModeShape(13), &ModeShape(3)})) {
        ModeShape(13).setWidth(ModeShape(3).width());
        if (loaded({&Picture7(3)})) {
            Picture7(3).setWidth(ModeShape(13).width() - Picture7(3).left() - 30 * DpiRatio);
        }
        ModeShape(13).setHeight(ModeShape(3).height());
    }
    takeTop(IconImage(15), IconImage(1));
    takeTop(Label1(70), Label1(38));
    takeLeft(Image10(6), Image10(2));
    for (int i : {71, 20}) {
        takeLeft(Label1(i), Label1(9));
        takeTop(Label1(i), Label1(9));
    }
}

void Form1::LayoutBackDictationLink() {
    // The reverse-dictation link.
    takeTop(Label1(109), Label1(70));
}

void Form1::LayoutWordStudyCounter() {
    // The word-study counter takes the word-fill counter's place.
    takeTop(Label1(147), Label1(49));
    takeLeft(Label1(147), Label1(49));
}

void Form1::LayoutLastHintRows() {
    // The last hint rows: these values stay for the pass.
    const float iconTop = SenModePicture.height() - 415 * DpiRatio;
    takeTop(Label1(266), Label1(38));
    takeTop(Label1(267), Label1(266));
    if (loaded({&IconImage(65)})) {
        IconImage(65).setTop(iconTop);
    }
    for (int i : {8, 11, 150}) {
        takeTop(Label1(i), Label1(38));
    }
    if (loaded({&IconImage(4)})) {
        IconImage(4).setTop(iconTop);
    }
}

}  // namespace Didede
