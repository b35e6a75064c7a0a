// Using a cue and what it costs. The learner asks for a cue by a click on a box's image, by
// ticking an automatic-cue option, or by the ordered cue step, which gives the first cue of the
// chosen order still waiting and, once all five are shown, finishes the word. In the dictation
// and reverse-dictation tests a cue lowers the sentence score: a small cue 3, 2 or 1 points, the
// whole word 15, 10 or 5, by the sentence's test words (at most 5, 6 to 10, more), never below 0.
// Also word fill's buttons for practice or test (tzm), and the delete button's hold timers.
#include <utility>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::cStr;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::val;

namespace {

bool inTest(const Form1& f) {
    return equalsOrUnevaluable(f.WriteTestMode, 1);
}

bool inPractice(const Form1& f) {
    return equalsOrUnevaluable(f.WriteTestMode, 0);
}

bool inMode(const Form1& f, int mode) {
    return equalsOrUnevaluable(f.ModeIndex, mode);
}

void playSound(const char* name) {
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name)));
}

QString headword() {
    return wordPictureForm().WordEnglishTextLabel.caption();
}

// The points of a charge by the sentence's test words: at most 5, 6 to 10, more than 10.
double price(const Form1& f, double few, double some, double many) {
    const double words = f.TestWordCount.toVal();
    if (words <= 5) {
        return few;
    }
    return words <= 10 ? some : many;
}

void addOne(platform::forms::Label& counter) {
    counter.setCaption(cStr(val(counter.caption()) + 1));
}

// The sentence score lowered, "0" rather than below 0.
void lowerScore(Form1& f, double points) {
    const double score = val(f.SenFractionLabel.caption()) - points;
    f.SenFractionLabel.setCaption(score < 0 ? QStringLiteral("0") : cStr(score));
}

void chargeSmall(Form1& f) {
    if (inTest(f)) {
        f.CueCountAdd();
    }
}

void chargeWholeWord(Form1& f) {
    addOne(f.WordCueCountLabel);
    lowerScore(f, price(f, 15, 10, 5));
}

// The cued word made current and looked up: the card's labels then hold its cues.
void prepare(Form1& f) {
    f.SenWordIndex = f.CueWordIndex;
    f.GetWordToken();
    f.CurrentWord = f.WordLemma;
    f.FindCurrentWord();
}

// The automatic-cue options act on the dictation word being written.
void prepareFromMenu(Form1& f) {
    f.GetWord();
    f.CueWordIndex = f.WriteWordIndex;
    prepare(f);
}

// One more first letter, back to one past the headword's length.
void nextLetter(Form1& f) {
    f.wnt = f.wnt.toVal() + 1;
    if (f.wnt.toVal() > headword().size()) {
        f.wnt = 1;
    }
}

void showPanel(Form1& f) {
    f.WordCuePicture.setVisible(true);
}

void fitted(Form1& f) {
    f.SetCueWidth();
    f.KeepCuePanelInside();
}

// A covered word of the sentence shows: black on the text's background, its cover line gone.
void uncover(Form1& f, int word) {
    f.ClickWordLabel(word).setForeColor(0);
    f.ClickWordLabel(word).setBackColor(f.AllWordTextPicture.backColor());
    f.ClickWordLine(word).setVisible(false);
}

void blackBlank(Form1& f) {
    f.BackLabel(static_cast<int>(f.BackIndex.toVal())).setForeColor(0);
}

// The whole-word image clicked with the left button: the word shown, or, shown already, the
// word finished.
void wholeWordClick(Form1& f) {
    const float r = f.DpiRatio;
    f.FillDoneKey = 9;
    f.WordCueClickCount = f.WordCueClickCount.toVal() + 1;
    if (f.CueWordTextLabel.caption() != headword()) {
        if (inMode(f, 11)) {
            blackBlank(f);
        }
        prepare(f);
        showPanel(f);
        f.SetCueWordTextLabel();
        fitted(f);
        // The hints under the cue panel, each as large as its text.
        for (const auto& [hint, text] : {std::pair{26, 97}, std::pair{43, 165}}) {
            const platform::forms::Label& label = f.Label1(text);
            f.Picture7(hint).move(f.WordCuePicture.left(),
                                  f.WordCuePicture.top() + f.WordCuePicture.height() + 45 * r,
                                  label.left() + label.width() + 90 * r,
                                  label.top() + label.height() + 75 * r);
        }
        const bool beginner = f.StartCount.toVal() < 5;
        if (f.WordCueClickCount.toVal() <= 3 && beginner) {
            if ((inPractice(f) && (inMode(f, 4) || inMode(f, 11))) || inMode(f, 8)) {
                f.Picture7(26).setVisible(true);
                f.Picture7(26).zOrder(0);
            }
        }
        const QString shown = f.CueWordTextLabel.caption();
        if (shown.contains(QLatin1Char('-')) || shown.contains(QLatin1Char(' '))) {
            f.PhraseCueCount = f.PhraseCueCount.toVal() + 1;
            if (f.PhraseCueCount.toVal() <= 3 && beginner &&
                (inMode(f, 4) || inMode(f, 11) || inMode(f, 8))) {
                f.Picture7(43).setVisible(true);
                f.Picture7(43).zOrder(0);
            }
        }
        if (inMode(f, 4) && inTest(f)) {
            chargeWholeWord(f);
        }
        return;
    }
    f.Picture7(26).setVisible(false);
    f.Picture7(43).setVisible(false);
    if (inMode(f, 4) && inPractice(f)) {
        f.WritWordNext();
    } else if (inMode(f, 11) && inPractice(f)) {
        f.AcceptCuedBlank(false);
    } else if (inMode(f, 8)) {
        playSound("MouUp.wav");
        f.WordCuePicture.setVisible(false);
        uncover(f, static_cast<int>(f.CueWordIndex.toVal()));
    }
}

// Whether a cue label still shows its key.
bool anyWaiting(Form1& f) {
    const platform::forms::Label* const labels[] = {&f.CueChineseLabel, &f.CueFristLabel,
                                                    &f.WordReadLabel, &f.CuePronLabel,
                                                    &f.CueWordTextLabel};
    for (int k = 1; k <= 5; ++k) {
        if (labels[k - 1]->caption() == QStringLiteral("(F%1)").arg(k)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Form1::CueCountAdd() {
    addOne(NextCueCountLabel);
    lowerScore(*this, price(*this, 3, 2, 1));
}

void Form1::WordCueImage_MouseUp(int Index, int Button, int, float, float) {
    WordStudyAdd();
    if (inMode(*this, 4) && Text1(2).isVisible()) {
        ReturnWrite();
    }
    Picture7(26).setVisible(false);
    Picture7(43).setVisible(false);
    switch (Index) {
        case 1:
            prepare(*this);
            SetCueChineseLabel();
            fitted(*this);
            chargeSmall(*this);
            break;
        case 2:
            prepare(*this);
            showPanel(*this);
            nextLetter(*this);
            SetCueFristLabel();
            fitted(*this);
            chargeSmall(*this);
            break;
        case 3:
            prepare(*this);
            showPanel(*this);
            SetWordReadLabel();
            ReadWord();
            chargeSmall(*this);
            break;
        case 4:
            // The right button would ask for a window of its own: no cue, no charge.
            if (Button == 1) {
                prepare(*this);
                showPanel(*this);
                SetCuePronLabel();
                fitted(*this);
                chargeSmall(*this);
            }
            break;
        case 5:
            if (Button == 2) {
                // The word's card, free.
                CurrentWord = WordLemma;
                FindCurrentWord();
                ReadWord();
                WordPictureSet();
                ShowWordPicture();
                SetWordButtons();
            } else if (Button == 1) {
                wholeWordClick(*this);
            }
            break;
        default:
            break;
    }
}

void Form1::CueChineseClick() {
    prepareFromMenu(*this);
    SetCueChineseLabel();
    fitted(*this);
    chargeSmall(*this);
    showPanel(*this);
}

void Form1::CueFristClick() {
    prepareFromMenu(*this);
    nextLetter(*this);
    SetCueFristLabel();
    fitted(*this);
    chargeSmall(*this);
    showPanel(*this);
}

void Form1::CueReadClick() {
    prepareFromMenu(*this);
    SetWordReadLabel();
    ReadWord();
    chargeSmall(*this);
    showPanel(*this);
}

void Form1::CuePronClick() {
    prepareFromMenu(*this);
    SetCuePronLabel();
    fitted(*this);
    chargeSmall(*this);
    showPanel(*this);
}

void Form1::CueWordClick() {
    prepareFromMenu(*this);
    SetCueWordTextLabel();
    fitted(*this);
    if (inTest(*this)) {
        chargeWholeWord(*this);
    }
    showPanel(*this);
}

void Form1::SetCueNum() {
    const platform::forms::Label* const labels[] = {
        &CueChineseLabel, &CueFristLabel, &WordReadLabel, &CuePronLabel, &CueWordTextLabel};
    const Variant* const ah[] = {&ah1, &ah2, &ah3, &ah4, &ah5};
    int first = 0;
    for (int k = 1; k <= 5; ++k) {
        if (labels[k - 1]->caption() != QStringLiteral("(F%1)").arg(k)) {
            continue;
        }
        const int position = static_cast<int>(ah[k - 1]->toVal());
        if (first == 0 || position < first) {
            first = position;
        }
    }
    if (first > 0) {
        CueStep = first;
    }
    WordStudyAdd();
}

void Form1::tbm() {
    const double step = CueStep.toVal();
    if (step == ah1.toVal()) {
        SetCueChineseLabel();
        SetCueWidth();
        chargeSmall(*this);
    } else if (step == ah2.toVal()) {
        wnt = wnt.toVal() + 1;
        SetCueFristLabel();
        SetCueWidth();
        chargeSmall(*this);
    } else if (step == ah3.toVal()) {
        SetWordReadLabel();
        ReadWord();
        chargeSmall(*this);
    } else if (step == ah4.toVal()) {
        SetCuePronLabel();
        SetCueWidth();
        chargeSmall(*this);
    } else if (step == ah5.toVal()) {
        if (inMode(*this, 11)) {
            blackBlank(*this);
        }
        SetCueWordTextLabel();
        SetCueWidth();
        chargeWholeWord(*this);
    }
    if (step != 6) {
        return;
    }
    // All five shown: the word is finished.
    CueStep = 0;
    if (inMode(*this, 4)) {
        if (inPractice(*this)) {
            WritWordNext();
        }
        OrderedCueRounds = OrderedCueRounds.toVal() + 1;
        Picture7(32).setVisible(false);
    } else if (inMode(*this, 11)) {
        if (inPractice(*this)) {
            AcceptCuedBlank(true);
        }
    } else {
        uncover(*this, static_cast<int>(CueWordIndex.toVal()));
        WordCuePicture.setVisible(false);
    }
}

void Form1::ShowClickWordCue() {
    const int i = static_cast<int>(CueWordIndex.toVal());
    if (i < 1 || !ClickWordLabel.isLoaded(i)) {
        return;
    }
    // Only a word of letters is cued; punctuation is not.
    const QString text = ClickWordLabel(i).caption();
    const QChar first = text.isEmpty() ? QChar() : text.at(0).toLower();
    if (first < QLatin1Char('a') || first > QLatin1Char('z')) {
        return;
    }
    prepare(*this);
    showPanel(*this);
    SetCueNum();
    if (!anyWaiting(*this)) {
        CueStep = 6;
    }
    tbm();
    const platform::forms::Label& word = ClickWordLabel(i);
    WordCuePicture.setLeft(BackModePicture.left() + word.left());
    WordCuePicture.setTop(word.top() + word.height() + 1045 * DpiRatio);
    KeepCuePanelInside();
}

void Form1::SetBackLabel() {
    const float r = DpiRatio;
    Picture7(24).setVisible(true);
    Picture7(24).zOrder(0);
    SetBackLevel();
    SenWordIndex = BackIndex;
    GetWordToken();
    CurrentWord = WordLemma;
    FindCurrentWord();
    showPanel(*this);
    SetCueNum();
    if (!anyWaiting(*this)) {
        CueStep = 6;
    }
    tbm();
    if (equalsOrUnevaluable(CueByKeyboard, 1)) {
        // Under the input box.
        PlaceCuePanelUnderBackInput();
    } else {
        const int blank = static_cast<int>(CueLabelIndex.toVal());
        const platform::forms::Label& word = ClickWordLabel(blank);
        WordCuePicture.setLeft(BackModePicture.left() + word.left());
        WordCuePicture.setTop(word.top() + word.height() + 1105 * r);
    }
    KeepCuePanelInside();
}

void Form1::AcceptCuedBlank(bool orderedStep) {
    const int blank = static_cast<int>(BackIndex.toVal());
    BackLabel(blank).setBackColor(AllWordTextPicture.backColor());
    BackLabel(blank).setForeColor(0);
    BackLabel(blank).setMousePointer(0);
    if (orderedStep) {
        GetWord();
    }
    BackText.setText(QString());
    BackRevealCount = 0;
    FindNextBack();
    Picture7(24).setVisible(false);
    SetBackNo();
    playSound("WordRight.wav");
    // The words still covered stay unreadable: their text in the cover colour.
    const int cover = Label1(220).backColor();
    const int words = static_cast<int>(SenWordCount.toVal());
    for (int i = 1; i <= words; ++i) {
        if (BackLabel(i).backColor() == cover) {
            BackLabel(i).setForeColor(cover);
        }
    }
}

void Form1::tzm() {
    const float r = DpiRatio;
    const QString mode = TM48.toText();
    const bool test = !TM48.isEmpty() && mode == QStringLiteral("1");
    Command7(1).setLeft((test ? 3630 : 4815) * r);
    Command7(0).setLeft((test ? 4815 : 6000) * r);
    Command8.setLeft((test ? 6000 : 7185) * r);
    // In the test "提示" lies over "填写", which is out of reach there.
    if (test) {
        Command7(1).zOrder(0);
    }
    form2().CurrentWordEnglish.setEnabled(!test);
    form2().SetTheWord(5).setVisible(test);
    Label& wordCue = CurrentWordTextLabel(0);
    if (!TM48.isEmpty() && mode == QStringLiteral("0")) {
        if (!form2().CurrentWordEnglish.isChecked()) {
            return;
        }
        wordCue.setCaption(QStringLiteral("  ") + headword());
    } else {
        // The test, and any value that is neither: the word stays hidden.
        wordCue.setCaption(QString());
        wordCue.setWidth(15 * r);
    }
    SetCue();
}

void Form1::Timer16_Timer() {
    Timer16.setEnabled(false);
    Timer17.setEnabled(true);
}

void Form1::Timer17_Timer() {
    if (WriteCommand(6).isEnabled()) {
        CueKeyHeld = true;
        WritWordBack();
        return;
    }
    // No earlier word: the repeat ends and the automatic cue runs once.
    CueKeyHeld = false;
    Timer17.setEnabled(false);
    Timer20.setEnabled(true);
    wnt = 0;
}

void Form1::Timer20_Timer() {
    Timer20.setEnabled(false);
    AutoCue();
}

void Form1::AutoCue() {
    if (form2().OpenAutoCue.caption() != QStringLiteral("关闭自动提示") || !inPractice(*this) ||
        !inMode(*this, 4)) {
        return;
    }
    WordStudyAdd();
    // Every ticked cue at once, free of charge; the cue order is not stepped.
    const Form2& m = form2();
    const auto cued = [this] {
        CueWordIndex = WriteWordIndex;
        prepare(*this);
    };
    if (m.CueChinese.isChecked()) {
        cued();
        SetCueChineseLabel();
        fitted(*this);
    }
    if (m.CueFrist.isChecked()) {
        cued();
        nextLetter(*this);
        SetCueFristLabel();
        fitted(*this);
    }
    if (m.CueRead.isChecked()) {
        cued();
        SetWordReadLabel();
        // Not over the sentence-end prompt; a later run starts the wait again.
        if (!Picture7(5).isVisible()) {
            AutoCueReadTimer.setEnabled(false);
            AutoCueReadTimer.setEnabled(true);
        }
    }
    if (m.CuePron.isChecked()) {
        cued();
        SetCuePronLabel();
        fitted(*this);
    }
    if (m.CueWord.isChecked()) {
        cued();
        SetCueWordTextLabel();
        fitted(*this);
    }
    CueWordIndex = WriteWordIndex;
    PlaceClickWordCue();
}

void Form1::AutoCueRead_Timer() {
    AutoCueReadTimer.setEnabled(false);
    ReadWord();
}

}  // namespace Didede
