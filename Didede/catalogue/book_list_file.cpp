#include "Didede/catalogue/book_list_file.h"

#include <QFile>
#include <QFileInfo>

#include <cassert>
#include <utility>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_files.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace Didede::catalogue {

namespace {

// The highest lesson number of a course that has a file in the course's folder; 0 when none has.
int lastLessonFile(const QString& course) {
    int last = 0;
    const QString folder = QStringLiteral("\\Book\\") + course;
    for (const QString& name : platform::files::listFolder(folder, QStringLiteral("*.dat"))) {
        bool ok = false;
        const int n = name.first(name.size() - 4).toInt(&ok);
        if (ok && n > last && n <= 10000) {
            last = n;
        }
    }
    return last;
}

// The copies of book lists of which no title could be read, for the learner to be told of.
QStringList& lostListCopies() {
    static QStringList copies;
    return copies;
}

}  // namespace

std::optional<QString> readBookListFile(const QString& course) {
    QString text;
    if (!platform::files::isSafeComponent(course) ||
        !common::readTextFile(bookListFilePath(course), &text)) {
        return std::nullopt;
    }
    const bool notebooks = course == QString::fromUtf16(kNotebookCourse);
    if (notebooks ? isWholeBookList(text) : isWholeCourseList(text)) {
        return text;
    }
    // A damaged list would hide the course's lessons (or every notebook): it is kept aside as
    // found and rebuilt, the readable titles kept in place and a title for each lesson file of
    // the course's folder (each notebook file), and saved so.
    const QString path = bookListFilePath(course);
    const std::optional<QString> copy = lessons::keepDamagedFile(path);
    if (!copy) {
        return text;  // nothing is written over a file that could not be kept
    }
    if (!notebooks && bookListTitles(rebuiltBookList(text, 0)).isEmpty()) {
        // Not one title could be read: the list is treated as missing (a course's list is
        // delivered with it; the program makes none). Some of its titles may have been the
        // learner's (renamed), so the learner is told where the copy is; an empty file held
        // none, and its copy is nothing to be told of.
        if (QFileInfo(*copy).size() > 0 && !lostListCopies().contains(*copy)) {
            lostListCopies() << *copy;
        }
        // Kept aside, it leaves the live folder: nothing of it is read again or written back.
        platform::files::deleteFile(path);
        return std::nullopt;
    }
    const QString mended = notebooks ? rebuiltNotebookList(text, lastLessonFile(course))
                                     : rebuiltBookList(text, lastLessonFile(course));
    saveBookListFile(course, mended);
    return mended;
}

QStringList takeLostBookListCopies() {
    QStringList copies = std::exchange(lostListCopies(), {});
    // A copy since removed is no longer anywhere to be found.
    copies.removeIf([](const QString& copy) { return !QFile::exists(copy); });
    return copies;
}

bool saveBookListFile(const QString& course, const QString& text) {
    // The one writer of the format: the list it writes is always whole.
    assert((course == QString::fromUtf16(kNotebookCourse) ? isWholeBookList(text)
                                                          : isWholeCourseList(text)) &&
           "a book list with a title no reader can use");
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
