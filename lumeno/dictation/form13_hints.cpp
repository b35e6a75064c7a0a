// Around the typing loop: the current blank follows the typed letters (an exact spelling wins),
// a completely spelled word shows its meaning, phonetic, spelling and phrase (and plays its sound
// when "拼写后读词" is ticked), the seven hints with their costs, the lookups of the word and of a
// phrase starting at it, and the hint bar's layout.
#include "lumeno/dictation/form13.h"
#include "lumeno/drills/drill_cells.h"
#include "lumeno/drills/word_sound.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"

namespace lumeno {

void Form13::Text1_Change() {
    const QString typed = Text1.text().toLower();
    // The first blank that begins with the typed letters; one spelled out exactly wins.
    int begins = 0;
    int exact = 0;
    for (const int i : Label1.indexes()) {
        if (i < 1 || !Line1(i).isVisible()) {
            continue;
        }
        const QString cell = Label1(i).caption().toLower();
        if (begins == 0 && cell.left(typed.size()) == typed) {
            begins = i;
        }
        if (exact == 0 && cell == typed) {
            exact = i;
        }
    }
    if (exact > 0) {
        CurrentWord = exact;
    } else if (begins > 0) {
        CurrentWord = begins;
    }
    MarkCurrentWord();

    // Typed keys on an open blank: the word-complete display when it is spelled out.
    if (InputSource != 1 || SentenceComplete()) {
        return;
    }
    Label19.setCaption(Text1.text());
    Picture11.setVisible(false);
    if (Label1(CurrentWord).caption().toLower() == typed) {
        ShowWordComplete();
    } else {
        Picture10.setVisible(false);
    }
}

void Form13::ShowWordComplete() {
    const float after = Text1.left() + Label19.width();
    Picture10.setLeft(after + 60 * k);
    Picture10.setVisible(true);
    Picture11.setLeft(after + 90 * k);
    drills::NarrowEmptyHintLabels(Label3, 15 * k);
    FindWordEntry();
    Label3(4).setCaption(Lookup.EntryPos > 0 ? Lookup.meaning() + QLatin1Char(' ') : QString());
    FindPhraseEntry();
    Label3(11).setCaption(Phrase.PhraseMeaning);
    Label3(5).setCaption(Lookup.EntryPos > 0 ? Lookup.phonetic() + QStringLiteral("  ")
                                             : QString());
    if (form18().PlayWordSound.isChecked()) {
        PlayCurrentWordSound();
    }
    Label3(8).setCaption(Label1(CurrentWord).caption() + QLatin1Char(' '));
    FindPhraseEntry();
    Label3(12).setCaption(Phrase.PhraseText);
    Frame4.setVisible(false);
    LayOutHintBar();
}

void Form13::ShowHint() {
    if (SentenceComplete()) {
        LayOutHintBar();
        return;
    }
    drills::NarrowEmptyHintLabels(Label3, 15);
    const QString word = Label1(CurrentWord).caption();
    switch (HintKind) {
        case 3:
            Label3(3).setCaption(QString::number(word.size()) + QLatin1Char(' '));
            Costs.LengthHintCost += WordValue / 10;
            break;
        case 4:
            FindWordEntry();
            Label3(4).setCaption(Lookup.EntryPos > 0 ? Lookup.meaning() + QLatin1Char(' ')
                                                     : QString());
            FindPhraseEntry();
            Label3(11).setCaption(Phrase.PhraseMeaning);
            Costs.MeaningHintCost += WordValue / 5;
            break;
        case 5:
            FindWordEntry();
            Label3(5).setCaption(Lookup.EntryPos > 0 ? Lookup.phonetic() + QStringLiteral("  ")
                                                     : QString());
            Costs.PhoneticHintCost += WordValue / 5;
            break;
        case 6:
            if (!WordLookedUp) {
                FindWordEntry();
            }
            PlayCurrentWordSound();
            WordLookedUp = true;
            Costs.SoundHintCost += WordValue / 5;
            break;
        case 7:
            ++LetterHintCount;
            Label3(7).setCaption(word.left(LetterHintCount) + QStringLiteral("  "));
            if (LetterHintCount >= word.size()) {
                LetterHintCount = 0;  // the next press starts again at one letter
            }
            if (!word.isEmpty()) {
                Costs.LetterHintCost += WordValue / word.size();
            }
            break;
        case 8:
            FindWordEntry();
            Label3(8).setCaption(word + QLatin1Char(' '));
            FindPhraseEntry();
            Label3(12).setCaption(Phrase.PhraseText);
            Costs.WordHintCost += WordValue / 2;
            break;
        case 9:
            SentenceText.remove(QLatin1Char('|')).remove(QStringLiteral("☆"));
            Label3(9).setCaption(SentenceText);
            Label3(9).setToolTipText(SentenceText);
            Picture8.setVisible(true);
            Costs.SentenceHintCost += WordValue * 3;
            break;
        default:
            break;
    }
    Frame4.setVisible(false);
    LayOutHintBar();
}

void Form13::Label14_Click(int index) {
    if (index >= 3 && index <= 9) {
        HintKind = index;
        ShowHint();
    }
}

void Form13::FindPhraseEntry() {
    QStringList cells;
    for (int i = CurrentWord; i <= CurrentWord + 4 && Label1.isLoaded(i); ++i) {
        cells.append(Label1(i).caption());
    }
    Phrase = drills::FindPhrase(form6().ciku, Lookup.LookupWord, cells);
    if (Phrase.PhrasePos > 0) {
        Label3(10).setCaption(QStringLiteral("[词组]"));
    }
}

void Form13::LayOutHintBar() {
    drills::LayOutHintBar(Label3, k);
}

void Form13::FindWordEntry() {
    drills::FindWordEntry(Lookup, Label1(CurrentWord).caption(), form6().ciku);
}

void Form13::PlayCurrentWordSound() {
    drills::PlayWordSound(Lookup.LookupWord, Lookup.SoundWord);
}

void Form13::Label1_MouseDown(int, int, int, float, float) {
    // A mouse-down on a cell changes nothing: the dictation test shows no word card.
}

}  // namespace lumeno
