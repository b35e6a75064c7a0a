#include "Didede/catalogue/book_list_file.h"

#include <cassert>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/course_catalogue.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace Didede::catalogue {

namespace {

// The highest notebook number that has a file in the notebook folder; 0 when none has.
int lastNotebookFile() {
    int last = 0;
    const QString folder = QStringLiteral("\\Book\\") + QString::fromUtf16(kNotebookCourse);
    for (const QString& name : platform::files::listFolder(folder, QStringLiteral("*.dat"))) {
        bool ok = false;
        const int n = name.first(name.size() - 4).toInt(&ok);
        if (ok && n > last && n <= 10000) {
            last = n;
        }
    }
    return last;
}

}  // namespace

std::optional<QString> readBookListFile(const QString& course) {
    QString text;
    if (!platform::files::isSafeComponent(course) ||
        !common::readTextFile(bookListFilePath(course), &text)) {
        return std::nullopt;
    }
    // A damaged notebook list would hide every notebook: it is kept aside and rebuilt with a
    // title for each notebook file of the folder (the readable names kept), and saved so.
    if (course == QString::fromUtf16(kNotebookCourse) && !isWholeBookList(text) &&
        platform::files::keepDamagedOriginal(bookListFilePath(course))) {
        text = rebuiltNotebookList(text, lastNotebookFile());
        saveBookListFile(course, text);
    }
    return text;
}

bool saveBookListFile(const QString& course, const QString& text) {
    // The one writer of the format: the notebook list it writes is always whole.
    assert((course != QString::fromUtf16(kNotebookCourse) || isWholeBookList(text)) &&
           "a notebook list with a name no reader can use");
    return platform::files::isSafeComponent(course) &&
           common::writeRtfFile(bookListFilePath(course), text);
}

bool renameBookListTitleInFile(const QString& course, int n, const QString& newTitle) {
    const auto text = readBookListFile(course);
    if (!text || n < 1 || n > bookListLessonCount(*text)) {
        return false;
    }
    return saveBookListFile(course, renameBookListTitle(*text, n, newTitle));
}

}  // namespace Didede::catalogue
