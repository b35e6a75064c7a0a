// Opening and leaving the fill-in drill: the settings of section "听写练习" (the captions of the
// main window's Label9(0)–Label9(12)) become the state of the window's controls, the window opens
// at the saved sentence, and its state goes back into those captions. Also the settings panel,
// the repeat and gap spinners and the key table. An opening step that cannot use its setting
// (empty, not a number) leaves the design value.
#include <cmath>

#include "lumeno/drills/drill_rules.h"
#include "lumeno/fillin/form8.h"
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form10.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::cDbl;
using platform::runtime::val;

constexpr int kKeyF3 = 114;
constexpr int kKeyF10 = 121;
constexpr int kKeyF11 = 122;

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A hint switch's setting: "True"/"False" in any letter case, or a number (0 is off); anything
// else is off.
bool switchOn(const QString& setting) {
    const QString text = setting.trimmed();
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const std::optional<double> number = cDbl(text);
    return number && *number != 0;
}

// A spinner's number: the label's whole number, 0 when it holds none.
int spinnerValue(const Form8::Label& label) {
    const std::optional<double> number = cDbl(label.caption());
    return number ? static_cast<int>(std::trunc(*number)) : 0;
}

}  // namespace

Form8& form8() {
    return platform::forms::Forms::get<Form8>();
}

void Form8::Form_Load() {
    Form6& main = form6();
    loading_ = true;

    // The cell font from the sentence browse settings; the measuring labels follow.
    Label& cell = Label1(0);
    if (const std::optional<double> size = cDbl(main.Label8(9).caption()); size && *size > 0) {
        cell.setFontSize(static_cast<float>(*size));
    }
    if (!main.Label8(10).caption().isEmpty()) {
        cell.setFontName(main.Label8(10).caption());
    }
    Label11(14).setFont(cell.font());
    Label11(14).setCaption(Label11(14).caption());
    Label10(3).setFont(Label4.font());
    Label10(3).setCaption(Label10(3).caption());

    // DPI scaling, the interface font, the lesson title, the typed text's measuring label.
    k = ScaleWindowForDpi(*this);
    if (main.WinOrder.toVal() == 1) {
        AdjustForUiFont();
    }
    Label11(12).setCaption(main.Label1.caption());
    Label19.setFontName(QStringLiteral("Arial"));

    // Repeat count, gap, and the Chinese line by the check box.
    Label12.setCaption(main.Label9(0).caption());
    Label13.setCaption(main.Label9(1).caption());
    if (const std::optional<double> shown = cDbl(main.Label9(2).caption())) {
        Check3.setValue(*shown != 0 ? 1 : 0);
    }
    ShowChineseByCheckBox();

    // The blank mode.
    FillMode = main.Label9(10).caption().trimmed() == QStringLiteral("1") ? 1 : 0;
    if (FillMode == 0) {
        Option2.setValue(true);
    } else {
        Option1.setValue(true);
    }

    // Practice mode (setting 1, or no number at all) takes the hint switches; test mode
    // writes every word and switches every hint off.
    const std::optional<double> drillMode = cDbl(main.Label9(11).caption());
    if (!drillMode || *drillMode == 1) {
        Option3.setValue(true);
        for (int i = 3; i <= 9; ++i) {
            Option5(i).setValue(switchOn(main.Label9(i).caption()));
        }
    } else {
        Option4.setValue(true);
        FillMode = 0;
    }

    // The saved sentence and the number of sentences. A saved number outside the lesson
    // opens sentence 1 (the last one when it lies beyond).
    SenCount = drills::LessonSentenceCount(main.kewen);
    const int saved = StartSentenceNumber(main.Label9(12).caption(), SenCount);
    RecordEnd = SenCount > 0 ? StarBeforeSentence(main.kewen, saved) : 0;
    RecordStart = 0;
    Label6.setCaption(QString::number(SenCount));
    if (Label6.width() > 110 * k) {
        Label6.setLeft(9200 * k);
    }

    // The template cell ends at the margin strip's right edge.
    cell.setLeft(Picture4.left() + Picture4.width() - cell.width());

    // The saved sentence.
    Command1_Click();
    if (Label7.caption() == QStringLiteral("1")) {
        Command2.setEnabled(false);
    }

    // The main window hidden; the check images of the hint switches.
    SumLessonScore();
    centre();
    main.hide();
    for (int i = 3; i <= 9; ++i) {
        ShowCheckImage(i, Option5(i).value());
    }
    Timer9.setEnabled(true);
    loading_ = false;
}

void Form8::AdjustForUiFont() {
    const QString yaHei = QStringLiteral("微软雅黑");
    Label4.setTop(Label4.top() - 45 * k);
    Label4.setFontName(yaHei);
    Label10(3).setFont(Label4.font());
    SetUiFont(*this, k, {&Label1(0), &Label4, &Label12, &Label13});
    Label10(2).setTop(0);
    Label11(7).setTop(5340 * k);
    Label20(0).setTop(6060 * k);
    Label20(1).setTop(6720 * k);
    Label3(5).setFontName(QStringLiteral("pron"));
    Label3(5).setTop(55 * k);
}

void Form8::Form_Unload(int&) {
    Form6& main = form6();
    main.Label9(0).setCaption(Label12.caption());
    main.Label9(1).setCaption(Label13.caption());
    main.Label9(2).setCaption(flagText(Check3.value() == 1));
    main.Label9(11).setCaption(Option3.value() ? QStringLiteral("1") : QStringLiteral("2"));
    main.Label9(12).setCaption(Label7.caption());
    Timer1.setEnabled(false);
    Timer6.setEnabled(false);
    Timer7.setEnabled(false);
}

void Form8::ExitWord() {
    Form6& main = form6();
    main.setEnabled(true);
    main.show();
    main.StopSentenceSound();
    WordLastLeft = left();
    WordLastTop = top();
    unload();
}

void Form8::Command7_Click(int index) {
    if (index == 0) {
        // Leaves without keeping the place.
        Form6& main = form6();
        main.setEnabled(true);
        main.show();
        main.StopSentenceSound();
        unload();
    } else if (index == 1) {
        setWindowState(1);
    }
}

void Form8::Command14_Click() {
    Picture7.setVisible(true);
}

void Form8::Command3_Click() {
    Picture7.setVisible(false);
    Text1.setFocus();
}

void Form8::Command13_Click() {
    ShowTipsWindow(this);
}

void Form8::ShowChineseByCheckBox() {
    const bool chinese = Check3.value() == 1;
    Label4.setVisible(chinese);
    Label11(2).setVisible(!chinese);
}

void Form8::RevealChinese() {
    Label4.setVisible(true);
    Label11(2).setVisible(false);
}

void Form8::Check3_MouseUp(int, int, float, float) {
    ShowChineseByCheckBox();
    Text1.setFocus();
}

void Form8::Option1_MouseUp(int, int, float, float) {
    ChangeFillMode(1);
}

void Form8::Option2_MouseUp(int, int, float, float) {
    ChangeFillMode(0);
}

void Form8::ChangeFillMode(int mode) {
    FillMode = mode;
    if (val(Label7.caption()) > 1) {
        Command2.setEnabled(true);
    }
    form6().Label9(10).setCaption(QString::number(FillMode));
    BuildBlanks();
    if (SentenceComplete()) {
        Command1_Click();
    }
}

int Form8::GapInterval() const {
    // A gap that comes out at 0 ms or less would never fire: it waits 10 ms instead.
    const double interval = std::round(val(Label13.caption()) * 1000 + 10);
    return interval < 10 ? 10 : interval > 65535 ? 65535 : static_cast<int>(interval);
}

void Form8::Command6_Click() {
    Label12.setCaption(QString::number(spinnerValue(Label12) + 1));
}

void Form8::Command8_Click() {
    const int lower = spinnerValue(Label12) - 1;
    Label12.setCaption(QString::number(lower < 1 ? 0 : lower));
}

void Form8::Command10_Click() {
    const int longer = spinnerValue(Label13) + 1;
    Label13.setCaption(QString::number(longer > 60 ? 60 : longer));
    Timer1.setInterval(GapInterval());
}

void Form8::Command9_Click() {
    const int shorter = spinnerValue(Label13) - 1;
    Label13.setCaption(QString::number(shorter < 0 ? 0 : shorter));
    Timer1.setInterval(GapInterval());
}

void Form8::Form_MouseDown(int, int, float, float) {
    DragWindow(*this);
}

void Form8::Form_MouseMove(int, int, float, float) {
    SenTipPicture.setVisible(false);
}

void Form8::Form_KeyDown(int& keyCode, int) {
    // The window sees each key first; none is consumed, the typing box gets it too.
    HintKey = keyCode - 111;
    switch (keyCode) {
        case platform::forms::vbKeyEscape:
            setCaption(QString());
            setWindowState(1);
            break;
        case platform::forms::vbKeyMenu: {
            // The speed toggle works with the media player only.
            Form6& main = form6();
            if (!main.Option1.value()) {
                platform::forms::MsgBox(QStringLiteral("该功能仅在使用默认发音引擎时有效。"),
                                        platform::forms::vbInformation, QStringLiteral("提示"));
                break;
            }
            const bool slow = main.Option6.value();
            main.Option6.setValue(!slow);
            main.Option7.setValue(slow);
            form18().NormalPlay.setChecked(!slow);
            form18().SlowPlay.setChecked(slow);
            form14().WindowsMediaPlayer1().setRate(slow ? 0.5 : 1.0);
            break;
        }
        case platform::forms::vbKeyReturn:
            // The tips promise "按回车键确认": a typed word is checked, never dropped; an empty box
            // or a finished sentence goes on.
            if (!SentenceComplete() && !Text1.text().isEmpty()) {
                CheckTyping();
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
        case platform::forms::vbKeyF1:
            Command5_Click();
            break;
        case platform::forms::vbKeyF2:
            if (Command15.isEnabled()) {
                Command15_Click();
            } else {
                Command1_Click();
            }
            break;
        case kKeyF10:
            RevealChinese();
            break;
        case kKeyF11:
            if (FillMode == 1) {
                FillMode = 0;
                Option2.setValue(true);
                if (val(Label7.caption()) > 1) {
                    Command2.setEnabled(true);
                }
            } else {
                FillMode = 1;
                Option1.setValue(true);
            }
            form6().Label9(10).setCaption(QString::number(FillMode));
            BuildBlanks();
            if (SentenceComplete()) {
                Command1_Click();
            }
            break;
        case platform::forms::vbKeyF12:
            Command4_Click();
            break;
        default:
            break;
    }
    // F3 to F10 after the rows above: the hint dispatcher (F10 gives no hint but hides the
    // prompt).
    if (keyCode >= kKeyF3 && keyCode <= kKeyF10 && isLoaded()) {
        ShowHint();
    }
}

}  // namespace lumeno
