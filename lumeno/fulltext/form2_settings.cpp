// The small controls around the full-text page: the layout captions (a change reopens the window),
// the settings panel (reads per sentence and pause spinners with their hint, new words shown and
// their colour, continuous play), the Chinese line of the bar and its mask, the settings button
// and its menu, the tips button, the speed menu on the page, and the dragging of the floating
// panels. Every setting takes effect at once; the main window's labels get them when the layout
// changes or the window is left, the colour at once.
#include "lumeno/fulltext/form2.h"
#include "lumeno/shell/form10.h"
#include "lumeno/shell/form17.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace lumeno {

namespace {

using platform::runtime::cStr;
using platform::runtime::val;

// The marker colour while new words are hidden: looks black, differs from every other colour.
constexpr int kHiddenMarker = 65536;
constexpr double kLongestPause = 60;

QString bitmap(const char* name) {
    return platform::files::resolve(QStringLiteral("\\bitmap\\") + QString::fromUtf8(name));
}

QString flagText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// The colour number of a setting; a text that is no colour keeps the marker colour, so the
// marks stay apart from the other words.
int colourOf(const QString& text) {
    const double number = val(text);
    if (number < 0 || number > 0xFFFFFF) {
        return kHiddenMarker;
    }
    return static_cast<int>(number);
}

}  // namespace

// ---- The layout captions -------------------------------------------------------------------

void Form2::Label10_MouseUp(int index, int, int, float, float) {
    // The radio pictures and the bracketed caption.
    for (int i = 0; i < Label10.count(); ++i) {
        Image1(i).setPicture(bitmap("option_0.bmp"));
    }
    Image1(index).setPicture(bitmap("option_1.bmp"));
    if (index == 0) {
        Label10(0).setCaption(QStringLiteral("[原文模式]"));
        Label10(1).setCaption(QStringLiteral(" 对照模式 "));
    } else {
        Label10(1).setCaption(QStringLiteral("[对照模式]"));
        Label10(0).setCaption(QStringLiteral(" 原文模式 "));
    }
    // The layout shown already.
    if (mode == index + 1) {
        return;
    }
    // The settings to the main window.
    Form6& main = form6();
    main.Label10(0).setCaption(QString::number(index + 1));
    main.Label10(1).setCaption(Label9.caption());
    main.Label10(2).setCaption(Label13.caption());
    main.Label10(3).setCaption(QString::number(Check2.value()));
    main.Label10(4).setCaption(flagText(ContinuousPlay));
    main.Label10(5).setCaption(QString::number(Check3.value()));
    // The window reopens in the new layout at the learner's place, playing or stopped as it
    // was: the place, the reading state with it, is taken before the sound stops.
    KeepPlace();
    StopSound();
    main.hh();
}

// ---- The spinners and their hint ----------------------------------------------------------------

void Form2::Label9_MouseDown(int button, int, float, float) {
    const double reads = val(Label9.caption());
    if (button == platform::forms::vbLeftButton) {
        Label9.setCaption(cStr(reads + 1));
    } else if (button == platform::forms::vbRightButton) {
        Label9.setCaption(cStr(std::max(reads - 1, 0.0)));
    }
}

void Form2::Label13_MouseDown(int button, int, float, float) {
    const double pause = val(Label13.caption());
    if (button == platform::forms::vbLeftButton) {
        Label13.setCaption(cStr(std::min(pause + 1, kLongestPause)));
    } else if (button == platform::forms::vbRightButton) {
        Label13.setCaption(cStr(std::max(pause - 1, 0.0)));
    }
    Timer6.setInterval(AfterReadInterval());
}

void Form2::Label9_MouseMove(int, int, float, float) {
    Picture8.setVisible(true);
    Picture8.setTop(270 * DpiFactor);
}

void Form2::Label13_MouseMove(int, int, float, float) {
    Picture8.setVisible(true);
}

void Form2::Picture5_MouseMove(int, int, float, float) {
    Picture8.setVisible(false);
    Picture8.setTop(1100 * DpiFactor);
}

// ---- New words and their colour -----------------------------------------------------------------

void Form2::Check3_MouseUp(int, int, float, float) {
    if (Check3.value() != 0) {
        Labelcol.setForeColor(colourOf(form6().Label10(6).caption()));
        Labelcol.setVisible(true);
        for (int i = 0; i < Label1.count(); ++i) {
            if (Label1(i).foreColor() == kHiddenMarker) {
                Label1(i).setForeColor(Labelcol.foreColor());
            }
        }
    } else {
        const int marker = Labelcol.foreColor();
        for (int i = 0; i < Label1.count(); ++i) {
            if (Label1(i).foreColor() == marker) {
                Label1(i).setForeColor(kHiddenMarker);
            }
        }
        Labelcol.setForeColor(kHiddenMarker);
        Labelcol.setVisible(false);
    }
}

void Form2::Labelcol_Click() {
    CommonDialog& dialog = form17().CommonDialog1;
    dialog.Color = Labelcol.foreColor();  // the dialog opens on the colour it changes
    if (!dialog.ShowColor()) {
        return;  // cancelled: nothing changes
    }
    const int marker = Labelcol.foreColor();
    for (int i = 0; i < Label1.count(); ++i) {
        if (Label1(i).foreColor() == marker) {
            Label1(i).setForeColor(dialog.Color);
        }
    }
    Labelcol.setForeColor(dialog.Color);
    form6().Label10(6).setCaption(QString::number(Labelcol.foreColor()));
}

void Form2::Check1_Click() {
    ContinuousPlay = Check1.value() != 0;
}

// ---- The Chinese line ---------------------------------------------------------------------------

void Form2::tla_Click() {
    const bool shown = Check2.value() != 1;
    Check2.setValue(shown ? 1 : 0);
    Image4.setPicture(bitmap(shown ? "check_1.bmp" : "check_0.bmp"));
    Label17.setVisible(shown);
    Label12(9).setVisible(!shown);
}

void Form2::Label12_Click(int index) {
    if (index == 9) {
        Label12(9).setVisible(false);
        Label17.setVisible(true);
    }
}

// ---- Buttons and menus ----------------------------------------------------------------------

void Form2::Command4_Click() {
    popupMenu(form18().AllSetMenu);
}

void Form2::Command3_Click() {
    Picture5.setVisible(false);
    Picture8.setVisible(false);
    setFocus();
}

void Form2::Command13_Click() {
    ShowTipsWindow(this);
}

void Form2::Picture6_MouseDown(int button, int, float, float) {
    if (button == platform::forms::vbRightButton) {
        popupMenu(form18().RightMenu);
    }
}

// ---- Dragging the floating panels ---------------------------------------------------------------

void Form2::Picture3_MouseDown(int, int, float, float) {
    DragWindow(Picture3);
}

void Form2::Picture5_MouseDown(int, int, float, float) {
    DragWindow(Picture5);
}

void Form2::Picture7_MouseDown(int, int, float, float) {
    DragWindow(Picture7);
    Text4.setFocus();
}

void Form2::Text4_MouseDown(int, int, float, float) {
    DragWindow(Picture7);
    Text4.setFocus();
}

}  // namespace lumeno
