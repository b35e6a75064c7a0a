#include "Didede/startup/settings_files.h"

#include "Didede/startup/setfile_format.h"
#include "common/text_files.h"
#include "platform/files/text_codec.h"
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
    return common::writeRtfFile(setFileFilePath(), line);
}

std::optional<QString> readStudyDataFile(StudyDataFile file) {
    QByteArray bytes;
    if (!platform::files::readBytes(studyDataFilePath(file), &bytes)) {
        return std::nullopt;
    }
    return platform::files::decodeGb18030(bytes);
}

QString readWordStudyList(StudyDataFile file) {
    const QString path = studyDataFilePath(file);
    QByteArray bytes;
    if (!platform::files::readBytes(path, &bytes) || bytes.isEmpty()) {
        return emptyStudyList();
    }
    const QString text = platform::files::decodeGb18030(bytes);
    if (text.contains(QChar::ReplacementCharacter) || !text.startsWith(QLatin1Char('*'))) {
        platform::files::keepDamagedOriginal(path);
        return emptyStudyList();
    }
    return text;
}

bool saveStudyDataFile(StudyDataFile file, const QString& text) {
    return common::writeTextFile(studyDataFilePath(file), text);
}

}  // namespace Didede::startup
