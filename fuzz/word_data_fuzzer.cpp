// Fuzz target: Didede's user word dictionary "\SETTING\lib.dll" ("$" word "[" phonetic "]"
// meaning ... "$", plain text) read as the start reads it: the readable part is a whole
// dictionary (reading it again finds no damage and changes nothing), it keeps every entry that
// can be read and adds none, a file read whole is kept as it is, and a save of it reads back the
// same.
#include <QStringList>

#include "Didede/dictionary/word_data.h"
#include "fuzz/round_trip.h"

using namespace Didede::dictionary;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool guessed = false;
    const QString text = platform::files::plainTextOfBytes(bytes, &guessed);
    bool damaged = false;
    const QString readable = readableWordData(text, &damaged);
    fuzz::check(damaged || readable == text, "a whole dictionary is kept as it is");
    bool again = true;
    fuzz::check(readableWordData(readable, &again) == readable && !again, "the readable part");
    // Every piece kept was a piece of the text, in the same order.
    qsizetype from = 0;
    for (const QStringView entry : QStringView(readable).split(u'$', Qt::SkipEmptyParts)) {
        const qsizetype at = text.indexOf(entry, from);
        fuzz::check(at >= 0, "an entry kept comes from the text");
        from = at + entry.size();
    }
    if (!readable.isEmpty()) {
        fuzz::check(readable.startsWith(u'$') && readable.endsWith(u'$'), "a dictionary text");
    }
    if (fuzz::storable(readable)) {
        bool reread = true;
        const QString saved = fuzz::plainRoundTrip(readable);
        fuzz::check(readableWordData(saved, &reread) == readable && !reread, "a save reads back");
        // An entry set and looked up again.
        QString edited = readable;
        setWordDataEntry(&edited, QStringLiteral("word"), QStringLiteral("p"), QStringLiteral("m"));
        fuzz::check(findWordDataEntry(edited, QStringLiteral("WORD")) > 0, "a set entry is found");
    }
    return 0;
}
