// Word fill's cues beyond the keys: the ordered step (F6 and a left click on "提示") shows the
// first cue not shown yet in the order meaning, first letters, read aloud, phonetic, word; once
// all show it types the word in, and once the word is complete it goes on to the next word (both
// only in practice). The cue menu "填空提示" (a right click on "提示" or on the box) gives the cue
// chosen. Each first looks the blank word up again; a letter, word or ordered cue marks the word
// as helped, and no later look-up takes that back.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/typing/word_fill_p.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// The blank word made current again: its token, its entry on the word card.
void lookUpBlank(Form1& f) {
    f.SenWordIndex = f.LessonWordIndex.toVal() - f.SenWordOffset.toVal();
    f.GetWordToken();
    f.CurrentWord = f.WordLemma;
    f.FindCurrentWord();
}

QString headword() {
    return wordPictureForm().WordEnglishTextLabel.caption();
}

// One more leading letter of the card's word, back to one past its end.
void nextLetters(Form1& f) {
    const QString word = headword();
    f.wnp = f.wnp.toVal() + 1;
    if (f.wnp.toVal() > word.size()) {
        f.wnp = 1;
    }
    f.CurrentWordTextLabel(3).setCaption(word.left(static_cast<qsizetype>(f.wnp.toVal())) +
                                         QStringLiteral("   "));
}

void showMeaning(Form1& f) {
    f.CurrentWordTextLabel(1).setCaption(wordPictureForm().WordChineseTextLabel.caption() +
                                         QStringLiteral("  "));
}

void showPhonetic(Form1& f) {
    f.CurrentWordTextLabel(2).setCaption(wordPictureForm().WordPronTextLabel.caption() +
                                         QStringLiteral("   "));
}

void readAloud(Form1& f) {
    f.ReadWord();
    f.CurrentWordTextLabel(4).setCaption(QStringLiteral("复读"));
}

void showWord(Form1& f) {
    f.CurrentWordTextLabel(0).setCaption(headword() + QStringLiteral("  "));
}

}  // namespace

void Form1::TextCueOrder() {
    NoteReadSen = false;
    // 1-2. The step: the first empty cue of the order, 6 with none, 7 on a complete word.
    if (equalsOrUnevaluable(pmo, 0)) {
        wnp = 0;
    }
    int step = 6;
    const int order[] = {1, 3, 4, 2, 0};
    for (int k = 0; k < 5; ++k) {
        if (CurrentWordTextLabel(order[k]).caption().isEmpty()) {
            step = k + 1;
            break;
        }
    }
    if (Picture7(0).isVisible()) {
        step = 7;
    }
    pmo = step;
    // 3.
    lookUpBlank(*this);
    // 4-6.
    const bool practice = !wordfill::inTest(*this);
    switch (step) {
        case 1:
            showMeaning(*this);
            break;
        case 2:
            nextLetters(*this);
            break;
        case 3:
            readAloud(*this);
            break;
        case 4:
            showPhonetic(*this);
            break;
        case 5:
            showWord(*this);
            break;
        case 6:
            if (practice) {
                pmo = 0;
                Command9.setEnabled(true);
                CurrentWordWriteText.setText(wordfill::sentenceWord(*this));
                CurrentWordWriteText.setSelStart(
                    static_cast<int>(CurrentWordWriteText.text().size()));
                Command7(2).setEnabled(!CurrentWordWriteText.text().isEmpty());
            }
            break;
        default:
            if (practice) {
                // The next word is a new one: it starts unhelped.
                wordfill::goOn(*this);
                SetCue();
                return;
            }
            break;
    }
    // 7.
    SetCue();
    WordCueUsed = true;
}

void Form1::TextWordMenu() {
    NoteReadSen = false;
    lookUpBlank(*this);
    switch (static_cast<int>(pmk.toVal())) {
        case 0:
            showMeaning(*this);
            break;
        case 1:
            if (equalsOrUnevaluable(wnp, 0) && form2().CurrentWordFrist.isChecked()) {
                wnp = 1;
            }
            nextLetters(*this);
            // A letter shown helps as F2 does.
            WordCueUsed = true;
            break;
        case 2:
            readAloud(*this);
            break;
        case 3:
            showPhonetic(*this);
            break;
        case 4:
            if (CurrentWordTextLabel(0).caption().isEmpty()) {
                showWord(*this);
                WordCueUsed = true;
            } else if (wordfill::inTest(*this)) {
                wordfill::refuse();
            } else {
                hmk();
            }
            break;
        default:
            break;
    }
    SetCue();
}

}  // namespace Didede
