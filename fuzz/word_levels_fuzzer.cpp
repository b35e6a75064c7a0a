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
    // A plain save reads back as plain text unless its bytes open as an RTF document or with a
    // UTF-8 mark would (a first line opening with "{\\rtf", or with "锘" and a character whose
    // code begins with 0xBF): no round trip for those.
    const QByteArray bytes = platform::files::encodeGb18030(written);
    if (fuzz::storable(written) && !platform::files::looksLikeRtf(bytes) &&
        !bytes.startsWith("\xEF\xBB\xBF")) {
        fuzz::check(parseWordLevelLists(fuzz::plainRoundTrip(written)) == lists, "a save");
    }
    return 0;
}
