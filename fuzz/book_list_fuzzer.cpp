// Fuzz target: a course's book list ("^" title "^" ...) read, saved back (RTF) and read again:
// the same titles; a rename changes exactly one title and never adds one.
#include <QStringList>

#include "Didede/catalogue/book_list.h"
#include "fuzz/round_trip.h"

using namespace Didede::catalogue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::savedLineEnds(fuzz::readFile(data, size));
    if (!fuzz::storable(text)) {
        return 0;
    }
    const QStringList titles = bookListTitles(text);
    const QString back = fuzz::rtfRoundTrip(text);
    fuzz::check(back == text, "book list text");
    fuzz::check(bookListTitles(back) == titles, "titles");
    fuzz::check(bookListLessonCount(back) == bookListLessonCount(text), "lesson count");
    // The list the program builds from these titles reads back as them.
    QStringList safe;
    for (const QString& t : titles) {
        safe << safeBookListTitle(t);
    }
    const QString built = buildBookList(safe);
    fuzz::check(bookListTitles(fuzz::rtfRoundTrip(built)) == safe, "built list");
    if (!titles.isEmpty()) {
        const QString renamed = renameBookListTitle(text, 1, QStringLiteral("新^名\r\n"));
        const QStringList after = bookListTitles(fuzz::rtfRoundTrip(renamed));
        fuzz::check(after.size() == titles.size(), "a rename adds no title");
        fuzz::check(after.mid(1) == titles.mid(1), "a rename changes one title");
    }
    return 0;
}
