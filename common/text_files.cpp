#include "common/text_files.h"

#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace common {

bool readTextFile(const QString& path, QString* text) {
    return platform::files::readTextFile(path, text);
}

QString readTextFile(const QString& path) {
    QString text;
    platform::files::readTextFile(path, &text);
    return text;
}

bool writeTextFile(const QString& path, const QString& text) {
    return platform::files::writeTextFile(path, text);
}

bool writeRtfFile(const QString& path, const QString& text) {
    return platform::files::writeRtfFile(path, text);
}

bool fileExists(const QString& path) {
    return platform::files::fileExists(path);
}

}  // namespace common
