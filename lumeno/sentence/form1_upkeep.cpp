// The word-sound upkeep routines of sentence browse: tools for preparing the program's word
// data, which no menu, key or button of the user interface reaches. Both walk the labels of the
// current sentence.
// - The sound-file fill (Command3) copies each label's keyed word sound from the spare tree
//   "\wordsd\" into "\words\" when it is missing there.
// - The word sweep (Picture6) runs, for each word, a reduced word card (lookup, sound, phrase) or,
//   with Ctrl held, turns its new-word mark over; then it copies the sound of the headword of the
//   card built last from "\wordsd\" into "\words\" when it is missing there.
// An existing file is never overwritten, a copy that fails is skipped, and nothing is reported.
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/sentence/word_sound_upkeep.h"
#include "platform/files/paths.h"
#include "platform/forms/controls.h"

namespace lumeno {

namespace {

constexpr int kHand = 99;  // the pointer of word labels
const int kMasked = platform::forms::rgb(235, 235, 235);

}  // namespace

void Form1::LayOutUpkeep() {
    // Both lie beyond the window's right edge (12000 twips). The button is also hidden, so that
    // the keyboard cannot give it the focus and press it either; code still clicks it.
    Command3.move(19065, 120, 495, 315);
    Command3.setVisible(false);
    Picture6.move(19350, 600, 315, 225);
    Command3.onClick([this] { Command3_Click(); });
    Picture6.onClick([this] { Picture6_Click(); });
}

// ---- Sound-file fill -----------------------------------------------------------------------

void Form1::Command3_Click() {
    for (const int i : Label1.indexes()) {
        if (i < 1) {
            continue;
        }
        // Words and separators alike, each under its keyed name in the folder of its first
        // character as the sentence writes it.
        const QString caption = Label1(i).caption();
        FillMissingWordSound(caption, KeyedWordSoundName(caption));
    }
}

// ---- Word sweep ------------------------------------------------------------------------------

void Form1::Picture6_Click() {
    for (const int i : Label1.indexes()) {
        if (i < 1) {
            continue;
        }
        if (CtrlHeld && IsWordToken(Label1(i).caption())) {
            SweepMark(i);
        }
        if (!CtrlHeld && Label1(i).mousePointer() == kHand) {
            SweepCard(i);
        }
        // The headword of the card built last: this word's when it got one, else the previous.
        FillMissingWordSound(CardSoundName, CardSoundName);
    }
}

void Form1::SweepMark(int index) {
    // The mark is turned over as a Ctrl release on the word does (the marks read from the stored
    // English), in either mode. A word masked in recall mode keeps its mask.
    Label& label = Label1(index);
    const bool masked = label.backColor() == kMasked;
    ToggleNewWordMark(index);
    if (masked) {
        label.setForeColor(kMasked);
    }
}

void Form1::SweepCard(int index) {
    const Label& label = Label1(index);
    const QString caption = label.caption();

    // Below and to the right of the word.
    Picture1.setVisible(false);
    Picture1.setTop(label.top() + 504 * f);
    Picture1.setLeft(label.left() + label.width() + 220 * f);

    // A new word is looked up; the word of the last card keeps its content.
    if (caption != LastCardWord) {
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
            Picture1.setWidth(1918 * f);
            if (Label9.width() > 1680 * f) {
                Label9.setAutoSize(false);
                Label9.setWidth(2001 * f);
                Label9.setHeight(355 * f);
                Picture1.setWidth(2199 * f);
            }
            if (entry.phonetic()) {
                Label5.setCaption(entry.bracketedPhonetic());
            }
            Label16.setCaption(entry.headword());
            CardEntryPos = EntryPos;
        }
        CardSoundName = Label16.caption();
        const QString sound = WordCardSoundPath(Label16.caption(), CardSoundName);
        SweepSoundFile = !sound.isEmpty() && platform::files::fileExists(sound) ? sound : QString();
        if (!sound.isEmpty()) {
            PlayInterfaceSound(sound);
        }
        SearchPhrases(index);
        LastCardWord = caption;
    }

    // The card's height below the meaning text or the phrase.
    if (Label14.caption().isEmpty()) {
        Picture1.setHeight(Label9.top() + Label9.height() + 147 * f);
    } else {
        Picture1.setHeight(Label15.top() + Label15.height() + 30 * f);
    }
    Shape1.move(0, 0, Picture1.width(), Picture1.height());

    // The sound found at the last lookup starts again, cutting off the one playing.
    if (!SweepSoundFile.isEmpty()) {
        PlayInterfaceSound(SweepSoundFile);
    }

    // No entry of its own but a phrase that begins with it: the phrase takes its place.
    if (Label9.caption() == kWordNotFoundMeaning && !Label14.caption().isEmpty()) {
        Label16.setCaption(Label14.caption());
        Label9.setCaption(Label15.caption());
        Picture1.setHeight(1167 * f);
        Picture1.setWidth(1918 * f);
        Label14.setCaption(QString());
        Label15.setCaption(QString());
        Shape1.move(0, 0, Picture1.width(), Picture1.height());
    }

    // Near the right edge the card goes to the left of the word.
    if (Picture1.left() + Picture1.width() > width()) {
        Picture1.setLeft(label.left() - Picture1.width() - 220 * f);
    }
    Picture1.setVisible(true);
}

}  // namespace lumeno
