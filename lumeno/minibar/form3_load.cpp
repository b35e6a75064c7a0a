// Opening and closing the mini play bar: the settings of section "小窗口" (the captions of the
// main window's Label11(0)–Label11(6)) and the kept fonts become the bar's state, the bar opens
// at the saved sentence, and its state goes back into those captions when it closes. Every
// opening step that fails is skipped and the opening goes on.
#include "lumeno/minibar/form3.h"
#include "lumeno/minibar/mini_bar_text.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/forms/move_gate.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::cDbl;

}  // namespace

void Form3::ApplyLastFonts() {
    // A missing setting (size 0, empty name) keeps the design font.
    if (LastFontSize > 0) {
        Label1(0).setFontSize(LastFontSize);
    }
    if (!LastFontName.isEmpty()) {
        Label1(0).setFontName(LastFontName);
    }
    if (LastChineseSize > 0) {
        Label4.setFontSize(LastChineseSize);
    }
    if (!LastChineseName.isEmpty()) {
        Label4.setFontName(LastChineseName);
    }
}

void Form3::Form_Load() {
    Form6& main = form6();
    auto setting = [&main](int index) { return main.Label11(index).caption(); };

    // L1. DPI scaling.
    f = ScaleWindowForDpi(*this);

    // L2. Fonts; the measuring labels follow them.
    ApplyLastFonts();
    Label8.setFont(Label1(0).font());
    Label9.setFont(Label4.font());

    // L3. Reading count and pause.
    mcr = setting(0);
    mco = setting(1);

    // L4. Colours (empty: black).
    if (const std::optional<int> text = ColourNumber(setting(4))) {
        Label1(0).setForeColor(*text);
        Label4.setForeColor(*text);
    }
    if (const std::optional<int> back = ColourNumber(setting(5))) {
        setBackColor(*back);
    }

    // L5. The Chinese shown or hidden; a value other than 0 or 1 leaves it shown.
    if (const std::optional<double> shown = cDbl(setting(3));
        shown && (*shown == 0 || *shown == 1)) {
        Check1.setValue(static_cast<int>(*shown));
    }
    AR8.setCaption(Check1.value() == 1 ? QStringLiteral("隐藏中文(&C)")
                                       : QStringLiteral("显示中文(&C)"));

    // L6. Translucent for "1", and for an empty or unreadable setting.
    const std::optional<double> translucent = cDbl(setting(6));
    AR16.setChecked(!translucent || *translucent == 1);
    ApplyTranslucency();

    // L7. The template is empty; every line of words begins at its left edge.
    Label1(0).setCaption(QString());
    Label1(0).setLeft(Label1(0).left() - 65 * f);

    // L8. Above every window; the opener places it, the layout sizes it.
    setTopmost(true);
    move(0, 0);

    // L9, L10. The saved sentence, clamped into the lesson, and the number of sentences.
    const int count = LessonText(main.kewen).sentenceCount();
    const int k = StartSentenceNumber(setting(2), count);
    RecordEnd = count > 0 ? StarBeforeSentence(main.kewen, k) : StarBeforeSentence(main.kewen, 1);
    Label2.setCaption(QString::number(k - 1));
    Label3.setCaption(QString::number(count));

    // L11. The first step shows the saved sentence (and reads it).
    Command1_Click();

    // L12. Nothing before sentence 1.
    if (Label2.caption() == QStringLiteral("1")) {
        Command2.setEnabled(false);
        AR2.setEnabled(false);
    }

    // L13. The speed marks of the shared speed menu.
    NormalPlay.setChecked(form18().NormalPlay.isChecked());
    SlowPlay.setChecked(form18().SlowPlay.isChecked());
}

void Form3::WriteSettings() {
    Form6& main = form6();
    main.Label11(0).setCaption(mcr);
    main.Label11(1).setCaption(mco);
    main.Label11(2).setCaption(Label2.caption());
    main.Label11(3).setCaption(QString::number(Check1.value()));
    main.Label11(4).setCaption(QString::number(Label1(0).foreColor()));
    main.Label11(5).setCaption(QString::number(backColor()));
    main.Label11(6).setCaption(AR16.isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void Form3::Command3_Click() {
    // The settings go back to the main window.
    WriteSettings();
    // No end of reading arrives after the bar has gone, nor a step waiting at the gate.
    Timer1.setEnabled(false);
    platform::forms::MoveGate::drop(&Timer1);
    form6().StopSentenceSound();
    // Place and fonts for the next opening.
    LastLeft = left();
    LastTop = top();
    LastFontSize = Label1(0).fontSize();
    LastChineseSize = Label4.fontSize();
    LastFontName = Label1(0).fontName();
    LastChineseName = Label4.fontName();
    unload();
}

void Form3::AR5_Click() {
    form6().show();
    Command3_Click();
}

void Form3::Form_QueryUnload(int&, int unloadMode) {
    // The desktop session ends while the bar is open: the main window writes the settings file
    // next, so the bar's settings go into its labels first, as the bar's own close does.
    if (unloadMode == platform::forms::vbAppWindows) {
        WriteSettings();
    }
}

}  // namespace lumeno
