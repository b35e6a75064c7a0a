// Fuzz target: a lesson's wrong-word file "\Book\<course>\<n>.wro" ("$", then "[" count "]" word
// "$" per word, plain text) read as the lesson opening reads it: the readable part is a whole list
// of usable entries only (a count 1 to 9, a word of its own without separators, control or
// undecodable characters), keeps the words of the text's readable entries in order and a whole
// list as it is, and a save of it, with one wrong check counted as the writer counts it, reads
// back the same.
#include <QSet>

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
    QSet<QStringView> words;
    for (const QStringView entry : QStringView(readable).split(u'$', Qt::SkipEmptyParts)) {
        fuzz::check(entry.size() >= 4 && entry[0] == u'[' && entry[1] >= u'1' && entry[1] <= u'9' &&
                        entry[2] == u']',
                    "a count a wrong check writes");
        const QStringView word = entry.mid(3);
        fuzz::check(isUsableWrongWord(word) && !words.contains(word), "a usable word of its own");
        words.insert(word);
        const qsizetype at = text.indexOf(word, from);
        fuzz::check(at >= 0, "a word kept comes from the text");
        from = at + word.size();
    }
    // One wrong check of a new word, as the writer appends it, then the save and the next read.
    const QString more = readable + QStringLiteral("[1]\u8BCD$");
    bool unusable = true;
    const QString checked = readableWrongWords(more, &unusable);
    if (!words.contains(u"\u8BCD") && fuzz::storable(more)) {
        fuzz::check(!unusable && checked == more, "the writer's list is usable");
        bool reread = true;
        const QString saved = fuzz::plainRoundTrip(more);
        fuzz::check(readableWrongWords(saved, &reread) == more && !reread, "a save reads back");
    }
    return 0;
}
