// The sentence tip of the new-word list: the current sentence (the one the row's press made
// current) laid out word by word in the full text's font beside the pointer or under the row, the
// row's word in the marking colour and the Chinese underneath, played and counted as studied once
// it opens. A click on a word of the tip makes it the current word and shows its card.
#include <QtMath>
#include <algorithm>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "platform/forms/screen.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::Label;

namespace {

constexpr int kHandPointer = 99;
constexpr int kArrowPointer = 1;

// A word of the tip may start a line and takes the hand: its last character is a letter.
bool endsWithLetter(const QString& word) {
    if (word.isEmpty()) {
        return false;
    }
    const QChar last = word.back().toLower();
    return last >= QLatin1Char('a') && last <= QLatin1Char('z');
}

}  // namespace

void Form1::WordSenTip() {
    const float r = DpiRatio;
    PictureBox& tip = Picture7(49);
    WordSoundStop();
    Timer25(46).setEnabled(true);

    Label& first = SenTipLabel(0);
    first.setFontSize(AllWordTextLabel(0).fontSize());
    first.setFontName(AllWordTextLabel(0).fontName());
    first.setLeft(137 * r - first.width());
    Label& chinese = Label1(227);
    chinese.setFontSize(AllChineseLabel(0).fontSize());
    chinese.setFontName(AllChineseLabel(0).fontName());
    chinese.setAutoSize(true);
    chinese.setCaption(SenChineseLabel.caption());

    const int row = static_cast<int>(ListRowIndex.toVal());
    const float W = AllWordMainPicture.width() - WordEnglishLabel(row).width() - 330 * r;

    for (int i = 1; i <= SenTipLabel.ubound(); ++i) {
        Label& word = SenTipLabel(i);
        word.setVisible(false);
        word.setForeColor(first.foreColor());
        word.setFontSize(first.fontSize());
        word.setFontName(first.fontName());
        word.setMousePointer(kArrowPointer);
    }
    const int words = std::min(static_cast<int>(SenWordCount.toVal()), SenTipLabel.ubound());
    float width = tip.width();
    for (int i = 1; i <= words; ++i) {
        Label& word = SenTipLabel(i);
        const Label& before = SenTipLabel(i - 1);
        word.setCaption(SenWordLabel(i).caption());
        word.move(before.left() + before.width(), before.top());
        const bool lettered = endsWithLetter(word.caption());
        word.setMousePointer(lettered ? kHandPointer : kArrowPointer);
        // A word past the room goes to the next line; punctuation stays with its word.
        if (lettered && word.left() + word.width() > W - 60 * r) {
            word.move(SenTipLabel(1).left(), before.top() + before.height());
        }
        word.zOrder(0);
        word.setVisible(true);
        width = word.left() + word.width() + 180;
    }
    const Label& last = SenTipLabel(std::max(words, 0));
    chinese.setLeft(SenTipLabel(1).left() - 15 * r);
    if (chinese.left() + chinese.width() > width) {
        width = chinese.left() + chinese.width();
    }
    if (last.top() > first.top()) {
        width = W;
    }
    tip.setWidth(width);
    ModeShape(37).setWidth(width);
    IconImage(69).setWidth(width);
    const bool yaHei = AllYaHei.toFlag().value_or(false);
    chinese.setTop(last.top() + last.height() + (yaHei ? 15 : 60) * r);

    // A Chinese line wider than the room wraps in whole lines.
    const float room = W - chinese.left() - 90 * r;
    if (chinese.width() > room && room > 0) {
        const float lineHeight = chinese.height();
        const float lineWidth = chinese.width();
        chinese.setAutoSize(false);
        const qint64 lines = qRound64(lineWidth + 45 * r) / std::max<qint64>(qRound64(room), 1) + 1;
        chinese.setWordWrap(true);
        chinese.setHeight(lineHeight * static_cast<float>(lines));
        chinese.setWidth(room);
    }
    tip.setHeight(chinese.top() + chinese.height() + (yaHei ? 45 : 90) * r);
    ModeShape(37).setHeight(tip.height());
    IconImage(69).setHeight(tip.height());

    // Beside the pointer, kept inside the window.
    using platform::forms::Screen;
    const QPointF pointer = Screen::pointerPosition();
    const float x = static_cast<float>(pointer.x()) / Screen::twipsPerPixelX();
    const float y = static_cast<float>(pointer.y()) / Screen::twipsPerPixelY();
    float left = x * 15 * r + 150 * r - this->left();
    float top = y * 15 * r + 150 * r - this->top();
    if (top + tip.height() > height() - 405 * r) {
        top = height() - tip.height() - 405 * r;
    }
    if (left + tip.width() > this->width()) {
        left = this->width() - tip.width() - 120 * r;
    }
    tip.move(left, top);
    tip.setVisible(true);
    tip.zOrder(0);

    const int current = static_cast<int>(CurrentWriteIndex.toVal());
    if (current >= 1 && current <= words) {
        SenTipLabel(current).setForeColor(static_cast<int>(ToolColor.toVal()));
    }
    SenPlayCommand_Click();
}

void Form1::hdw() {
    PictureBox& tip = Picture7(49);
    const int row = static_cast<int>(ListRowIndex.toVal());
    const Label& area = EnglishClickLabel(row);
    const float containers = AllWordModePicture.top() + AllWordTextPicture.top() +
                             AllWordMainPicture.top() + WordListPicture.top();
    tip.setLeft(WordListPicture.left() + area.left() + AllWordModePicture.left() +
                WordEnglishLabel(row).width());
    tip.setTop(containers + area.top() + area.height());
    tip.setVisible(true);
    if (tip.top() + tip.height() > height()) {
        tip.setTop(containers + area.top() - tip.height());
    }
}

void Form1::PlaceWordCardAtListRow() {
    using platform::forms::Screen;
    WordPictureForm& card = wordPictureForm();
    const int row = static_cast<int>(ListRowIndex.toVal());
    const Label& area = EnglishClickLabel(row);
    const float containers = AllWordModePicture.top() + AllWordTextPicture.top() +
                             AllWordMainPicture.top() + WordListPicture.top();
    float cardLeft = left() + WordListPicture.left() + area.left() + AllWordModePicture.left() +
                     WordEnglishLabel(row).width();
    float cardTop = top() + containers + area.top() + area.height();
    // Above the row when it would pass the screen's foot; never off the screen's edges.
    if (cardTop + card.height() > Screen::height()) {
        cardTop = top() + containers + area.top() - card.height();
    }
    cardLeft = std::max(0.0f, std::min(cardLeft, Screen::width() - card.width()));
    cardTop = std::max(0.0f, std::min(cardTop, Screen::height() - card.height()));
    card.move(cardLeft, cardTop);
}

void Form1::SenTipLabel_Click(int Index) {
    SenCurrentWord = Index;
    if (!SenWordLabel.isLoaded(Index) || SenWordLabel(Index).mousePointer() != kHandPointer) {
        return;
    }
    SenWordIndex = Index;
    GetWordToken();
    SetAllKeySen();
    if (CurrentBook != QString::fromUtf16(catalogue::kNotebookCourse) && MarkWordFlag) {
        SetNote();
    }
    ClickWordIndex = Index;
    GetWord();
    SenWordIndex = Index;
    GetWordToken();
    CurrentWord = WordLemma;
    FindCurrentWord();
    ReadWord();
    WordPictureSet();
    ShowWordPicture();
    SetWordButtons();
}

}  // namespace Didede
