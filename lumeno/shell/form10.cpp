#include "lumeno/shell/form10.h"

#include <initializer_list>

#include "lumeno/shell/form11.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/tips_file.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/forms/keys.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::forms::Font;

const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};

// The study window that owns the tips of mode `helpIndex` (nullptr: none, or not built yet).
// The mini play bar (6) is not made owner.
platform::forms::Form* modeWindow(int helpIndex) {
    auto registered = [](int number) -> platform::forms::Form* {
        const StudyWindowServices* services = FindStudyWindow(number);
        return services && services->window ? &services->window() : nullptr;
    };
    switch (helpIndex) {
        case 1:
            return registered(kFullTextBrowse);
        case 2:
            return registered(kSentenceBrowse);
        case 3:
            return registered(kFillInDrill);
        case 4:
            return &form11();
        case 5:
            return registered(kDictationTest);
        case 7:
            return registered(kTranslationDrill);
        default:
            return nullptr;
    }
}

}  // namespace

Form10::Form10() : Form(QStringLiteral("Form10")) {
    setCaption(QStringLiteral("使用要点"));
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 5010, 3330);

    Label1.setCaption(QStringLiteral("使用要点"));
    Label1.setFont(kSong9Bold);
    Label1.move(150, 120, 900, 180);
    // The counter line "共 N 条，当前是第 n 条".
    Label3.add(0).setCaption(QStringLiteral("共"));
    Label3(0).move(150, 480, 180, 180);
    Label5.move(360, 480, 360, 180);
    Label5.setAlignment(2);
    Label3.add(1).setCaption(QStringLiteral("条，当前是第"));
    Label3(1).move(750, 480, 1080, 180);
    Label6.move(1860, 480, 360, 180);
    Label6.setAlignment(2);
    Label3.add(2).setCaption(QStringLiteral("条"));
    Label3(2).move(2250, 480, 180, 180);
    Label2.setBackStyle(1);
    Label2.setBackColor(0xFFFFFF);
    Label2.setBorderStyle(1);
    Label2.move(150, 735, 4680, 1875);
    Label4.setBackStyle(0);
    Label4.setWordWrap(true);
    Label4.move(390, 1020, 4260, 1485);
    Check1.setCaption(QStringLiteral("启动时显示"));
    Check1.move(150, 2715, 1800, 255);
    Command2.setCaption(QStringLiteral("上一条"));
    Command2.move(2010, 2805, 1260, 360);
    Command1.setCaption(QStringLiteral("下一条"));
    Command1.move(3540, 2805, 1260, 360);
    Command5.move(4590, 45, 285, 285);
    Command5.setToolTipText(QStringLiteral("关闭"));
    RichTextBox1.move(150, 3600, 1200, 300);  // below the lower edge: never seen
    for (Label* label : {&Label1, &Label3(0), &Label5, &Label3(1), &Label6, &Label3(2)}) {
        label->setBackStyle(0);
    }
    const std::initializer_list<platform::forms::Control*> texts = {
        &Label3(0), &Label5, &Label3(1), &Label6,  &Label3(2),
        &Label4,    &Check1, &Command2,  &Command1};
    for (platform::forms::Control* control : texts) {
        control->setFont(kSong9);
    }

    onLoad([this] { Form_Load(); });
    onMouseDown([this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    // Escape closes the tips as the close button does, whatever control holds the keyboard.
    setKeyPreview(true);
    onKeyDown([this](int& keyCode, int) {
        if (keyCode == platform::forms::vbKeyEscape) {
            keyCode = 0;
            Command5_Click();
        }
    });
}

void Form10::Form_Load() {
    Form6& main = form6();
    const float f = ScaleWindowForDpi(*this);
    if (main.WinOrder.toVal() == 1) {
        SetUiFont(*this, f);
    }
    centre();

    // The mode's tip flag, and the mode's study window as owner.
    const int h = main.HelpIndex;
    if (h >= 1 && h <= 7) {
        const std::optional<qint16> flag = platform::runtime::cInt(main.Label12(h - 1).caption());
        Check1.setValue(flag && *flag == 1 ? 1 : 0);
        // Only an open window becomes the owner: loading a closed one here would lay it out and
        // play its sentence unseen, and hide the main window.
        platform::forms::Form* owner = modeWindow(h);
        if (owner && owner->isLoaded()) {
            show(owner);
        }
    }

    // The tips file; a missing one is the empty text.
    QString text;
    ReadTipsFile(h, &text);
    RichTextBox1.setText(text);
    tips_ = RichTextBox1.text();

    // The count, then tip 1. A damaged text (not "$" ... "$", or no tip at all) counts 0
    // and shows nothing, with both buttons off, so no scan runs past its end.
    Label5.setCaption(QString::number(CountTips(tips_)));
    if (!IsWellFormedTips(tips_)) {
        Label6.setCaption(QStringLiteral("0"));
        Label4.setCaption(QString());
        Command1.setEnabled(false);
        Command2.setEnabled(false);
        return;
    }
    Label6.setCaption(QStringLiteral("0"));
    TipEnd = 1;
    Command1_Click();
    Command2.setEnabled(false);
}

void Form10::Command1_Click() {
    if (!IsWellFormedTips(tips_)) {
        return;
    }
    Command2.setEnabled(true);
    TipStart = TipEnd;
    TipEnd = NextTipMark(tips_, TipStart);
    if (TipStart < tips_.size()) {
        Label4.setCaption(TipBetween(tips_, TipStart, TipEnd));
        Label6.setCaption(QString::number(Label6.caption().toInt() + 1));
        return;
    }
    // The last tip was on show: back to tip 1.
    TipEnd = 1;
    Label6.setCaption(QStringLiteral("0"));
    Command1_Click();
    Command2.setEnabled(false);
}

void Form10::Command2_Click() {
    if (!IsWellFormedTips(tips_) || TipStart <= 1) {
        return;
    }
    TipEnd = TipStart;
    TipStart = PreviousTipMark(tips_, TipEnd - 1);
    Label4.setCaption(TipBetween(tips_, TipStart, TipEnd));
    if (TipStart == 1) {
        Command2.setEnabled(false);
    }
    Label6.setCaption(QString::number(Label6.caption().toInt() - 1));
}

void Form10::Command5_Click() {
    Form6& main = form6();
    const int h = main.HelpIndex;
    if (h >= 1 && h <= 7) {
        main.Label12(h - 1).setCaption(Check1.value() == 1 ? QStringLiteral("1")
                                                           : QStringLiteral("0"));
    }
    unload();
}

void Form10::Form_MouseDown(int, int, float, float) {
    DragWindow(*this);
}

void ShowTipsWindow(platform::forms::Form* owner) {
    form10().show(owner);
}

Form10& form10() {
    return platform::forms::Forms::get<Form10>();
}

}  // namespace lumeno
