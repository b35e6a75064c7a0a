// Reverse dictation with the mouse: the panel's buttons (the hint held 300 ms also shows the whole
// sentence), a click on a blank that picks it and opens its cue panel, clicks on the answer box
// that spell the word letter by letter, a right click that covers a word again, and the blank
// panel. In the test mode the steps that reveal letters or words only ask for the keyboard.
#include <algorithm>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::runtime::equalsOrUnevaluable;

namespace {

// On a BackLabel the pointer value 99 marks a word that is still covered, so a click there goes to
// the cues. On a SenWordLabel the same value tells a word from punctuation.
constexpr int kBlankPointer = 99;

// Only a to z count, after lowering the case: "Tom" passes, while "123", "." and an empty caption
// do not. Covering and the hover timer both rely on this to leave punctuation alone.
bool beginsWithLetter(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const QChar first = text.at(0).toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

// Word positions start at 1, so 0 can mean that there is no blank to fill. With three tokens,
// positions 1 to 3 are returned as they are, and 4, where the pointer stands after the last word,
// gives 0.
int currentBlank(const Form1& f) {
    const int i = static_cast<int>(f.BackIndex.toVal());
    return i >= 1 && i <= f.SenWordCount.toVal() ? i : 0;
}

// The callers use this once the end notice, Picture7(2), is visible. The last sentence has no next
// one, so the disabled next command sends the step to SenBegainCommand_Click instead.
void advance(Form1& f) {
    if (f.SenNextCommand.isEnabled()) {
        f.SenNextCommand_Click();
    } else {
        f.SenBegainCommand_Click();
    }
}

// The notice the fill steps name, sized to its text with its frame.
void fillNotice(Form1& f) {
    // The caption must be set first, because both widths are derived from the label's width. This
    // only prepares the notice and does not show it; the click handlers read Picture7(6)'s
    // visibility later to tell a filled word from an unfilled one.
    f.Label1(73).setCaption(QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
    f.Picture7(6).setWidth(f.Label1(73).width() + 145 * f.DpiRatio);
    f.ModeShape(22).setWidth(f.Picture7(6).width());
    f.HideWordCard();
}

// True means that the message has already been shown and the caller must stop before it reveals
// anything. Each call in test mode shows one message, so call it once per click.
bool refusedInTestMode(const Form1& f) {
    if (!equalsOrUnevaluable(f.WriteTestMode, 1)) {
        return false;
    }
    platform::forms::MsgBox(QStringLiteral("测试模式下请使用键盘进行输入"),
                            platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral("提示"));
    return true;
}

// A fresh cue panel for the current blank where `place` puts it, kept inside the window; nothing
// is revealed or counted by opening it.
template <typename Place>
void openCuePanel(Form1& f, Place place) {
    // The panel takes its word from BackIndex, so a caller that picks another blank must update
    // BackIndex before calling this.
    f.CueWordIndex = f.BackIndex;
    f.CueStep = 0;
    f.wnt = 0;
    f.ResetCuePanel();
    place();
    // `place` has to run before this test, which corrects the left edge it set. With a window
    // 15000 wide, a panel of 1935 and a ratio of 1, any left above 12885 is pulled back to 12885.
    if (f.WordCuePicture.left() + f.WordCuePicture.width() > f.width() - 180 * f.DpiRatio) {
        f.WordCuePicture.setLeft(f.width() - f.WordCuePicture.width() - 180 * f.DpiRatio);
    }
    f.WordCuePicture.setVisible(true);
}

// The button tooltip hidden once its own moment has passed.
void hideButtonTooltip(Form1& f) {
    // While Timer25(7) runs the tooltip stays, even if the mouse has moved on to another control.
    // The move handlers call this repeatedly, so it goes at the first move after the timer stops.
    if (f.Picture7(17).isVisible() && !f.Timer25(7).enabled()) {
        f.Picture7(17).setVisible(false);
    }
}

}  // namespace

void Form1::BackModeCommand_MouseDown(int Index, int Button, int, float X, float Y) {
    if (Index == 3) {
        PlayButton_MouseDown(Button, BackModeCommand(Index), X, Y);
    } else if (Index == 4) {
        // Held 300 ms, the hint shows the whole sentence (at its price).
        HideWordCard();
        // FillDoneKey records which mouse action came last: 3 for the hint, 1 for the fill button,
        // 6 for the answer box and 7 for a blank.
        FillDoneKey = 3;
        Timer25(3).setEnabled(true);
    }
}

void Form1::BackModeCommand_MouseUp(int Index, int Button, int, float, float) {
    SetFoc();
    hideButtonTooltip(*this);
    switch (Index) {
        case 0:
            // The command's handler is called directly, which would run it even when disabled, so
            // the enabled state has to be checked here.
            if (SenBegainCommand.isEnabled()) {
                SenBegainCommand_Click();
            }
            break;
        case 1:
            if (SenBackCommand.isEnabled()) {
                SenBackCommand_Click();
            }
            break;
        case 2:
            if (SenNextCommand.isEnabled()) {
                SenNextCommand_Click();
            }
            break;
        case 3:
            SenPlayCommand_Click();
            break;
        case 4:
            // The hint: a hold of 300 ms has shown the sentence; the release steps the cue.
            CueByKeyboard = 1;
            // Stopping the timer on release keeps a short press from showing the sentence later. A
            // press of 100 ms therefore gives just the cue step, and one of 300 ms gives both.
            Timer25(3).setEnabled(false);
            if (Picture7(2).isVisible()) {
                advance(*this);
            } else {
                BackPickMode = true;
                BackCaption();
                CueWordIndex = BackIndex;
                SetBackLabel();
                // This call charges the cue. The mouse clicks that step an open cue panel also use
                // SetBackLabel but do not follow it with this call.
                CueCountAdd();
            }
            if (BackText.isVisible() && equalsOrUnevaluable(ModeIndex, 11)) {
                SetFoc();
            }
            break;
        case 5:
            BackToRest();
            break;
        case 7:
            fillNotice(*this);
            FillDoneKey = 1;
            // The button is tested first so that a click with another button ends quietly, without
            // the test mode message.
            if (Button != vbLeftButton || refusedInTestMode(*this)) {
                break;
            }
            ShowBackPointer();
            // The order of these tests gives repeated clicks their meaning: a finished sentence
            // moves on, a filled word is accepted, and otherwise the current blank is filled.
            if (Picture7(2).isVisible()) {
                advance(*this);
            } else if (Picture7(6).isVisible()) {
                BackWordAccept();
            } else if (const int blank = currentBlank(*this); blank > 0) {
                // A covered label keeps its caption and is hidden by colour alone, so the whole
                // word can be copied from it.
                BackText.setText(BackLabel(blank).caption());
                BackText.setSelStart(static_cast<int>(BackText.text().size()));
            }
            break;
        default:
            // Button 6 answers on its click.
            break;
    }
}

void Form1::BackModeCommand_MouseMove(int Index, int, int, float, float) {
    if (Index == 0) {
        Picture7(17).setVisible(true);
        Timer25(7).setEnabled(true);
    }
}

void Form1::BackLabel_MouseUp(int Index, int Button, int, float, float) {
    Timer25(26).setEnabled(false);
    WordEditMode = false;
    Label& word = BackLabel(Index);
    const float r = DpiRatio;

    if (Button == vbLeftButton) {
        HideWordCard();
        if (word.mousePointer() == kBlankPointer) {
            FillDoneKey = 7;
            CueByKeyboard = 0;
            CueLabelIndex = Index;
            // A blank that still has the cover colour becomes the current one, and the box and
            // reveal count start from nothing. A blank with another background skips this, so text
            // already in the box survives the click.
            if (word.backColor() == Label1(220).backColor()) {
                BackPickMode = true;
                BackCaption();
                BackIndex = Index;
                PlaceBackPointer(Index, false);
                SetBackXY();
                ShowBackPointer();
                BackText.setText(QString());
                BackRevealCount = 0;
            }
            if (!Picture7(2).isVisible()) {
                ShowBackPointer();
                BackPickMode = true;
                BackCaption();
                // A second click on the same blank with its panel open steps the cue; any other
                // click opens a fresh panel. Clicking blank 2 twice and then 3 gives open, step,
                // open.
                if (WordCuePicture.isVisible() && equalsOrUnevaluable(LastClickWordIndex, Index)) {
                    CueWordIndex = BackIndex;
                    SetBackLabel();
                } else {
                    const Label& under = ClickWordLabel(Index);
                    openCuePanel(*this, [&] {
                        WordCuePicture.setLeft(BackModePicture.left() + under.left());
                        WordCuePicture.setTop(under.top() + under.height() + 1105 * r);
                    });
                }
            }
            // This must come after the comparison above, or every click would look like a repeat.
            LastClickWordIndex = Index;
            return;
        }
        // A shown word or a punctuation mark.
        SenCurrentWord = Index;
        if (SenWordLabel(Index).mousePointer() == kBlankPointer) {
            SenWordIndex = Index;
            GetWordToken();
            SetAllKeySen();
            if (CurrentBook != QStringLiteral("我的笔记本") && MarkWordFlag) {
                SetNote();
            }
            ClickWordIndex = Index;
            GetWord();
            // The index and token are set again after the calls in between, so that WordLemma
            // below is taken for the clicked word.
            SenWordIndex = Index;
            GetWordToken();
            CurrentWord = WordLemma;
            FindCurrentWord();
            ReadWord();
            WordPictureSet();
            ShowWordPicture();
            SetWordButtons();
        }
        return;
    }

    if (Button == vbRightButton) {
        // A word covered again, accepted or not; the blank and the counters stay.
        if (beginsWithLetter(word.caption())) {
            // Giving text and background one colour hides the word without losing its caption, and
            // the pointer value makes the label answer as a blank again.
            const int cover = Label1(220).backColor();
            word.setForeColor(cover);
            word.setBackColor(cover);
            word.setMousePointer(kBlankPointer);
        }
        // These run for punctuation too. With the end notice hidden, later clicks no longer
        // advance to the next sentence.
        HideWordCard();
        WordCuePicture.setVisible(false);
        Picture7(2).setVisible(false);
    }
}

void Form1::BackLabel_MouseMove(int Index, int, int, float, float) {
    hideButtonTooltip(*this);
    // The timer starts only on entering a different label, so moving about within one word does
    // not start it again.
    if (!WordEditMode && !equalsOrUnevaluable(LastHoverWordIndex, Index) &&
        beginsWithLetter(BackLabel(Index).caption())) {
        Timer25(26).setEnabled(true);
    }
    LastHoverWordIndex = Index;
}

void Form1::BackText_MouseUp(int Button, int, float, float) {
    fillNotice(*this);
    FillDoneKey = 6;
    if (Button == vbLeftButton) {
        if (refusedInTestMode(*this)) {
            return;
        }
        ShowBackPointer();
        if (Picture7(2).isVisible()) {
            advance(*this);
        } else if (Picture7(6).isVisible()) {
            BackWordAccept();
        } else if (const int blank = currentBlank(*this); blank > 0) {
            // The count, not the text in the box, decides how much is shown, so anything typed
            // there is replaced. For "cat" it gives "c", "ca" and "cat"; past the end, left()
            // returns the whole word.
            BackRevealCount = BackRevealCount.toVal() + 1;
            BackText.setText(
                BackLabel(blank).caption().left(static_cast<int>(BackRevealCount.toVal())));
            BackText.setSelStart(static_cast<int>(BackText.text().size()));
        }
        return;
    }
    if (Button == vbRightButton) {
        CueByKeyboard = 1;
        HideWordCard();
        if (Picture7(2).isVisible()) {
            advance(*this);
            return;
        }
        ShowBackPointer();
        if (WordCuePicture.isVisible()) {
            CueWordIndex = BackIndex;
            SetBackLabel();
        } else {
            openCuePanel(*this, [this] { PlaceCuePanelUnderBackInput(); });
        }
    }
}

void Form1::BackModePicture_MouseDown(int Button, int, float X, float Y) {
    ModePanel_MouseDown(form2().BackSet, Button, BackModePicture, X, Y);
    SetFoc();
    WordCuePicture.setVisible(false);
}

void Form1::BackModePicture_MouseMove(int, int, float, float) {
    hideButtonTooltip(*this);
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
}

void Form1::BackModePicture_MouseUp(int Button, int, float, float) {
    Picture7(26).setVisible(false);
    Picture7(43).setVisible(false);
    // A click on the empty panel moves on only from a finished sentence, and not while the word
    // picture window is open.
    if (Button == vbLeftButton && !wordPictureForm().isVisible() && Picture7(2).isVisible()) {
        advance(*this);
        HideWordCard();
    }
    WordEditMode = false;
}

}  // namespace Didede
