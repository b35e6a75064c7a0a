// Fuzz target: a lesson's wrong-word file "\Book\<course>\<n>.wro" ("$", then "[" count "]" word
// "$" per word, plain text) read as a wrong check reads it before it counts a word: the readable
// part is a whole list, keeps the readable entries of the text in order and a whole list as it
// is, and a save of it reads back the same.
#include "Didede/lessons/lesson_files.h"
#include "fuzz/round_trip.h"

using namespace Didede::lessons;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::readFile(data, size);
    bool damaged = false;
    const QString readable = readableWrongWords(text, &damaged);
    fuzz::check(damaged || readable == text, "a whole list is kept as it is");
    fuzz::check(readable.startsWith(u'$') && readable.endsWith(u'$'), "a list");
    bool again = true;
    fuzz::check(readableWrongWords(readable, &again) == readable && !again, "the readable part");
    qsizetype from = 0;
    for (const QStringView entry : QStringView(readable).split(u'$', Qt::SkipEmptyParts)) {
        const qsizetype at = text.indexOf(entry, from);
        fuzz::check(at >= 0, "an entry kept comes from the text");
        from = at + entry.size();
    }
    if (fuzz::storable(readable)) {
        bool reread = true;
        const QString saved = fuzz::plainRoundTrip(readable);
        fuzz::check(readableWrongWords(saved, &reread) == readable && !reread, "a save reads back");
    }
    return 0;
}
