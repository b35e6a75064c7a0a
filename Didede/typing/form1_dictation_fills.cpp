// What the program writes for the learner in the dictation: the whole word ("=" and the fill
// button), one more letter of it (the fill button), and the whole sentence as the largest cue,
// with its price; word fill's one-letter step on its fill button's release.
#include <algorithm>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::cStr;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::val;

namespace {

// At a finished sentence the fills go on: the next sentence, at the last one the first.
bool wentOnAtSentenceEnd(Form1& f) {
    if (!f.Picture7(5).isVisible()) {
        return false;
    }
    if (f.SenNextCommand.isEnabled()) {
        f.SenNextCommand_Click();
    } else {
        f.SenBegainCommand_Click();
    }
    return true;
}

// The index of the word being written when its label exists, else 0.
int writing(const Form1& f) {
    const int i = static_cast<int>(f.WriteWordIndex.toVal());
    return i >= 1 && i <= f.SenWordCount.toVal() && f.WriteWordLabel.isLoaded(i) ? i : 0;
}

}  // namespace

void Form1::WordFill() {
    const float r = DpiRatio;
    if (wentOnAtSentenceEnd(*this)) {
        return;
    }
    const int i = writing(*this);
    if (i == 0) {
        return;
    }
    const Label& label = WriteWordLabel(i);
    const QString word = label.caption();
    // Case counts: "Apple" typed for "apple" is written anew, not accepted.
    if (WriteWordText.text() != word) {
        WriteWordText.setText(word);
        WriteWordText.setSelStart(static_cast<int>(word.size()));
        FillHintCount = FillHintCount.toVal() + 1;
        // The tip beside the word only at the first fill of a run, while the program is new.
        if (FillHintCount.toVal() == 1 && StartCount.toVal() < 3) {
            Picture7(38).setTop(label.top() + label.height() / 2 - Picture7(38).height() / 2 -
                                15 * r);
            Picture7(38).setLeft(Picture7(37).left() + Picture7(37).width() + 30 * r);
        } else {
            Picture7(38).setTop(-988);
        }
        return;
    }
    HideWordCard();
    WritWordNext();
}

void Form1::LetterFill() {
    if (wentOnAtSentenceEnd(*this)) {
        return;
    }
    if (!equalsOrUnevaluable(WriteTestMode, 0)) {
        platform::forms::MsgBox(QStringLiteral("测试模式下请使用键盘进行输入"),
                                platform::forms::vbOKOnly | platform::forms::vbInformation,
                                QStringLiteral("提示"));
        return;
    }
    FillDoneKey = 6;
    RevealWriteLetter(true);
}

void Form1::sbl() {
    NoteReadSen = false;
    FillDoneKey = 6;
    HideWordCard();
    hmc();
}

void Form1::SetShowEnglish() {
    WordCueCountLabel.setCaption(cStr(val(WordCueCountLabel.caption()) + 1));
    const double words = TestWordCount.toVal();
    const double points = words <= 5 ? 70 : (words <= 10 ? 50 : 30);
    const double score = val(SenFractionLabel.caption()) - points;
    SenFractionLabel.setCaption(score < 0 ? QStringLiteral("0") : cStr(score));
}

void Form1::WriteCueMode() {
    SetShowEnglish();
    // Every word still to write readable, on the panel's background.
    const int count = static_cast<int>(SenWordCount.toVal());
    for (int i = 1; i <= count && WriteWordLabel.isLoaded(i); ++i) {
        if (WriteWordLine(i).isVisible()) {
            WriteWordLabel(i).setForeColor(Text1(2).foreColor());
            WriteWordLabel(i).setBackColor(AllWordTextPicture.backColor());
        }
    }
    WriteWordText.setVisible(false);
    if (platform::forms::Forms::exists<Form26>()) {
        form26().hide();
    }
    // The box over the word being written shows that word, in the words' font.
    TextBox& view = Text1(2);
    view.setFontName(SenWordLabel(0).fontName());
    view.setFontSize(SenWordLabel(0).fontSize());
    view.setBackColor(AllWordTextPicture.backColor());
    const int i = writing(*this);
    view.setText(i > 0 ? WriteWordLabel(i).caption() : QString());
    if (i > 0) {
        // At least as large as the word it shows inside its frame (a pixel each side): the
        // words' font may make the word larger than the box the view stands over.
        const float frameX = 2 * platform::forms::Screen::twipsPerPixelX();
        const float frameY = 2 * platform::forms::Screen::twipsPerPixelY();
        view.setWidth(std::max(view.width(), WriteWordLabel(i).width() + frameX));
        view.setHeight(std::max(view.height(), WriteWordLabel(i).height() + frameY));
    }
    view.setVisible(true);
    view.zOrder(0);
    view.setFocus();
    view.setSelStart(0);
}

}  // namespace Didede
