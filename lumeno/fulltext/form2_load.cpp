// Opening and leaving the full-text window: the settings of section "全文模式" (the captions of
// the main window's Label10(0)–Label10(12)) become the state of the window's controls, the page is
// laid out from kewen, and when the window is left the settings go back and the page is rebuilt
// into kewen. Every step of the load runs on its own: one that fails is skipped.
#include "lumeno/fulltext/form2.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/module2.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/move_gate.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace lumeno {

namespace {

using platform::runtime::cInt;
using platform::runtime::Variant;

// The marker colour while new words are hidden: looks black, differs from every other colour.
constexpr int kHiddenMarker = 65536;

QString flagText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QString bitmap(const QString& name) {
    return platform::files::resolve(QStringLiteral("\\bitmap\\") + name);
}

}  // namespace

Form2& form2() {
    return platform::forms::Forms::get<Form2>();
}

void Form2::Form_Load() {
    Form6& main = form6();
    Form18& menus = form18();
    auto setting = [&main](int index) { return main.Label10(index).caption(); };
    Loading_ = true;
    // A-B repeat starts afresh at every load.
    ABStep = 0;

    // The wheel goes to the page from now on.
    Module2::InstallWheelHook(*this);
    // Fonts, scaling, the Chinese-font rule, the measuring template, the placement.
    SetPageFonts();
    DpiFactor = ScaleWindowForDpi(*this);
    if (main.WinOrder.toVal() == 1) {
        ApplyChineseFontRule();
    }
    Label12(12).setFontName(Label1(0).fontName());
    Label12(12).setFontSize(Label1(0).fontSize());
    PlaceWindow();

    // Lesson name; no card shown yet.
    Label12(6).setCaption(main.Label1.caption());
    Card.LastCardWord.clear();

    // The layout. A stored value outside 1–4 (or not a number) opens the flowing text, so the
    // page is always laid out and never handed back empty.
    const std::optional<qint16> stored = cInt(setting(0));
    mode = stored && *stored >= 1 && *stored <= 4 ? *stored : 1;

    // Numbers or icons: the menu item only where rows have a number column.
    menus.ShowNum.setVisible(mode != 1);
    if (const std::optional<bool> shown = Variant(setting(12)).toFlag()) {
        menus.ShowNum.setChecked(*shown);
    }

    // Reads per sentence and pause, as stored.
    Label9.setCaption(setting(1));
    Label13.setCaption(setting(2));

    // The Chinese in the bottom bar, or its mask.
    if (const std::optional<qint16> chinese = cInt(setting(3));
        chinese && *chinese >= 0 && *chinese <= 1) {
        Check2.setValue(*chinese);
    }
    if (Check2.value() == 0) {
        Label17.setVisible(false);
        Label12(9).setVisible(true);
        Image4.setPicture(bitmap(QStringLiteral("check_0.bmp")));
    } else if (Check2.value() == 1) {
        Label17.setVisible(true);
        Label12(9).setVisible(false);
        Image4.setPicture(bitmap(QStringLiteral("check_1.bmp")));
    }

    // Continuous play.
    if (const std::optional<bool> on = Variant(setting(4)).toFlag()) {
        ContinuousPlay = *on;
    }
    Check1.setValue(ContinuousPlay ? 1 : 0);

    // New words in colour, or marked by a colour that looks black.
    if (const std::optional<qint16> shown = cInt(setting(5)); shown && *shown >= 0 && *shown <= 1) {
        Check3.setValue(*shown);
    }
    if (Check3.value() == 0) {
        Labelcol.setForeColor(kHiddenMarker);
        Labelcol.setVisible(false);
    } else {
        Labelcol.setForeColor(
            platform::runtime::cLng(platform::runtime::val(setting(6))).value_or(0));
        Labelcol.setVisible(true);
    }

    // The page at its start; the bar's prompt.
    Picture6.setTop(0);
    Picture6.setLeft(0);
    Label17.setCaption(QStringLiteral("点击句子显示中文"));

    // The layout choices on the settings panel.
    for (int i : Image1.indexes()) {
        Image1(i).setPicture(bitmap(QStringLiteral("option_0.bmp")));
    }
    Image1(mode - 1).setPicture(bitmap(QStringLiteral("option_1.bmp")));
    if (mode == 1) {
        Label10(0).setCaption(QStringLiteral("[原文模式]"));
        Label10(1).setCaption(QStringLiteral(" 对照模式 "));
    } else {
        Label10(1).setCaption(QStringLiteral("[对照模式]"));
        Label10(0).setCaption(QStringLiteral(" 原文模式 "));
    }

    // The window's copy of the lesson.
    RichTextBox1.setText(main.kewen);
    CtrlDown = false;

    // The templates against the number column.
    Label1(0).setLeft(Picture2.left() + Picture2.width() - Label1(0).width());
    Picture2.setTop(0);
    Label2(0).setLeft(Picture2.left() + Picture2.width() + 15 * DpiFactor);

    // The page.
    LayOutPage();

    // The spelling box's menu item.
    menus.OpenWrite.setCaption(Picture7.isVisible() ? QStringLiteral("关闭拼写框")
                                                    : QStringLiteral("打开拼写框"));

    // The main window hides; the key sink takes the focus while its frame shows.
    main.hide();
    if (Picture7.isVisible()) {
        Text4.setFocus();  // a spelling box brought back over the reopening: typing goes on
    } else if (Frame2.isVisible()) {
        Combo1.setFocus();
    } else {
        setFocus();
    }

    Loading_ = false;

    // A lesson text the page cannot hand back intact is shown but not written back.
    if (!pageKept_ && !main.kewen.isEmpty()) {
        platform::forms::MsgBox(
            QStringLiteral("本课课文格式有误，全文浏览中所做的更改将不会保存。"),
            platform::forms::vbInformation, QStringLiteral("提示"));
    }
}

void Form2::Form_Unload(int&) {
    // A step parked at the gate belongs to this opening of the window.
    platform::forms::MoveGate::drop(&Timer6);
    platform::forms::MoveGate::drop(this);
    // However the page goes, a note typed into the open panel goes with it (the page's text takes
    // it in).
    RebuildLessonText();
    if (pageKept_) {
        form6().kewen = RichTextBox1.text();
    }
    Module2::RemoveWheelHook(*this);
}

void Form2::RebuildLessonText() {
    RichTextBox1.setText(PageLessonText());
}

QString Form2::PageLessonText() const {
    const int marker = Labelcol.foreColor();
    const QString typed = TypedNoteCaption();
    QString text = QStringLiteral("*");
    for (int i = 1; i < Label1.count(); ++i) {
        text += i == NoteIndex && !typed.isEmpty() ? typed : Label1(i).caption();
        if (Label1(i).foreColor() == marker) {
            text += QStringLiteral("☆");
        }
    }
    return text;
}

void Form2::HandBackPage() {
    if (pageKept_ && Label1.count() > 1) {
        form6().kewen = PageLessonText();
    }
}

void Form2::CloseWindow(bool rememberPlace) {
    Form6& main = form6();
    main.show();
    main.Label10(0).setCaption(QString::number(mode));
    main.Label10(1).setCaption(Label9.caption());
    main.Label10(2).setCaption(Label13.caption());
    main.Label10(3).setCaption(QString::number(Check2.value()));
    main.Label10(4).setCaption(flagText(ContinuousPlay));
    main.Label10(5).setCaption(QString::number(Check3.value()));
    main.StopSentenceSound();
    if (rememberPlace) {
        AllLastLeft = left();
        AllLastTop = top();
    }
    unload();
}

void Form2::ExitAll() {
    CloseWindow(true);
}

void Form2::Command7_Click(int index) {
    if (index == 0) {
        CloseWindow(false);
    } else if (index == 1) {
        setWindowState(1);
    }
}

void Form2::ToggleMaximised() {
    Form18& menus = form18();
    const bool maximised = !menus.WinMax.isChecked();
    menus.WinMax.setChecked(maximised);
    menus.ClickMax.setChecked(maximised);
    KeepPlace();
    ExitAll();
    show();
    form6().Label10(7).setCaption(flagText(menus.WinMax.isChecked()));
}

void Form2::Form_DblClick() {
    ToggleMaximised();
}

void Form2::Image6_DblClick(int) {
    ToggleMaximised();
}

void Form2::Form_MouseDown(int, int, float, float) {
    DragWindow(*this);
}

void Form2::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::forms::vbKeyControl) {
        CtrlDown = true;
    } else if (keyCode == platform::forms::vbKeyEscape) {
        setCaption(QString());
        setWindowState(1);
    } else if (keyCode == kKeyF11) {
        if (Command6.isEnabled()) {
            Command6_Click();
        }
    } else if (keyCode == platform::forms::vbKeyF12) {
        // A-B repeat may start again on a sentence that has a span.
        if (Page.SenStart > 0 && Page.SenEnd > Page.SenStart) {
            Label16.setCaption(QString());
            Command6.setEnabled(true);
        }
    }
}

void Form2::Form_KeyUp(int&, int) {
    CtrlDown = false;
}

}  // namespace lumeno
