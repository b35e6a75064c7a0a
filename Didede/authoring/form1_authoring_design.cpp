// How a maintainer reaches the authoring tools. Nothing in ordinary use does: the tools show only
// when "\SETTING\Authoring.ini" says so in its section [Authoring]:
//   Tools=1  the tool window "维护工具" (Form4's conversion buttons and one button per routine),
//            and the main window's boxes Text4 and Text1(5);
//   mfd=1    the authoring switch, read right after the start-up set it to 0: the button "单词"
//            of the catalogue batch shows, and lessons are no longer saved by the saver.
// The design of the tools' controls of the main window is here too.
#include "Didede/menus/form4.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/files/profile.h"

namespace Didede {

namespace {

const QString kSettingsFile = QStringLiteral("\\SETTING\\Authoring.ini");
const QString kSection = QStringLiteral("Authoring");

bool switchedOn(const QString& key) {
    return platform::files::readProfileString(kSettingsFile, kSection, key).trimmed() ==
           QStringLiteral("1");
}

}  // namespace

void Form1::DesignAuthoringControls() {
    // The box of lesson text whose double click marks a word as new.
    Text4.move(300, 1380, 2775, 4425);
    Text4.setMultiLine(true);
    Text4.setScrollBars(2);
    Text4.setText(QStringLiteral("Text4"));
    Text4.setVisible(false);
    Text4.onDblClick([this] { Text4_DblClick(); });
    // The scratch box of the cleaned word.
    const design::Row boxes[] = {{.index = 8, .visibility = design::Visibility::Hidden}};
    design::applyDesign(Text1, boxes);
    // The batch's button (designed with the start-up's controls) starts a step.
    Command3.onClick([this] { Command3_Click(); });
}

void Form1::ReadAuthoringSettings() {
    if (switchedOn(QStringLiteral("mfd"))) {
        mfd = 1;
        Command3.setVisible(true);
        PlaceMakerButton();
    }
    if (switchedOn(QStringLiteral("Tools"))) {
        AuthoringTools = true;
        Text4.setVisible(true);
        Text4.zOrder(0);
        // The speaker list under the lesson-text box (in design twips: the display scaling of
        // the start-up comes after this and scales it with the rest).
        Text1(5).move(Text4.left(), Text4.top() + Text4.height() + 60, Text4.width(), 375);
        Text1(5).setVisible(true);
        Text1(5).zOrder(0);
        form4().ShowTools(this);
    }
}

void Form1::PlaceMakerButton() {
    // Its design place lies below the window's bottom edge: when shown it stands in the corner.
    if (!Command3.isVisible()) {
        return;
    }
    const float r = DpiRatio;
    Command3.move(scaleWidth() - Command3.width() - 60 * r,
                  scaleHeight() - Command3.height() - 60 * r);
    Command3.zOrder(0);
}

}  // namespace Didede
