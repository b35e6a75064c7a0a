#include "lumeno/dictionary/word_dictionary.h"

#include <algorithm>
#include <array>

#include "common/records.h"
#include "common/text_files.h"
#include "lumeno/shell/damaged_files.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/files/text_file.h"

namespace lumeno {

using platform::runtime::Compare;

namespace {

const QChar kOpen = QLatin1Char('$');
const QChar kPhoneticOpen = QLatin1Char('[');
const QChar kPhoneticClose = QLatin1Char(']');
const QString kDefaultWebDictionaryBase = QStringLiteral("https://dict.youdao.com/result?word=");

using FindFunction = int (*)(const QString&, const QString&, Compare);

// The lookup, with find() given: the index or a plain scan.
void findWordEntryWith(FindFunction find, const QString& dictionary, const QString& w,
                       WordEntry* entry) {
    const WordCompare mode = WordCompareOf(w);
    if (mode == WordCompare::None) {
        entry->EntryPos = 0;
        return;
    }
    const Compare compare = mode == WordCompare::Exact ? Compare::Binary : Compare::Text;
    const auto findIn = [&](const QString& x) { return find(dictionary, x, compare); };
    const qsizetype n = w.size();
    // The stem of w without its last `cut` letters; nullopt when that would be a negative length,
    // which ends the rule with nothing found.
    const auto without = [&](qsizetype cut) -> std::optional<QString> {
        if (cut > n) {
            return std::nullopt;
        }
        return w.left(n - cut);
    };

    int pos = findIn(w);
    if (pos == 0) {
        // The candidates of the one rule whose ending w has, tried in order: each is computed only
        // when the one before it was not found.
        if (w.endsWith(QLatin1String("s"))) {
            const QString c1 = *without(1);
            pos = findIn(c1);
            if (pos == 0 && c1.endsWith(QLatin1Char('e'))) {
                const QString c2 = *without(2);
                pos = findIn(c2);
                if (pos == 0 && c2.endsWith(QLatin1Char('i'))) {
                    pos = findIn(*without(3) + QLatin1Char('y'));
                }
            }
        } else if (w.endsWith(QLatin1String("ed"))) {
            pos = findIn(*without(1));
            if (pos == 0) {
                pos = findIn(*without(2));
            }
            if (pos == 0) {
                const std::optional<QString> stem = without(3);
                pos = stem ? findIn(*stem + QLatin1Char('y')) : 0;
                if (pos == 0 && stem) {
                    pos = findIn(*stem);
                }
            }
        } else if (w.endsWith(QLatin1String("er"))) {
            const QString c1 = *without(2);
            pos = findIn(c1);
            if (pos == 0) {
                pos = findIn(c1 + QLatin1Char('e'));
            }
            if (pos == 0) {
                const std::optional<QString> stem = without(3);
                pos = stem ? findIn(*stem + QLatin1Char('y')) : 0;
            }
        } else if (w.endsWith(QLatin1String("est"))) {
            const QString c1 = *without(3);
            pos = findIn(c1);
            if (pos == 0) {
                pos = findIn(c1 + QLatin1Char('e'));
            }
            if (pos == 0) {
                const std::optional<QString> stem = without(4);
                pos = stem ? findIn(*stem + QLatin1Char('y')) : 0;
            }
        } else if (w.endsWith(QLatin1String("ly"))) {
            pos = findIn(*without(2));
        } else if (w.endsWith(QLatin1String("ing"))) {
            const QString c1 = *without(3);
            pos = findIn(c1);
            if (pos == 0) {
                pos = findIn(c1 + QLatin1Char('e'));
            }
            if (pos == 0) {
                const std::optional<QString> stem = without(4);
                pos = stem ? findIn(*stem) : 0;
            }
        }
    }
    if (pos == 0) {
        entry->EntryPos = 0;
        return;
    }
    *entry = WordEntryAt(dictionary, pos);
}

// The phrase entry at `pos` (a find() hit): none when no "$" follows it.
PhraseHit phraseAt(const QString& dictionary, int pos) {
    PhraseHit hit;
    if (pos <= 0) {
        return hit;
    }
    const qsizetype end = dictionary.indexOf(kOpen, pos);
    if (end < 0) {
        return hit;
    }
    const QString entry = dictionary.mid(pos, end - pos);
    hit.EntryPos = pos;
    hit.phrase = entry.left(entry.indexOf(kPhoneticOpen));
    hit.meaning = entry.mid(entry.indexOf(kPhoneticClose) + 1);
    return hit;
}

}  // namespace

bool ReadWordDictionary(QString* text) {
    return common::readTextFile(kWordDictionaryFile, text);
}

bool WriteWordDictionary(const QString& text) {
    Q_ASSERT_X(IsUsableWordDictionary(text), "WriteWordDictionary",
               "a dictionary entry no reader can use");
    return common::writeRtfFile(kWordDictionaryFile, text);
}

namespace {

// True when `entry` (the text between two "$") is a well-formed entry (see UsableWordDictionary).
// `cleanText`: the whole text is known to hold no unusable character, so the entry's characters
// need no second look.
bool isWellFormedEntry(QStringView entry, bool cleanText) {
    const auto open = std::find(entry.begin(), entry.end(), kPhoneticOpen);
    if (open == entry.end()) {
        return false;
    }
    const QStringView headword(entry.begin(), open);
    // A headword opening with a letter is seen not to be blank without trimming it.
    const bool opensWithLetter =
        !headword.isEmpty() && headword.front() > u' ' && headword.front() < u'\x7F';
    if ((!opensWithLetter && headword.trimmed().isEmpty()) ||
        std::any_of(headword.begin(), headword.end(),
                    [](QChar c) { return c == u'\r' || c == u'\n'; })) {
        return false;
    }
    return cleanText || !holdsUnusableCharacters(entry);
}

bool isBlank(QStringView text) {
    return text.trimmed().isEmpty();
}

// One pass over the dictionary's pieces: sets `dropped` and `lostEntries`, and appends the usable
// text to `usable` unless it is null (a dictionary with nothing to drop is returned whole, so the
// pass that only judges it makes no copy of megabytes of text).
void passOverEntries(const QString& text, bool cutOff, QString* usable, bool* dropped,
                     int* lostEntries) {
    const auto keep = [usable](QStringView piece) {
        if (usable != nullptr) {
            usable->append(piece);
        }
    };
    const qsizetype first = text.indexOf(kOpen);
    if (first < 0) {
        *dropped = !isBlank(text);
        return;
    }
    const bool cleanText = !holdsUnusableCharacters(text);
    const QStringView before = QStringView(text).left(first);
    *dropped = !isBlank(before);
    // Blank text before the first "$" is no damage and stays as it was.
    if (!*dropped) {
        keep(before);
    }
    qsizetype at = first;
    while (at >= 0) {
        const qsizetype end = text.indexOf(kOpen, at + 1);
        const QStringView entry =
            end < 0 ? QStringView(text).mid(at + 1) : QStringView(text).mid(at + 1, end - at - 1);
        // The entry with its opening "$".
        const QStringView opened = QStringView(text).mid(at, entry.size() + 1);
        if (end < 0) {
            // The text after the last "$": nothing, blanks, or a last entry left open.
            if (isBlank(entry) || (!cutOff && isWellFormedEntry(entry, cleanText))) {
                keep(opened);
            } else {
                *dropped = true;
                *lostEntries += entry.contains(kPhoneticOpen) ? 1 : 0;
                keep(opened.first(1));
            }
            break;
        }
        if (isWellFormedEntry(entry, cleanText)) {
            keep(opened);
        } else if (!entry.isEmpty()) {
            *dropped = true;
            *lostEntries += entry.contains(kPhoneticOpen) ? 1 : 0;
        }
        at = end;
    }
}

}  // namespace

namespace {

// True when the dictionary has nothing to drop, judged in one pass over its characters: blanks
// before the first "$", and every entry empty or well-formed. The dictionary is megabytes long and
// read at every start; anything else is left to the pass that drops.
bool usableAsItStands(const QString& text) {
    const auto find = [end = text.end()](const QChar* from, char16_t a, char16_t b) {
        return common::findStopOrUnusable(from, end, a, b, common::LineEnds::Allowed);
    };
    const QChar* const end = text.end();
    const QChar* at = find(text.begin(), kOpen.unicode(), kOpen.unicode());
    if (at == end || *at != kOpen || !isBlank(QStringView(text.begin(), at))) {
        return false;
    }
    while (at < end) {
        const QChar* entry = at + 1;
        const QChar* open = find(entry, kOpen.unicode(), kPhoneticOpen.unicode());
        if (open == end) {
            return isBlank(QStringView(entry, end));  // the text after the last "$"
        }
        if (*open == kOpen && open == entry) {
            at = open;  // an empty entry
            continue;
        }
        if (*open != kPhoneticOpen) {
            return false;  // an entry with no phonetic, or a character no text holds
        }
        const QStringView headword(entry, open);
        if (isBlank(headword) || std::any_of(headword.begin(), headword.end(),
                                             [](QChar c) { return c == u'\r' || c == u'\n'; })) {
            return false;
        }
        at = find(open + 1, kOpen.unicode(), kOpen.unicode());
        if (at != end && *at != kOpen) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString UsableWordDictionary(const QString& text, bool cutOff, bool* damaged, int* lost) {
    bool dropped = false;
    int lostEntries = 0;
    if (cutOff || !usableAsItStands(text)) {
        passOverEntries(text, cutOff, nullptr, &dropped, &lostEntries);
    }
    QString usable;
    if (dropped) {
        usable.reserve(text.size());
        int again = 0;
        passOverEntries(text, cutOff, &usable, &dropped, &again);
    }
    if (damaged != nullptr) {
        *damaged = dropped;
    }
    if (lost != nullptr) {
        *lost = lostEntries;
    }
    return dropped ? usable : text;
}

bool IsUsableWordDictionary(const QString& text) {
    bool damaged = false;
    UsableWordDictionary(text, false, &damaged);
    return !damaged;
}

QString LoadWordDictionary(QString* keptCopy) {
    keptCopy->clear();
    QByteArray bytes;
    if (!platform::files::readBytes(kWordDictionaryFile, &bytes)) {
        return QString();
    }
    bool bytesDamaged = false;
    const QString text = platform::files::textOfBytes(bytes, &bytesDamaged);
    bool damaged = false;
    int lost = 0;
    const QString usable = UsableWordDictionary(text, bytesDamaged, &damaged, &lost);
    // A file of 0 bytes is damage (the program never writes one); a file with nothing readable
    // left is as good as missing, and the learner's own meanings in it are lost.
    if (!bytesDamaged && !damaged && !bytes.isEmpty()) {
        return usable;
    }
    const bool nothingLeft = usable.indexOf(kPhoneticOpen) < 0;
    const QString kept = KeepDamagedOriginalNamed(kWordDictionaryFile);
    if (lost > 0 || nothingLeft) {
        *keptCopy = kept;
    }
    return usable;
}

QString WordDictionaryText(const QList<WordDictionaryEntry>& entries) {
    QString text;
    for (const WordDictionaryEntry& entry : entries) {
        text += kOpen + entry.headword + kPhoneticOpen + entry.phonetic + kPhoneticClose +
                entry.meaning;
    }
    return text + kOpen;
}

WordCompare WordCompareOf(const QString& word) {
    if (word.isEmpty()) {
        return WordCompare::None;
    }
    const char16_t first = word.front().unicode();
    if (first >= u'a' && first <= u'z') {
        return WordCompare::Exact;
    }
    if (first >= u'A' && first <= u'Z') {
        return WordCompare::IgnoreCase;
    }
    return WordCompare::None;
}

bool BeginsWithCapital(const QString& text) {
    return !text.isEmpty() && text.front().unicode() >= u'A' && text.front().unicode() <= u'Z';
}

QString WordEntry::headword() const {
    return common::SplitEntry(EntryText).headword;
}

std::optional<QString> WordEntry::phonetic() const {
    return common::SplitEntry(EntryText).phonetic;
}

QString WordEntry::meaning() const {
    return common::SplitEntry(EntryText).meaning;
}

QString WordEntry::bracketedPhonetic() const {
    const std::optional<QString> text = phonetic();
    return text ? kPhoneticOpen + *text + kPhoneticClose : QString();
}

void FindWordEntry(const QString& dictionary, const QString& word, WordEntry* entry) {
    findWordEntryWith(&FindHeadword, dictionary, word, entry);
}

WordEntry FindWordEntry(const QString& dictionary, const QString& word) {
    WordEntry entry;
    FindWordEntry(dictionary, word, &entry);
    return entry;
}

void FindWordEntryByScan(const QString& dictionary, const QString& word, WordEntry* entry) {
    findWordEntryWith(&ScanForHeadword, dictionary, word, entry);
}

WordEntry WordEntryAt(const QString& dictionary, int entryPos) {
    WordEntry entry;
    if (entryPos < 1 || entryPos > dictionary.size() || dictionary.at(entryPos - 1) != kOpen) {
        return entry;
    }
    entry.EntryPos = entryPos;
    const qsizetype end = dictionary.indexOf(kOpen, entryPos);
    // A last entry without its closing "$" runs to the end of the text.
    entry.EntryEndPos = end < 0 ? 0 : int(end) + 1;
    entry.EntryText = end < 0 ? dictionary.mid(entryPos) : dictionary.mid(entryPos, end - entryPos);
    entry.PhoneticOpen = int(entry.EntryText.indexOf(kPhoneticOpen)) + 1;
    entry.PhoneticClose = int(entry.EntryText.indexOf(kPhoneticClose)) + 1;
    return entry;
}

PhraseHit FindTwoWordPhrase(const QString& dictionary, const QString& headword,
                            const QString& separator, const QString& nextWord) {
    const Compare compare = BeginsWithCapital(headword) || BeginsWithCapital(nextWord)
                                ? Compare::Text
                                : Compare::Binary;
    return phraseAt(dictionary, FindHeadword(dictionary, headword + separator + nextWord, compare));
}

PhraseHit FindThreeWordPhrase(const QString& dictionary, const QString& word,
                              const QString& separator1, const QString& word2,
                              const QString& separator2, const QString& word3) {
    const Compare compare =
        BeginsWithCapital(word) || BeginsWithCapital(word2) || BeginsWithCapital(word3)
            ? Compare::Text
            : Compare::Binary;
    return phraseAt(
        dictionary,
        FindHeadword(dictionary, word + separator1 + word2 + separator2 + word3, compare));
}

QString WordFormNote(const QString& w, const QString& meaning) {
    const auto endsOrHolds = [&](const QString& ending) {
        return w.endsWith(ending) || w.contains(ending + QLatin1Char(' '));
    };
    const bool nounAndVerb =
        meaning.contains(QLatin1Char('n')) && meaning.contains(QLatin1Char('v'));
    const bool verbFirst = meaning.startsWith(QLatin1Char('v'));
    QString note;
    if (endsOrHolds(QStringLiteral("d"))) {
        note = QStringLiteral("过去式/过去分词：");
    }
    if (endsOrHolds(QStringLiteral("s"))) {
        if (verbFirst) {
            note = nounAndVerb ? QStringLiteral("第三人称单数/复数：")
                               : QStringLiteral("第三人称单数：");
        } else {
            note = nounAndVerb ? QStringLiteral("复数/第三人称单数：") : QStringLiteral("复数：");
        }
    }
    if (endsOrHolds(QStringLiteral("ing"))) {
        note = QStringLiteral("现在分词：");
    }
    if (w.endsWith(QLatin1String("er"))) {
        note = QStringLiteral("比较级：");
    }
    if (w.endsWith(QLatin1String("est"))) {
        note = QStringLiteral("最高级：");
    }
    return QStringLiteral("（") + note + w + QStringLiteral("）");
}

bool ShowsFormNote(const QString& clicked, const QString& headword) {
    return clicked.toLower() != headword.toLower();
}

QString WordCardSoundPath(const QString& headword) {
    return WordCardSoundPath(headword, headword);
}

QString WordCardSoundPath(const QString& shown, const QString& soundName) {
    const QString folder = shown.left(1);
    const QString file = soundName + QStringLiteral(".wav");
    // Both come from the dictionary or the lesson: each must stay one path component.
    if (soundName.isEmpty() || !platform::files::isSafeComponent(folder) ||
        !platform::files::isSafeComponent(file)) {
        return QString();
    }
    return QStringLiteral("\\words\\") + folder + QLatin1Char('\\') + file;
}

QString WebDictionaryBase() {
    const QString base = platform::files::readProfileString(
        kProgramSettingsFile, QStringLiteral("网络"), QStringLiteral("词典网址"));
    return base.startsWith(QLatin1String("https://")) ? base : kDefaultWebDictionaryBase;
}

QString SafeMeaning(const QString& typed) {
    QString safe;
    safe.reserve(typed.size());
    for (const QChar c : typed) {
        if (c == kOpen) {
            safe += QChar(0xFF04);
        } else if (c == u'\r' || c == u'\n' || c == u'\t' ||
                   !holdsUnusableCharacters(QStringView(&c, 1))) {
            safe += c;
        }
    }
    return safe;
}

bool ReplaceEntryAt(QString* dictionary, int entryPos, const QString& oldEntry,
                    const QString& newEntry) {
    if (entryPos < 1 || oldEntry.isEmpty() ||
        QStringView(*dictionary).mid(entryPos - 1, oldEntry.size()) != oldEntry) {
        return false;
    }
    dictionary->replace(entryPos - 1, oldEntry.size(), newEntry);
    return true;
}

}  // namespace lumeno
