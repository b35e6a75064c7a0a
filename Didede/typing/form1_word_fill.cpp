// Word fill (study mode 9): the current word is blanked in its sentence and the answer box lies
// over the blank. Every change of the box's text is checked: the word is complete when the text,
// case-blind, is its dictionary form or the sentence's word; a text as long as the sentence's word
// that is not complete has its wrong tail selected and marks the word as wrong; a text longer than
// the sentence's word loses its last character again. Typed characters, the fill keys "=" and
// "\", and clicks on the box arrive here; the fill steps hmk (the whole word) and hmc (one more
// letter) go on to the next word once the word is complete. In the test (TM48 = "1") every fill
// is refused: the word must be typed.
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/form1_layout_p.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "Didede/typing/word_fill_p.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace wordfill {

void playSound(const QString& name) {
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") + name));
}

bool inTest(const Form1& f) {
    return !f.TM48.isEmpty() && f.TM48.toText() == QStringLiteral("1");
}

void refuse() {
    platform::forms::MsgBox(QStringLiteral("测试模式下请使用键盘进行输入"),
                            platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral("提示"));
}

QString folded(const QString& text) {
    QString out = text.toLower();
    for (QChar& c : out) {
        if (c == QChar(0x2019) || c == QChar(0x2018) || c == QChar(0x02BC)) {
            c = QLatin1Char('\'');
        }
    }
    return out;
}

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

QString sentenceWord(Form1& f) {
    const int i = static_cast<int>(f.CurrentWriteIndex.toVal());
    return i >= 1 && f.CurrentWordSenLabel.isLoaded(i) ? f.CurrentWordSenLabel(i).caption()
                                                       : QString();
}

bool complete(Form1& f, const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const QString typed = folded(text);
    const QString lemma = f.WordLemma.toText();
    return (!lemma.isEmpty() && typed == folded(lemma)) || typed == folded(sentenceWord(f));
}

void goOn(Form1& f) {
    if (f.Command1.isEnabled()) {
        f.Command1_Click();
    } else if (f.Command6.isEnabled()) {
        f.Command6_Click();
    }
}

void emptyBox(Form1& f) {
    f.CurrentWordWriteText.setText(QString());
    f.FillLetterCount = 0;
    f.Command7(2).setEnabled(!f.CurrentWordWriteText.text().isEmpty());
}

void showFillWrong(Form1& f) {
    const float r = f.DpiRatio;
    platform::forms::PictureBox& notice = f.Picture7(kFillWrongNotice);
    notice.setWidth(f.Label1(kFillWrongText).width() + 180 * r);
    f.ModeShape(kFillWrongFrame).setWidth(notice.width());
    notice.setLeft(f.Picture7(0).left());
    notice.setTop(f.CurrentWordTextLabel(1).top() + f.CurrentWordTextLabel(1).height() + 132 * r);
    notice.setVisible(true);
    // The test's figures go under it, as under the completion notice in the same place.
    f.Picture7(72).setTop(f.CurrentWordTextLabel(1).top() + f.CurrentWordTextLabel(1).height() +
                          620 * r);
}

float typedTextWidth(const platform::forms::TextBox& box, const QString& text) {
    const auto* line = qobject_cast<const QLineEdit*>(box.widget());
    if (line == nullptr) {
        return 0;
    }
    // A one-line box lays its text 2 pixels in from each side and keeps room for its caret (1
    // pixel) and for letters that reach past their own advance; a frame adds its width.
    constexpr int kInnerMargin = 2;
    constexpr int kCaret = 1;
    const QFontMetricsF fm(line->font());
    const QMargins m = line->textMargins();
    const int frame = line->hasFrame() ? 2 * line->style()->pixelMetric(
                                                 QStyle::PM_DefaultFrameWidth, nullptr, line)
                                       : 0;
    const double bearings =
        std::max(0.0, -fm.minLeftBearing()) + std::max(0.0, -fm.minRightBearing());
    const double pixels = std::ceil(fm.horizontalAdvance(text) + bearings) + 2 * kInnerMargin +
                          kCaret + m.left() + m.right() + frame;
    return platform::forms::pixelsToTwips(pixels);
}

}  // namespace wordfill

namespace {

using wordfill::playSound;

// The key codes after which a completed word does not count as typed: the fill and cue keys.
constexpr int kFillKeys[] = {39, 116, 117, 119, 121, 220, 187};

// The completion notice's text by the input that completed the word: with a next word, and at
// the last new word the text before and after the end action.
struct Completion {
    int way;
    const char16_t* next;
    const char16_t* lastBefore;
    const char16_t* lastAfter;
};

constexpr Completion kCompletions[] = {
    {1, u"填写完成，请继续点击“填写”按钮进入下一词，或点击“删除”按钮重写",
     u"填写完成，当前单词为最后一词，继续点击“填写”按钮将", u"，点击“删除”按钮可以重写"},
    {3, u"提示完成，请继续点击“提示”按钮进入下一词，或点击“删除”按钮重写",
     u"提示完成，当前单词为最后一词，继续点击“提示”按钮将", u"，点击“删除”按钮可以重写"},
    {4, u"填写完成，请继续按右方向键进入下一词，或按左方向键重写",
     u"填写完成，当前单词为最后一词，继续按右方向键将", u"，按左方向键可以重写"},
    {5, u"提示完成，请继续按F6键进入下一词，或按F7键重写",
     u"提示完成，当前单词为最后一词，继续按F6键将", u"，按F7键可以重写"},
    {6, u"填写完成，请继续点击当前单词进入下一词，或点击鼠标右键重写",
     u"填写完成，当前单词为最后一词，继续点击当前单词将", u"，点击鼠标右键可以重写"},
    {7, u"填写完成，请继续按F8键进入下一词，或按F7键重写",
     u"填写完成，当前单词为最后一词，继续按F8键将", u"，按F7键可以重写"},
    {8, u"填写完成，请继续按F5键进入下一词，或按F7键重写",
     u"填写完成，当前单词为最后一词，继续按F5键将", u"，按F7键可以重写"},
    {9, u"提示完成，请继续按F10键进入下一词，或按F7键重写",
     u"提示完成，当前单词为最后一词，继续按F10键将", u"，按F7键可以重写"},
    {10, u"填写完成，请继续按“\\”键进入下一词，或按删除键重写",
     u"填写完成，当前单词为最后一词，继续按“\\”键将", u"，按删除键可以重写"},
    {11, u"填写完成，请继续按“=”键进入下一词，或按删除键重写",
     u"填写完成，当前单词为最后一词，继续按“=”键将", u"，按删除键可以重写"},
};

constexpr Completion kTyped = {2, u"拼写正确，请按空格键进入下一词，或按删除键重写",
                               u"拼写正确，当前单词为最后一词，按空格键将", u"，按删除键可以重写"};

QString endAction(const Form1& f) {
    if (!f.WordEndAction.isEmpty()) {
        return f.WordEndAction;
    }
    return form2().AutoNextLesson.isChecked() ? QStringLiteral("进入下一课")
                                              : QStringLiteral("返回首词");
}

QString completionText(const Form1& f) {
    if (f.WordCountLabel.caption() == QStringLiteral("0")) {
        return QStringLiteral(
            "拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词");
    }
    const int way = static_cast<int>(f.FillDoneKey.toVal());
    const Completion* row = &kTyped;
    for (const Completion& c : kCompletions) {
        if (c.way == way) {
            row = &c;
        }
    }
    if (f.Command1.isEnabled()) {
        return QString::fromUtf16(row->next);
    }
    return QString::fromUtf16(row->lastBefore) + endAction(f) + QString::fromUtf16(row->lastAfter);
}

void caretAtEnd(platform::forms::TextBox& box) {
    box.setSelStart(static_cast<int>(box.text().size()));
    box.setSelLength(0);
}

// The box as wide as its text shown whole needs, else as the blank word; never narrower than "A".
void fitBox(Form1& f, const QString& text) {
    platform::forms::TextBox& box = f.CurrentWordWriteText;
    const int w = static_cast<int>(f.CurrentWriteIndex.toVal());
    if (!text.isEmpty()) {
        f.Label1(59).setCaption(text);
        const float needed = std::max(f.Label1(59).width(), wordfill::typedTextWidth(box, text));
        if (needed > box.width()) {
            box.setWidth(needed);
        } else if (w >= 1 && f.SenWordLabel.isLoaded(w)) {
            box.setWidth(std::max(f.SenWordLabel(w).width(), needed));
        }
    }
    box.setWidth(std::max(box.width(), layout::answerBoxNarrowest(f)));
    layout::makeRoomAroundWordFillBox(f);
}

// One more letter of the sentence's word; the whole word once that completes it.
void fillOneLetter(Form1& f) {
    platform::forms::TextBox& box = f.CurrentWordWriteText;
    const QString word = wordfill::sentenceWord(f);
    f.FillLetterCount = f.FillLetterCount.toVal() + 1;
    box.setText(word.left(static_cast<qsizetype>(f.FillLetterCount.toVal())));
    if (f.Picture7(0).isVisible()) {
        box.setText(word);
    }
    caretAtEnd(box);
}

// A wrong text judged: its wrong tail selected so that typing replaces it, the letter cue up to
// the wrong letter, the wrong sound, the word marked as not known, and the learner told.
void judgeWrong(Form1& f, const QString& text) {
    platform::forms::TextBox& box = f.CurrentWordWriteText;
    const QString typed = wordfill::folded(text);
    const QString lemma = wordfill::folded(f.WordLemma.toText());
    qsizetype p = 1;
    while (p <= typed.size() && p <= lemma.size() && typed.at(p - 1) == lemma.at(p - 1)) {
        ++p;
    }
    box.setSelStart(static_cast<int>(p - 1));
    box.setSelLength(static_cast<int>(text.size() - p + 1));
    f.wnp = static_cast<double>(p - 1);
    playSound(QStringLiteral("wrong.wav"));
    f.WordCueUsed = true;
    wordfill::showFillWrong(f);
}

}  // namespace

void Form1::ShowCurrentWord() {
    Form2& m = form2();
    WordPictureForm& card = wordPictureForm();
    // 1. The word, its token and its entry; a new current word starts unhelped.
    GetWordToken();
    CurrentWord = WordLemma;
    FindCurrentWord();
    WordCueUsed = false;
    // 2. The cues by their ticks; an unticked cue is empty and narrow.
    const auto cue = [this](int i, bool shown, const QString& text) {
        CurrentWordTextLabel(i).setCaption(shown ? text : QString());
        if (!shown && i >= 1 && i <= 3) {
            CurrentWordTextLabel(i).setWidth(15);
        }
    };
    const QString lemma = WordLemma.toText();
    cue(1, m.CurrentWordChinese.isChecked(),
        card.WordChineseTextLabel.caption() + QStringLiteral("  "));
    cue(2, m.CurrentWordPron.isChecked(), card.WordPronTextLabel.caption() + QStringLiteral("   "));
    cue(3, m.CurrentWordFrist.isChecked(), lemma.left(1) + QStringLiteral("   "));
    wnp = m.CurrentWordFrist.isChecked() ? 1 : 0;
    cue(0,
        m.CurrentWordEnglish.isChecked() && !TM48.isEmpty() && TM48.toText() == QStringLiteral("0"),
        lemma + QStringLiteral("  "));
    cue(4, m.CurrentWordRead.isChecked(), QStringLiteral("复读"));
    // 3-4. The cue line placed; the word heard at once.
    SetCue();
    if (m.CurrentWordRead.isChecked() && equalsOrUnevaluable(ModeIndex, 9)) {
        ReadWord();
    }
    // 5. The sentence's words shown, the current one blanked with its line.
    const int words = static_cast<int>(SenWordCount.toVal());
    for (int i = 1; i <= words; ++i) {
        if (CurrentWordSenLabel.isLoaded(i)) {
            CurrentWordSenLabel(i).setVisible(true);
        }
        if (CurrentWordSenLine.isLoaded(i)) {
            CurrentWordSenLine(i).setVisible(false);
        }
        if (RecordWordLabel.isLoaded(i)) {
            RecordWordLabel(i).setForeColor(platform::forms::rgb(0, 0, 0));
        }
    }
    const int w = static_cast<int>(CurrentWriteIndex.toVal());
    if (w >= 1 && CurrentWordSenLabel.isLoaded(w)) {
        CurrentWordSenLabel(w).setVisible(false);
    }
    if (w >= 1 && CurrentWordSenLine.isLoaded(w)) {
        CurrentWordSenLine(w).setVisible(true);
    }
    // 6. The box over the blank, empty.
    platform::forms::TextBox& box = CurrentWordWriteText;
    if (w >= 1 && SenWordLabel.isLoaded(w)) {
        const platform::forms::Label& blank = SenWordLabel(w);
        box.move(blank.left(), blank.top(), blank.width(), blank.height());
    }
    box.setWidth(std::max(box.width(), layout::answerBoxNarrowest(*this)));
    box.setVisible(true);
    layout::makeRoomAroundWordFillBox(*this);
    box.setText(QString());
    Picture7(wordfill::kFillWrongNotice).setVisible(false);
    FillLetterCount = 0;
    // 7.
    SetCurrentNext();
    WordView();
}

void Form1::CurrentWordWriteText_Change() {
    const float r = DpiRatio;
    platform::forms::TextBox& box = CurrentWordWriteText;
    const QString text = box.text();
    fitBox(*this, text);
    // A changed text is not yet judged wrong.
    Picture7(wordfill::kFillWrongNotice).setVisible(false);

    if (wordfill::complete(*this, text)) {
        Picture7(0).setVisible(true);
        Picture7(72).setTop(CurrentWordTextLabel(1).top() + CurrentWordTextLabel(1).height() +
                            620 * r);
        // The word typed counts before the test records it: the test's last word ends the test
        // there, and in an exam hands on to the next subject, which leaves the fill key behind.
        const int last = static_cast<int>(LastKeyCode.toVal());
        const bool fillKey =
            std::find(std::begin(kFillKeys), std::end(kFillKeys), last) != std::end(kFillKeys);
        if (equalsOrUnevaluable(FillDoneKey, 2) && !fillKey) {
            TypedWordCount = TypedWordCount.toVal() + 1;
            Label1(298).setCaption(TypedWordCount.toText());
            WriteWordCount = WriteWordCount.toVal() + 1;
            TodayWordCount = TodayWordCount.toVal() + 1;
        }
        if (wordfill::inTest(*this) && !bmf.toText().isEmpty()) {
            CurrentWordSave();
        }
        if (form2().ReadAfterWrite.isChecked()) {
            VoicePause();
            ReadWord();
        }
        Label1(46).setCaption(completionText(*this));
        Picture7(0).setWidth(Label1(46).width() + 180 * r);
        ModeShape(11).setWidth(Picture7(0).width());
        // Under the cue row, cue or no cue: on the Chinese line it would hide it.
        const float top =
            CurrentWordTextLabel(1).top() + CurrentWordTextLabel(1).height() + 132 * r;
        Picture7(0).setTop(top);
        Picture7(59).setTop(top);
        playSound(QStringLiteral("WordRight.wav"));
    } else {
        Picture7(0).setVisible(false);
        if (!text.isEmpty()) {
            playSound(QStringLiteral("type.wav"));
        }
        const QString word = wordfill::sentenceWord(*this);
        if (text.size() > word.size()) {
            // Longer than the word: the character just typed goes again (the shorter text is
            // checked by that change).
            box.setText(text.left(text.size() - 1));
            caretAtEnd(box);
        } else if (!word.isEmpty() && text.size() >= word.size()) {
            judgeWrong(*this, text);
        }
    }
    Command7(2).setEnabled(!box.text().isEmpty());
}

void Form1::CurrentWordWriteText_KeyPress(int& KeyAscii) {
    NoteReadSen = false;
    KeyAscii = wordfill::halfWidth(KeyAscii);
    if (KeyAscii == platform::forms::vbKeyReturn) {
        KeyAscii = 0;
        // Enter on a word typed wrong answers it: the learner is told, the text stays to mend.
        const QString text = CurrentWordWriteText.text();
        if (!text.isEmpty() && !wordfill::complete(*this, text)) {
            judgeWrong(*this, text);
            return;
        }
        // Back to the mode of the tabs, unless the word fill is an exam's test: the exam chose it,
        // and only the exam leaves it.
        if (Picture7(89).isVisible()) {
            return;
        }
        ModeIndex = TabModeIndex;
        ModeSelect();
        const int mode = static_cast<int>(ModeIndex.toVal());
        if (TabImage.isLoaded(mode)) {
            IconImage(16).setLeft(TabImage(mode).left());
            PlaceTabHighlight();
        }
        SetFoc();
        return;
    }
    if (KeyAscii == '=' || KeyAscii == '\\') {
        const bool whole = KeyAscii == '=';
        KeyAscii = 0;
        FillDoneKey = whole ? 11 : 10;
        if (wordfill::inTest(*this)) {
            wordfill::refuse();
        } else if (whole) {
            hmk();
        } else {
            hmc();
        }
        return;
    }
    if (KeyAscii == ' ' && Picture7(0).isVisible()) {
        KeyAscii = 0;
        wordfill::goOn(*this);
        wordfill::emptyBox(*this);
        return;
    }
    FillDoneKey = 2;
}

void Form1::CurrentWordWriteText_MouseUp(int Button, int, float, float) {
    NoteReadSen = false;
    FillDoneKey = 6;
    HideWordCard();
    platform::forms::TextBox& box = CurrentWordWriteText;
    if (Button == platform::forms::vbLeftButton) {
        if (wordfill::inTest(*this)) {
            wordfill::refuse();
        } else {
            hmc();
        }
    } else if (Button == platform::forms::vbRightButton) {
        if (Picture7(0).isVisible()) {
            wordfill::emptyBox(*this);
        } else {
            popupAt(form4().WordCueMenu, box, 0, box.height() + 30 * DpiRatio);
        }
    }
    if (box.isVisible()) {
        box.setFocus();
    }
}

void Form1::hmk() {
    if (Picture7(0).isVisible()) {
        wordfill::goOn(*this);
    } else {
        Command9.setEnabled(true);
        CurrentWordWriteText.setText(wordfill::sentenceWord(*this));
        caretAtEnd(CurrentWordWriteText);
    }
    Command7(2).setEnabled(!CurrentWordWriteText.text().isEmpty());
    SetFoc();
}

void Form1::hmc() {
    if (Picture7(0).isVisible()) {
        wordfill::goOn(*this);
    } else {
        Command9.setEnabled(true);
        fillOneLetter(*this);
    }
    Command7(2).setEnabled(!CurrentWordWriteText.text().isEmpty());
    SetFoc();
}

void Form1::WordFillTimer(int index) {
    switch (index) {
        case 43:
            // The fill button held long enough: letters from now on.
            Timer25(43).setEnabled(false);
            Timer25(44).setEnabled(true);
            break;
        case 44:
            HoldRepeated = true;
            NoteReadSen = false;
            FillDoneKey = 6;
            HideWordCard();
            if (!Picture7(0).isVisible()) {
                Command9.setEnabled(true);
                fillOneLetter(*this);
            }
            Command7(2).setEnabled(!CurrentWordWriteText.text().isEmpty());
            break;
        case 45: {
            // The finished test's text replaces the completion text written just before.
            Timer25(45).setEnabled(false);
            Label1(46).setCaption(
                QStringLiteral("恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键"));
            Picture7(0).setWidth(Label1(46).width() + 180 * DpiRatio);
            ModeShape(11).setWidth(Picture7(0).width());
            break;
        }
        default:
            break;
    }
}

}  // namespace Didede
