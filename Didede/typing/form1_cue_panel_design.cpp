// The cue panel's own controls: five boxes stacked in the panel, one per cue (box k holds cue k
// whatever the order: 1 meaning, 2 first letters, 3 read aloud, 4 phonetic, 5 word), each with a
// click image as wide as the panel under its cue label; the word box also holds the level icon,
// the class tag and the study box. Also word fill's cue-line phonetic and "复读" labels, its three
// buttons that tzm places, and the delete button's two hold timers.
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/typing/word_fill_p.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;

namespace {

// The boxes' tops in the first order; WriteCueOrder sets them for the chosen one.
constexpr float kBoxTops[] = {60, 480, 900, 1320, 1745};
constexpr float kBoxLeft = 60;
constexpr float kBoxHeight = 405;
// The panel's width at every reset.
constexpr float kPanelWidth = 1935;

}  // namespace

void Form1::DesignCuePanelControls() {
    Control* const panel = &WordCuePicture;
    std::vector<Row> boxes;
    for (int k = 1; k <= 5; ++k) {
        boxes.push_back({.index = k,
                         .container = panel,
                         .place = Place{kBoxLeft, kBoxTops[k - 1], kPanelWidth - 538, kBoxHeight}});
    }
    design::applyDesign(CueOrderPicture, boxes);
    // Until a stored order is applied the boxes stand in the first order, and so do the
    // positions the ordered step reads.
    ah1 = 1;
    ah2 = 2;
    ah3 = 3;
    ah4 = 4;
    ah5 = 5;
    std::vector<Row> images;
    for (int k = 1; k <= 5; ++k) {
        CueOrderPicture(k).setBorderStyle(0);
        images.push_back({.index = k,
                          .container = &CueOrderPicture(k),
                          .place = Place{0, 0, kPanelWidth, kBoxHeight}});
    }
    design::applyDesign(WordCueImage, images);
    Label* const labels[] = {nullptr,        &CueChineseLabel, &CueFristLabel,
                             &WordReadLabel, &CuePronLabel,    &CueWordTextLabel};
    for (int k = 1; k <= 5; ++k) {
        WordCueImage(k).setStretch(true);
        labels[k]->setContainer(&CueOrderPicture(k));
        labels[k]->setAutoSize(true);
        labels[k]->setBackStyle(0);
        labels[k]->move(645, 120);
    }
    // The word box holds the level icon, the class tag and the study box after the word.
    Control* const wordBox = &CueOrderPicture(5);
    IconImage(68).setContainer(wordBox);
    IconImage(68).move(1500, 90);
    Picture7(66).setContainer(wordBox);
    Picture7(66).move(1800, 60, 810, 270);
    Picture7(58).setContainer(wordBox);
    Picture7(58).move(2610, 60, 800, 270);
    Picture7(58).setBorderStyle(0);
    const Row studyBox[] = {
        {.index = 163,
         .container = &Picture7(58),
         .place = Place{60, 30},
         .caption = u"0",
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, studyBox);
    Label1(168).setContainer(&Picture7(58));
    Label1(168).move(300, 30);

    // Word fill's cue line: the phonetic (in the phonetic font) and the read-aloud mark, empty
    // and narrow until a cue is given.
    const Row cueLine[] = {
        {.index = 2,
         .container = &CurrentWordModePicture,
         .caption = u"",
         .font = platform::forms::Font{QStringLiteral("pron"), 9.75f, true},
         .autoSize = true,
         .transparent = true},
        {.index = 4,
         .container = &CurrentWordModePicture,
         .caption = u"",
         .font = platform::forms::Font{QStringLiteral("新宋体"), 10.5f},
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(CurrentWordTextLabel, cueLine);
    // The meaning, first-letters and word cues size themselves to their text like the phonetic:
    // a cue written into a label of the one-pixel width it waits with would not be seen.
    for (int i : {0, 1, 3}) {
        CurrentWordTextLabel(i).setAutoSize(true);
    }
    CurrentWordTextLabel(2).setForeColor(platform::forms::rgb(48, 48, 48));
    CurrentWordTextLabel(4).setForeColor(platform::forms::rgb(41, 41, 41));

    // Word fill's "读词" and "提示" in its one button row (tzm places them for practice or test),
    // and its "读句": on the panel's button bar with "上一词", "下一词" and "删除", where the
    // exam's bar at the panel's top covers nothing.
    Control* const fillPanel = &CurrentWordModePicture;
    const auto button = [fillPanel](int index, const char16_t* caption, float left) {
        return Row{.index = index,
                   .container = fillPanel,
                   .place = Place{left, wordfill::kButtonRow, 1170, 375},
                   .caption = caption};
    };
    const Row fillButtons[] = {button(0, u"读词", 6000), button(1, u"提示", 4815)};
    design::applyDesign(Command7, fillButtons);
    Command8.setContainer(&CurrentWordModePicture);
    Command8.setCaption(QStringLiteral("读句"));
    Command8.move(7185, wordfill::kButtonRow, 1170, 375);

    // The delete button's hold.
    Timer16.setInterval(300);
    Timer16.setEnabled(false);
    Timer16.onTimer([this] { Timer16_Timer(); });
    Timer17.setInterval(50);
    Timer17.setEnabled(false);
    Timer17.onTimer([this] { Timer17_Timer(); });

    // The clicks of the cue labels and of the boxes' images.
    CueFristLabel.onClick([this] { CueFristLabel_Click(); });
    CuePronLabel.onClick([this] { CuePronLabel_Click(); });
    CueWordTextLabel.onClick([this] { CueWordTextLabel_Click(); });
    Command8.onClick([this] { Command8_Click(); });

    // The rest of word fill's row, its notices and the spelling box's companions.
    DesignWordFillControls();
}

}  // namespace Didede
