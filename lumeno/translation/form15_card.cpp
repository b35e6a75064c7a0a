// Word clicks on the translation page. In modes 4 and 5 a left click reveals or masks the English
// of the clicked word's whole sentence, underlines it and makes it current without playing it; a
// left click with Ctrl held marks or unmarks a new word in every mode; a right click on a word
// opens its card (headword, phonetic, meaning one character per label, a phrase that starts at
// the word, a note on the word's form) and plays the word's sound; after every release the card
// moves next to the pointer.
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/phonetic/form19.h"
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/shell/form6.h"
#include "lumeno/translation/form15.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"

namespace lumeno {

namespace {

constexpr int kWhite = 0xFFFFFF;
const int kWordGrey = platform::forms::rgb(238, 238, 238);

// A phrase search ignores letter case when the text, compared as a whole string, lies between
// "A" and "Z" ("Zoo" lies above "Z").
bool capitalRange(const QString& text) {
    return text >= QStringLiteral("A") && text <= QStringLiteral("Z");
}

}  // namespace

// ---- Press and release on a word label ----------------------------------------------------------

void Form15::Label1_MouseDown(int, int, int, float, float) {
    if (mode == 4 || mode == 5) {
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\moudown.wav"));
        Picture4.setVisible(false);
    }
}

void Form15::Label1_MouseUp(int index, int button, int, float, float) {
    if (!Label1.isLoaded(index) || index < 1) {
        return;
    }
    Label& label = Label1(index);
    const bool hidingMode = mode == 4 || mode == 5;
    if (button == platform::forms::vbLeftButton && CtrlDown) {
        // B. The new-word mark, in every mode (marks made in mode 3 reach the lesson).
        if (hidingMode) {
            Picture4.setVisible(false);
            PlayInterfaceSound(QStringLiteral("\\soundeffect\\mouup.wav"));
        }
        if (IsWordToken(label.caption())) {
            const int newWord = Picture6.backColor();
            label.setForeColor(label.foreColor() == newWord ? Label1(0).foreColor() : newWord);
        }
    } else if (button == platform::forms::vbLeftButton && hidingMode) {
        // A. The sentence click.
        Picture4.setVisible(false);
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\mouup.wav"));
        Label16.setCaption(QString());
        ABStep = 0;
        Timer1.setEnabled(false);
        Command6.setEnabled(false);
        HideUnderlines();
        const bool hidden = mode == 4 ? label.foreColor() == Label1(0).backColor()
                                      : label.foreColor() == label.backColor();
        int tail = 0;
        for (const int j : SentenceOf(index, &tail)) {
            Label& word = Label1(j);
            Line5(j).setVisible(true);
            if (mode == 4) {
                word.setForeColor(hidden ? Label1(0).foreColor() : Label1(0).backColor());
            } else if (hidden) {
                word.setForeColor(Label1(0).foreColor());
                word.setBackColor(kWhite);
            } else {
                word.setForeColor(kWordGrey);
                word.setBackColor(kWordGrey);
            }
        }
        if (tail > 0) {
            CurrentTail = tail;
            Sentence.SenEndIndex = tail;
            const QStringList fields = Label1(tail).caption().split(QLatin1Char('#'));
            const QString chinese = fields.size() > 1 ? fields[1] : QString();
            Label17.setCaption(chinese);
            Label17.setToolTipText(chinese);
            TakeSoundTimes(tail);
            form6().PlayNum = 0;
            form6().rPlayNum = 0;
        }
    } else if (button == platform::forms::vbRightButton && IsWordToken(label.caption())) {
        // C. The word card.
        ShowWordCard(index);
    }
    // D. The card next to the pointer.
    PlacePageCard(CardControls(), platform::forms::Screen::pointerPosition(), DpiFactor);
}

// ---- The card -----------------------------------------------------------------------------------

PageCardControls Form15::CardControls() {
    return PageCardControls{*this,   Picture4, Shape1,           Label11,
                            Label5,  Label3,   WordChineseLabel, Text5,
                            Label14, Label15,  WordClickPicture, LookLabel};
}

void Form15::ShowWordCard(int index) {
    const float f = DpiFactor;
    const QString caption = Label1(index).caption();
    // Hidden while it is built.
    Picture4.setVisible(false);
    // The word of the last card keeps its card.
    if (caption != Card.LastCardWord) {
        // A word without entry shows itself, no phonetic and "<没找到!>".
        Label11.setCaption(caption);
        Label5.setCaption(QString());
        Label3.setCaption(kWordNotFoundMeaning);
        Picture4.setWidth(1918 * f);
        Card.CardEntryPos = 0;
        // The lookup, also of inflected forms; the headword names the sound.
        Card.LookupWord = caption;
        FindWordEntry(form6().ciku, Card.LookupWord, &Card.Entry);
        if (Card.Entry.found()) {
            Label3.setCaption(Card.Entry.meaning());
            if (Card.Entry.phonetic()) {
                Label5.setCaption(Card.Entry.bracketedPhonetic());
            }
            Label11.setCaption(Card.Entry.headword());
            Card.CardEntryPos = Card.Entry.EntryPos;
        }
        Card.CardSoundName = Label11.caption();
        // A phrase that starts at the word.
        SearchPhrases(index);
        Card.LastCardWord = caption;
    }
    // The word's sound, also for the word of the last card.
    PlayPageWordSound(CardControls(), Card);
    // A phrase takes the card of a word the dictionary lacks; size and sound stay.
    if (Label3.caption() == kWordNotFoundMeaning && !Label14.caption().isEmpty()) {
        Label11.setCaption(Label14.caption());
        Label3.setCaption(Label15.caption());
        Card.LastCardWord = Label11.caption();
        Label14.setCaption(QString());
        Label15.setCaption(QString());
    }
    // The meaning and the card's height.
    const bool yaHei = form6().WinOrder.toVal() == 1;
    Card.MeaningLineWidth = 1800 * f;
    bmr();
    if (Label14.caption().isEmpty()) {
        Picture4.setHeight(MeaningBottom() + (yaHei ? 100 : 147) * f);
    } else {
        Picture4.setHeight(Label15.top() + Label15.height() + (yaHei ? 45 : 90) * f);
    }
    // Shown.
    Picture4.setVisible(true);
    // The note on the word's form.
    if (ShowsFormNote(caption, Label11.caption())) {
        WordClickPicture.setVisible(true);
        LookLabel.setCaption(WordFormNote(caption, Label3.caption()));
        if (LookLabel.width() > Card.MeaningLineWidth) {
            Card.MeaningLineWidth = LookLabel.width();
            bmr();
        }
        WordClickPicture.setWidth(LookLabel.width());
        const float noteRight = WordClickPicture.left() + WordClickPicture.width() + 45 * f;
        if (noteRight > Picture4.width()) {
            Picture4.setWidth(noteRight);
        }
        const float above =
            Label14.caption().isEmpty() ? MeaningBottom() : Label15.top() + Label15.height();
        WordClickPicture.setTop(above + 90 * f);
        Picture4.setHeight(WordClickPicture.top() + WordClickPicture.height() + 15 * f);
    } else {
        WordClickPicture.setVisible(false);
    }
    // The editor over the meaning and the frame round the card.
    Text5.setText(Label3.caption());
    Text5.setWidth(Picture4.width() - Text5.left() - 30 * f);
    const float editorHeight = MeaningBottom() - WordChineseLabel(1).top();
    if (editorHeight >= 0) {
        Text5.setHeight(editorHeight);
    }
    Shape1.move(0, 0, Picture4.width(), Picture4.height());
}

void Form15::SearchPhrases(int index) {
    Label14.setCaption(QString());
    Label15.setCaption(QString());
    const QString& dictionary = form6().ciku;
    auto take = [&](const QString& key, bool ignoreCase) {
        const int p =
            int(dictionary.indexOf(key, 0, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive));
        if (p < 0) {
            return;
        }
        const int end = int(dictionary.indexOf(QLatin1Char('$'), p + 1));
        if (end < 0) {
            return;  // an entry with no "$" after it is no entry
        }
        const QString entry = dictionary.mid(p + 1, end - p - 1);
        const int open = int(entry.indexOf(QLatin1Char('[')));
        const int close = int(entry.indexOf(QLatin1Char(']')));
        Label14.setCaption(entry.left(open));
        Label15.setCaption(close >= 0 ? entry.mid(close + 1) : QString());
    };
    auto c = [this](int k) { return Label1(k).caption(); };
    // Two words: the headword, the separator, the next word.
    if (Label1.isLoaded(index + 2)) {
        const QString word = Label11.caption();
        take(QLatin1Char('$') + word + c(index + 1) + c(index + 2) + QLatin1Char('['),
             capitalRange(word) || capitalRange(c(index + 2)));
    }
    // Three words, which replace a two-word phrase.
    if (Label1.isLoaded(index + 4)) {
        take(QLatin1Char('$') + c(index) + c(index + 1) + c(index + 2) + c(index + 3) +
                 c(index + 4) + QLatin1Char('['),
             capitalRange(c(index)) || capitalRange(c(index + 2)) || capitalRange(c(index + 4)));
    }
}

void Form15::bmr() {
    LayOutPageCardMeaning(CardControls(), Card, DpiFactor);
}

float Form15::MeaningBottom() {
    const Label& last = WordChineseLabel(Card.MeaningCharCount);
    return last.top() + last.height();
}

// ---- The meaning editor and the card's links ---------------------------------------------------

void Form15::Label3_Click() {
    OpenPageMeaningEditor(CardControls());
}

void Form15::WordChineseLabel_Click(int) {
    Label3_Click();
}

void Form15::Text5_LostFocus() {
    CommitPageMeaningEdit(CardControls(), Card, DpiFactor);
}

void Form15::Label11_Click() {
    OpenPageCardWebPage(Label11);
}

void Form15::Label14_Click() {
    OpenPageCardWebPage(Label14);
}

void Form15::LookLabel_Click() {
    OpenWordFormHelp();
}

void Form15::Label5_Click() {
    ShowPhoneticChart();
}

}  // namespace lumeno
