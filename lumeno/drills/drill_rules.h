// The rules of the typing drills that need no window: the sentence score and its three-digit block
// in a record's score history, the lesson score over every record, the points of the progress
// curve, what the answer box takes as a confirm key and how a typed word is compared, the phrase
// list that keeps a word, its separator and the next word in one cell, and the dictionary lookups
// of the current word and of a phrase starting at it.
//
// The dictation test and the fill-in drill both build on these. Every scan stops at the end of its
// text, so a damaged lesson or dictionary never hangs a caller.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lumeno::drills {

// ---- Scores ----------------------------------------------------------------------------------

// The nine deductions of a sentence; each new layout of a sentence zeroes them.
struct DrillCosts {
    double WrongTryCost = 0;
    double FillCost = 0;
    double LengthHintCost = 0;
    double MeaningHintCost = 0;
    double PhoneticHintCost = 0;
    double SoundHintCost = 0;
    double LetterHintCost = 0;
    double WordHintCost = 0;
    double SentenceHintCost = 0;

    double sum() const;
};

// The score of a completed sentence for a raw score of 100 minus the costs: the raw score read
// through its decimal text of at most 15 significant digits, rounded down, never below 10
// (69.99999999999999 gives 70, 83.333 gives 83, anything negative 10).
int SentenceScore(double raw);
// The block a score adds to a score history: three digits ("085", "100").
QString ScoreBlock(int score);
// The number of sentences of a lesson text: its "*" less one (0 for an empty text).
int LessonSentenceCount(const QString& lessonText);
// The lesson score: the sum of every record's latest score (the last three characters of field
// 3, 0 when it is "000", empty or missing) divided by `sentenceCount` in whole numbers; nullopt
// when `sentenceCount` is not above 0.
std::optional<int> LessonScore(const QString& lessonText, int sentenceCount);
// The scores a score history plots, oldest first: every three-character block but "000", with
// one leading "0" dropped ("000085100" gives "85", "100").
QStringList CurveScores(const QString& scoreHistory);

// ---- Typing ------------------------------------------------------------------------------------

// True for the keys that confirm a typed word: space ! , - . : ; ? and the double quote while
// the answer box is not locked.
bool IsConfirmKey(int keyAscii, bool boxLocked);
// True when `keyAscii`, pressed with `typed` in the answer box, checks the word against the
// current blank `blank`: a confirm key, unless the blank's text goes on with it (the space of a
// listed phrase such as "thank you"), in which case it is typed into the box.
bool ConfirmsTypedWord(int keyAscii, bool boxLocked, const QString& typed, const QString& blank);
// The typed text without the punctuation a word is checked without (, . ! ? ; :).
QString WithoutCheckPunctuation(QString typed);
// The 1-based position of the first typed character that differs from the word, ignoring case;
// the typed length plus one when every typed character matches.
int FirstDifference(const QString& typed, const QString& word);

// ---- Phrases -----------------------------------------------------------------------------------

// True when "$" + `joined` + "$" occurs in the phrase list, ignoring case.
bool PhraseListHas(const QString& phraseList, const QString& joined);

// The dictionary entry of a phrase found for the current word (all empty and 0 when none).
struct PhraseFound {
    int PhrasePos = 0;    // the "$" that opens the entry (1-based)
    int PhraseEnd = 0;    // the "$" after it (the text's length + 1 when the entry runs to the end)
    QString PhraseEntry;  // phrase "[" phonetic "]" meaning
    QString PhraseText;   // the entry up to its first "["
    QString PhraseMeaning;  // the entry after its first "]"
};

// Looks up the phrase that starts at the current cell: the two-word key (the lookup word and the
// next two cells), then the three-word key (the current cell and the next four), the second
// replacing the first when found. `cells` holds the texts of the current cell and those after it
// (as many as there are, up to five). A text counts as capitalised when it lies from "A" to "Z"
// in character-code order; a key with a capitalised part is searched ignoring case.
PhraseFound FindPhrase(const QString& dictionary, const QString& lookupWord,
                       const QStringList& cells);

// ---- The word lookup -------------------------------------------------------------------------

// What the lookup of the current word leaves for the hints, the word-complete display and the
// word sound. EntryEnd, EntryText, PronStart and PronEnd keep the last entry found; a reader
// tests EntryPos > 0 first.
struct WordLookup {
    QString LookupWord;  // the entry's headword when one was found, else the word as written
    int EntryPos = 0;    // the "$" of the entry found (1-based); 0 when the last lookup found none
    int EntryEnd = 0;    // the "$" after the entry
    QString EntryText;   // headword "[" phonetic "]" meaning
    int PronStart = 0;   // the first "[" in EntryText (1-based)
    int PronEnd = 0;     // the first "]" in EntryText (1-based)
    QString SoundWord;   // base name of the word's sound file

    QString phonetic() const;
    QString meaning() const;
};

// Looks `word` (the text of the current cell) up in `dictionary` and updates `state`.
void FindWordEntry(WordLookup& state, const QString& word, const QString& dictionary);

}  // namespace lumeno::drills
