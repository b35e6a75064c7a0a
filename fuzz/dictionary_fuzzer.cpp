// Fuzz target: the word dictionary "\dkl.ocb" ("$" headword "[" phonetic "]" meaning ... "$")
// read, saved back (RTF) and read again: the same entries; lookups through the index give what
// plain scans of the text give.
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
    const QString text = fuzz::savedLineEnds(fuzz::readFile(data, size));
    if (!fuzz::storable(text)) {
        return 0;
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
