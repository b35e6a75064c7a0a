// Word fill's toolbar and its stepping: the previous new word, the list-end button (the next
// lesson or the first new word), the first new word, the sentence read, and the releases of
// "读词", "提示", "删除" and the look-alikes of "上一词". "填写" fills the whole word or one letter
// by the fill menu; held down with letter fill it waits 300 ms (Timer25(43)) and then fills a
// letter every 50 ms (Timer25(44)) until it is released, the release adding none.
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "Didede/typing/word_fill_p.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

void focusBox(Form1& f) {
    if (equalsOrUnevaluable(f.ModeIndex, 9) && f.CurrentWordWriteText.isVisible()) {
        f.CurrentWordWriteText.setFocus();
    }
}

}  // namespace

void Form1::Command5_Click() {
    NoteReadSen = false;
    // Back to the previous label in the new-word colour; never before the first new word.
    const int newWord = static_cast<int>(WordColor.toVal());
    int at = static_cast<int>(LessonWordIndex.toVal()) - 1;
    while (at >= 1 && AllWordTextLabel.isLoaded(at) &&
           AllWordTextLabel(at).foreColor() != newWord) {
        --at;
    }
    if (at < 1 || !AllWordTextLabel.isLoaded(at)) {
        return;
    }
    LessonWordIndex = at;
    GoToWord();
    if (equalsOrUnevaluable(ModeIndex, 9)) {
        SetFoc();
    }
    Command9.setEnabled(true);
    SetCurrentNext();
    if (equalsOrUnevaluable(ModeIndex, 6)) {
        WordView();
    }
}

void Form1::Command6_Click() {
    NoteReadSen = false;
    // A lesson without new words has nothing to go back to: it goes on to the next lesson.
    if (form2().AutoNextLesson.isChecked() || WordCountLabel.caption() == QStringLiteral("0")) {
        IntoNextLesson();
    } else if (WordCountLabel.caption() != QStringLiteral("0")) {
        WordFrist();
    }
    if (equalsOrUnevaluable(ModeIndex, 6)) {
        WordView();
    }
    if (om.toVal() > 1) {
        WordFrist();
    }
}

void Form1::WordFrist() {
    LessonWordIndex = 0;
    CurrentWordIndex.setCaption(QStringLiteral("0"));
    Command1_Click();
    SetCurrentNext();
    Picture7(19).setVisible(false);
    Picture7(28).setVisible(false);
}

void Form1::Command8_Click() {
    // The sentence itself, with "读词后朗读句子" on for this play.
    NoteReadSen = true;
    PickReadSen = true;
    Form2& m = form2();
    const bool ticked = m.ReadWordSen.isChecked();
    if (!ticked) {
        m.ReadWordSen.setChecked(true);
    }
    SenPlayCommand_Click();
    if (!ticked) {
        m.ReadWordSen.setChecked(false);
    }
    if (CurrentWordWriteText.isVisible()) {
        CurrentWordWriteText.setFocus();
    }
}

void Form1::Command8_MouseDown(int Button, int, float X, float Y) {
    PlayButton_MouseDown(Button, Command8, X, Y);
}

void Form1::Command7_MouseUp(int Index, int Button, int, float, float) {
    NoteReadSen = false;
    switch (Index) {
        case 0:
            ReadWord();
            break;
        case 1:
            FillDoneKey = 3;
            if (Button == platform::forms::vbLeftButton) {
                TextCueOrder();
            } else if (Button == platform::forms::vbRightButton) {
                popupAt(form4().WordCueMenu, Command7(1), 0, Command7(1).height());
            }
            break;
        case 2:
            CurrentWordWriteText.setText(QString());
            FillLetterCount = 0;
            Command7(2).setEnabled(false);
            break;
        case 3:
        case 4:
            // No word before the first: the notices for a second, the word fill's just above
            // the button, as wide as its text.
            Picture7(19).setVisible(true);
            Picture7(28).setWidth(Label1(96).left() + Label1(96).width() + 90 * DpiRatio);
            Picture7(28).setLeft(Command7(Index).left());
            Picture7(28).setTop(Command7(Index).top() - Picture7(28).height() - 60 * DpiRatio);
            Picture7(28).setVisible(true);
            Picture7(28).zOrder(0);
            Timer25(4).setEnabled(true);
            SetFoc();
            break;
        default:
            break;
    }
    focusBox(*this);
}

void Form1::Command9_MouseDown(int Button, int, float, float) {
    NoteReadSen = false;
    if (Button != platform::forms::vbLeftButton) {
        return;
    }
    if (equalsOrUnevaluable(TheFillIndex, 0)) {
        HoldRepeated = false;
        Timer25(43).setEnabled(true);
    }
}

void Form1::Command9_MouseUp(int Button, int, float, float) {
    Timer25(43).setEnabled(false);
    Timer25(44).setEnabled(false);
    if (Button != platform::forms::vbLeftButton) {
        return;
    }
    if (equalsOrUnevaluable(TheFillIndex, 1)) {
        FillDoneKey = 1;
        hmk();
    } else if (!HoldRepeated) {
        FillDoneKey = 6;
        HideWordCard();
        hmc();
    }
    HoldRepeated = false;
    focusBox(*this);
}

void Form1::Command6_MouseMove(int, int, float, float) {
    // The return tip for a moment.
    Picture7(17).setVisible(true);
    Timer25(7).setEnabled(false);
    Timer25(7).setEnabled(true);
}

}  // namespace Didede
