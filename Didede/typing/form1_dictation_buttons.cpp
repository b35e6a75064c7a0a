// The dictation panel's button row WriteCommand(0) to (9). The buttons act on press and release,
// never on a click: a press starts what a hold does (the fill button steps on word by word, the
// delete button steps back, the cue button shows the whole sentence, the skip button goes on), the
// release does the button's own step. Every release first covers a sentence shown whole again, so
// the row always acts on the word box.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

bool inPractice(const Form1& f) {
    return equalsOrUnevaluable(f.WriteTestMode, 0);
}

// The next sentence, or at the last one the first sentence or the next lesson.
void goOn(Form1& f) {
    if (f.SenNextCommand.isEnabled()) {
        f.SenNextCommand_Click();
    } else {
        f.SenBegainCommand_Click();
    }
}

// The keyboard back on the word box while the dictation shows it.
void focusInput(Form1& f) {
    if (f.WriteWordText.isVisible() && equalsOrUnevaluable(f.ModeIndex, 4)) {
        f.SetFoc();
    }
}

// The cue button released with the left button: the beginner's hint, then the next cue of the
// word being written, or at the sentence end the next sentence in practice.
void cueStep(Form1& f) {
    const float r = f.DpiRatio;
    if (f.StartCount.toVal() < 5 && f.OrderedCueRounds.toVal() < 3) {
        f.Label1(91).setCaption(inPractice(f)
                                    ? QStringLiteral("连续点击顺序提示，提示完成后进入下一词")
                                    : QStringLiteral("连续点击顺序提示"));
        f.Picture7(32).setWidth(f.Label1(91).width() + 180 * r);
        f.Picture7(32).setLeft(f.WriteCommand(7).left());
        f.Picture7(32).setVisible(true);
        f.Picture7(32).zOrder(0);
    }
    if (f.Picture7(5).isVisible()) {
        if (inPractice(f)) {
            goOn(f);
        }
    } else {
        f.CueWordIndex = f.WriteWordIndex;
        f.ShowClickWordCue();
        // Charged in practice too: the button's own price, beside the one of the cue itself.
        f.CueCountAdd();
    }
    focusInput(f);
}

// The cue panel under the cue button, kept inside the window: where the row stands too low for
// it, above the button.
void cuePanelUnderButton(Form1& f) {
    const float r = f.DpiRatio;
    const auto& button = f.WriteCommand(7);
    auto& panel = f.WordCuePicture;
    const float buttonTop = button.top() + f.WriteWordModePicture.top();
    panel.setLeft(button.left() + f.WriteWordModePicture.left());
    panel.setTop(buttonTop + button.height() + 30 * r);
    if (panel.left() + panel.width() > f.width() - 180 * r) {
        panel.setLeft(f.width() - panel.width() - 180 * r);
    }
    if (panel.top() + panel.height() > f.scaleHeight()) {
        panel.setTop(buttonTop - panel.height() - 30 * r);
    }
    panel.setVisible(true);
    panel.zOrder(0);
}

}  // namespace

void Form1::WriteCommand_MouseDown(int Index, int Button, int, float X, float Y) {
    HideWordCard();
    CueKeyHeld = false;
    switch (Index) {
        case 3:
            PlayButton_MouseDown(Button, WriteCommand(3), X, Y);
            break;
        case 5:
            Timer25(31).setEnabled(true);
            FillDoneKey = 1;
            break;
        case 6:
            Timer16.setEnabled(true);
            break;
        case 4:
            Timer25(8).setEnabled(true);
            break;
        case 7:
            Timer25(0).setEnabled(true);
            FillDoneKey = 3;
            break;
        default:
            break;
    }
}

void Form1::WriteCommand_MouseMove(int Index, int, int, float, float) {
    if (Index == 0) {
        Picture7(17).setVisible(true);
        Timer25(7).setEnabled(true);
    }
}

void Form1::WriteCommand_MouseUp(int Index, int Button, int, float, float) {
    if (Text1(2).isVisible()) {
        ReturnWrite();
    }
    Picture7(26).setVisible(false);
    Picture7(43).setVisible(false);
    CueKeyHeld = false;
    switch (Index) {
        case 0:
            SenBegainCommand_Click();
            focusInput(*this);
            break;
        case 1:
            if (SenBackCommand.isEnabled()) {
                SenBackCommand_Click();
            }
            focusInput(*this);
            break;
        case 2:
            if (SenNextCommand.isEnabled()) {
                SenNextCommand_Click();
            }
            focusInput(*this);
            break;
        case 3:
            SenPlayCommand_Click();
            focusInput(*this);
            break;
        case 5:
            WriteCommand(6).setEnabled(true);
            Picture7(33).setVisible(true);
            if (equalsOrUnevaluable(FillModeIndex, 0)) {
                LetterFill();
            } else if (equalsOrUnevaluable(FillModeIndex, 1)) {
                WordFill();
            } else {
                WritWordNext();
            }
            Timer25(31).setEnabled(false);
            Timer25(32).setEnabled(false);
            break;
        case 6:
            Picture7(33).setVisible(true);
            WritWordBack();
            Timer16.setEnabled(false);
            Timer17.setEnabled(false);
            break;
        case 7:
            Timer25(0).setEnabled(false);
            if (Button == platform::forms::vbLeftButton) {
                cueStep(*this);
            } else if (Button == platform::forms::vbRightButton) {
                cuePanelUnderButton(*this);
            }
            break;
        case 8:
            WriteToRest();
            break;
        case 9:
            LookAlikeBack_Click();
            SetFoc();
            break;
        default:
            // 4 acts on its press.
            break;
    }
}

void Form1::DictationHoldTimer(int index) {
    switch (index) {
        case 31:
            // The fill button held: the word by word steps begin.
            Timer25(31).setEnabled(false);
            Timer25(32).setEnabled(true);
            break;
        case 32:
            if (WriteCommand(5).isEnabled()) {
                CueKeyHeld = true;
                WriteWordModePicture.setFocus();
                WritWordNext();
            } else {
                // The sentence is complete.
                CueKeyHeld = false;
                Timer25(32).setEnabled(false);
            }
            break;
        case 8:
            // The skip button goes on a moment after its press, whatever the release.
            Timer25(8).setEnabled(false);
            WriteCommand(4).setVisible(false);
            goOn(*this);
            break;
        case 0:
            // The cue button held: the whole sentence, charged before the release.
            Timer25(0).setEnabled(false);
            WriteCueMode();
            break;
        default:
            break;
    }
}

}  // namespace Didede
