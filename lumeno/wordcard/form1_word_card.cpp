// The word card of sentence browse. A press on a label of the sentence clicks and hides the card;
// a release marks or unmarks a new word (Ctrl held), shows the card of a word (headword, phonetic,
// meaning one character per label, a phrase of the dictionary that begins with the word, while
// the word's sound plays) or, in recall mode, reveals or masks the word; then the note on the
// word's form is made and the card fitted to it. The lookup is the dictionary's
// (lumeno/dictionary/word_dictionary.h), on the main window's dictionary text.
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/phonetic/form19.h"
#include "lumeno/sentence/form1.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/window_helpers.h"
#include "lumeno/wordcard/new_word_marks.h"
#include "platform/files/paths.h"
#include "platform/forms/controls.h"
#include "platform/media/mci_device.h"
#include "platform/shell/shell.h"

namespace lumeno {

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0;
const int kMasked = platform::forms::rgb(235, 235, 235);
const QChar kStar = QChar(u'☆');
constexpr int kRightButton = 2;
constexpr int kLeftButton = 1;

bool isWordLabel(const Form1::Label& label) {
    return label.mousePointer() == 99;
}

bool endsInLetter(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar last = caption.back().toLower();
    return last >= QLatin1Char('a') && last <= QLatin1Char('z');
}

bool yaHei() {
    return form6().WinOrder.toVal() == 1;
}

}  // namespace

// ---- The lookup on the window's variables ---------------------------------------------------

void Form1::FindWordEntry() {
    WordEntry entry{EntryPos, EntryEndPos, EntryText, PhoneticOpen, PhoneticClose};
    lumeno::FindWordEntry(form6().ciku, LookupWord, &entry);
    EntryPos = entry.EntryPos;
    EntryEndPos = entry.EntryEndPos;
    EntryText = entry.EntryText;
    PhoneticOpen = entry.PhoneticOpen;
    PhoneticClose = entry.PhoneticClose;
}

// ---- Mouse on the labels of the sentence -----------------------------------------------------

void Form1::Label1_MouseDown(int, int, int, float, float) {
    PlayInterfaceSound(QStringLiteral("\\soundeffect\\moudown.wav"));
    Picture1.setVisible(false);
}

void Form1::Label1_MouseUp(int index, int button, int, float, float) {
    if (!Label1.isLoaded(index)) {
        return;
    }
    const Label& label = Label1(index);
    const bool browse = Option1.value();
    const bool word = isWordLabel(label);
    // Each step has its own condition; at most one of the first three runs.
    if (browse && CtrlHeld && endsInLetter(label.caption())) {
        ToggleNewWordMark(index);
    }
    if (word && !CtrlHeld && (browse || button == kRightButton)) {
        ShowWordCard(index);
    }
    if (word && !CtrlHeld && button == kLeftButton && !browse) {
        RevealWord(index);
    }
    FitFormNote(index);
}

// ---- Step 1: the new-word mark ------------------------------------------------------------------

void Form1::ToggleNewWordMark(int index) {
    // The marks are read from the stored English, not from the label colours: while new words are
    // not shown every label has the plain colour, and only the clicked word's mark may change.
    QList<int> labels;
    for (const int i : Label1.indexes()) {
        if (i > 0) {
            labels.append(i);
        }
    }
    QStringList captions;
    for (const int i : labels) {
        captions.append(Label1(i).caption());
    }
    QList<bool> marked = StoredNewWordMarks(SenEnglishToSave, captions);
    if (marked.size() != labels.size()) {
        // The stored English does not spell the labels (it cannot, unless damaged): the colours
        // tell the marks instead.
        marked.clear();
        for (const int i : labels) {
            marked.append(Label1(i).foreColor() == Label3.foreColor());
        }
    }
    const int at = int(labels.indexOf(index));
    marked[at] = !marked[at];
    Label1(index).setForeColor(marked[at] ? Label3.foreColor() : Label1(0).foreColor());

    QString english;
    for (int k = 0; k < labels.size(); ++k) {
        english += captions[k];
        if (marked[k]) {
            english += kStar;
        }
    }
    SenEnglishToSave = english;
    SaveSentenceRecord();
}

// ---- Step 2: the card -----------------------------------------------------------------------

void Form1::ShowWordCard(int index) {
    const Label& label = Label1(index);
    const QString caption = label.caption();

    // Beside the word's bottom-right corner.
    Picture1.setVisible(false);
    Picture1.setTop(label.top() + label.height() + 60 * f);
    Picture1.setLeft(label.left() + label.width() + 60 * f);

    if (caption != LastCardWord) {
        // A word without entry shows itself, no phonetic and "<没找到!>".
        Label9.setAutoSize(true);
        Label16.setCaption(caption);
        Label5.setCaption(QString());
        Label9.setCaption(kWordNotFoundMeaning);
        Picture1.setWidth(1918 * f);
        CardEntryPos = 0;
        LookupWord = caption;
        FindWordEntry();
        if (EntryPos > 0) {
            const WordEntry entry{EntryPos, EntryEndPos, EntryText, PhoneticOpen, PhoneticClose};
            Label9.setCaption(entry.meaning());
            // An entry without "]" after its "[" has no phonetic to show.
            if (entry.phonetic()) {
                Label5.setCaption(entry.bracketedPhonetic());
            }
            Label16.setCaption(entry.headword());
            CardEntryPos = EntryPos;
        }
        CardSoundName = Label16.caption();
        PlayWordSound();
        SearchPhrases(index);
        LastCardWord = caption;
    } else {
        // The word looked up last keeps its card; its sound plays again.
        PlayWordSound();
    }

    // The meaning, and the card's height below it or below the phrase.
    MeaningLineWidth = 1800 * f;
    bmr();
    if (Label14.caption().isEmpty()) {
        Picture1.setHeight(MeaningBottom() + (yaHei() ? 100 : 147) * f);
    } else {
        Picture1.setHeight(Label15.top() + Label15.height() + (yaHei() ? 45 : 90) * f);
    }
    Shape1.move(0, 0, Picture1.width(), Picture1.height());

    // No entry of its own but a phrase that begins with it: the phrase takes the word's place.
    if (Label9.caption() == kWordNotFoundMeaning && !Label14.caption().isEmpty()) {
        Label16.setCaption(Label14.caption());
        Label9.setCaption(Label15.caption());
        bmr();
        LastCardWord = Label16.caption();
        Picture1.setHeight((yaHei() ? 1120 : 1167) * f);
        Picture1.setWidth(1918 * f);
        Label14.setCaption(QString());
        Label15.setCaption(QString());
        Shape1.move(0, 0, Picture1.width(), Picture1.height());
        PlayWordSound();
    }

    // Only a word that can be seen gets its card: in recall mode a masked word is only heard.
    if (label.backColor() == Label1(0).backColor()) {
        Picture1.setVisible(true);
    }
}

void Form1::SearchPhrases(int index) {
    Label14.setCaption(QString());
    Label15.setCaption(QString());
    const QString& dictionary = form6().ciku;
    // A label past the end of the sentence makes its search find nothing.
    if (Label1.isLoaded(index + 2)) {
        const PhraseHit two =
            FindTwoWordPhrase(dictionary, Label16.caption(), Label1(index + 1).caption(),
                              Label1(index + 2).caption());
        if (two.found()) {
            Label14.setCaption(two.phrase);
            Label15.setCaption(two.meaning);
        }
    }
    if (Label1.isLoaded(index + 4)) {
        const PhraseHit three = FindThreeWordPhrase(
            dictionary, Label1(index).caption(), Label1(index + 1).caption(),
            Label1(index + 2).caption(), Label1(index + 3).caption(), Label1(index + 4).caption());
        if (three.found()) {
            Label14.setCaption(three.phrase);
            Label15.setCaption(three.meaning);
        }
    }
}

void Form1::PlayWordSound() {
    const QString path = WordCardSoundPath(Label16.caption(), CardSoundName);
    if (path.isEmpty()) {
        return;  // a name that cannot be a file plays nothing
    }
    const QString file = platform::files::resolve(path);
    Form6& main = form6();
    // The word players only, so a sentence playing on the lesson players goes on.
    if (main.Option2.value()) {
        platform::media::RealPlayer& player = form16().RealAudio2();
        player.setSource(file);
        player.doPlay();
    } else if (main.Option1.value()) {
        form14().WindowsMediaPlayer2().setUrl(file);
    } else if (main.Option5.value()) {
        main.MMControl2.setCommand(QStringLiteral("close"));
        main.MMControl2.setFileName(file);
        main.MMControl2.setCommand(QStringLiteral("open"));
        main.MMControl2.setCommand(QStringLiteral("play"));
    }
}

// ---- The meaning, one character per label ----------------------------------------------------

void Form1::bmr() {
    const QString meaning = Label9.caption();
    MeaningCharCount = int(meaning.size());
    LayOutCharacterLabels(WordChineseLabel, meaning, MeaningLineWidth);
    Label14.setTop(MeaningBottom() + 90 * f);
    Label15.setTop(Label14.top() + Label14.height() + 30 * f);
}

float Form1::MeaningBottom() {
    const Label& last = WordChineseLabel(MeaningCharCount);
    return last.top() + last.height();
}

// ---- Step 3: the recall reveal ----------------------------------------------------------------

void Form1::RevealWord(int index) {
    Label& label = Label1(index);
    if (label.foreColor() == kBlack) {
        label.setForeColor(kMasked);
        label.setBackColor(kMasked);
    } else {
        label.setForeColor(kBlack);
        label.setBackColor(kWhite);
    }
    bool anyMasked = false;
    for (const int i : Label1.indexes()) {
        if (i > 0 && Label1(i).backColor() == kMasked) {
            anyMasked = true;
            break;
        }
    }
    SenShow = !anyMasked;
}

// ---- Step 4: the form note and the card's fitting -----------------------------------------------

void Form1::FitFormNote(int index) {
    const Label& label = Label1(index);
    const QString caption = label.caption();
    if (ShowsFormNote(caption, Label16.caption())) {
        WordClickPicture.setVisible(true);
        LookLabel.setCaption(WordFormNote(caption, Label9.caption()));
        if (LookLabel.width() > MeaningLineWidth) {
            MeaningLineWidth = LookLabel.width();
            bmr();
        }
        WordClickPicture.setWidth(LookLabel.width());
        const float noteRight = WordClickPicture.left() + WordClickPicture.width() + 45 * f;
        if (noteRight > Picture1.width()) {
            Picture1.setWidth(noteRight);
        }
        const float above =
            Label14.caption().isEmpty() ? MeaningBottom() : Label15.top() + Label15.height();
        WordClickPicture.setTop(above + 90 * f);
        Picture1.setHeight(WordClickPicture.top() + WordClickPicture.height() + 15 * f);
        Shape1.move(0, 0, Picture1.width(), Picture1.height());
    } else {
        WordClickPicture.setVisible(false);
    }

    // The editor covers the meaning characters.
    Text6.setText(Label9.caption());
    Text6.setWidth(Picture1.width() - Text6.left() - 30 * f);
    const float height = MeaningBottom() - WordChineseLabel(1).top();
    if (height >= 0) {
        Text6.setHeight(height);
    }

    // Near the right edge the card moves to the left of the word.
    if (Picture1.left() + Picture1.width() > width()) {
        Picture1.setLeft(label.left() - Picture1.width() - 220 * f);
    }
}

// ---- Links of the card -------------------------------------------------------------------------

void Form1::Label16_Click() {
    platform::shell::openWebAddress(
        platform::shell::webAddress(WebDictionaryBase(), Label16.caption()));
}

void Form1::Label14_Click() {
    platform::shell::openWebAddress(
        platform::shell::webAddress(WebDictionaryBase(), Label14.caption()));
}

void Form1::LookLabel_Click() {
    platform::shell::openDocument(platform::files::resolve(QStringLiteral("\\word.htm")));
}

void Form1::Label5_Click() {
    ShowPhoneticChart();
}

}  // namespace lumeno
