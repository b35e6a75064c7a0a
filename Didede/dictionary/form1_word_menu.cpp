// The word card's menu "单词菜单" made ready for the word in hand (the key-sentence and new-word
// captions by the labels' looks, the lookup items by the word and its parts) and popped up; and
// the card's three editors opened over the text they correct, with the list row of the card's
// word. The commits are in form1_word_card_edits.cpp.
#include <algorithm>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/screen.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

QString lookupCaption(const QString& word) {
    return QStringLiteral("查询“") + word + QStringLiteral("”");
}

bool isPhrase(const QString& word) {
    return word.contains(QLatin1Char('-')) || word.contains(QLatin1Char(' '));
}

}  // namespace

void Form1::WordMoreSet() {
    Form2& m = form2();
    WordPictureForm& card = wordPictureForm();
    const int first = static_cast<int>(SenWordOffset.toVal()) + 1;
    m.WordSetSen.setCaption(AllWordTextLabel(first).backStyle() == 1
                                ? QStringLiteral("取消当前句为重点句")
                                : QStringLiteral("将当前句设为重点句"));
    const bool fullText = equalsOrUnevaluable(ModeIndex, 1);
    const int index = static_cast<int>((fullText ? AllCurrentWord : CurrentWriteIndex).toVal());
    const platform::forms::Label& word = fullText ? AllWordTextLabel(index) : SenWordLabel(index);
    const int plain = (fullText ? AllWordTextLabel(0) : SenWordLabel(0)).foreColor();
    // A word-list row's word is a new word of the lesson, whatever label the text has current.
    const bool isNew = card.OpenedFromList || word.foreColor() != plain;
    m.WordAction(1).setCaption(isNew ? QStringLiteral("取消该单词为生词")
                                     : QStringLiteral("将该单词设为生词"));
    m.CutThisWord.setVisible(false);

    const QString written = SenWordLabel(static_cast<int>(CurrentWriteIndex.toVal())).caption();
    m.WebFindWord(0).setCaption(lookupCaption(card.WordEnglishTextLabel.caption()));
    m.WebFindWord(1).setCaption(lookupCaption(written));
    m.WebFindWord(2).setCaption(lookupCaption(card.Label1(153).caption()));
    m.WebFindWord(3).setCaption(lookupCaption(card.Label1(158).caption()));
    m.WebFindWord(4).setCaption(lookupCaption(card.Label1(161).caption()));
    for (int i = 1; i <= 4; ++i) {
        m.WebFindWord(i).setVisible(false);
    }
    if (isPhrase(written)) {
        m.WebFindWord(2).setVisible(true);
        m.WebFindWord(3).setVisible(true);
        // A third part only where the card found a second separator.
        m.WebFindWord(4).setVisible(!card.Label1(161).caption().isEmpty());
    }
    if (card.Picture7(47).isVisible()) {
        m.WebFindWord(1).setVisible(true);
    }
    popupMenu(m.WordMenu);
}

void Form1::EditWordEnglish() {
    platform::forms::TextBox& box = wordPictureForm().Text1(5);
    box.setText(wordPictureForm().WordEnglishTextLabel.caption());
    box.setVisible(true);
    box.setFocus();
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
}

void Form1::EditWordPron() {
    WordPictureForm& card = wordPictureForm();
    platform::forms::TextBox& box = card.Text1(4);
    box.setVisible(true);
    const QString phonetic = card.WordPronTextLabel.caption();
    box.setText(phonetic);
    box.setFocus();
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(phonetic.size()));
    // The keypad is as wide as its ten columns and their titles: a card narrower than that (a
    // short word) grows to hold it whole, staying on the screen.
    platform::forms::PictureBox& keypad = card.Picture7(48);
    keypad.setVisible(true);
    const float r = DpiRatio;
    const float neededWidth = keypad.left() + keypad.width() + 60 * r;
    const float neededHeight = keypad.top() + keypad.height() + 60 * r;
    if (card.width() < neededWidth) {
        card.setWidth(neededWidth);
    }
    if (card.height() < neededHeight) {
        card.setHeight(neededHeight);
    }
    const float screenWidth = platform::forms::Screen::width();
    if (card.left() + card.width() > screenWidth) {
        card.setLeft(std::max(0.0f, screenWidth - card.width()));
    }
    EditPronRow = WordListRowOfCard();
}

int Form1::WordListRowOfCard() {
    // The first row of the card's word (0 when the list has none). Found by the word, not by
    // the text shown: two words with the same meaning ("暂无解释") are two rows.
    const QString word = wordPictureForm().WordEnglishTextLabel.caption();
    for (int i = 1; i <= WordEnglishLabel.count() - 1; ++i) {
        if (WordEnglishLabel.isLoaded(i) &&
            WordEnglishLabel(i).caption().compare(word, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return 0;
}

void Form1::EditWordChinese() {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    platform::forms::TextBox& box = card.Text1(6);
    box.setWidth(card.width() - box.left() - 45 * r);
    const int last = static_cast<int>(MeaningLength.toVal());
    if (card.Label5.isLoaded(1) && card.Label5.isLoaded(last)) {
        const platform::forms::Label& end = card.Label5(last);
        box.setHeight(end.top() + end.height() - card.Label5(1).top());
    }
    box.setVisible(true);
    box.setFocus();
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
    EditMeaningRow = WordListRowOfCard();
}

}  // namespace Didede
