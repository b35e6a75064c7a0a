// Fuzz target: the word-level lists "\SETTING\WordLevel.dat" (ten lines, each "$" word "$" ...,
// plain text the program only reads): any file gives ten lists, each empty or a list holding "$",
// each a piece of one line of the text; the same lines written back give the same lists.
#include <QStringList>

#include "Didede/dictionary/word_levels.h"
#include "fuzz/round_trip.h"

using namespace Didede::dictionary;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::readFile(data, size);
    const WordLevelLists lists = parseWordLevelLists(text);
    QStringList lines;
    for (const QString& list : lists) {
        fuzz::check(list.isEmpty() || list.contains(u'$'), "a list holds $");
        fuzz::check(!list.contains(u'\r') && !list.contains(u'\n'), "a list is one line");
        fuzz::check(list.isEmpty() || text.contains(list), "a list comes from the text");
        lines << list;
    }
    // The lists written as the file's ten lines read back the same.
    const QString written = lines.join(QStringLiteral("\r\n"));
    fuzz::check(parseWordLevelLists(written) == lists, "the lists as lines");
    if (fuzz::storable(written) &&
        !platform::files::looksLikeRtf(platform::files::encodeGb18030(written))) {
        fuzz::check(parseWordLevelLists(fuzz::plainRoundTrip(written)) == lists, "a save");
    }
    return 0;
}
