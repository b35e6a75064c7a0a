// Word study's spelling box Text1(3): the learner types the panel's word (Label1(142)) from
// memory. A terminator (a blank, ",", ".", "?" or "!") typed once the text is longer than the
// word is taken out again and the wrong part selected; the box widens with its text; when the
// text is the word, case-blind, the right notice shows and the word is counted. Space, "\" or a
// click then go on to the next new word; before that "\" and a click reveal one more letter.
// Enter returns to the mode of the last tab clicked. The other boxes of the Text1 array belong to
// other panels.
#include <algorithm>

#include "Didede/state/form1.h"
#include "Didede/typing/word_fill_p.h"
#include "platform/forms/keys.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

constexpr int kSpellingBox = 3;

// Set while the box takes its text back without its terminator: that change counts nothing.
bool removingTerminator = false;

bool isTerminator(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('.') ||
           c == QLatin1Char('?') || c == QLatin1Char('!');
}

void caretAtEnd(platform::forms::TextBox& box) {
    box.setSelStart(static_cast<int>(box.text().size()));
    box.setSelLength(0);
}

// The next new word, else the end of the word list; nothing when neither may be pressed.
void nextWord(Form1& f) {
    if (f.Command1.isEnabled()) {
        f.Command1_Click();
    } else if (f.Command6.isEnabled()) {
        f.Command6_Click();
    }
}

// One more leading letter of the word, in the word's own case.
void reveal(Form1& f) {
    platform::forms::TextBox& box = f.Text1(kSpellingBox);
    wordfill::playSound(QStringLiteral("type.wav"));
    f.SpellLetterCount = f.SpellLetterCount.toVal() + 1;
    box.setText(f.Label1(142).caption().left(static_cast<qsizetype>(f.SpellLetterCount.toVal())));
    caretAtEnd(box);
}

// The text judged wrong: the wrong part selected so that typing replaces it, the letter cue up
// to it, the wrong sound, and the learner told. A right beginning that is only too short has
// nothing selected.
void judgeWrong(Form1& f, const QString& text) {
    platform::forms::TextBox& box = f.Text1(kSpellingBox);
    const QString typed = wordfill::folded(text);
    const QString wanted = wordfill::folded(f.Label1(142).caption());
    qsizetype k = 1;
    while (k <= typed.size() && k <= wanted.size() && typed.at(k - 1) == wanted.at(k - 1)) {
        ++k;
    }
    box.setSelStart(static_cast<int>(k - 1));
    box.setSelLength(static_cast<int>(typed.size() - k + 1));
    f.wnt = static_cast<double>(k - 1);
    wordfill::playSound(QStringLiteral("Wrong.wav"));
    wordfill::showSpellWrong(f);
}

}  // namespace

namespace wordfill {

void showSpellWrong(Form1& f) {
    const float r = f.DpiRatio;
    platform::forms::PictureBox& notice = f.Picture7(kSpellWrongNotice);
    notice.setWidth(f.Label1(kSpellWrongText).width() + 145 * r);
    f.ModeShape(kSpellWrongFrame).setWidth(notice.width());
    notice.setLeft(f.Picture7(10).left());
    notice.setTop(f.Picture7(10).top());
    notice.setVisible(true);
}

}  // namespace wordfill

void Form1::Text1_Change(int Index) {
    if (Index != kSpellingBox) {
        return;
    }
    const float r = DpiRatio;
    platform::forms::TextBox& box = Text1(kSpellingBox);
    const QString word = Label1(142).caption();
    QString text = box.text();

    // A changed text is not yet judged wrong.
    Picture7(wordfill::kSpellWrongNotice).setVisible(false);
    // 1. A terminator after a long enough text is taken out; the wrong part is selected.
    if (text.size() - 1 >= word.size() && !text.isEmpty() && isTerminator(text.back())) {
        text.chop(1);
        removingTerminator = true;
        box.setText(text);
        removingTerminator = false;
        caretAtEnd(box);
        if (wordfill::folded(text) != wordfill::folded(word)) {
            judgeWrong(*this, text);
        }
        // The shortened text was checked by its own change.
        return;
    }
    // 2-3. The notice down; the box and its companions as wide as the text.
    Picture7(10).setVisible(false);
    Label1(67).setCaption(text);
    const float width = std::max(
        {1060 * r, Label1(67).width(), wordfill::typedTextWidth(Text1(kSpellingBox), text)});
    box.setWidth(width);
    Picture7(10).setLeft(box.left() + width + 250 * r);
    Picture7(40).setWidth(width);
    IconImage(32).setLeft(box.left() + width);
    // 4-5. Right.
    if (text.isEmpty() || wordfill::folded(text) != wordfill::folded(word)) {
        return;
    }
    Picture7(10).setVisible(true);
    if (!removingTerminator) {
        WriteWordCount = WriteWordCount.toVal() + 1;
        CurrentWriteCount = CurrentWriteCount.toVal() + 1;
        TodayWordCount = TodayWordCount.toVal() + 1;
    }
    Label1(148).setCaption(
        WordCountLabel.caption() != QStringLiteral("0")
            ? QStringLiteral("拼写正确，请按空格继续，或按删除键重写")
            : QStringLiteral("拼写正确，使用更多单词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词"));
    Picture7(10).setWidth(Label1(148).width() + 145 * r);
    ModeShape(26).setWidth(Picture7(10).width());
}

void Form1::Text1_KeyPress(int Index, int& KeyAscii) {
    if (Index != kSpellingBox) {
        return;
    }
    KeyAscii = wordfill::halfWidth(KeyAscii);
    if (KeyAscii == platform::forms::vbKeyReturn) {
        KeyAscii = 0;
        // Enter on a word typed wrong answers it: the learner is told, the text stays to mend.
        const QString text = Text1(kSpellingBox).text();
        if (!text.isEmpty() && wordfill::folded(text) != wordfill::folded(Label1(142).caption())) {
            judgeWrong(*this, text);
            return;
        }
        // Opened from the mini window: back to its strip, as a click on the panel goes back.
        if (platform::runtime::equalsOrUnevaluable(TabModeIndex, 12)) {
            EnterMiniMode(true);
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
    }
    if (KeyAscii == ' ' && Picture7(10).isVisible()) {
        KeyAscii = 0;
        nextWord(*this);
        wordfill::playSound(QStringLiteral("WordRight.wav"));
    } else {
        wordfill::playSound(QStringLiteral("type.wav"));
    }
    if (KeyAscii == '\\') {
        KeyAscii = 0;
        if (Picture7(10).isVisible()) {
            nextWord(*this);
            wordfill::playSound(QStringLiteral("WordRight.wav"));
        } else {
            reveal(*this);
        }
    }
}

void Form1::Text1_MouseUp(int Index, int, int, float, float) {
    if (Index != kSpellingBox) {
        return;
    }
    if (Picture7(10).isVisible()) {
        nextWord(*this);
        wordfill::playSound(QStringLiteral("WordRight.wav"));
    } else {
        reveal(*this);
    }
}

}  // namespace Didede
