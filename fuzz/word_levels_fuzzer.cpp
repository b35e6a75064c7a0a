// Fuzz target: the word-level lists "\SETTING\WordLevel.dat" (ten lines, each "$" word "$" ...,
// plain text): any file gives ten lists, each empty or a whole list of usable words ("$" word "$",
// each word found in the text); the lists saved as the mending reader saves them read back the
// same, with no damage.
#include <QStringList>

#include "Didede/dictionary/word_levels.h"
#include "fuzz/round_trip.h"

using namespace Didede::dictionary;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::readFile(data, size);
    bool damaged = false;
    const WordLevelLists lists = parseWordLevelLists(text, &damaged);
    QStringList lines;
    for (const QString& list : lists) {
        fuzz::check(list.isEmpty() || (list.startsWith(u'$') && list.endsWith(u'$')),
                    "a list opens and closes with $");
        if (list.size() > 1) {
            for (const QStringView word : QStringView(list).mid(1, list.size() - 2).split(u'$')) {
                fuzz::check(isUsableLevelWord(word), "a usable word");
                fuzz::check(text.contains(word), "a word comes from the text");
            }
        }
        lines << list;
    }
    // The lists written as the file's ten lines read back the same, whole.
    const QString written = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    bool again = true;
    fuzz::check(parseWordLevelLists(written, &again) == lists && !again, "the lists as lines");
    // A plain save reads back as plain text unless its bytes open as an RTF document or with a
    // UTF-8 mark would (a first line opening with "{\\rtf", or with "锘" and a character whose
    // code begins with 0xBF): no round trip for those.
    const QByteArray bytes = platform::files::encodeGb18030(written);
    if (fuzz::storable(written) && !platform::files::looksLikeRtf(bytes) &&
        !bytes.startsWith("\xEF\xBB\xBF")) {
        bool reread = true;
        fuzz::check(parseWordLevelLists(fuzz::plainRoundTrip(written), &reread) == lists && !reread,
                    "a save");
    }
    return 0;
}
