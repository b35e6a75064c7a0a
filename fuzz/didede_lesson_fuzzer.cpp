// Fuzz target: a Didede lesson file ("*" record "*" ..., "#" fields, the English field's word
// tokens with their page regions as "$" subfields) read, split as the main window splits it,
// saved back (RTF) and read again: the same records, fields and tokens.
#include <QStringList>

#include "Didede/lessons/lesson_record.h"
#include "fuzz/round_trip.h"

namespace {

using namespace Didede::lessons;

QList<QStringList> parsed(const QString& lesson) {
    QList<QStringList> out;
    for (const CutRecord& r : cutLessonRecords(lesson).records) {
        QStringList fields;
        for (int k = 0; k < 16; ++k) {
            fuzz::check(r.fieldView(k) == recordField(r.record, k), "field in place");
        }
        // The fields a record carries; the normal form only appends empty ones (and moves the
        // key mark behind them), at every load of a record that does not end in "#".
        for (int k = 0; k < 13; ++k) {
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
    QStringList records;
    for (const CutRecord& r : cut.records) {
        records << r.record;
    }
    // The main window saves the records it holds, in their normal form.
    const QString saved = joinRecords(records);
    const QString back = fuzz::rtfRoundTrip(saved);
    fuzz::check(back == saved, "lesson text");
    fuzz::check(parsed(back) == parsed(text), "records read back");
    fuzz::check(recordCount(back) == static_cast<int>(records.size()), "record count");
    fuzz::check(splitRecords(back) == records, "records split back");
    return 0;
}
