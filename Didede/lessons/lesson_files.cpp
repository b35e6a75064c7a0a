#include "Didede/lessons/lesson_files.h"

#include <QStringList>

#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "common/records.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace Didede::lessons {

namespace {

// As recordCount counts them, without a copy of the text.
int lessonRecords(QStringView text) {
    return qMax(0, common::countSeparators(text, u'*') - 1);
}

// Study-list entries, as the "*" that close them (line breaks aside).
int studyListEntries(QStringView text) {
    return static_cast<int>(text.count(u'*'));
}

}  // namespace

std::optional<QString> readLessonFile(const QString& course, int lesson) {
    QString text;
    if (!platform::files::isSafeComponent(course) ||
        !common::readRecordFile(lessonFilePath(course, lesson), &text, lessonRecords)) {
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
    // The lesson file's real path found once, for the read and the record count.
    const QString lessonPath = folder.file(number + QStringLiteral(".dat"));
    if (platform::files::readTextFileAtRealPath(lessonPath, &text)) {
        texts.lesson = std::move(text);
        texts.lessonRealPath = lessonPath;
    }
    if (platform::files::readTextFile(folder, number + QStringLiteral(".wro"), &text)) {
        texts.wrongWords = std::move(text);
    }
    return texts;
}

bool saveLessonFile(const QString& course, int lesson, const QString& text, bool asRtf) {
    return platform::files::isSafeComponent(course) &&
           common::writeRecordFile(lessonFilePath(course, lesson), text, lessonRecords, asRtf);
}

bool lessonFileExists(const QString& course, int lesson) {
    return platform::files::isSafeComponent(course) &&
           common::fileExists(lessonFilePath(course, lesson));
}

QString readableWrongWords(const QString& text, bool* damaged) {
    const QChar separator = QLatin1Char('$');
    const auto isEntry = [](QStringView piece) {
        return piece.startsWith(QLatin1Char('[')) && piece.indexOf(QLatin1Char(']')) > 0 &&
               !piece.contains(QChar::ReplacementCharacter) && !piece.contains(QLatin1Char('\r')) &&
               !piece.contains(QLatin1Char('\n'));
    };
    const QString readable = common::readableRecords(text, separator, isEntry, damaged);
    // A list with nothing readable left is the empty list "$", as a new lesson's.
    return *damaged && readable.isEmpty() ? QString(separator) : readable;
}

QString wrongWordFilePath(const QString& course, int lesson) {
    return QStringLiteral("\\Book\\") + course + QLatin1Char('\\') + QString::number(lesson) +
           QStringLiteral(".wro");
}

std::optional<QString> readStudyListFile(const QString& course) {
    QString text;
    if (!platform::files::isSafeComponent(course) ||
        !common::readRecordFile(studyListFilePath(course), &text, studyListEntries)) {
        return std::nullopt;
    }
    return withoutLineBreaks(text);
}

bool saveStudyListFile(const QString& course, const QString& text) {
    return platform::files::isSafeComponent(course) &&
           common::writeRecordFile(studyListFilePath(course), text, studyListEntries);
}

}  // namespace Didede::lessons
