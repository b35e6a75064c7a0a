// Fuzz target: a Didede lesson file ("*" record "*" ..., "#" fields, the English field's word
// tokens with their page regions as "$" subfields) read, split as the main window splits it,
// saved back (RTF) and read again: the same lesson text, and the same records, fields and tokens
// at the next load.
#include <QStringList>

#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "fuzz/round_trip.h"

namespace {

using namespace Didede::lessons;

QList<QStringList> parsed(const std::vector<CutRecord>& records) {
    QList<QStringList> out;
    for (const CutRecord& r : records) {
        QStringList fields;
        for (int k = 0; k < 16; ++k) {
            fuzz::check(r.fieldView(k) == recordField(r.record, k), "field in place");
        }
        for (int k = 0; k < kRecordFieldCount; ++k) {
            fields << r.field(k);
        }
        int tokens = 0;
        for (const QString& token : wordTokens(r.field(0))) {
            if (++tokens > 50) {
                break;
            }
            for (int k = 0; k < 8; ++k) {
                fields << tokenSubfield(token, k);
            }
        }
        fields << QString::number(isKeySentence(r.record)) << QString::number(isUntimed(r.record));
        out << fields;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::savedLineEnds(fuzz::readFile(data, size));
    if (!fuzz::storable(text)) {
        return 0;
    }
    const CutLesson cut = cutLessonRecords(text);
    // The main window saves the records it holds, in their normal form. The text is storable as it
    // stands, but the cut takes the lesson's first UTF-16 unit as its leading "*" whatever it is:
    // a lesson starting with CR LF gives a first record starting with a lone LF, one starting
    // with a character beyond the basic plane a first record starting with half of it. A save
    // cannot keep these (the RTF save writes every line end as a paragraph end, read back as
    // CR LF, and GB18030 holds no half character), so the records are compared as a save
    // stores them.
    QStringList records;
    for (const CutRecord& r : cut.records) {
        records << fuzz::storedForm(r.record);
    }
    const QString saved = joinRecords(records);
    const QString back = fuzz::rtfRoundTrip(saved);
    fuzz::check(back == saved, "lesson text");
    fuzz::check(recordCount(back) == static_cast<int>(records.size()), "record count");
    fuzz::check(splitRecords(back) == records, "records split back");
    // The next load gives the records as saved (the normal form is kept as it is, a record never
    // grows), with the fields and tokens they had (as the save stores them).
    const CutLesson again = cutLessonRecords(back);
    fuzz::check(again.records.size() == cut.records.size(), "records loaded again");
    for (size_t i = 0; i < again.records.size(); ++i) {
        fuzz::check(again.records[i].record == records[qsizetype(i)], "record loaded again");
    }
    QList<QStringList> before = parsed(cut.records);
    for (QStringList& fields : before) {
        for (QString& f : fields) {
            f = fuzz::storedForm(f);
        }
    }
    fuzz::check(parsed(again.records) == before, "fields read back");
    // What the reader makes of the lesson holds only usable values: a save of it is taken as it
    // is and reads back as the same records, and the records that were usable are kept in order.
    bool damaged = false;
    const QString usable = usableLesson(text, &damaged);
    bool again2 = true;
    const QString mendedAgain = usableLesson(usable, &again2);
    fuzz::check(!again2 && mendedAgain == usable, "a mended lesson is usable");
    fuzz::check(damaged || usable == text, "a usable lesson is kept as it is");
    for (const QString& record : splitRecords(usable)) {
        for (int k = 0; k < kRecordFieldCount && k < record.count(u'#'); ++k) {
            fuzz::check(isUsableFieldValue(k, recordField(record, k)), "every field usable");
        }
    }
    if (fuzz::storable(usable)) {
        const QString saved2 = fuzz::rtfRoundTrip(usable);
        bool savedDamaged = true;
        usableLesson(saved2, &savedDamaged);
        fuzz::check(!savedDamaged, "a saved usable lesson reads back usable");
        fuzz::check(splitRecords(saved2) == splitRecords(usable), "the same records read back");
    }
    return 0;
}
