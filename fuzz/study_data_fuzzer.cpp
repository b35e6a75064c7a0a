// Fuzz target: the study-data lists StudyData.dat, StudyData2.dat, WordData.dat and WordData2.dat
// ("*" entry "*" ..., plain GB18030 text) read as the start reads them, one study appended, saved
// back as plain text and read again: a well-formed list with the same entries, and whole lists as
// they were.
#include <QStringList>

#include "Didede/startup/study_data.h"
#include "fuzz/round_trip.h"
#include "platform/files/text_codec.h"

using namespace Didede::startup;

namespace {

bool wellFormed(const QString& list) {
    if (!list.startsWith(u'*') || !list.endsWith(u'*')) {
        return false;
    }
    for (const QChar c : list) {
        if (c == QChar::ReplacementCharacter || c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = platform::files::plainTextOfBytes(bytes);
    for (const StudyDataFile file :
         {StudyDataFile::Sentences, StudyDataFile::TodaySentences, StudyDataFile::Words}) {
        bool damaged = false;
        const QString readable =
            text.isEmpty() ? emptyStudyList() : readableStudyList(file, text, &damaged);
        // An empty file is no damage: it reads as the empty list a first start writes.
        fuzz::check(damaged || text.isEmpty() || readable == text, "a whole list is kept as it is");
        fuzz::check(wellFormed(readable), "the readable part is a list");
        bool again = true;
        fuzz::check(readableStudyList(file, readable, &again) == readable && !again,
                    "the readable part reads as it is");
        if (!fuzz::storable(readable)) {
            continue;
        }
        // One study step, then the save and the next start's read.
        const QString entry = file != StudyDataFile::Words
                                  ? QStringLiteral("9121")
                                  : safeStudyEntry(QStringLiteral("new*word\r\n"));
        const bool known = studyListContains(readable, entry);
        const QString more = known ? readable : readable + entry + QStringLiteral("*");
        bool reread = true;
        const QString back = readableStudyList(file, fuzz::plainRoundTrip(more), &reread);
        fuzz::check(!reread && back == more && wellFormed(back),
                    "the saved list holds only usable entries and reads back whole");
        fuzz::check(countStudyEntries(back) == countStudyEntries(readable) + (known ? 0 : 1),
                    "one entry added");
        fuzz::check(studyListContains(back, entry), "added entry found");
        const QStringList entries = readable.split(u'*');
        for (qsizetype i = 1; i + 1 < entries.size() && i < 50; ++i) {
            fuzz::check(studyListContains(back, entries[i]), "entry found");
        }
    }
    return 0;
}
