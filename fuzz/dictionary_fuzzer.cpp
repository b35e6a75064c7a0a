// Fuzz target: the word dictionary "\dkl.ocb" ("$" headword "[" phonetic "]" meaning ... "$")
// read (only usable entries), saved back (RTF) and read again: the saved text holds only usable
// entries and reads back with the same entries; a meaning edit of its first entry saves a usable
// text; lookups through the index give what plain scans of the text give.
#include <QStringList>

#include "fuzz/round_trip.h"
#include "lumeno/dictionary/word_dictionary.h"

namespace {

QList<QStringList> entries(const QString& text) {
    QList<QStringList> out;
    for (qsizetype at = text.indexOf(u'$'); at >= 0 && out.size() < 200;
         at = text.indexOf(u'$', at + 1)) {
        const lumeno::WordEntry e = lumeno::WordEntryAt(text, static_cast<int>(at) + 1);
        out.append({QString::number(e.EntryPos), QString::number(e.EntryEndPos), e.EntryText,
                    e.headword(), e.phonetic().value_or(QStringLiteral("<none>")), e.meaning()});
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString found = fuzz::savedLineEnds(fuzz::readFile(data, size));
    if (!fuzz::storable(found)) {
        return 0;
    }
    const QString text = lumeno::UsableWordDictionary(found);
    fuzz::check(lumeno::IsUsableWordDictionary(text),
                "the dictionary read holds only usable entries");
    fuzz::check(lumeno::IsUsableWordDictionary(lumeno::UsableWordDictionary(found, true)),
                "a cut dictionary read holds only usable entries");
    // The meaning editor's save: the first entry's meaning replaced by the input typed.
    if (const qsizetype at = text.indexOf(u'$'); at >= 0) {
        const lumeno::WordEntry first = lumeno::WordEntryAt(text, static_cast<int>(at) + 1);
        if (first.EntryEndPos > 0 && first.phonetic()) {
            const QString start = u'$' + first.headword() + first.bracketedPhonetic();
            const QString oldEntry = start + first.meaning() + u'$';
            QString edited = text;
            if (lumeno::ReplaceEntryAt(&edited, first.EntryPos, oldEntry,
                                       start + lumeno::SafeMeaning(found) + u'$')) {
                fuzz::check(lumeno::IsUsableWordDictionary(edited),
                            "a meaning edit saves only usable entries");
            }
        }
    }
    const QList<QStringList> before = entries(text);
    const QString back = fuzz::rtfRoundTrip(text);
    fuzz::check(back == text, "dictionary text");
    fuzz::check(entries(back) == before, "dictionary entries");
    // Each headword (and its capitalised and inflected forms) is found where a scan finds it.
    int looked = 0;
    for (const QStringList& e : before) {
        if (++looked > 20) {
            break;
        }
        const QString word = e[3];
        for (const QString& w :
             {word, word.toUpper(), word + QStringLiteral("ing"), word + QStringLiteral("s")}) {
            for (auto compare :
                 {platform::runtime::Compare::Binary, platform::runtime::Compare::Text}) {
                fuzz::check(lumeno::FindHeadword(text, w, compare) ==
                                lumeno::ScanForHeadword(text, w, compare),
                            "index against scan");
            }
            lumeno::WordEntry indexed;
            lumeno::WordEntry scanned;
            lumeno::FindWordEntry(text, w, &indexed);
            lumeno::FindWordEntryByScan(text, w, &scanned);
            fuzz::check(
                indexed.EntryPos == scanned.EntryPos && indexed.EntryText == scanned.EntryText,
                "word lookup against scan");
        }
    }
    return 0;
}
