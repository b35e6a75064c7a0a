// Fuzz target: the study-data lists StudyData.dat, StudyData2.dat, WordData.dat and WordData2.dat
// ("*" entry "*" ..., plain GB18030 text) read, saved back as plain text and read again: the same
// entries; an entry made safe and appended is found and adds exactly one.
#include <QStringList>

#include "Didede/startup/study_data.h"
#include "fuzz/round_trip.h"

using namespace Didede::startup;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = studyListOrEmpty(fuzz::readFile(data, size));
    if (!fuzz::storable(text) || !text.startsWith(u'*')) {
        // The program writes lists that start with "*": a plain file never then starts as an RTF
        // document or a byte-order mark does (what the file reader takes them for).
        return 0;
    }
    const QString back = studyListOrEmpty(fuzz::plainRoundTrip(text));
    fuzz::check(back == text, "list text");
    fuzz::check(countStudyEntries(back) == countStudyEntries(text), "entry count");
    const QStringList entries = text.split(u'*');
    for (qsizetype i = 1; i + 1 < entries.size() && i < 50; ++i) {
        fuzz::check(studyListContains(back, entries[i]), "entry found");
    }
    // The word lists as the start reads them: the readable part is a whole list that keeps the
    // readable records in order, and a whole list as it is.
    {
        bool damaged = false;
        const QString readable = readableWordStudyList(text, &damaged);
        fuzz::check(damaged || readable == text, "a whole word list is kept as it is");
        bool again = true;
        fuzz::check(readableWordStudyList(readable, &again) == readable && !again,
                    "the readable part");
        qsizetype from = 0;
        for (const QStringView record : QStringView(readable).split(u'*', Qt::SkipEmptyParts)) {
            const qsizetype at = text.indexOf(record, from);
            fuzz::check(at >= 0, "a record kept comes from the text");
            from = at + record.size();
        }
    }
    if (text.endsWith(u'*')) {
        const QString entry = safeStudyEntry(QStringLiteral("new*word\r\n") + entries.value(1));
        const QString more = text + entry + QStringLiteral("*");
        if (!fuzz::storable(more)) {
            return 0;
        }
        const QString saved = fuzz::plainRoundTrip(more);
        fuzz::check(countStudyEntries(saved) == countStudyEntries(text) + 1, "one entry added");
        fuzz::check(studyListContains(saved, entry), "added entry found");
    }
    return 0;
}
