// How the sentence browse window answers the user outside its buttons: the four switches drawn
// as check pictures, the keys (the window sees every key before the focused control and passes
// it on), a press or a move of the mouse on the background, the new-word colour "A" and a click
// on the Chinese line.
#include "lumeno/sentence/form1.h"
#include "lumeno/shell/form17.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

const int kMasked = platform::forms::rgb(235, 235, 235);

// Key codes the window answers.
enum Key : int {
    kCtrl = 17,
    kEsc = 27,
    kPageUp = 33,
    kPageDown = 34,
    kF1 = 112,
    kF9 = 120,
    kF10 = 121,
    kF12 = 123,
};

bool isWordLabel(const Form1::Label& label) {
    return label.mousePointer() == 99;
}

}  // namespace

// ---- Switches ------------------------------------------------------------------------------

void Form1::TurnEnglishSwitch() {
    KeepTypedNote();
    const bool on = !Option1.value();
    Image1.setPicture(CheckPicture(on));
    Option1.setValue(on);
    form18().SenRunMode.setCaption(on ? QStringLiteral("切换至回忆模式")
                                      : QStringLiteral("切换至浏览模式"));
    mkd();  // masked in recall mode
}

void Form1::Image1_MouseUp(int, int, float, float) {
    TurnEnglishSwitch();
}

void Form1::Image2_MouseUp(int, int, float, float) {
    const bool on = !Option2.value();
    Image2.setPicture(CheckPicture(on));
    Option2.setValue(on);
    ShowChineseLine(on);
}

void Form1::Image3_MouseUp(int, int, float, float) {
    KeepTypedNote();
    const bool on = !Option3.value();
    Image3.setPicture(CheckPicture(on));
    Option3.setValue(on);
    if (on) {
        Label3.setForeColor(static_cast<int>(platform::runtime::val(form6().Label8(6).caption())));
        Label3.setVisible(true);
    } else {
        Label3.setForeColor(Label2.foreColor());
        Label3.setVisible(false);
    }
    mkd();  // the new words take or lose the colour
}

void Form1::Image4_MouseUp(int, int, float, float) {
    const bool on = !Option4.value();
    Image4.setPicture(CheckPicture(on));
    Option4.setValue(on);
    SenAutoPlay = on;
}

// ---- Keys ----------------------------------------------------------------------------------

void Form1::Form_KeyDown(int& keyCode, int) {
    if (keyCode == kCtrl) {
        CtrlHeld = true;
    } else if (keyCode == kEsc) {
        setCaption(QString());
        setWindowState(1);
    }
    switch (keyCode) {
        case kPageUp:
            if (Command2.isEnabled()) {
                Command2_Click();
            }
            break;
        case kPageDown:
            Command1_Click();
            break;
        case kF1:
            ResetSpelling();
            break;
        case kF9:
            if (!Option1.value()) {
                // Masks or unmasks the English words (recall mode only).
                bool anyMasked = false;
                for (const int index : Label1.indexes()) {
                    if (index > 0 && Label1(index).backColor() == kMasked) {
                        anyMasked = true;
                        break;
                    }
                }
                SenShow = !anyMasked;
                PaintRecallMask();
            }
            break;
        case kF10:
            if (!Option2.value()) {
                ShowChineseLine(!Label4.isVisible());
            }
            break;
        case kF12:
            Command4_Click();
            break;
        default:
            break;
    }
}

void Form1::Form_KeyUp(int&, int) {
    CtrlHeld = false;  // whatever the key, also while Ctrl is still down
}

// ---- Mouse on the background -----------------------------------------------------------------

void Form1::Form_MouseDown(int, int, float, float) {
    // In recall mode, once every word is shown, a press on the background moves on.
    if (!Option1.value() && !Picture1.isVisible()) {
        bool anyMasked = false;
        for (const int index : Label1.indexes()) {
            if (index > 0 && isWordLabel(Label1(index)) && Label1(index).backColor() == kMasked) {
                anyMasked = true;
                break;
            }
        }
        if (!anyMasked) {
            Command1_Click();
        }
    }
    Picture1.setVisible(false);
    if (isLoaded()) {
        DragWindow(*this);
    }
}

void Form1::Form_MouseMove(int, int, float, float) {
    Picture9.setVisible(false);
    SenTipPicture.setVisible(false);
}

// ---- New-word colour and the Chinese line ------------------------------------------------------

void Form1::Label3_Click() {
    CommonDialog& dialog = form17().CommonDialog1;
    dialog.Color = Label3.foreColor();  // the dialog opens on the colour it changes
    if (!dialog.ShowColor()) {
        return;  // cancelled: nothing changes
    }
    KeepTypedNote();
    Label3.setForeColor(dialog.Color);
    form6().Label8(6).setCaption(QString::number(dialog.Color));
    mkd();
}

void Form1::Label4_Click() {
    if (!Option2.value()) {
        ShowChineseLine(false);
    }
}

}  // namespace lumeno
