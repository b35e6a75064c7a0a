// The word card's corrections, committed when their box loses the focus: the phonetic and the
// meaning rewrite the word's entry in WordData (and the word's list row when it is a new word),
// the word renames the dictionary form in the current sentence's record and reopens the lesson.
// Typed text never breaks the formats it enters: the entry's "$", "[" and "]", the record's
// separators and line breaks are replaced.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "common/records.h"

namespace Didede {

namespace {

// A phonetic or meaning typed for a WordData entry, its separators in their full-width forms.
QString asEntryText(const QString& typed) {
    return common::protectSeparators(typed, u"$[]");
}

QString entry(const QString& word, const QString& phonetic, const QString& meaning) {
    return QLatin1Char('$') + word + QLatin1Char('[') + phonetic + QLatin1Char(']') + meaning +
           QLatin1Char('$');
}

}  // namespace

void Form1::LostFocus4() {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    const QString word = card.WordEnglishTextLabel.caption();
    const QString meaning = card.WordChineseTextLabel.caption();
    const QString phonetic = asEntryText(card.Text1(4).text());
    WordData.replace(entry(word, card.WordPronTextLabel.caption(), meaning),
                     entry(word, phonetic, meaning));
    SaveWordData();
    card.Text1(4).setVisible(false);
    card.WordPronTextLabel.setCaption(phonetic);
    card.Picture7(48).setVisible(false);
    card.Label1(90).setLeft(card.WordPronTextLabel.left() + card.WordPronTextLabel.width() +
                            30 * r);
    const int row = static_cast<int>(EditPronRow.toVal());
    if (!bmf.toText().isEmpty() && row >= 1 && row <= WordPronLabel.count() - 1) {
        WordPronLabel(row).setCaption(QLatin1Char('[') + phonetic + QLatin1Char(']'));
    }
}

void Form1::LostFocus6() {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    // "； " closes up before line breaks become blanks, so "甲；" + a break stays "甲； 乙".
    QString meaning = card.Text1(6).text();
    meaning.replace(QStringLiteral("； "), QStringLiteral("；"));
    meaning.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    meaning = asEntryText(meaning);
    const QString word = card.WordEnglishTextLabel.caption();
    const QString phonetic = card.WordPronTextLabel.caption();
    WordData.replace(entry(word, phonetic, card.WordChineseTextLabel.caption()),
                     entry(word, phonetic, meaning));
    SaveWordData();
    card.Text1(6).setVisible(false);
    card.WordChineseTextLabel.setCaption(meaning);
    MeaningWrapWidth = 24 * card.Label5(0).width() * r;
    bmr();
    const int row = static_cast<int>(EditMeaningRow.toVal());
    if (!bmf.toText().isEmpty() && row >= 1 && row <= WordChineseLabel.count() - 1) {
        WordChineseLabel(row).setCaption(meaning);
    }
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
