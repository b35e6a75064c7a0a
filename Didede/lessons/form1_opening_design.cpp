// The design of the controls the end of the lesson opening fills or places: the three test
// summary panels, the choice list of listen-and-choose with its reading box, the video watcher
// and the paused-start timer, the maximise and restore buttons, the dictation total, the hint
// line and results box of the ordering panel, and a scratch box.
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;
using platform::forms::Control;
using platform::forms::PictureBox;

namespace {

// The fill of the progress bars.
const int kProgressFill = platform::forms::rgb(80, 160, 80);

// A summary panel's label sized to its caption, the panel showing through.
Row text(int index, Control* panel, const char16_t* caption, float left, float top,
         Visibility visibility = Visibility::Keep) {
    return {.index = index,
            .container = panel,
            .place = Place{left, top},
            .caption = caption,
            .autoSize = true,
            .transparent = true,
            .visibility = visibility};
}

// A summary panel's pass label ("[第 遍]"), sized to its caption, beside the progress.
Row pass(int index, Control* panel) {
    return {.index = index,
            .container = panel,
            .place = Place{2000, 60},
            .caption = u"[第 遍]",
            .autoSize = true};
}

}  // namespace

void Form1::DesignOpeningEndControls() {
    // The three test summary panels (word fill's, hidden but in its practice; meaning choice's;
    // listen-and-choose's), each in the mode panel that shows it; the ordering panel's results
    // box below its Chinese line, Label1(120).
    const Row panels[] = {
        // Wide enough for "（完成）" and the average per sentence after it on the first row.
        {.index = 55, .container = &OrderModePicture, .place = Place{240, 4000, 9600, 1500}},
        // Word fill's with a last row for the tip on a word that is not tested.
        {.index = 72,
         .container = &CurrentWordModePicture,
         .place = Place{240, 4200, 6000, 1530},
         .visibility = Visibility::Hidden},
        {.index = 78, .container = &SelectModePicture, .place = Place{240, 4200, 6000, 1200}},
        // Listen-and-choose's under its four options, in its panel, so that it shows and hides
        // with the sub-mode.
        {.index = 83, .container = &SoundChineseModePicture, .place = Place{240, 1620, 6000, 1200}},
    };
    design::applyDesign(Picture7, panels);
    // Each panel's bar under its counts: the track, with its fill left of it (nothing tested).
    const Row tracks[] = {
        {.index = 76, .container = &Picture7(72), .place = Place{1100, 960, 3000, 120}},
        {.index = 79, .container = &Picture7(78), .place = Place{1100, 960, 3000, 120}},
        {.index = 87, .container = &Picture7(83), .place = Place{1100, 960, 3000, 120}},
    };
    design::applyDesign(Picture7, tracks);
    const Row fills[] = {
        {.index = 77, .container = &Picture7(76), .place = Place{-3000, 0, 3000, 120}},
        {.index = 80, .container = &Picture7(79), .place = Place{-3000, 0, 3000, 120}},
        {.index = 88, .container = &Picture7(87), .place = Place{-3000, 0, 3000, 120}},
    };
    design::applyDesign(Picture7, fills);
    // Every progress bar drawn as a white track with a coloured fill (the dictation strip's too),
    // not as two outlines.
    for (PictureBox* track : {&Picture7(76), &Picture7(79), &Picture7(87), &ProgressPicture}) {
        track->setBackColor(platform::forms::rgb(255, 255, 255));
    }
    for (PictureBox* bar : {&Picture7(77), &Picture7(80), &Picture7(88), &WidthPicture}) {
        bar->setBorderStyle(0);
        bar->setBackColor(kProgressFill);
    }

    // Each panel: the progress caption, pass label, icon and "again" link in one line, the
    // counts of correct and tested below, and the accuracy under them.
    Control* const fill = &Picture7(72);
    Control* const choice = &Picture7(78);
    Control* const listen = &Picture7(83);
    const Row labels[] = {
        text(262, fill, u"再次测试", 4800, 60, Visibility::Hidden),
        text(299, fill, u"0 / 0", 1100, 60),
        // Each figure's caption at the left of its row, the tested count's in the middle; word
        // fill's current result "当前单词：" before Label1(219), made with the current word.
        text(300, fill, u"拼写进度：", 120, 60),
        text(302, fill, u"当前单词：", 2300, 660),
        pass(303, fill),
        // The dictation panel's total beside its average.
        {.index = 307, .caption = u"完成：", .autoSize = true},
        text(309, fill, u"写对数量：", 120, 360),
        text(310, fill, u"0", 1100, 360),
        text(311, fill, u"正确率：", 120, 660),
        text(312, fill, u"-", 1100, 660),
        text(313, fill, u"已写单词：", 2300, 360),
        text(314, fill, u"0", 3300, 360),
        pass(322, choice),
        text(326, choice, u"已测单词：", 2300, 360),
        text(327, choice, u"0", 3300, 360),
        text(330, choice, u"再次测试", 4800, 60, Visibility::Hidden),
        text(333, choice, u"测试进度：", 120, 60),
        text(334, choice, u"0 / 0", 1100, 60),
        text(338, choice, u"答对单词：", 120, 360),
        text(339, choice, u"0", 1100, 360),
        text(340, choice, u"-", 1100, 660),
        text(341, choice, u"正确率：", 120, 660),
        pass(348, listen),
        text(352, listen, u"已测句子：", 2300, 360),
        text(353, listen, u"0", 3300, 360),
        text(359, listen, u"测试进度：", 120, 60),
        text(360, listen, u"0 / 0", 1100, 60),
        text(364, listen, u"答对句子：", 120, 360),
        text(365, listen, u"0", 1100, 360),
        text(366, listen, u"-", 1100, 660),
        text(367, listen, u"正确率：", 120, 660),
        text(356, listen, u"再次测试", 4800, 60, Visibility::Hidden),
        // The current sentence's result beside the counts, its tick after it.
        text(344, listen, u"（未测试）", 4300, 360),
    };
    design::applyDesign(Label1, labels);
    // Each panel's pass-complete icon, hidden until the pass is complete.
    const Row icons[] = {
        {.index = 34,
         .container = fill,
         .place = Place{2800, 60, 240, 240},
         .visibility = Visibility::Hidden},
        {.index = 62,
         .container = choice,
         .place = Place{2800, 60, 240, 240},
         .visibility = Visibility::Hidden},
        {.index = 75,
         .container = listen,
         .place = Place{2800, 60, 240, 240},
         .visibility = Visibility::Hidden},
        {.index = 74,
         .container = listen,
         .place = Place{5560, 360, 240, 240},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(IconImage, icons);

    // The choice list keeps its entries sorted; the box reads the nearby lessons.
    List5.setSorted(true);
    List5.setVisible(false);
    const Row reading[] = {{.index = 6, .visibility = Visibility::Hidden}};
    design::applyDesign(RichTextBox3, reading);
    // A scratch box.
    const Row scratch[] = {{.index = 5, .visibility = Visibility::Hidden}};
    design::applyDesign(Text1, scratch);

    // The title area's maximise and restore buttons share one place.
    MaxCommand.move(11400, 60, 375, 300);
    NormalCommand.move(11400, 60, 375, 300);
    NormalCommand.setVisible(false);

    VideoTimer.setInterval(10);
    VideoTimer.setEnabled(false);
    Timer19.setInterval(50);
    Timer19.setEnabled(false);
    Timer19.onTimer([this] { Timer19_Timer(); });
}

}  // namespace Didede
