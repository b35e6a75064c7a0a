// Fuzz target: a course's book list ("^" title "^" ...) read, saved back (RTF) and read again:
// the same titles; a rename changes exactly one title and never adds one; a damaged notebook list
// rebuilt reads back whole.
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
    // The notebook list as the program reads it: a damaged one rebuilt whole, the readable titles
    // kept in place; the rebuilt list saved reads back whole with the same titles.
    if (!isWholeBookList(text)) {
        const QString rebuilt = rebuiltNotebookList(text, static_cast<int>(size % 40));
        fuzz::check(isWholeBookList(rebuilt), "a rebuilt list is whole");
        const QStringList names = bookListTitles(rebuilt);
        fuzz::check(names.size() >= kNewNotebookCount, "every notebook named");
        for (qsizetype i = 0; i < names.size() && i < titles.size(); ++i) {
            fuzz::check(!text.startsWith(u'^') || names[i] == titles[i] ||
                            names[i] == newNotebookName(static_cast<int>(i) + 1),
                        "a readable title kept in place");
        }
        const QString saved = fuzz::rtfRoundTrip(rebuilt);
        fuzz::check(isWholeBookList(saved) && bookListTitles(saved) == names, "saved whole");
        // A cut last name (text after the last "^") is never kept.
        const qsizetype last = text.lastIndexOf(u'^');
        const QString tail = last < 0 ? QString() : text.mid(last + 1).trimmed();
        fuzz::check(tail.isEmpty() || !text.startsWith(u'^') || names.size() <= titles.size() ||
                        names[titles.size()] != tail ||
                        tail == newNotebookName(int(titles.size()) + 1),
                    "a cut last name is no name");
    } else {
        fuzz::check(isWholeBookList(back), "a whole list stays whole");
    }
    // A course's list as the program reads it: a damaged one rebuilt whole (or nothing when no
    // title is left), every readable title in place; saved, it reads back with the same titles.
    if (!isWholeBookList(text)) {
        const int lessons = static_cast<int>(size % 7);
        const QString rebuilt = rebuiltBookList(text, lessons);
        fuzz::check(rebuilt.isEmpty() || isWholeBookList(rebuilt),
                    "a rebuilt course list is whole");
        const QStringList names = bookListTitles(rebuilt);
        fuzz::check(rebuilt.isEmpty() == names.isEmpty(), "nothing only when no title");
        fuzz::check(names.size() >= lessons, "a title for every lesson file");
        for (qsizetype i = 0; i < names.size() && i < titles.size(); ++i) {
            fuzz::check(!text.startsWith(u'^') || names[i] == titles[i] ||
                            names[i] == newLessonTitle(static_cast<int>(i) + 1),
                        "a readable course title kept in place");
        }
        if (!rebuilt.isEmpty()) {
            const QString saved = fuzz::rtfRoundTrip(rebuilt);
            fuzz::check(isWholeBookList(saved) && bookListTitles(saved) == names,
                        "a rebuilt course list saved whole");
        }
    }
    return 0;
}
