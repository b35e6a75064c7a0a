// Uncovering the page: a click on a Chinese cover or line shows or hides that sentence's Chinese
// (modes 3 and 5), a click on a word cover shows or hides the whole English sentence under it
// (mode 4), the mouse moving onto a masked sentence underlines it and reads it once (mode 5), and
// a double-click in mode 3 shows the current sentence's note. The handlers change colours, back
// styles and underlines only; nothing they change is stored.
#include "lumeno/shell/form6.h"
#include "lumeno/translation/form15.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

const QString kDownSound = QStringLiteral("\\soundeffect\\moudown.wav");
const QString kUpSound = QStringLiteral("\\soundeffect\\mouup.wav");
const int kWordGrey = platform::forms::rgb(238, 238, 238);
const int kChineseGrey = platform::forms::rgb(245, 245, 245);

}  // namespace

// ---- Chinese covers and lines ------------------------------------------------------------------

void Form15::wil_MouseDown(int, int, int, float, float) {
    if (mode == 3 || mode == 5) {
        PlayInterfaceSound(kDownSound);
    }
}

void Form15::wil_Click(int index) {
    if (mode == 3 || mode == 5) {
        PlayInterfaceSound(kUpSound);
    }
    Label& chinese = Label2(index);
    if (mode == 3) {
        const bool hidden = chinese.foreColor() == Label2(0).backColor();
        chinese.setForeColor(hidden ? Label2(0).foreColor() : Label2(0).backColor());
    }
    Picture4.setVisible(false);
    if (mode == 5) {
        if (chinese.foreColor() == kChineseGrey) {
            chinese.setForeColor(Label2(0).foreColor());
            chinese.setBackColor(Label2(0).backColor());
            wil(index).setBackStyle(0);
        } else {
            chinese.setForeColor(kChineseGrey);
            chinese.setBackColor(kChineseGrey);
            wil(index).setBackStyle(1);
        }
    }
}

void Form15::Label2_MouseDown(int, int, int, float, float) {
    if (mode == 3) {
        PlayInterfaceSound(kDownSound);
    }
}

void Form15::Label2_Click(int index) {
    if (mode == 3) {
        PlayInterfaceSound(kUpSound);
        Label& chinese = Label2(index);
        const bool hidden = chinese.foreColor() == Label2(0).backColor();
        chinese.setForeColor(hidden ? Label2(0).foreColor() : Label2(0).backColor());
    }
    Picture4.setVisible(false);
}

// ---- Word covers of mode 4 ----------------------------------------------------------------------

void Form15::Label7_MouseDown(int, int, int, float, float) {
    PlayInterfaceSound(kDownSound);
}

void Form15::Label7_MouseUp(int index, int, int, float, float) {
    PlayInterfaceSound(kUpSound);
    HideUnderlines();
    if (!Label1.isLoaded(index)) {
        return;
    }
    const bool hidden = Label1(index).foreColor() == Label1(0).backColor();
    int tail = 0;
    for (const int j : SentenceOf(index, &tail)) {
        Line5(j).setVisible(true);
        if (mode == 4) {
            Label1(j).setForeColor(hidden ? Label1(0).foreColor() : Label1(0).backColor());
        }
    }
}

// ---- Hover reading of mode 5 --------------------------------------------------------------------

void Form15::Label1_MouseMove(int index, int, int, float, float) {
    // Only a masked sentence that is not underlined already.
    if (mode != 5 || !Label1.isLoaded(index) || Label1(index).backColor() != kWordGrey ||
        Line5(index).isVisible()) {
        return;
    }
    // No card, no other underline.
    Picture4.setVisible(false);
    HideUnderlines();
    // The sentence underlined to the page's right edge, above the grey blocks.
    int tail = 0;
    for (const int j : SentenceOf(index, &tail)) {
        platform::forms::Line& line = Line5(j);
        line.setVisible(true);
        line.setX2(width());
        line.zOrder(0);
    }
    if (tail == 0) {
        return;
    }
    // Current, with its times.
    CurrentTail = tail;
    const bool timed = TakeSoundTimes(tail);
    // Read once unless the reading count is 0.
    if (timed && platform::runtime::val(Label9.caption()) != 0) {
        Command6.setEnabled(true);
        Label16.setCaption(QString());
        StartSentence();
    }
    // Play counts from 0.
    form6().PlayNum = 0;
    form6().rPlayNum = 0;
}

void Form15::Label1_DblClick(int) {
    if (mode == 3) {
        ShowSentenceNote();
    }
}

}  // namespace lumeno
