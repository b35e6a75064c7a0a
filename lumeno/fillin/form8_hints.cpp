// The seven hints of the current blank, asked for (F3 to F9, the hint labels, a switch turned on)
// or shown by themselves for every new blank when switched on, each with its cost; the word
// lookup (once per blank), the phrase that starts at the blank, the word sound, the hint row's
// layout, and the sentence and lesson scores that the window keeps out of sight.
#include "lumeno/drills/drill_cells.h"
#include "lumeno/drills/drill_rules.h"
#include "lumeno/drills/word_sound.h"
#include "lumeno/fillin/form8.h"
#include "lumeno/shell/form6.h"

namespace lumeno {

namespace {

// Marks a new word in the lesson text, as in "She goes☆ home."; it must be stripped before the
// sentence is shown as a hint.
const QString kNewWordMark = QStringLiteral("☆");

}  // namespace

// Searches every time it is called; the once-per-blank rule rests on the callers, which test
// WordLookedUp first. Meaning, phonetic, sound and word hints then share the one result in Lookup.
void Form8::LookUpWord() {
    drills::FindWordEntry(Lookup, BlankText(), form6().ciku);
    WordLookedUp = true;
}

// Needs Lookup filled first, because the phrase search starts from the headword and not from the
// word in the text. For the blank "goes" followed by "home" the cells are "goes" and "home", the
// headword is "go", and the phrase found is "go home".
void Form8::FindPhraseEntry() {
    QStringList cells;
    // Takes the blank and at most four cells after it. The first index without a cell ends the
    // list, so a blank near the end of the sentence gives fewer than five.
    for (int i = CurrentBlank; i <= CurrentBlank + 4 && Label1.isLoaded(i); ++i) {
        cells.append(Label1(i).caption());
    }
    Phrase = drills::FindPhrase(form6().ciku, Lookup.LookupWord, cells);
    if (Phrase.PhrasePos > 0) {
        Label3(10).setCaption(QStringLiteral("[词组]"));
    }
}

void Form8::LayOutHintBar() {
    drills::LayOutHintBar(Label3, k);
}

// Form_KeyDown sets HintKey to the key code less 111, so F3 (114) arrives as 3 and F9 (120) as 9,
// the same numbers the hint labels carry. Each cost is a share of BlankWeight and is added up, so
// asking twice is charged twice.
void Form8::ShowHint() {
    // A finished sentence has no blank to hint at: the row is laid out again, but nothing is
    // charged.
    if (SentenceComplete()) {
        LayOutHintBar();
        return;
    }
    drills::NarrowEmptyHintLabels(Label3, 15 * k);
    const QString word = BlankText();
    const double w = BlankWeight;
    switch (HintKey) {
        case 3:
            Label3(3).setCaption(QLatin1Char(' ') + QString::number(word.size()));
            Costs.LengthHintCost += w / 10;
            break;
        case 4:
            if (!WordLookedUp) {
                LookUpWord();
            }
            // EntryPos above 0 means the word was found. A word without an entry empties the
            // label, and the request is still charged.
            Label3(4).setCaption(Lookup.EntryPos > 0 ? QLatin1Char(' ') + Lookup.meaning()
                                                     : QString());
            FindPhraseEntry();
            Label3(11).setCaption(Phrase.PhraseMeaning);
            Costs.MeaningHintCost += w / 5;
            break;
        case 5:
            if (!WordLookedUp) {
                LookUpWord();
            }
            Label3(5).setCaption(Lookup.EntryPos > 0 ? QStringLiteral("  ") + Lookup.phonetic()
                                                     : QString());
            Costs.PhoneticHintCost += w / 5;
            break;
        case 6:
            if (!WordLookedUp) {
                LookUpWord();
            }
            drills::PlayWordSound(Lookup.LookupWord, Lookup.SoundWord);
            Costs.SoundHintCost += w / 5;
            break;
        case 7:
            // Counts up before showing: with 3 letters of "name" already out, this request shows
            // all four, the count returns to 0, and the one after shows "n".
            ++LettersShown;
            Label3(7).setCaption(QStringLiteral("  ") + word.left(LettersShown));
            if (LettersShown >= word.size()) {
                LettersShown = 0;  // the next request starts again with one letter
            }
            // The word's length is the divisor, so an empty blank must be kept out. One letter of
            // "name" at weight 25 costs 6.25, and showing all four one by one costs the full
            // weight.
            if (!word.isEmpty()) {
                Costs.LetterHintCost += w / word.size();
            }
            break;
        case 8:
            if (!WordLookedUp) {
                LookUpWord();
            }
            Label3(8).setCaption(QLatin1Char(' ') + word);
            FindPhraseEntry();
            Label3(12).setCaption(Phrase.PhraseText);
            Costs.WordHintCost += w / 2;
            break;
        case 9:
            // The marks are removed from the member itself, so a repeated request finds none left
            // and shows the same text.
            SentenceText.remove(QLatin1Char('|')).remove(kNewWordMark);
            Label3(9).setCaption(SentenceText);
            Label3(9).setToolTipText(SentenceText);
            Picture2.setVisible(true);
            Costs.SentenceHintCost += 3 * w;
            break;
        default:
            break;  // F10: no hint
    }
    // Reached by F10 as well, which gives no hint but still clears the prompt away.
    Frame4.setVisible(false);
    LayOutHintBar();
}

// Goes through the switches 3 to 9 and charges the same shares as ShowHint. The captions carry
// their spaces at the end here and at the front there, so the two sets of captions are not
// interchangeable.
void Form8::ShowAutoHints() {
    if (!SentenceComplete()) {
        drills::NarrowEmptyHintLabels(Label3, 15 * k);
        const QString word = BlankText();
        const double w = BlankWeight;
        auto lookUp = [this] {
            if (!WordLookedUp) {
                LookUpWord();
            }
        };
        for (int kind = 3; kind <= 9; ++kind) {
            if (!Option5(kind).value()) {
                continue;
            }
            switch (kind) {
                case 3:
                    Label3(3).setCaption(QString::number(word.size()) + QLatin1Char(' '));
                    Costs.LengthHintCost += w / 10;
                    break;
                case 4:
                    lookUp();
                    Label3(4).setCaption(Lookup.EntryPos > 0 ? Lookup.meaning() + QLatin1Char(' ')
                                                             : QString());
                    FindPhraseEntry();
                    Label3(11).setCaption(Phrase.PhraseMeaning);
                    Costs.MeaningHintCost += w / 5;
                    break;
                case 5:
                    lookUp();
                    Label3(5).setCaption(
                        Lookup.EntryPos > 0 ? Lookup.phonetic() + QStringLiteral("  ") : QString());
                    Costs.PhoneticHintCost += w / 5;
                    break;
                case 6:
                    // The word sound follows a moment later, once the blank is in place.
                    lookUp();
                    // Only arms the timer. The lookup has to come first, since Timer6_Timer plays
                    // whatever Lookup then holds.
                    Timer6.setEnabled(true);
                    Costs.SoundHintCost += w / 5;
                    break;
                case 7:
                    // One letter counts as shown, so the next F7 gives two: "m" is followed by
                    // "my".
                    LettersShown = 1;
                    Label3(7).setCaption(word.left(1) + QStringLiteral("  "));
                    if (!word.isEmpty()) {
                        Costs.LetterHintCost += w / word.size();
                    }
                    break;
                case 8:
                    lookUp();
                    Label3(8).setCaption(word + QLatin1Char(' '));
                    FindPhraseEntry();
                    Label3(12).setCaption(Phrase.PhraseText);
                    Costs.WordHintCost += w / 2;
                    break;
                case 9:
                    SentenceText.remove(kNewWordMark).remove(QLatin1Char('|'));
                    Label3(9).setCaption(SentenceText);
                    Label3(9).setToolTipText(SentenceText);
                    Picture2.setVisible(true);
                    Costs.SentenceHintCost += 3 * w;
                    break;
                default:
                    break;
            }
            // Stands inside the loop after the switch test, so the prompt stays when no hint is
            // switched on.
            Frame4.setVisible(false);
        }
    }
    LayOutHintBar();
}

// Switches itself off first, which makes it a single shot: one sound for each time it is armed.
void Form8::Timer6_Timer() {
    Timer6.setEnabled(false);
    drills::PlayWordSound(Lookup.LookupWord, Lookup.SoundWord);
}

// Works from SenCount, so the sentences must have been counted before; Form_Load does so.
void Form8::SumLessonScore() {
    // With no record the division is skipped and the label keeps its text.
    if (const std::optional<int> score = drills::LessonScore(form6().kewen, SenCount)) {
        Label18.setCaption(QString::number(*score));
    }
}

// DrawCurve returns the newest score as text; an empty text, with no score to show, becomes "0".
void Form8::DrawScoreCurve() {
    const QString latest = drills::DrawCurve(Picture1, Shape1, Line2, Label8, ScoreHistory, k);
    Label9.setCaption(latest.isEmpty() ? QStringLiteral("0") : latest);
}

}  // namespace lumeno
