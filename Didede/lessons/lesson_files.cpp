#include "Didede/lessons/lesson_files.h"

#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace Didede::lessons {

std::optional<QString> readLessonFile(const QString& course, int lesson) {
    QString text;
    if (!platform::files::isSafeComponent(course) ||
        !common::readTextFile(lessonFilePath(course, lesson), &text)) {
        return std::nullopt;
    }
    return text;
}

LessonFileTexts readLessonFiles(const QString& course, int lesson) {
    LessonFileTexts texts;
    QString text;
    if (!platform::files::isSafeComponent(course)) {
        // No folder to share: the wrong-word path is read as it stands.
        if (common::readTextFile(wrongWordFilePath(course, lesson), &text)) {
            texts.wrongWords = text;
        }
        return texts;
    }
    const platform::files::ResolvedFolder folder(QStringLiteral("\\Book\\") + course);
    const QString number = QString::number(lesson);
    if (platform::files::readTextFile(folder, number + QStringLiteral(".dat"), &text)) {
        texts.lesson = std::move(text);
    }
    if (platform::files::readTextFile(folder, number + QStringLiteral(".wro"), &text)) {
        texts.wrongWords = std::move(text);
    }
    return texts;
}

bool saveLessonFile(const QString& course, int lesson, const QString& text) {
    return platform::files::isSafeComponent(course) &&
           common::writeRtfFile(lessonFilePath(course, lesson), text);
}

bool lessonFileExists(const QString& course, int lesson) {
    return platform::files::isSafeComponent(course) &&
           common::fileExists(lessonFilePath(course, lesson));
}

QString wrongWordFilePath(const QString& course, int lesson) {
    return QStringLiteral("\\Book\\") + course + QLatin1Char('\\') + QString::number(lesson) +
           QStringLiteral(".wro");
}

std::optional<QString> readStudyListFile(const QString& course) {
    QString text;
    if (!platform::files::isSafeComponent(course) ||
        !common::readTextFile(studyListFilePath(course), &text)) {
        return std::nullopt;
    }
    return withoutLineBreaks(text);
}

bool saveStudyListFile(const QString& course, const QString& text) {
    return platform::files::isSafeComponent(course) &&
           common::writeRtfFile(studyListFilePath(course), text);
}

}  // namespace Didede::lessons
