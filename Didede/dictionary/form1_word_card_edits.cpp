// The word card's corrections, committed when their box loses the focus: the phonetic and the
// meaning rewrite the word's entry in WordData, found by its word (a word without an entry gets
// one), and every row of the word in the new-word list with the list's memory of it; the word
// renames the dictionary form in the current sentence's record and reopens the lesson. Typed text
// never breaks the formats it enters: the entry's "$", "[" and "]", the record's separators and
// line breaks are replaced.
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "common/records.h"

namespace Didede {

namespace {

// A phonetic or meaning typed for a WordData entry, its separators in their full-width forms.
QString asEntryText(const QString& typed) {
    return common::protectSeparators(typed, u"$[]");
}

}  // namespace

void Form1::SetEditedWordEntry(const QString& phonetic, const QString& meaning) {
    // The card's word, as its entry holds it; the card shows the entry, so what the learner
    // confirmed is kept for that word whatever the card showed before.
    const QString word = wordPictureForm().WordEnglishTextLabel.caption();
    dictionary::setWordDataEntry(&WordData, word, phonetic, meaning);
    SaveWordData();
    // The list shows the entry on every row of the word, and remembers it for the next fill.
    const QString shownPron = phonetic.isEmpty() ? QStringLiteral("[]   ")
                                                 : QLatin1Char('[') + phonetic + QLatin1Char(']');
    for (int i = 1; i <= WordEnglishLabel.count() - 1; ++i) {
        if (WordEnglishLabel.isLoaded(i) &&
            WordEnglishLabel(i).caption().compare(word, Qt::CaseInsensitive) == 0) {
            WordPronLabel(i).setCaption(shownPron);
            WordChineseLabel(i).setCaption(meaning);
        }
    }
    if (dictionary::findWordDataEntry(WordListText, word) > 0) {
        dictionary::setWordDataEntry(&WordListText, word, phonetic, meaning);
        // The columns are as wide as their widest cell: laid out again, a longer text shows
        // whole.
        LoadWordList();
    }
}

void Form1::LostFocus4() {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    const QString phonetic = asEntryText(card.Text1(4).text());
    SetEditedWordEntry(phonetic, card.WordChineseTextLabel.caption());
    card.Text1(4).setVisible(false);
    card.WordPronTextLabel.setCaption(phonetic);
    card.Picture7(48).setVisible(false);
    card.Label1(90).setLeft(card.WordPronTextLabel.left() + card.WordPronTextLabel.width() +
                            30 * r);
}

void Form1::LostFocus6() {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    // "； " closes up before line breaks become blanks, so "甲；" + a break stays "甲； 乙".
    QString meaning = card.Text1(6).text();
    meaning.replace(QStringLiteral("； "), QStringLiteral("；"));
    meaning.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    meaning = asEntryText(meaning);
    SetEditedWordEntry(card.WordPronTextLabel.caption(), meaning);
    card.Text1(6).setVisible(false);
    card.WordChineseTextLabel.setCaption(meaning);
    MeaningWrapWidth = 24 * card.Label5(0).width() * r;
    bmr();
}

void Form1::LostFocus5() {
    WordPictureForm& card = wordPictureForm();
    const int current = static_cast<int>(f.toVal());
    // A typed word holds none of the record's separators and no line break.
    QString typed = card.Text1(5).text();
    typed.remove(QLatin1Char('\r'));
    typed.remove(QLatin1Char('\n'));
    typed = common::protectSeparators(typed, u"^$#*@");
    if (current >= 1 && BasicLabel.isLoaded(current)) {
        QString record = BasicLabel(current).caption();
        record.replace(QLatin1Char('$') + card.WordEnglishTextLabel.caption() + QLatin1Char('$'),
                       QLatin1Char('$') + typed + QLatin1Char('$'));
        BasicLabel(current).setCaption(record);
        if (WholeLessonCopiesHeld()) {
            const size_t at = static_cast<size_t>(current);
            const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
            if (whole >= 1 && Label2.isLoaded(whole)) {
                Label2(whole).setCaption(record);
            }
        }
    }
    SaveData();
    LoadData();
    VoicePause();
    card.Text1(5).setVisible(false);
}

}  // namespace Didede
