// The main window's handling of the word card: WordPictureSet makes the card the current word's
// (its phrase rows, its word-form line, its marks), places it beside the pointer and counts one
// study; ShowWordPicture shows it; HideWordCard hides it; WordCardOnTop loads it at start.
// Lookup fills headword, phonetic and meaning before (FindCurrentWord); the geometry is in
// form1_word_card_layout.cpp, the rows' fonts and tops in form1_word_card_rows.cpp.
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_forms.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "common/headwords.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

constexpr int kRowWord[] = {153, 158, 161};
constexpr int kRowPron[] = {156, 159, 162};
constexpr int kRowMeaning[] = {157, 160, 163};

}  // namespace

void Form1::HideWordCard() {
    // A card never touched has never been shown: nothing to hide, and no reason to load it.
    if (platform::forms::Forms::exists<WordPictureForm>()) {
        wordPictureForm().hide();
    }
}

void Form1::WordCardOnTop() {
    // The card loads hidden on this first touch (its load makes it topmost) and stays hidden.
    WordPictureForm& card = wordPictureForm();
    card.WordEnglishTextLabel.setFontName(QStringLiteral("Times New Roman"));
}

void Form1::WordPictureSet() {
    WordPictureForm& card = wordPictureForm();
    const QString headword = card.WordEnglishTextLabel.caption();
    if (LastCardWord.toText() != headword) {
        // The lookup wrapped the meaning at a width taken from the template before stb gave it
        // this card's text size; after a change of the full text's size that width no longer
        // matches the card's, and the characters ran past its right edge. Wrap it again.
        stb();
        MeaningWrapWidth = 24 * card.Label5(0).width() * DpiRatio;
        bmr();
        for (int tip : {58, 3, 4}) {
            card.Picture7(tip).setVisible(false);
        }
        for (int line : {239, 262, 263}) {
            card.Label1(line).setVisible(false);
        }
        WordCardFirstSizing();
        for (int k = 0; k < 3; ++k) {
            card.Label1(kRowWord[k]).setCaption(QString());
            card.Label1(kRowPron[k]).setCaption(QString());
            card.Label1(kRowMeaning[k]).setCaption(QString());
        }
        card.Label1(168).setCaption(QString());

        // One row per part of a phrase; a part without an entry shows its base form's.
        const QStringList parts = dictionary::phraseParts(headword);
        const int rows = static_cast<int>(parts.size());
        if (rows > 0) {
            card.Label1(153).setVisible(true);
            card.Label1(156).setVisible(true);
            // A third sound icon only beside a third part: without one it would stand at the
            // card's bottom edge with no word to play.
            for (int k = 0; k < 3; ++k) {
                card.IconImage(34 + k).setVisible(k < rows);
            }
            for (int k = 0; k < rows; ++k) {
                WritePartRow(k + 1, parts.at(k));
                WordCardRowIcons(k + 1);
            }
            WordCardPhraseSizing(rows);
        } else {
            card.Label1(153).setVisible(false);
            card.Label1(156).setVisible(false);
            for (int k = 34; k <= 36; ++k) {
                card.IconImage(k).setVisible(false);
            }
        }

        // The word-form line. A word index that names no sentence label ends the layout here,
        // with the headword not remembered, so the next call lays the card out again.
        const int index = static_cast<int>(CurrentWriteIndex.toVal());
        if (!SenWordLabel.isLoaded(index)) {
            return;
        }
        const QString written = SenWordLabel(index).caption();
        if (card.Label1(153).caption().isEmpty() && written.toLower() != headword.toLower()) {
            card.Picture7(47).setVisible(true);
            card.Label1(168).setCaption(
                dictionary::wordFormName(written, card.WordChineseTextLabel.caption()));
            card.Label1(169).setCaption(written.toLower() + QStringLiteral("："));
            card.IconImage(36).setVisible(false);
            WordCardWordFormSizing();
        } else {
            card.Picture7(47).setVisible(false);
        }

        card.zOrder(0);
        if (rows > 0) {
            bmr();
            WordCardPhraseHeight(rows);
        }
        SetWordLevel();
        Timer25(33).setEnabled(true);
    }
    LastCardWord = headword;
    PlaceWordCard();
    WordStudyAdd();
}

void Form1::WritePartRow(int row, const QString& part) {
    WordPictureForm& card = wordPictureForm();
    platform::forms::Label& word = card.Label1(kRowWord[row - 1]);
    platform::forms::Label& pron = card.Label1(kRowPron[row - 1]);
    platform::forms::Label& meaning = card.Label1(kRowMeaning[row - 1]);
    word.setCaption(part);
    const int pos = dictionary::findWordDataEntry(WordData, part);
    WordDataPos = pos;
    WordDataEnd = static_cast<int>(WordData.indexOf(QLatin1Char('$'), pos)) + 1;
    if (pos > 0) {
        // The part's own entry; nothing is added to WordData for a part.
        WordMid = dictionary::wordDataEntryAt(WordData, pos);
        const common::EntryParts entry = common::SplitEntry(QStringView(WordMid.toText()).mid(1));
        pron.setCaption(QLatin1Char('[') + entry.phonetic.value_or(QString()) + QLatin1Char(']'));
        meaning.setCaption(entry.meaning);
        return;
    }
    InflectWord = part;
    FindWinWord();
    word.setCaption(InflectBase.toText());
    pron.setCaption(QLatin1Char('[') + InflectPron.toText() + QLatin1Char(']'));
    meaning.setCaption(InflectMeaning.toText());
    if (WordDataPos.toVal() == 0) {
        pron.setCaption(QStringLiteral("[]"));
        meaning.setCaption(dictionary::kNoMeaning);
    }
}

void Form1::RememberCardWord() {
    // The strip and the subtitles read on under an open card; elsewhere the sentence stays.
    WordPictureForm& card = wordPictureForm();
    const bool movesOn = equalsOrUnevaluable(ModeIndex, 12) || equalsOrUnevaluable(ModeIndex, 5);
    card.WordNode = movesOn ? static_cast<int>(NodeIndex.toVal()) : 0;
    card.WordSentence = movesOn ? static_cast<int>(f.toVal()) : 0;
    card.WordIndex = movesOn ? static_cast<int>(ClickWordIndex.toVal()) : 0;
}

void Form1::BackToCardWord() {
    // The card's word again the current word of its own sentence, when the strip or the video
    // has gone on to another sentence of the same lesson since the card opened.
    const WordPictureForm& card = wordPictureForm();
    if (card.WordSentence < 1 || card.WordNode != static_cast<int>(NodeIndex.toVal()) ||
        card.WordSentence == static_cast<int>(f.toVal())) {
        return;
    }
    const int k = card.WordIndex;
    f = card.WordSentence;
    ShowSentence();
    ClickWordIndex = k;
    GetWord();
    SenWordIndex = k;
    GetWordToken();
    CurrentWord = WordLemma;
}

void Form1::ShowWordPicture() {
    // The card takes no focus from the typing boxes; the focus goes back to the mode's input.
    WordPictureForm& card = wordPictureForm();
    card.OpenedFromList = false;
    RememberCardWord();
    HideClickHints();
    if (equalsOrUnevaluable(ModeIndex, 5)) {
        card.showWithoutActivation(&videoForm());
    } else {
        card.showWithoutActivation(this);
    }
    if (!equalsOrUnevaluable(ModeIndex, 12)) {
        SetFoc();
    }
}

}  // namespace Didede
