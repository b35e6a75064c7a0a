#include "Didede/startup/settings_files.h"

#include <cassert>

#include "Didede/lessons/lesson_files.h"
#include "Didede/startup/setfile_format.h"
#include "common/text_files.h"
#include "platform/files/text_file.h"

namespace Didede::startup {

std::optional<QString> readSetFile() {
    QString text;
    if (!common::readTextFile(setFileFilePath(), &text)) {
        return std::nullopt;
    }
    return text;
}

bool saveSetFile(const QString& line) {
    assert(holdsOnlyUsableValues(line) && "a settings value no setting can hold");
    return common::writeRtfFile(setFileFilePath(), line);
}

QString readStudyDataFile(StudyDataFile file, QString* lostCopy) {
    const QString path = studyDataFilePath(file);
    QByteArray bytes;
    if (!platform::files::readBytes(path, &bytes) || bytes.isEmpty()) {
        return emptyStudyList();
    }
    bool guessed = false;
    const QString text = platform::files::plainTextOfBytes(bytes, &guessed);
    bool damaged = false;
    QString readable = readableStudyList(file, text, &damaged);
    if (guessed || damaged) {
        const std::optional<QString> copy = lessons::keepDamagedFile(path);
        // Nothing of the learner's list could be read: it starts again, and the learner is told
        // where the file as found is.
        if (lostCopy && copy && damaged && countStudyEntries(readable) <= 0) {
            *lostCopy = *copy;
        }
    }
    return readable;
}

bool saveStudyDataFile(StudyDataFile file, const QString& text) {
    // The one writer of the four lists writes whole lists of usable entries only.
    [[maybe_unused]] bool damaged = false;
    assert((text.isEmpty() || (readableStudyList(file, text, &damaged), !damaged)) &&
           "a study-data list with an entry no reader can use");
    return common::writeTextFile(studyDataFilePath(file), text);
}

}  // namespace Didede::startup
