#include "Didede/catalogue/book_list_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cassert>
#include <utility>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/study_list.h"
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

// The titles the course's study list holds, entry by entry in its order (the builder gives lesson
// n entry n), empty where an entry's title cannot be read. The file is only read here: its own
// reader mends it against the book list, which is being rebuilt.
QStringList studyListTitles(const QString& course) {
    QByteArray bytes;
    if (!platform::files::readBytes(lessons::studyListFilePath(course), &bytes)) {
        return {};
    }
    const QString text = lessons::withoutLineBreaks(platform::files::textOfBytes(bytes));
    const QStringList pieces = text.split(QLatin1Char('*'));
    QStringList titles;
    // The text before the first "*" is no entry; a cut last entry still has its title when the
    // "#" after it is there.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const qsizetype hash = pieces[i].indexOf(QLatin1Char('#'));
        const QString title = hash < 0 ? QString() : pieces[i].left(hash);
        titles << (!title.isEmpty() && lessons::isUsableStudyListValue(title) ? title : QString());
    }
    return titles;
}

// The copies of book lists of which no title could be read, for the learner to be told of: those
// rebuilt from the course's lesson files, and those of a course with no lesson file to rebuild
// from.
QStringList& lostListCopies() {
    static QStringList copies;
    return copies;
}
QStringList& unrebuiltListCopies() {
    static QStringList copies;
    return copies;
}

void noteCopy(QStringList& copies, const QString& copy) {
    if (!copies.contains(copy)) {
        copies << copy;
    }
}

QStringList taken(QStringList& from) {
    QStringList copies = std::exchange(from, {});
    // A copy since removed is no longer anywhere to be found.
    copies.removeIf([](const QString& copy) { return !QFile::exists(copy); });
    return copies;
}

// The list rebuilt for `course` from `damaged` (what of it can be read), its study list and its
// lesson files; "" when that gives no title. A self-built textbook always has its lessons; a
// grade book's list names its animated edition and the edition's lessons after its own, the
// edition's titles also from the edition's own list and study list.
QString rebuiltList(const QString& course, const QString& damaged) {
    const int files = lastLessonFile(course);
    const QStringList known = studyListTitles(course);
    if (course == QString::fromUtf16(kNotebookCourse)) {
        return rebuiltNotebookList(damaged, files, known);
    }
    if (course.contains(QStringLiteral("自建"))) {
        return rebuiltBookList(damaged, std::max(files, kSelfBookLessonCount), known);
    }
    const QString edition = animatedEditionOf(course);
    if (edition.isEmpty()) {
        return rebuiltBookList(damaged, files, known);
    }
    const std::optional<QString> editionList = readBookListFile(edition);
    return rebuiltGradeBookList(
        damaged, files, known, edition, lastLessonFile(edition),
        {editionList ? bookListTitles(*editionList) : QStringList(), studyListTitles(edition)});
}

// True when the course's folder, or that of its animated edition, holds a lesson file.
bool hasLessonFiles(const QString& course) {
    const QString edition = animatedEditionOf(course);
    return lastLessonFile(course) > 0 || (!edition.isEmpty() && lastLessonFile(edition) > 0);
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
    // found and rebuilt, the readable titles kept in place, then the titles the course's study
    // list knows, then a plain one, a title for each lesson file of the course's folder (each
    // notebook file), and saved so, so that the next read finds it whole.
    const QString path = bookListFilePath(course);
    const std::optional<QString> copy = lessons::keepDamagedFile(path);
    if (!copy) {
        return text;  // nothing is written over a file that could not be kept
    }
    const QString mended = rebuiltList(course, text);
    if (mended.isEmpty()) {
        // No title and no lesson file: nothing to list. Kept aside, the damaged list leaves the
        // live folder, so that nothing of it is read again or kept twice.
        platform::files::deleteFile(path);
        noteCopy(unrebuiltListCopies(), *copy);
        return std::nullopt;
    }
    saveBookListFile(course, mended);
    // Not one title could be read: every title the learner sees is a rebuilt one, so the learner
    // is told where the copy is (of an empty file too: the titles it should hold are gone).
    if (rebuiltBookList(text, 0).isEmpty()) {
        noteCopy(lostListCopies(), *copy);
    }
    return mended;
}

std::optional<QString> readOrRebuildBookListFile(const QString& course) {
    if (auto text = readBookListFile(course)) {
        return text;
    }
    // A missing list of a course whose folder holds lessons: made from what the study list knows
    // of its titles, else plain ones. No file held it, so nothing is kept aside or told.
    if (!platform::files::isSafeComponent(course) ||
        platform::files::fileExists(bookListFilePath(course)) || !hasLessonFiles(course)) {
        return std::nullopt;
    }
    const QString made = rebuiltList(course, QString());
    saveBookListFile(course, made);
    return made;
}

QStringList takeLostBookListCopies() {
    return taken(lostListCopies());
}

QStringList takeUnrebuiltBookListCopies() {
    return taken(unrebuiltListCopies());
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
