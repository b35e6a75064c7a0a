/*
 * Turns a sentence's English text into a movie name, joins that with course and lesson into a
 * program path, and checks for the file on disk. An empty path, the sign of a refused name, fails
 * the prefix test of coursewareExists and so counts as no courseware.
 */
#include "Didede/video/courseware.h"

#include <QFileInfo>

#include "platform/files/paths.h"

namespace Didede::courseware {

namespace {

// The text without leading and trailing blanks (blanks only, as the names are written).
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    return text.mid(first, last - first);
}

}  // namespace

QString coursewareName(const QString& sentence) {
    QString name = trimBlanks(sentence);
    name.remove(u'/');
    name.remove(u'?');
    name.remove(u'!');
    name.remove(u':');
    if (name.endsWith(u'.')) {
        name.chop(1);
    }
    // The second trim catches a blank that stood before a removed mark: "Is it red ?" loses its
    // "?", leaving "Is it red " with a blank at the end.
    return trimBlanks(name);
}

QString coursewarePath(const QString& course, const QString& lesson, const QString& name) {
    const QString file = name + QStringLiteral(".swf");
    for (const QString& part : {course, lesson, name, file}) {
        if (!platform::files::isSafeComponent(part)) {
            return QString();
        }
    }
    return QStringLiteral("\\Flash\\") + course + QLatin1Char('\\') + lesson + QLatin1Char('\\') +
           file;
}

bool coursewareExists(const QString& path) {
    if (!path.startsWith(QStringLiteral("\\Flash\\"))) {
        return false;
    }
    // The program path has to be resolved first; a folder of that name does not count.
    const QString real = platform::files::resolve(path);
    return !real.isEmpty() && QFileInfo(real).isFile();
}

}  // namespace Didede::courseware
