// WordDictionary: lumeno's word dictionary ("\dkl.ocb"), its reader and writer, and the lookup of a
// word as it stands in a sentence, also when the sentence holds an inflected form.
//
// The text is a run of entries "$" headword "[" phonetic "]" meaning, and ends with "$". An entry
// runs to the next "$"; only its first "[" and first "]" count; text before the first "$" belongs
// to no entry; headwords need not be unique and a lookup always finds the earliest. The file holds
// the text as an RTF document or as plain text; the program writes RTF, atomically.
//
// Every lookup here gives exactly what a plain scan of the text for "$" + headword + "[" gives
// (the first occurrence, exact or ignoring letter case), but answers from an index of the first
// entry per headword. The index is shared, belongs to the calling thread, and is rebuilt
// (time linear in the text) the first time a text is looked up after it changed; telling whether
// the text changed costs nothing, so callers simply pass the dictionary text at every call.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "common/headwords.h"
#include "platform/runtime/strings.h"

namespace lumeno {

// The dictionary file below the program folder.
inline const QString kWordDictionaryFile = QStringLiteral("\\dkl.ocb");
// The meaning a card shows for a word without entry.
inline const QString kWordNotFoundMeaning = QStringLiteral("<没找到!>");

// Reads "\dkl.ocb" (RTF or plain text); false and "" when it is missing or unreadable.
bool ReadWordDictionary(QString* text);
// Saves `text` to "\dkl.ocb" as an RTF document, atomically; false when the save failed (the old
// file is then untouched). The one writer of the file: `text` must be usable (checked in test
// builds).
bool WriteWordDictionary(const QString& text);

// The dictionary text made usable: every well-formed entry in its order, each "$" headword "["
// …, and the closing "$". An entry is well-formed when its headword (before its first "[") is a
// word or phrase without line ends, and nothing in it is a control character other than a line end
// or a tab in its meaning, or U+FFFD (a byte that was no text). Anything else is damage and is
// dropped, as is text before the first "$" that is not blank; `lost` counts the dropped entries
// that held a "[" (a word the learner loses; other text was never an entry). A last entry without
// its closing "$" runs to the end of the text, unless the file's bytes were `cutOff` (damaged): it
// may then be cut and is dropped. `damaged` tells whether anything was dropped; an empty text is no
// damage.
QString UsableWordDictionary(const QString& text, bool cutOff = false, bool* damaged = nullptr,
                             int* lost = nullptr);
// True when `text` is a usable dictionary text as it is (what the writer writes).
bool IsUsableWordDictionary(const QString& text);
// Reads "\dkl.ocb" for the program's use: its usable text ("" when missing). A file found
// damaged is kept aside once, byte for byte, before anything can rewrite it; `keptCopy` is set to
// the copy's real path when the learner lost something (an entry, or the whole file), else "".
QString LoadWordDictionary(QString* keptCopy);

// One entry as a writer composes it.
struct WordDictionaryEntry {
    QString headword;
    QString phonetic;
    QString meaning;
};
// The dictionary text of `entries` in order: "$" headword "[" phonetic "]" meaning for each, and
// the closing "$" ("$" alone for no entry).
QString WordDictionaryText(const QList<WordDictionaryEntry>& entries);

// How a word is compared with headwords, chosen by its first character: "a"–"z" exactly,
// "A"–"Z" without regard to letter case, anything else (or the empty word) not looked up.
enum class WordCompare { None, Exact, IgnoreCase };
WordCompare WordCompareOf(const QString& word);
// True when `text` begins with a capital "A"–"Z" (the phrase searches then ignore letter case).
bool BeginsWithCapital(const QString& text);

// The headword search of both programs (common/headwords.h): the 1-based position of the first
// "$" + headword + "[", exact or ignoring letter case, from the index; and the plain scan.
using common::FindHeadword;
using common::ScanForHeadword;

// The entry a lookup found, in the lookup's own terms: positions are 1-based in the dictionary
// text. A lookup that finds nothing sets `EntryPos` to 0 and leaves the rest as they were.
struct WordEntry {
    int EntryPos = 0;       // the "$" that opens the entry; 0: not found
    int EntryEndPos = 0;    // the "$" after the entry; 0 when none follows it
    QString EntryText;      // headword "[" phonetic "]" meaning, without the "$" around it
    int PhoneticOpen = 0;   // the first "[" in EntryText
    int PhoneticClose = 0;  // the first "]" in EntryText; 0 when there is none

    bool found() const { return EntryPos > 0; }
    // The headword as the dictionary spells it: EntryText before its first "[".
    QString headword() const;
    // The phonetic between the first "[" and the first "]"; nullopt when the entry has no "]"
    // after its "[" (the card then keeps its phonetic empty).
    std::optional<QString> phonetic() const;
    // Everything after the first "]" (the whole EntryText when there is no "]").
    QString meaning() const;
    // The phonetic as the card shows it, "[" + phonetic + "]"; "" when phonetic() is nullopt.
    QString bracketedPhonetic() const;
};

// Looks `word` up: its own entry first; when there is none, the candidates of the ending rule
// that matches its end (s, ed, er, est, ly, ing) in order. Sets entry->EntryPos, and the rest of
// *entry only when something is found.
void FindWordEntry(const QString& dictionary, const QString& word, WordEntry* entry);
// The same lookup into a fresh result.
WordEntry FindWordEntry(const QString& dictionary, const QString& word);
// The same lookup done by plain scans (the reference for tests and benchmarks).
void FindWordEntryByScan(const QString& dictionary, const QString& word, WordEntry* entry);

// The entry at position `entryPos` (a "$"), as a lookup would report it; EntryPos 0 when there is
// no "$" there.
WordEntry WordEntryAt(const QString& dictionary, int entryPos);

// A phrase of the dictionary found for a word of a sentence.
struct PhraseHit {
    int EntryPos = 0;  // the "$" of the phrase's entry; 0: none
    QString phrase;    // the phrase as the dictionary spells it (before its first "[")
    QString meaning;   // the phrase's meaning (after its first "]")

    bool found() const { return EntryPos > 0; }
};
// The two-word phrase: the entry "$" + headword + separator + nextWord + "[", letter case ignored
// when `headword` or `nextWord` begins with a capital. None when no "$" follows the entry.
PhraseHit FindTwoWordPhrase(const QString& dictionary, const QString& headword,
                            const QString& separator, const QString& nextWord);
// The three-word phrase: "$" + word + separator1 + word2 + separator2 + word3 + "[", letter case
// ignored when `word`, `word2` or `word3` begins with a capital.
PhraseHit FindThreeWordPhrase(const QString& dictionary, const QString& word,
                              const QString& separator1, const QString& word2,
                              const QString& separator2, const QString& word3);

// The note on the form of `clicked` when the card shows another headword, with its brackets:
// "（过去式/过去分词：played）", "（复数/第三人称单数：books）" …; "（" + clicked + "）" when no
// rule applies. `meaning` is the meaning the card shows.
QString WordFormNote(const QString& clicked, const QString& meaning);
// True when the card of `clicked` shows a form note: the two differ in more than letter case.
bool ShowsFormNote(const QString& clicked, const QString& headword);

// The word sound the card plays for `headword`: "\words\<first character>\<headword>.wav"; ""
// when the headword cannot be one path component (nothing is then played).
QString WordCardSoundPath(const QString& headword);
// The same for a sound named `soundName` in the folder of the first character of `shown`.
QString WordCardSoundPath(const QString& shown, const QString& soundName);

// The program's own settings file (not a user's), which holds the web dictionary's base.
inline const QString kProgramSettingsFile = QStringLiteral("\\program.ini");
// The https base that a headword or phrase is appended to (percent-encoded) to show its web
// dictionary page: key "词典网址" of section "网络" in "\program.ini", or the built-in base when
// that is absent or not an https address.
QString WebDictionaryBase();

// A typed meaning made safe for the dictionary text: every "$" becomes "＄", and control
// characters other than line ends and tabs, and U+FFFD, are dropped.
QString SafeMeaning(const QString& typed);
// Replaces the entry "$…$" that starts at `entryPos` by `newEntry` when the text there is exactly
// `oldEntry` (both with their opening and closing "$"); false, and nothing changed, otherwise.
bool ReplaceEntryAt(QString* dictionary, int entryPos, const QString& oldEntry,
                    const QString& newEntry);

// The index of the first entry per headword of one dictionary text (common/headwords.h).
using WordDictionaryIndex = common::HeadwordIndex;

}  // namespace lumeno
