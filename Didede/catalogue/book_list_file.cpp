#include "Didede/catalogue/book_list_file.h"

#include "Didede/catalogue/book_list.h"
#include "common/text_files.h"
#include "platform/files/paths.h"

namespace Didede::catalogue {

std::optional<QString> readBookListFile(const QString& course) {
    QString text;
    if (!platform::files::isSafeComponent(course) ||
        !common::readTextFile(bookListFilePath(course), &text)) {
        return std::nullopt;
    }
    return text;
}

bool saveBookListFile(const QString& course, const QString& text) {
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
