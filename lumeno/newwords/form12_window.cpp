// Opening and closing the new-word browse: the eight settings of section "生词浏览" (the captions
// of the main window's Label18(0)–Label18(7)) become the window's state, the window opens at the
// saved word, and its state goes back into those captions when it closes. Also the number boxes,
// the play-mode switch, the mark colour, the key table and the title buttons.
#include <algorithm>
#include <cmath>

#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/newwords/form12.h"
#include "lumeno/phonetic/form19.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form17.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/move_gate.h"
#include "platform/runtime/numbers.h"
#include "platform/shell/shell.h"

namespace lumeno {

namespace {

using platform::runtime::val;

const QString kMark = QStringLiteral("☆");
const QString kOfferManual = QStringLiteral("切换至手动模式");  // automatic mode is on
const QString kOfferAutomatic = QStringLiteral("切换至自动模式");
const QString kDelayOn = QStringLiteral("启用词义缓出");
const QString kDelayOff = QStringLiteral("关闭词义缓出");
const QString kYaHei = QStringLiteral("微软雅黑");
// Platform timers take at most 65535 ms: the pause boxes stop at 65 seconds.
constexpr double kLongestPause = 65;

// The number of "☆" in `text`.
int countMarks(const QString& text) {
    return static_cast<int>(text.count(kMark));
}

// The 1-based position of the `n`-th "☆" in `text`; 0 when there are fewer.
int nthMark(const QString& text, int n) {
    qsizetype from = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype at = text.indexOf(kMark, from);
        if (at < 0) {
            return 0;
        }
        from = at + 1;
    }
    return static_cast<int>(from);
}

// The saved word position as a word of the lesson: not a whole number or below 1 gives 1, beyond
// the last word the last one.
int startWord(const QString& saved, int count) {
    const std::optional<double> p = platform::runtime::cDbl(saved);
    if (!p || *p < 1 || *p != std::floor(*p)) {
        return 1;
    }
    return static_cast<int>(std::min<double>(*p, std::max(count, 1)));
}

}  // namespace

void Form12::SetPauseIntervals() {
    Timer1.setInterval(static_cast<int>(std::lround(val(Label7.caption()) * 1000 + 10)));
    Timer2.setInterval(static_cast<int>(std::lround(val(Label9.caption()) * 1000 + 10)));
}

void Form12::Form_Load() {
    Form6& main = form6();
    Form18& menus = form18();

    // DPI scaling.
    DpiFactor = ScaleWindowForDpi(*this);
    centre();
    // Play mode.
    main.thd = val(main.Label18(6).caption());
    // The interface font.
    if (main.WinOrder.toVal() == 1) {
        SubstituteFonts();
    }
    menus.WordPlayMode.setCaption(main.thd.toVal() == 1 ? kOfferManual : kOfferAutomatic);
    // Delayed meaning.
    main.thm = val(main.Label18(5).caption());
    Check1.setValue(main.thm.toVal() == 1 ? 1 : 0);
    menus.WordChineseLate.setCaption(Check1.value() == 0 ? kDelayOn : kDelayOff);
    Label10(18).setFontName(QStringLiteral("Arial"));
    Label1.setFontSize(30 * DpiFactor);
    // The number boxes as the settings hold them.
    Label6.setCaption(main.Label18(0).caption());
    Label7.setCaption(main.Label18(1).caption());
    Label8.setCaption(main.Label18(2).caption());
    Label9.setCaption(main.Label18(3).caption());
    // Counting.
    const int n = countMarks(main.kewen);
    Label11.setCaption(QString::number(n));
    if (Label11.width() > 110 * DpiFactor) {
        Label11.setLeft(2510 * DpiFactor);
    }
    // A lesson without new words has nothing to show: the main window stays in front.
    if (n == 0) {
        main.show();
        main.setEnabled(true);
        unload();
        return;
    }
    // Just before the start word; the count line names the word shown.
    const int p = startWord(main.Label18(4).caption(), n);
    CurrentMark = nthMark(main.kewen, p) - 1;
    Label12.setCaption(QString::number(p - 1));
    // The first step shows the start word and reads it.
    Command1_Click();
    if (val(Label12.caption()) == 1) {
        Command2.setEnabled(false);
    }
    main.hide();
}

void Form12::SubstituteFonts() {
    const float f = DpiFactor;
    for (Control* c : controls()) {
        const QString type = c->typeName();
        if (type == QLatin1String("Command")) {
            c->setFontName(kYaHei);
            if (!c->isEnabled()) {
                c->setEnabled(true);
                c->setEnabled(false);
            }
        } else if (type == QLatin1String("Frame") || type == QLatin1String("OptionButton")) {
            c->setFontName(kYaHei);
            c->setTop(c->top() - 15 * f);
        } else if (type == QLatin1String("CheckBox") || type == QLatin1String("TextBox")) {
            if (c->fontName() == QLatin1String("新宋体")) {
                c->setFontName(kYaHei);
            }
        } else if (type == QLatin1String("Label")) {
            const QString name = c->name();
            if (name == QLatin1String("Label1") || name == QLatin1String("Label3") ||
                name == QLatin1String("Label4") || name == QLatin1String("Label6") ||
                name == QLatin1String("Label7") || name == QLatin1String("Label8") ||
                name == QLatin1String("Label9")) {
                continue;
            }
            c->setFontName(kYaHei);
            c->setTop(c->top() - 45 * f);
        }
    }
}

void Form12::ExitKey() {
    Form6& main = form6();
    main.show();
    main.setEnabled(true);
    // The boxes and the word position.
    main.Label18(0).setCaption(Label6.caption());
    main.Label18(1).setCaption(Label7.caption());
    main.Label18(2).setCaption(Label8.caption());
    main.Label18(3).setCaption(Label9.caption());
    main.Label18(4).setCaption(Label12.caption());
    main.StopSentenceSound();
    KeyLastLeft = left();
    KeyLastTop = top();
    // Play mode and delayed meaning.
    main.thd = form18().WordPlayMode.caption() == kOfferManual ? 1 : 0;
    main.Label18(6).setCaption(QString::number(main.thd.toVal()));
    main.thm = Check1.value();
    main.Label18(5).setCaption(QString::number(main.thm.toVal()));
    // Its timers end with it, and so does a step waiting at the gate.
    platform::forms::MoveGate::drop(this);
    unload();
}

void Form12::Command7_Click(int index) {
    if (index == 1) {
        setWindowState(1);
    } else {
        ExitKey();
    }
}

void Form12::Command11_Click() {
    popupMenu(form18().WordSetMenu);
}

void Form12::Command4_MouseDown(int button) {
    if (button == platform::forms::vbRightButton) {
        popupMenu(form18().RightMenu);
    }
}

void Form12::Command1_MouseMove() {
    if (Command1.caption() == QStringLiteral("下一课")) {
        SenTipPicture.setVisible(true);
    }
}

void Form12::Form_MouseMove() {
    Picture1.setVisible(false);
    SenTipPicture.setVisible(false);
}

void Form12::Label1_Click() {
    // A fixed https base and the word percent-encoded, opened by the desktop's handler.
    platform::shell::openWebAddress(
        platform::shell::webAddress(WebDictionaryBase(), Label1.caption()));
}

void Form12::Label4_Click() {
    ShowPhoneticChart();
}

void Form12::Label5_Click() {
    Label5.setCaption(nys);
    Label5.setForeColor(platform::forms::rgb(255, 255, 255));
}

void Form12::NumberBox_MouseDown(int box, int button) {
    Label* boxes[] = {&Label6, &Label7, &Label8, &Label9};
    Label& label = *boxes[box - 6];
    // A caption that is no number counts as 0.
    double value = val(label.caption());
    if (button == platform::forms::vbLeftButton) {
        value += 1;
    } else if (button == platform::forms::vbRightButton && (box == 6 || value > 0)) {
        value -= 1;
    }
    if (box == 6 && value < 2) {
        value = 1;
    }
    if ((box == 7 || box == 9) && value > kLongestPause) {
        value = kLongestPause;
    }
    label.setCaption(QString::number(value));
    if (box == 7) {
        Timer1.setInterval(static_cast<int>(std::lround(value * 1000 + 10)));
    } else if (box == 9) {
        Timer2.setInterval(static_cast<int>(std::lround(value * 1000 + 10)));
    }
}

void Form12::NumberBox_MouseMove(int box) {
    const Label* boxes[] = {&Label6, &Label7, &Label8, &Label9};
    const Label& label = *boxes[box - 6];
    Picture1.setTop(label.top() + 350 * DpiFactor);
    Picture1.setLeft(label.left() - 400 * DpiFactor);
    Picture1.setVisible(true);
}

void Form12::SetWordRead() {
    Form6& main = form6();
    Form18& menus = form18();
    if (menus.WordPlayMode.caption() != kOfferManual) {
        // On to automatic: the current word's cycle starts again.
        menus.WordPlayMode.setCaption(kOfferManual);
        SetPauseIntervals();
        Command5_Click();
    } else {
        // On to manual: the sound stops and neither pause timer fires.
        menus.WordPlayMode.setCaption(kOfferAutomatic);
        main.StopSentenceSound();
        Timer1.setInterval(0);
        Timer2.setInterval(0);
        main.PlayNum = 0;
        wPlayNum = 0;
        main.rPlayNum = 0;
    }
    Text3.setFocus();
}

void Form12::Command3_Click() {
    Form6& main = form6();
    // A cancelled dialog changes nothing (the sound stays halted).
    main.StopSentenceSound();
    CommonDialog& dialog = form17().CommonDialog1;
    // The dialog opens on the colour it changes.
    const int old = static_cast<int>(val(main.Label18(7).caption()));
    dialog.Color = old;
    if (!dialog.ShowColor()) {
        return;
    }
    // The words marked in the old colour take the new one.
    for (const int i : Label3.indexes()) {
        if (i > 0 && Label3(i).foreColor() == old) {
            Label3(i).setForeColor(dialog.Color);
        }
    }
    main.Label18(7).setCaption(QString::number(dialog.Color));
    Command5_Click();
}

void Form12::Form_KeyDown(int& keyCode, int /*shift*/) {
    Form6& main = form6();
    switch (keyCode) {
        case platform::forms::vbKeyReturn:
            // A word typed in the spelling box is checked, never passed over unchecked; with the
            // box empty Enter steps on.
            if (!Text3.text().isEmpty()) {
                CheckSpelling();
            } else {
                Command1_Click();
            }
            break;
        case platform::forms::vbKeyPageDown:
            Command1_Click();
            break;
        case platform::forms::vbKeyPageUp:
            if (Command2.isEnabled()) {
                Command2_Click();
            }
            break;
        case 117:  // F6
            Command5_Click();
            break;
        case 123:  // F12
            Command4_Click();
            break;
        case platform::forms::vbKeyPause:
            Command11_Click();
            break;
        case platform::forms::vbKeyMenu:
            if (!main.Option1.value()) {
                platform::forms::MsgBox(QStringLiteral("该功能仅在使用默认发音引擎时有效。"),
                                        platform::forms::vbInformation, QStringLiteral("提示"));
            } else if (main.Option6.value()) {
                main.Option7.setValue(true);
                form18().SlowPlay.setChecked(true);
                form18().NormalPlay.setChecked(false);
                form14().WindowsMediaPlayer1().setRate(0.5);
            } else {
                main.Option6.setValue(true);
                form18().NormalPlay.setChecked(true);
                form18().SlowPlay.setChecked(false);
                form14().WindowsMediaPlayer1().setRate(1.0);
            }
            break;
        case platform::forms::vbKeyEscape:
            setCaption(QString());
            setWindowState(1);
            break;
        default:
            break;
    }
    // Enter never reaches the spelling box.
    if (keyCode == platform::forms::vbKeyReturn) {
        keyCode = 0;
    }
}

}  // namespace lumeno
