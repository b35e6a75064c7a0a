// The design of the controls the end of the lesson opening fills or places: the three test
// summary panels, the choice list of listen-and-choose with its reading box, the video watcher
// and the paused-start timer, the maximise and restore buttons, the dictation total, the hint
// line and results box of the ordering panel, and a scratch box.
#include "Didede/state/form1.h"

namespace Didede {

using platform::forms::Label;

namespace {

// One summary panel: its frame in the mode panel that shows it, the progress caption, pass
// label and icon in one line, the two counts and the accuracy below, then the bar with its fill
// left of the track (nothing tested).
struct PanelDesign {
    int panel, progress, pass, icon, link, correct, tested, accuracy, track, fill;
    bool ownLink;  // the "again" link is made here (listen-and-choose has its own already)
};

Label& panelLabel(Label& label, platform::forms::Control& panel, const QString& caption, float left,
                  float top) {
    label.setContainer(&panel);
    label.setCaption(caption);
    label.setAutoSize(true);
    label.setBackStyle(0);
    label.move(left, top);
    return label;
}

}  // namespace

void Form1::DesignOpeningEndControls() {
    const PanelDesign panels[] = {
        {72, 299, 303, 34, 262, 310, 314, 312, 76, 77, true},
        {78, 334, 322, 62, 330, 339, 327, 340, 79, 80, true},
        {83, 360, 348, 75, 356, 365, 353, 366, 87, 88, false},
    };
    platform::forms::PictureBox* holders[] = {&CurrentWordModePicture, &SelectModePicture,
                                              &ClickWordModePicture};
    for (int k = 0; k < 3; ++k) {
        const PanelDesign& d = panels[k];
        platform::forms::PictureBox& panel = Picture7.add(d.panel);
        panel.setContainer(holders[k]);
        panel.move(240, 4200, 6000, 1200);
        panelLabel(Label1.add(d.progress), panel, QStringLiteral("0 / 0"), 1100, 60);
        Label1(d.pass).setContainer(&panel);
        Label1(d.pass).move(2000, 60);
        Label1(d.pass).setCaption(QStringLiteral("[第 遍]"));
        IconImage(d.icon).setContainer(&panel);
        IconImage(d.icon).move(2800, 60, 240, 240);
        if (d.ownLink) {
            panelLabel(Label1.add(d.link), panel, QStringLiteral("再次测试"), 4800, 60);
            Label1(d.link).setVisible(false);
        }
        panelLabel(Label1.add(d.correct), panel, QStringLiteral("0"), 1100, 360);
        panelLabel(Label1.add(d.tested), panel, QStringLiteral("0"), 3300, 360);
        panelLabel(Label1.add(d.accuracy), panel, QStringLiteral("-"), 1100, 660);
        platform::forms::PictureBox& track = Picture7.add(d.track);
        track.setContainer(&panel);
        track.move(1100, 960, 3000, 120);
        platform::forms::PictureBox& fill = Picture7.add(d.fill);
        fill.setContainer(&track);
        fill.move(-3000, 0, 3000, 120);
    }
    // Word fill's test panel shows only in its practice.
    Picture7(72).setVisible(false);

    // The choice list keeps its entries sorted; the box reads the nearby lessons.
    List5.setSorted(true);
    List5.setVisible(false);
    RichTextBox3.add(6).setVisible(false);
    Text1.add(5).setVisible(false);

    // The dictation panel's total beside its average.
    Label1.add(307).setCaption(QStringLiteral("完成："));
    Label1(307).setAutoSize(true);

    // The ordering panel's results box (below its Chinese line, Label1(120)).
    Picture7.add(55).setContainer(&OrderModePicture);
    Picture7(55).move(240, 4000, 8400, 1500);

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
