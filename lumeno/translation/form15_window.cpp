// The translation window itself: its load in eighteen steps, each on its own (a step that fails
// is skipped), the normal and the maximised layout, closing and unloading, the keys, the drags,
// the settings menu, the spelling box and the size switch. The settings come from the main
// window's hidden labels at every load and are never written back; the window hands back only
// its mode (pu) and, by its size switch, the maximise setting.
#include "lumeno/fulltext/page_fonts.h"
#include "lumeno/fulltext/skin_tiles.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/module2.h"
#include "lumeno/shell/taskbar_height.h"
#include "lumeno/shell/window_helpers.h"
#include "lumeno/translation/form15.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace lumeno {

namespace {

using platform::runtime::cInt;

// The new-word colour while new words are not shown: RGB(0, 0, 1), black to the eye but not the
// black of ordinary words.
constexpr int kHiddenNewWord = 65536;
constexpr int kBlack = 0;

QString flagText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

Form15& form15() {
    return platform::forms::Forms::get<Form15>();
}

qint16 Form15::GetTaskbarHeight() {
    return lumeno::GetTaskbarHeight();
}

// ---- Load ---------------------------------------------------------------------------------------

void Form15::Form_Load() {
    Form6& main = form6();

    // The wheel goes to the page from now on.
    Module2::InstallWheelHook(*this);
    // Fonts from the settings.
    SetPageFonts();
    // DPI scaling.
    DpiFactor = ScaleWindowForDpi(*this);
    const float f = DpiFactor;
    // "微软雅黑" where it is installed.
    if (main.WinOrder.toVal() == 1) {
        ApplyChineseFontRule();
    }
    // The bar under the page.
    Label12(6).setCaption(main.Label1.caption());
    // Maximised or over the main window.
    PlaceWindow();
    // "重置" over the skin piece at the top right, which the window tiles after its design.
    Label19.zOrder(0);

    // The mode. A stored value outside 1–5 opens the flowing text, so the page is always laid
    // out; in book 1 the flowing text opens as sentence rows.
    const std::optional<qint16> stored = cInt(main.pim.toText());
    mode = stored && *stored >= 1 && *stored <= 5 ? *stored : 1;
    if (mode == 1 && main.CurrentBook.toVal() == 1) {
        mode = 2;
    }

    // The settings holders.
    ReadSettingsHolders();

    // The page at its top.
    Picture7.setLeft(0);
    Picture7.setTop(0);

    // Tab captions: the current mode's tab in brackets. The flowing text and the rows with the
    // Chinese shown are no tab's mode, so then no tab is marked: a marked "[点出中文]" over a page
    // that hides no Chinese would tell the learner a mode that is not there.
    SetTabCaptions(mode);

    // The window's copy of the lesson.
    RichTextBox1.setText(main.kewen);

    // The heading: the lesson's name without its Chinese title.
    const QString name = main.Label1.caption();
    const int blank = int(name.lastIndexOf(QLatin1Char(' ')));
    Label8.setCaption(blank >= 0 ? name.left(blank) : QString());

    // No key held; no card built.
    CtrlDown = false;
    Card.LastCardWord.clear();

    // The templates against the icon column.
    Label1(0).setLeft(Picture2.left() + Picture2.width() - Label1(0).width());
    Picture2.setTop(0);
    Label2(0).setLeft(Picture2.left() + Picture2.width() + 15 * f);
    wil(0).setLeft(Label2(0).left());

    // The page, back at the learner's place when the window reopened for a size change.
    LayOutPage();
    RestoreKeptPlace();

    // The spelling box's menu item.
    form18().OpenLyWrite.setCaption(Picture3.isVisible() ? QStringLiteral("关闭拼写框")
                                                         : QStringLiteral("打开拼写框"));
    // The focus on the view, or in the spelling box brought back over the reopening, so that
    // typing goes on; the main window hides.
    if (Picture3.isVisible()) {
        Text1.setFocus();
    } else {
        Picture1.setFocus();
    }
    main.hide();

    // Marks made in mode 3 go back into the lesson; a text the page cannot hold whole never does.
    if (mode == 3 && !pageKept_ && !main.kewen.isEmpty()) {
        platform::forms::MsgBox(
            QStringLiteral("本课课文格式有误，英汉互译中所做的更改将不会保存。"),
            platform::forms::vbInformation, QStringLiteral("提示"));
    }
}

void Form15::SetPageFonts() {
    ApplyStoredPageFont(Label1(0), 8, 9);
    ApplyStoredPageFont(Label2(0), 10, 11);
    Label12(9).setFontName(Label1(0).fontName());
    Label12(9).setFontSize(Label1(0).fontSize());
    Label12(10).setFontName(Label2(0).fontName());
    Label12(10).setFontSize(Label2(0).fontSize());
}

void Form15::ApplyChineseFontRule() {
    // The English words, the sentence numbers, the heading and the card's phonetic keep their
    // fonts.
    SetUiFont(*this, DpiFactor, {&Label1(0), &Label4(0), &Label8, &Label5});
    Label11.setFontSize(13.5f * DpiFactor);
    Label5.setForeColor(platform::forms::rgb(45, 45, 45));
}

void Form15::ReadSettingsHolders() {
    Form6& main = form6();
    Label9.setCaption(main.Label10(1).caption());
    Label13.setCaption(main.Label10(2).caption());
    // A value that is not a truth value leaves AutoNext as it was.
    if (const std::optional<bool> on =
            platform::runtime::Variant(main.Label10(4).caption()).toFlag()) {
        AutoNext = *on;
    }
    Check1.setValue(AutoNext ? 1 : 0);
    if (const std::optional<qint16> shown = cInt(main.Label10(5).caption());
        shown && *shown >= 0 && *shown <= 1) {
        Check3.setValue(*shown);
    }
    if (Check3.value() == 0) {
        Picture6.setBackColor(kHiddenNewWord);
        Picture6.setVisible(false);
    } else {
        int colour = static_cast<int>(
            platform::runtime::roundHalfEven(platform::runtime::val(main.Label10(6).caption())));
        // The black of ordinary words would make every word new: it is taken as RGB(0, 0, 1).
        if (colour == kBlack) {
            colour = kHiddenNewWord;
        }
        Picture6.setBackColor(colour);
        Picture6.setVisible(true);
    }
}

// ---- Normal and maximised layout ----------------------------------------------------------------

void Form15::PlaceWindow() {
    if (form18().WinMax.isChecked()) {
        PlaceMaximised();
        return;
    }
    const Form6& main = form6();
    move(main.left(), main.top(), main.width(), main.height());
    Image11.setVisible(false);
    Image12.setVisible(false);
    Image13.setVisible(false);
    Image9(0).setVisible(false);
    Image10(0).setVisible(false);
}

void Form15::PlaceMaximised() {
    using platform::forms::Screen;
    const float f = DpiFactor;
    // The screen above the task bar (the taskbar's twips formed as a 16-bit number).
    const qint16 taskbarTwips = static_cast<qint16>(GetTaskbarHeight() * 15);
    const float W = Screen::width();
    const float H = Screen::height() - taskbarTwips * f;
    move(0, 0, W, H);

    // The view and the page.
    Picture1.setWidth(W - Picture1.left() - 495 * f);
    Picture1.setHeight(H - Picture1.top() - 1000 * f);
    Picture7.setWidth(Picture1.width() - 420 * f);

    // The scroll bar at the view's right edge.
    Image32.setLeft(Picture1.width() - Image32.width() + 15 * f);
    Image33.setLeft(Image32.left() + 15 * f);
    Command32.setLeft(Image32.left() + 15 * f);
    Image4.setLeft(Image32.left());
    Command33.setLeft(Command32.left());

    // Controls at the top right.
    Command7(0).setLeft(W - 420 * f);
    Command7(1).setLeft(W - 870 * f);
    Label19.setLeft(W - 1210 * f);
    Command13.setLeft(W - 790 * f);

    // The bar under the page.
    Frame3.setTop(Picture1.top() + Picture1.height() + 105 * f);

    // The bottom of the scroll bar.
    Image14.setTop(Picture1.height() - Image14.height());
    Image14.setLeft(Image32.left());
    Command33.setTop(Picture1.height() - Command33.height());

    // The skin along the four edges.
    TileSkinAcross(Image6, W, f);
    TileSkinDown(Image7, H - 800 * f, H, f);
    Image9(0).setTop(H - Image9(0).height());
    TileSkinAcross(Image9, W, f);
    Image10(0).setLeft(W - Image10(0).width());
    TileSkinDown(Image10, H - 800 * f, H, f);

    // The corners.
    Image11.setTop(H - Image11.height());
    Image12.setTop(H - Image12.height());
    Image12.setLeft(W - Image12.width());
    Image13.setLeft(W - Image13.width());

    // The spelling box, wider: its text box and its close button keep their design margins, the
    // text box under the title strip and inside the box, the close button at the strip's right
    // end. (The text box as tall as the box itself ran past its bottom below the title strip,
    // and the close button stayed where the narrow box had its end.)
    Picture3.setWidth(Picture1.width() - Picture3.left() - 260 * f);
    Picture3.setTop(H - Picture3.height() - 1260 * f);
    Text1.setWidth(Picture3.width() - 60 * f);
    Text1.setHeight(Picture3.height() - Text1.top() - 30 * f);
    Command5.setLeft(Picture3.width() - Command5.width() - 40 * f);
}

// ---- Closing and unloading ----------------------------------------------------------------------

void Form15::HaltSentenceSound() {
    form6().StopSentenceSound();
}

void Form15::HandBackMainWindow() {
    Form6& main = form6();
    main.show();
    main.pu.setCaption(QString::number(mode));
    HaltSentenceSound();
}

void Form15::Command7_Click(int index) {
    if (index == 0) {
        HandBackMainWindow();
        unload();
    } else if (index == 1) {
        setWindowState(1);
    }
}

void Form15::Form_Unload(int&) {
    // Only mode 3 hands its new-word marks back to the lesson.
    if (mode == 3) {
        RebuildLessonText();
        if (pageKept_) {
            form6().kewen = RichTextBox1.text();
        }
    }
    Module2::RemoveWheelHook(*this);
}

// ---- Size switch -------------------------------------------------------------------------------

void Form15::Form_DblClick() {
    Form18& menus = form18();
    const bool maximised = !menus.WinMax.isChecked();
    menus.WinMax.setChecked(maximised);
    menus.ClickMax.setChecked(maximised);
    KeepPlace();
    HandBackMainWindow();
    unload();
    show();
    form6().Label10(7).setCaption(flagText(menus.ClickMax.isChecked()));
}

void Form15::Image6_DblClick(int) {
    Form_DblClick();
}

// ---- Keys, drags, menus, spelling box -----------------------------------------------------------

void Form15::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == platform::forms::vbKeyControl) {
        CtrlDown = true;
    } else if (keyCode == platform::forms::vbKeyEscape) {
        setCaption(QString());
        setWindowState(1);
    } else if (keyCode == platform::forms::vbKeyUp || keyCode == platform::forms::vbKeyDown) {
        // The key sink lies outside the window and never has the focus: the keys scroll the page
        // wherever the focus is, once.
        Combo1_KeyDown(keyCode, shift);
        keyCode = 0;
    }
}

void Form15::Form_KeyUp(int&, int) {
    CtrlDown = false;
}

void Form15::Form_MouseDown(int, int, float, float) {
    DragWindow(*this);
}

void Form15::Picture3_MouseDown(int, int, float, float) {
    DragWindow(Picture3);
    Text1.setFocus();
}

void Form15::Text1_MouseDown(int button, int shift, float x, float y) {
    Picture3_MouseDown(button, shift, x, y);
}

void Form15::Picture4_MouseDown(int, int, float, float) {
    DragWindow(Picture4);
}

void Form15::Picture7_MouseDown(int button, int, float, float) {
    if (button == platform::forms::vbRightButton) {
        popupMenu(form18().RightMenu);
    }
}

void Form15::Command13_Click() {
    popupMenu(form18().LySetMenu);
}

void Form15::Command5_Click() {
    Picture3.setVisible(false);
    Picture1.setFocus();
}

}  // namespace lumeno
