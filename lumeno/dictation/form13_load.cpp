// Opening and leaving the dictation test: the settings of section "听写测试" (the captions of the
// main window's Label14(0)–Label14(4)) become the state of the window's controls, the window opens
// at the saved sentence, and its state goes back into those captions when it unloads. Also the
// key table and the window's small handlers. Every opening step that fails is skipped.
#include "lumeno/dictation/form13.h"
#include "lumeno/drills/drill_rules.h"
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

using platform::runtime::cInt;
using platform::runtime::cSng;

// The function keys past F2 (their codes follow F1 = 112).
constexpr int kKeyF3 = 114;
constexpr int kKeyF9 = 120;
constexpr int kKeyF10 = 121;
constexpr int kKeyF11 = 122;

const QString kShowChinese = QStringLiteral("显示中文");
const QString kHideChinese = QStringLiteral("隐藏中文");

QString flagText(int value) {
    return value != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

Form13& form13() {
    return platform::forms::Forms::get<Form13>();
}

void Form13::Form_Load() {
    Form6& main = form6();

    // The cell font; the measuring labels follow the cells and the Chinese line.
    Label& cell = Label1(0);
    if (const std::optional<float> size = cSng(main.Label8(9).caption()); size && *size > 0) {
        cell.setFontSize(*size);
    }
    if (!main.Label8(10).caption().isEmpty()) {
        cell.setFontName(main.Label8(10).caption());
    }
    Label11(16).setFont(cell.font());
    Label11(16).setCaption(Label11(16).caption());
    Label10(3).setFont(Label4.font());
    Label10(3).setCaption(Label10(3).caption());

    // DPI scaling, the interface font, the measuring label of the typed text.
    k = ScaleWindowForDpi(*this);
    if (main.WinOrder.toVal() == 1) {
        AdjustForUiFont();
    }
    Label19.setFontName(QStringLiteral("Arial"));

    // Heading: the lesson title without the text after its last blank.
    const QString title = main.Label1.caption();
    if (const qsizetype blank = title.lastIndexOf(QLatin1Char(' ')); blank >= 0) {
        Label11(2).setCaption(title.left(blank));
    }
    Label11(0).setLeft(Label11(2).left() + Label11(2).width() + 145 * k);
    Label9.setLeft(Label11(0).left() + 820 * k);

    // Read count, pause and the Chinese display.
    Label12.setCaption(main.Label14(0).caption());
    Label13.setCaption(main.Label14(1).caption());
    if (const std::optional<qint16> shown = cInt(main.Label14(2).caption())) {
        Check3.setValue(*shown != 0 ? 1 : 0);
    }
    const bool chinese = Check3.value() == 1;
    Label4.setVisible(chinese);
    Label11(12).setVisible(!chinese);
    form18().WriteShowChinexe.setCaption(chinese ? kHideChinese : kShowChinese);

    // The number of sentences and the saved sentence. A saved number outside the lesson
    // opens sentence 1 (the last one when it lies beyond), and the scans stop at the end of the
    // text.
    SentenceCount = drills::LessonSentenceCount(main.kewen);
    Label6.setCaption(QString::number(SentenceCount));
    if (Label6.width() > 110 * k) {
        Label6.setLeft(9200 * k);
    }
    const int saved = StartSentenceNumber(main.Label14(3).caption(), SentenceCount);
    RecordEnd = SentenceCount > 0 ? StarBeforeSentence(main.kewen, saved) : 0;
    RecordStart = 0;

    // The template places.
    cell.setLeft(Picture4.left() + Picture4.width() - cell.width());
    Shape1(0).setLeft(-98 * k);

    // The saved sentence.
    Command1_Click();
    if (Label7.caption() == QStringLiteral("1")) {
        Command2.setEnabled(false);
    }

    // Lesson score, the curve option, and the main window hidden.
    SumLessonScore();
    if (const std::optional<qint16> curve = cInt(main.Label14(4).caption())) {
        Check1.setValue(*curve != 0 ? 1 : 0);
    }
    centre();
    main.hide();
}

void Form13::AdjustForUiFont() {
    const QString yaHei = QStringLiteral("微软雅黑");
    Label4.setTop(Label4.top() - 45 * k);
    Label4.setFontName(yaHei);
    Label10(3).setFont(Label4.font());
    SetUiFont(*this, k, {&Label1(0), &Label4, &Label12, &Label13});
    Label10(2).setTop(0);
    Label11(7).setTop(5340 * k);
    Label3(5).setFontName(QStringLiteral("pron"));
    Label3(5).setTop(55 * k);
    Label20(0).setTop(6030 * k);
    Label20(1).setTop(6690 * k);
}

void Form13::Form_Unload(int&) {
    Form6& main = form6();
    main.Label14(0).setCaption(Label12.caption());
    main.Label14(1).setCaption(Label13.caption());
    main.Label14(2).setCaption(flagText(Check3.value()));
    main.Label14(3).setCaption(Label7.caption());
    main.Label14(4).setCaption(flagText(Check1.value()));
}

void Form13::ExitWrite() {
    form6().setEnabled(true);
    form6().show();
    form6().StopSentenceSound();
    WriteLastLeft = left();
    WriteLastTop = top();
    unload();
}

void Form13::Command7_Click(int index) {
    switch (index) {
        case 0:
            form6().setEnabled(true);
            form6().show();
            form6().StopSentenceSound();
            unload();
            break;
        case 1:
            setWindowState(1);
            break;
        case 2:
        case 3:
            Picture3.setVisible(false);
            Text1.setFocus();
            break;
        default:
            break;
    }
}

void Form13::Command13_Click() {
    ShowTipsWindow();
}

void Form13::Command14_Click() {
    popupMenu(form18().WriteSetMenu);
    Text1.setFocus();
}

void Form13::Command4_MouseDown(int button, int, float, float) {
    if (button == platform::forms::vbRightButton) {
        popupMenu(form18().RightMenu);
    }
}

void Form13::RevealChinese() {
    Label4.setVisible(true);
    Label11(12).setVisible(false);
}

void Form13::Label11_Click(int index) {
    if (index == 0) {
        Picture3.setVisible(true);
    } else if (index == 12) {
        RevealChinese();
    }
}

void Form13::Image2_Click(int) {
    platform::forms::MsgBox(QStringLiteral("听写测试模式下请按相应按键进行提示"),
                            platform::forms::vbInformation, QStringLiteral("提示"));
}

void Form13::Form_MouseDown(int, int, float, float) {
    Picture6.setVisible(false);
    DragWindow(*this);
}

void Form13::Form_MouseMove(int, int, float, float) {
    SenTipPicture.setVisible(false);
}

void Form13::Picture3_MouseDown(int, int, float, float) {
    DragWindow(Picture3);
}

void Form13::Form_KeyDown(int& keyCode, int) {
    // The window sees each key first; none is consumed, the typing box gets it too.
    switch (keyCode) {
        case platform::forms::vbKeyReturn:
            // The tips promise "按回车键提交": a typed word is checked, never dropped; an empty box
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
        case kKeyF3:
        case kKeyF3 + 1:
        case kKeyF3 + 2:
        case kKeyF3 + 3:
        case kKeyF3 + 4:
        case kKeyF3 + 5:
        case kKeyF9:
            HintKind = keyCode - 111;
            ShowHint();
            break;
        case kKeyF10:
            RevealChinese();
            HintKind = 10;
            ShowHint();
            break;
        case kKeyF11:
            Picture3.setVisible(!Picture3.isVisible());
            break;
        case platform::forms::vbKeyF12:
            Command4_Click();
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
        case platform::forms::vbKeyEscape:
            setCaption(QString());
            setWindowState(1);
            break;
        default:
            break;
    }
}

}  // namespace lumeno
