// The dictation box: the learner types the hidden words of the heard sentence one after another
// into WriteWordText, which lies over the word being written. Every change of its text is judged:
// a terminator (a blank, ",", ".", "?" or "!") after a long enough text accepts a right word or
// judges a wrong one; a text as long as the word that is not the word is wrong (its wrong part
// selected, the sentence charged, the word counted in the wrong-word file); a text that is the
// word or its dictionary form is complete and waits for its blank. Setting the text from code runs
// the judging again at once, nested; each step reads the text again after such a run.
#include <QApplication>
#include <algorithm>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/form1_layout_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/typing/word_fill_p.h"
#include "Didede/video/form26.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::cStr;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::val;

namespace {

void playSound(const char* name) {
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name)));
}

bool inTestMode(const Form1& f) {
    return equalsOrUnevaluable(f.WriteTestMode, 1);
}

void refuseInTestMode() {
    platform::forms::MsgBox(QStringLiteral("测试模式下请使用键盘进行输入"),
                            platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral("提示"));
}

// Case folded, and the typographic apostrophes taken as the plain one, on both sides.
QString folded(const QString& text) {
    QString out = text.toLower();
    for (QChar& c : out) {
        if (c == QChar(0x2019) || c == QChar(0x2018) || c == QChar(0x02BC)) {
            c = QLatin1Char('\'');
        }
    }
    return out;
}

bool same(const QString& a, const QString& b) {
    return folded(a) == folded(b);
}

// The index of the word being written when it is a token of the sentence, else 0.
int writing(const Form1& f) {
    const int i = static_cast<int>(f.WriteWordIndex.toVal());
    return i >= 1 && i <= f.SenWordCount.toVal() && f.WriteWordLabel.isLoaded(i) ? i : 0;
}

// The word being written as the sentence has it ("" with none).
QString wordOf(Form1& f) {
    const int i = writing(f);
    return i > 0 ? f.WriteWordLabel(i).caption() : QString();
}

// Its dictionary form; a token without one is taken as written.
QString lemmaOf(Form1& f) {
    const QString lemma = f.WordLemma.toText();
    return lemma.isEmpty() ? wordOf(f) : lemma;
}

bool complete(Form1& f, const QString& text) {
    return !text.isEmpty() && (same(text, wordOf(f)) || same(text, lemmaOf(f)));
}

// The continue hint sized to its text, its frame with it.
void fitContinueHint(Form1& f, const QString& text) {
    f.Label1(82).setCaption(text);
    f.Picture7(38).setWidth(f.Label1(82).width() + 145 * f.DpiRatio);
    f.ModeShape(23).setWidth(f.Picture7(38).width());
}

// Typed full-width forms enter as their half-width forms.
int halfWidth(int code) {
    if (code >= 0xFF01 && code <= 0xFF5E) {
        return code - 0xFEE0;
    }
    if (code == 0x3000) {
        return ' ';
    }
    if (code == 0x3002) {
        return '.';
    }
    return code;
}

// A blank ends a phrase token ("a lot") only after the whole length of the phrase, or right
// after its dictionary form; any other word ends at a blank.
bool blankEnds(const QString& text, const QString& word, const QString& lemma) {
    if (!word.contains(QLatin1Char(' '))) {
        return true;
    }
    const qsizetype lastBlank = text.lastIndexOf(QLatin1Char(' ')) + 1;
    return lastBlank >= word.size() || same(text, lemma + QLatin1Char(' '));
}

// The keys typed reach this box, so the program has the keyboard. Where nothing handed the
// activation back when a notice closed (a desktop without a window manager: the exam's notices
// between its tests), none of its windows is active and the display gives each key to the window
// under the pointer; the card of the word just written, which opens by itself under the box, would
// then take the blank that confirms the word and every letter after it. The window typed in takes
// the activation, without coming to the front.
void keepTheKeyboard(Form1& f) {
    if (QApplication::activeWindow() != nullptr || !f.isVisible()) {
        return;
    }
    if (QWidget* window = f.widget()) {
        window->activateWindow();
    }
}

}  // namespace

void Form1::WriteWordText_Change() {
    const float r = DpiRatio;
    if (platform::forms::Forms::exists<Form26>()) {
        form26().hide();
    }
    if (writing(*this) == 0) {
        return;
    }
    QString text = WriteWordText.text();
    if (!text.isEmpty()) {
        Label1(59).setCaption(text);
        Picture7(34).setVisible(false);
        Picture7(33).setVisible(false);
        // As wide as the text shown whole from its first letter needs, at least the word's label.
        const Label& label = WriteWordLabel(writing(*this));
        const float needed =
            std::max(Label1(59).width(), wordfill::typedTextWidth(WriteWordText, text));
        WriteWordText.setWidth(
            std::max(needed > WriteWordText.width() ? needed : std::max(label.width(), needed),
                     Label1(60).width()));

        const QString word = wordOf(*this);
        const QString lemma = lemmaOf(*this);
        const QChar last = text.back();
        const bool terminator = (last == QLatin1Char(' ') && blankEnds(text, word, lemma)) ||
                                QStringLiteral(",.?!").contains(last);
        const qsizetype rest = text.size() - 1;
        if (terminator && (rest >= lemma.size() || rest >= word.size())) {
            WriteWordText.setText(text.chopped(1));
            WordCuePicture.setVisible(false);
            HideWordCard();
            if (complete(*this, WriteWordText.text())) {
                WriteCommand(6).setEnabled(true);
                WriteSenEnd();
                WriteWordText.setText(QString());
                WriteLetterCount = 0;
                playSound("WordRight.wav");
            } else {
                WordCheck();
            }
        } else {
            playSound("type.wav");
        }
    }

    // The length check, by the word's own caption only.
    text = WriteWordText.text();
    const QString word = wordOf(*this);
    if (!text.isEmpty() && text.size() >= word.size() && !same(text, word)) {
        WordCheck();
    }

    text = WriteWordText.text();
    const int i = writing(*this);
    const bool done = i > 0 && complete(*this, text);
    if (done) {
        WordDoneCount = WordDoneCount.toVal() + 1;
        Picture7(38).setVisible(true);
        WordEditMode = true;
        Picture7(34).setVisible(false);
        Picture7(37).setVisible(true);
        if (WordDoneCount.toVal() == 1 && form2().WriteReadWord.isChecked()) {
            // The word read aloud and its card shown under the box, once per word.
            SenCurrentWord = i;
            SenWordIndex = i;
            GetWordToken();
            ClickWordIndex = i;
            GetWord();
            SenWordIndex = i;
            GetWordToken();
            CurrentWord = WordLemma;
            FindCurrentWord();
            ReadWord();
            WordPictureSet();
            WordPictureForm& card = wordPictureForm();
            card.setLeft(WriteWordModePicture.left() + left() + WriteWordText.left());
            card.setTop(WriteWordText.top() + WriteWordText.height() + 30 * r +
                        WriteWordModePicture.top() + top());
            KeepWordCardOffScoreStrip();
            WordCuePicture.setVisible(false);
            ShowWordPicture();
            SetWordButtons();
        }
        // The rewrite icon right after the typed text, centred on the word; where punctuation
        // follows the word directly it covers that punctuation's label.
        const Label& label = WriteWordLabel(i);
        PictureBox& icons = Picture7(37);
        // After the box also where the box is wider than the text (a one-letter word's box is as
        // wide as "A").
        icons.setLeft(
            std::max(std::max(Label1(59).width(), wordfill::typedTextWidth(WriteWordText, text)) +
                         label.left() + 15 * r,
                     WriteWordText.left() + WriteWordText.width() + 15 * r));
        const bool punctuationNext = i < SenWordCount.toVal() && WriteWordLabel.isLoaded(i + 1) &&
                                     WriteWordLabel(i + 1).caption() != QStringLiteral(" ");
        if (punctuationNext) {
            icons.setHeight(SenWordLabel(0).height());
            icons.setTop(label.top());
            icons.setWidth(std::max(WriteWordLabel(i + 1).width(), 225 * r));
            IconImage(23).setTop(icons.height() / 2 - IconImage(23).height() / 2);
        } else {
            icons.setHeight(225 * r);
            icons.setWidth(225);
            icons.setTop(label.top() + label.height() / 2 - icons.height() / 2);
            IconImage(23).setTop(0);
        }
    } else {
        Picture7(38).setVisible(false);
        WordEditMode = false;
        Picture7(37).setVisible(false);
    }

    Picture7(38).setLeft(Picture7(37).left() + Picture7(37).width() + 30 * r);
    KeepNumFormAfterTypedBox();
    if (WordCuePicture.isVisible()) {
        Picture7(34).setLeft(-8760 * r);
    } else {
        Picture7(34).setLeft(Picture7(5).left());
    }

    if (done) {
        if (KeyTypedFlag) {
            WriteOnNum = WriteOnNum.toVal() + 1;
        }
        if (WriteOnNum.toVal() == 1 && StartCount.toVal() < 3) {
            const Label& label = WriteWordLabel(i);
            Picture7(38).setTop(label.top() + label.height() / 2 - Picture7(38).height() / 2 -
                                15 * r);
        } else {
            // Out of sight, still shown: the mark of a complete word.
            Picture7(38).setTop(-988);
        }
    }
    layout::makeRoomAroundDictationBox(*this);
    KeepNumFormAfterTypedBox();
    layout::placeDictationContinueHint(*this);
}

void Form1::WordCheck() {
    const QString text = WriteWordText.text();
    const QString lemma = folded(lemmaOf(*this));
    const QString typed = folded(text);
    qsizetype at = typed.size() + 1;
    for (qsizetype p = 0; p < typed.size(); ++p) {
        if (p >= lemma.size() || typed.at(p) != lemma.at(p)) {
            at = p + 1;
            break;
        }
    }
    WriteWordText.setSelStart(static_cast<int>(at - 1));
    WriteWordText.setSelLength(static_cast<int>(text.size() - at + 1));
    // Every check is charged, also of a text judged before: a terminator on a wrong text as long
    // as the word brings three checks of it.
    WrongCountLabel.setCaption(cStr(val(WrongCountLabel.caption()) + 1));
    wnt = static_cast<double>(at - 1);
    const double words = TestWordCount.toVal();
    const double points = words <= 5 ? 10 : (words <= 10 ? 5 : 3);
    const double score = val(SenFractionLabel.caption()) - points;
    SenFractionLabel.setCaption(score < 0 ? QStringLiteral("0") : cStr(score));
    playSound("wrong.wav");
    if (!Picture7(27).isVisible()) {
        // As wide as its text in the font it has now.
        Picture7(34).setWidth(Label1(87).left() + Label1(87).width() + 90 * DpiRatio);
        Picture7(34).setVisible(true);
    }
    WrongHintCount = WrongHintCount.toVal() + 1;
    Label1(89).setCaption(Label1(89).caption() + WriteWordIndex.toText() + QStringLiteral("*"));
    WrongWordList();
}

void Form1::WriteWordText_KeyPress(int& KeyAscii) {
    const float r = DpiRatio;
    keepTheKeyboard(*this);
    KeyTypedFlag = true;
    KeyAscii = halfWidth(KeyAscii);
    if (KeyAscii == '=') {
        KeyAscii = 0;
        FillDoneKey = 11;
        if (inTestMode(*this)) {
            refuseInTestMode();
        } else {
            WordFill();
        }
        return;
    }
    if (KeyAscii == '\\') {
        KeyAscii = 0;
        if (inTestMode(*this)) {
            refuseInTestMode();
        } else {
            FillDoneKey = 10;
            RevealWriteLetter();
        }
        return;
    }
    FillDoneKey = 2;
    if (Picture7(35).isVisible()) {
        Picture7(35).setVisible(false);
    }
    Label1(82).setCaption(QStringLiteral("请按空格键继续，或按删除键重写"));
    Picture7(38).setWidth(Label1(82).width() + 145 * r);
    ModeShape(23).setWidth(Picture7(38).width());

    // A blank on a complete word confirms it: the word counts, and the sentence once.
    if (KeyAscii == ' ' && Picture7(38).isVisible()) {
        WriteWordCount = WriteWordCount.toVal() + 1;
        TodayWordCount = TodayWordCount.toVal() + 1;
        CurrentWriteCount = CurrentWriteCount.toVal() + 1;
        if (CurrentWriteCount.toVal() == TestWordCount.toVal()) {
            WriteSenCount = WriteSenCount.toVal() + 1;
            TodaySenCount = TodaySenCount.toVal() + 1;
        }
    }
}

void Form1::RevealWriteLetter(bool byClick) {
    if (complete(*this, WriteWordText.text())) {
        WriteCommand(6).setEnabled(true);
        WriteWordText.setText(QString());
        WriteLetterCount = 0;
        WriteSenEnd();
        playSound("WordRight.wav");
        WordCuePicture.setVisible(false);
        if (byClick) {
            FillHintCount = FillHintCount.toVal() + 1;
            HideWordCard();
        }
        return;
    }
    const QString word = wordOf(*this);
    if (word.isEmpty()) {
        return;
    }
    WriteLetterCount = std::min(WriteLetterCount.toVal() + 1, static_cast<double>(word.size()));
    WriteWordText.setText(word.left(static_cast<qsizetype>(WriteLetterCount.toVal())));
    WriteWordText.setSelStart(static_cast<int>(WriteWordText.text().size()));
    WriteWordText.setSelLength(0);
    if (WriteWordText.isVisible()) {
        WriteWordText.setFocus();
    }
}

void Form1::WriteWordText_MouseUp(int Button, int, float, float) {
    const float r = DpiRatio;
    Picture7(26).setVisible(false);
    Picture7(43).setVisible(false);
    HideWordCard();
    fitContinueHint(*this, QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
    if (Button == 1) {
        if (inTestMode(*this)) {
            refuseInTestMode();
        } else {
            FillDoneKey = 6;
            RevealWriteLetter(true);
        }
        return;
    }
    if (Button != 2) {
        return;
    }
    FillDoneKey = 6;
    CueWordIndex = WriteWordIndex;
    if (WordCuePicture.isVisible()) {
        ShowClickWordCue();
        return;
    }
    // The cue panel opens fresh under the word.
    CueStep = 0;
    wnt = 0;
    WordCuePicture.setWidth(1935 * r);
    SetOrderWidth();
    Shape1.setWidth(WordCuePicture.width());
    ModeShape(17).setWidth(WordCuePicture.width() - 45 * r);
    SetCueStart();
    if (const int i = writing(*this); i > 0 && ClickWordLabel.isLoaded(i)) {
        const Label& under = ClickWordLabel(i);
        WordCuePicture.setLeft(BackModePicture.left() + under.left());
        WordCuePicture.setTop(under.top() + under.height() + 1045 * r);
    }
    const float rightEdge = width() - 180 * r;
    if (WordCuePicture.left() + WordCuePicture.width() > rightEdge) {
        WordCuePicture.setLeft(rightEdge - WordCuePicture.width());
    }
    WordCuePicture.setVisible(true);
}

void Form1::WritWordNext() {
    WordCuePicture.setVisible(false);
    WriteCommand(6).setEnabled(true);
    playSound("WordRight.wav");
    WriteSenEnd();
    WriteWordText.setText(QString());
    WriteLetterCount = 0;
}

namespace {

bool isTestWord(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar first = caption.at(0).toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

// The word-level strip beside the box, shown when its setting asks for it.
void placeLevelStrip(Form1& f) {
    const float r = f.DpiRatio;
    Form26& strip = form26();
    strip.setLeft(f.left() + f.SenModePicture.left() + f.WriteWordText.left() + 15 * r);
    strip.setTop(f.top() + f.SenModePicture.top() + f.WriteWordText.top() +
                 f.WriteWordText.height() / 2 - strip.height() / 2);
    if (f.TM50.toText() == QStringLiteral("1")) {
        strip.showWithoutActivation(&f);
    }
}

}  // namespace

void Form1::WritWordBack() {
    const int count = static_cast<int>(SenWordCount.toVal());
    int first = 0;
    for (int k = 1; k <= count && WriteWordLabel.isLoaded(k); ++k) {
        if (isTestWord(WriteWordLabel(k).caption())) {
            first = k;
            break;
        }
    }

    // With text in the box only the word starts again.
    if (!WriteWordText.text().isEmpty()) {
        WriteWordText.setText(QString());
        SetFoc();
        WriteLetterCount = 0;
        WordDoneCount = 0;
        const int i = static_cast<int>(WriteWordIndex.toVal());
        if (i == 1 || (i == 2 && WriteWordLabel.isLoaded(1) &&
                       !QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                            .contains(WriteWordLabel(1).caption().toLower()))) {
            WriteCommand(6).setEnabled(false);
        }
        return;
    }

    wnt = 0;
    WordCuePicture.setVisible(false);
    WriteCommand(5).setEnabled(true);
    int i = static_cast<int>(WriteWordIndex.toVal());
    if (Picture7(5).isVisible()) {
        // From the sentence-end prompt the step lands on the last word.
        i += 1;
        Picture7(5).setVisible(false);
    }
    // Never below the sentence's first word.
    int back = i - 1;
    while (back > first && !isTestWord(WriteWordLabel(back).caption())) {
        --back;
    }
    if (first == 0 || back < first) {
        back = first;
    }
    if (back < 1) {
        return;
    }
    WriteWordIndex = back;
    Label& label = WriteWordLabel(back);
    label.setForeColor(AllWordTextPicture.backColor());
    WriteWordLine(back).setVisible(true);
    WriteWordText.setLeft(label.left());
    WriteWordText.setTop(label.top());
    WriteWordText.setWidth(label.width());
    WordDoneCount = 0;

    const bool dictation = equalsOrUnevaluable(ModeIndex, 4);
    if (dictation) {
        Timer25(48).setEnabled(false);
        Timer25(48).setEnabled(true);
        placeLevelStrip(*this);
        SetFoc();
    }
    WriteWordText.setWidth(std::max(WriteWordText.width(), Label1(60).width()));
    WriteWordText.setHeight(label.height());
    WriteWordText.setVisible(true);
    SetFoc();
    Text1(2).move(WriteWordText.left(), WriteWordText.top(), WriteWordText.width(),
                  WriteWordText.height());
    layout::makeRoomAroundDictationBox(*this);
    WriteCommand(6).setEnabled(back > first);
    WriteWordText.setText(QString());
    WriteLetterCount = 0;
    if (!CueKeyHeld) {
        Timer20.setEnabled(true);
    }
    playSound("WordRight.wav");
    if (dictation) {
        CueWordIndex = WriteWordIndex;
        SenWordIndex = WriteWordIndex;
        GetWordToken();
        CurrentWord = WordLemma;
    }
    WriteCommand(4).setVisible(inTestMode(*this) || !WriteCommand(5).isEnabled());
}

}  // namespace Didede
