// Word clicks on the translation page. In modes 4 and 5 a left click reveals or masks the English
// of the clicked word's whole sentence, underlines it and makes it current without playing it; a
// left click with Ctrl held marks or unmarks a new word in every mode; a right click on a word
// opens its card (headword, phonetic, meaning one character per label, a phrase that starts at
// the word, a note on the word's form) and plays the word's sound; after every release the card
// moves next to the pointer.
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/drills/word_sound.h"
#include "lumeno/sentence/form1_placeholders.h"
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/shell/form6.h"
#include "lumeno/translation/form15.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/shell/shell.h"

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

// ---- Press and release on a word label
// -----------------------------------------------------------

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
    PlaceCard();
}

// ---- The card
// ------------------------------------------------------------------------------------

void Form15::FindWordEntry() {
    WordEntry entry{EntryPos, EntryEndPos, EntryText, PhoneticOpen, PhoneticClose};
    lumeno::FindWordEntry(form6().ciku, LookupWord, &entry);
    EntryPos = entry.EntryPos;
    EntryEndPos = entry.EntryEndPos;
    EntryText = entry.EntryText;
    PhoneticOpen = entry.PhoneticOpen;
    PhoneticClose = entry.PhoneticClose;
}

void Form15::ShowWordCard(int index) {
    const float f = DpiFactor;
    const QString caption = Label1(index).caption();
    // 1. Hidden while it is built.
    Picture4.setVisible(false);
    // 2. The word of the last card keeps its card.
    if (caption != LastCardWord) {
        // 3. A word without entry shows itself, no phonetic and "<没找到!>".
        Label11.setCaption(caption);
        Label5.setCaption(QString());
        Label3.setCaption(kWordNotFoundMeaning);
        Picture4.setWidth(1918 * f);
        // 4. The lookup, also of inflected forms.
        LookupWord = caption;
        FindWordEntry();
        if (EntryPos > 0) {
            const WordEntry entry{EntryPos, EntryEndPos, EntryText, PhoneticOpen, PhoneticClose};
            Label3.setCaption(entry.meaning());
            if (entry.phonetic()) {
                Label5.setCaption(entry.bracketedPhonetic());
            }
            Label11.setCaption(entry.headword());
        }
        // 5. A phrase that starts at the word.
        SearchPhrases(index);
        LastCardWord = caption;
    }
    // 6. The word's sound.
    PlayWordSound();
    // 7. A phrase takes the card of a word the dictionary lacks.
    if (Label3.caption() == kWordNotFoundMeaning && !Label14.caption().isEmpty()) {
        Label11.setCaption(Label14.caption());
        Label3.setCaption(Label15.caption());
        LastCardWord = Label11.caption();
        Label14.setCaption(QString());
        Label15.setCaption(QString());
    }
    // 8. The meaning and the card's height.
    const bool yaHei = form6().WinOrder.toVal() != 0;
    MeaningWrapWidth = 1800 * f;
    bmr();
    if (Label14.caption().isEmpty()) {
        Picture4.setHeight(MeaningBottom() + (yaHei ? 100 : 147) * f);
    } else {
        Picture4.setHeight(Label15.top() + Label15.height() + (yaHei ? 45 : 90) * f);
    }
    // 9. Shown.
    Picture4.setVisible(true);
    // 10. The note on the word's form.
    if (ShowsFormNote(caption, Label11.caption())) {
        WordClickPicture.setVisible(true);
        LookLabel.setCaption(WordFormNote(caption, Label3.caption()));
        if (LookLabel.width() > MeaningWrapWidth) {
            MeaningWrapWidth = LookLabel.width();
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
    // 11. The editor over the meaning and the frame round the card.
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

void Form15::PlayWordSound() {
    drills::PlayWordSound(Label11.caption(), Label11.caption());
}

void Form15::bmr() {
    const float f = DpiFactor;
    const QString meaning = Label3.caption();
    MeaningCharCount = int(meaning.size());
    for (const int k : WordChineseLabel.indexes()) {
        if (k > MeaningCharCount) {
            WordChineseLabel(k).setVisible(false);
        }
    }
    for (int k = 1; k <= MeaningCharCount; ++k) {
        Label& character = WordChineseLabel.load(k);
        const Label& before = WordChineseLabel(k - 1);
        character.setCaption(meaning.mid(k - 1, 1));
        character.move(before.left() + before.width(), before.top());
        character.setVisible(true);
        if (character.left() + character.width() > MeaningWrapWidth) {
            character.move(WordChineseLabel(1).left(), before.top() + before.height());
        }
    }
    Label14.setTop(MeaningBottom() + 90 * f);
    Label15.setTop(Label14.top() + Label14.height() + 30 * f);
}

float Form15::MeaningBottom() const {
    const Label& last = WordChineseLabel(MeaningCharCount);
    return last.top() + last.height();
}

void Form15::PlaceCard() {
    const float f = DpiFactor;
    const QPointF pointer = platform::forms::Screen::pointerPosition();
    Picture4.setLeft(static_cast<float>(pointer.x()) - left() + 230 * f);
    if (Picture4.left() + Picture4.width() > width()) {
        Picture4.setLeft(static_cast<float>(pointer.x()) - left() - Picture4.width());
    }
    Picture4.setTop(static_cast<float>(pointer.y()) - top() + 230 * f);
    if (Picture4.top() + Picture4.height() > height()) {
        Picture4.setTop(static_cast<float>(pointer.y()) - 210 * f - top() - Picture4.height());
    }
}

// ---- Links of the card
// ---------------------------------------------------------------------------

void Form15::Label11_Click() {
    platform::shell::openWebAddress(
        platform::shell::webAddress(WebDictionaryBase(), Label11.caption()));
}

void Form15::LookLabel_Click() {
    platform::shell::openDocument(platform::files::resolve(QStringLiteral("\\word.htm")));
}

void Form15::Label5_Click() {
    ShowPhoneticChartPlaceholder();
}

}  // namespace lumeno
