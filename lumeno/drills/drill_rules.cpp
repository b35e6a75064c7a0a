#include "lumeno/drills/drill_rules.h"

#include <cmath>

#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/drills/dictionary_lookup.h"
#include "platform/runtime/numbers.h"

namespace lumeno::drills {

namespace {

// The 1-based position of the first "$" + `phrase` + "[" in the dictionary, 0 when there is none
// (the shared dictionary index answers as a plain scan from the start would).
int findPhrase(const QString& dictionary, const QString& phrase, bool anyCase) {
    return FindHeadword(
        dictionary, phrase,
        anyCase ? platform::runtime::Compare::Text : platform::runtime::Compare::Binary);
}

// A text that lies from "A" to "Z" in character-code order: it begins with a capital A to Y, or
// it is the one letter Z.
bool isCapitalised(const QString& text) {
    return text >= QStringLiteral("A") && text <= QStringLiteral("Z");
}

// Fills `found` with the entry whose "$" stands at `pos` (1-based).
void takePhraseEntry(const QString& dictionary, int pos, PhraseFound& found) {
    found.PhrasePos = pos;
    const qsizetype next = dictionary.indexOf(QLatin1Char('$'), pos);
    // An entry without a "$" after it (the last of a damaged dictionary) runs to the end.
    found.PhraseEnd = next < 0 ? static_cast<int>(dictionary.size()) + 1 : int(next) + 1;
    found.PhraseEntry = dictionary.mid(pos, found.PhraseEnd - pos - 1);
    const qsizetype open = found.PhraseEntry.indexOf(QLatin1Char('['));
    found.PhraseText = open < 0 ? found.PhraseEntry : found.PhraseEntry.left(open);
    const qsizetype close = found.PhraseEntry.indexOf(QLatin1Char(']'));
    found.PhraseMeaning = close < 0 ? QString() : found.PhraseEntry.mid(close + 1);
}

}  // namespace

double DrillCosts::sum() const {
    return WrongTryCost + FillCost + LengthHintCost + MeaningHintCost + PhoneticHintCost +
           SoundHintCost + LetterHintCost + WordHintCost + SentenceHintCost;
}

int SentenceScore(double raw) {
    // The raw score goes through its 15-digit text first, so 69.99999999999999 counts as 70.
    const double read = platform::runtime::val(platform::runtime::cStr(raw));
    const double whole = std::floor(read);
    return whole < 10 ? 10 : static_cast<int>(whole);
}

QString ScoreBlock(int score) {
    return QStringLiteral("%1").arg(score, 3, 10, QLatin1Char('0'));
}

int LessonSentenceCount(const QString& lessonText) {
    const int stars = static_cast<int>(lessonText.count(QLatin1Char('*')));
    return stars > 0 ? stars - 1 : 0;
}

std::optional<int> LessonScore(const QString& lessonText, int sentenceCount) {
    double sum = 0;
    qsizetype open = lessonText.indexOf(QLatin1Char('*'));
    while (open >= 0) {
        const qsizetype close = lessonText.indexOf(QLatin1Char('*'), open + 1);
        if (close < 0) {
            break;  // the text after the last "*" is no record
        }
        const QString record = lessonText.mid(open + 1, close - open - 1);
        // Field 3 lies between the second and the third "#"; a record without them adds 0.
        const qsizetype second = record.indexOf(QLatin1Char('#'), record.indexOf(u'#') + 1);
        const qsizetype third = second < 0 ? -1 : record.indexOf(QLatin1Char('#'), second + 1);
        if (record.indexOf(u'#') >= 0 && second >= 0 && third >= 0) {
            const QString field = record.mid(second + 1, third - second - 1);
            sum += platform::runtime::val(field.right(3));
        }
        open = close;
    }
    if (sentenceCount <= 0) {
        return std::nullopt;
    }
    return static_cast<int>(std::floor(sum / sentenceCount));
}

QStringList CurveScores(const QString& scoreHistory) {
    QStringList scores;
    for (qsizetype at = 0; at < scoreHistory.size(); at += 3) {
        const QString block = scoreHistory.mid(at, 3);
        if (block == QStringLiteral("000")) {
            continue;
        }
        scores.append(block.startsWith(QLatin1Char('0')) ? block.mid(1) : block);
    }
    return scores;
}

bool IsConfirmKey(int keyAscii, bool boxLocked) {
    switch (keyAscii) {
        case 32:  // space
        case 33:  // !
        case 44:  // ,
        case 45:  // -
        case 46:  // .
        case 58:  // :
        case 59:  // ;
        case 63:  // ?
            return true;
        case 34:  // "
            return !boxLocked;
        default:
            return false;
    }
}

bool ConfirmsTypedWord(int keyAscii, bool boxLocked, const QString& typed, const QString& blank) {
    if (!IsConfirmKey(keyAscii, boxLocked)) {
        return false;
    }
    const QString lowerBlank = blank.toLower();
    const QString goesOn = (typed + QChar(keyAscii)).toLower();
    return !(lowerBlank.startsWith(goesOn) && goesOn.size() < lowerBlank.size());
}

QString WithoutCheckPunctuation(QString typed) {
    for (const QChar c : {u',', u'.', u'!', u'?', u';', u':'}) {
        typed.remove(c);
    }
    return typed;
}

int FirstDifference(const QString& typed, const QString& word) {
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (i >= word.size() || typed.at(i).toLower() != word.at(i).toLower()) {
            return static_cast<int>(i) + 1;
        }
    }
    return static_cast<int>(typed.size()) + 1;
}

bool PhraseListHas(const QString& phraseList, const QString& joined) {
    if (phraseList.isEmpty()) {
        return false;
    }
    return phraseList.contains(QLatin1Char('$') + joined + QLatin1Char('$'), Qt::CaseInsensitive);
}

PhraseFound FindPhrase(const QString& dictionary, const QString& lookupWord,
                       const QStringList& cells) {
    PhraseFound found;
    // Two words: the lookup word (the headword when the word was found through its base form),
    // the separator and the next word.
    if (cells.size() >= 3) {
        const bool anyCase = isCapitalised(cells[2]) || isCapitalised(lookupWord);
        if (const int pos = findPhrase(dictionary, lookupWord + cells[1] + cells[2], anyCase);
            pos > 0) {
            takePhraseEntry(dictionary, pos, found);
        }
    }
    // Three words, as written; found, it replaces the two-word entry.
    if (cells.size() >= 5) {
        const bool anyCase =
            isCapitalised(cells[0]) || isCapitalised(cells[2]) || isCapitalised(cells[4]);
        const QString phrase = cells[0] + cells[1] + cells[2] + cells[3] + cells[4];
        if (const int pos = findPhrase(dictionary, phrase, anyCase); pos > 0) {
            found = PhraseFound();
            takePhraseEntry(dictionary, pos, found);
        }
    }
    return found;
}

QString WordLookup::phonetic() const {
    return EntryText.mid(PronStart, PronEnd - PronStart - 1);
}

QString WordLookup::meaning() const {
    return EntryText.mid(PronEnd);
}

void FindWordEntry(WordLookup& state, const QString& word, const QString& dictionary) {
    state.LookupWord = word;
    state.SoundWord = word;
    const std::optional<int> pos = FindDictionaryEntry(dictionary, word);
    if (!pos) {
        return;  // no letter first: nothing searched, the entry values stay
    }
    state.EntryPos = *pos;
    if (*pos <= 0) {
        return;
    }
    const qsizetype next = dictionary.indexOf(QLatin1Char('$'), *pos);
    // An entry without a "$" after it (a damaged dictionary's last one) runs to the end.
    state.EntryEnd = next < 0 ? static_cast<int>(dictionary.size()) + 1 : int(next) + 1;
    state.EntryText = dictionary.mid(*pos, state.EntryEnd - *pos - 1);
    state.PronStart = static_cast<int>(state.EntryText.indexOf(QLatin1Char('['))) + 1;
    state.PronEnd = static_cast<int>(state.EntryText.indexOf(QLatin1Char(']'))) + 1;
    const QString headword =
        state.PronStart > 0 ? state.EntryText.left(state.PronStart - 1) : state.EntryText;
    state.LookupWord = headword;
    state.SoundWord = headword;
}

}  // namespace lumeno::drills
