/*
 * Passes plain reads and saves on to platform::files and adds a guard for files of records. A
 * record read stores the file's record count in a table shared by the whole process, and a record
 * save compares its own count with the stored one before it overwrites. The guard needs an earlier
 * read, save or noteRecordCount of the same real path; without one the save goes straight through.
 */
#include "common/text_files.h"

#include <QHash>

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

namespace {

// The record count of each record file at its last read or save, by real path.
QHash<QString, int>& recordCounts() {
    static QHash<QString, int> counts;
    return counts;
}

}  // namespace

void noteRecordCount(const QString& realPath, int records) {
    if (!realPath.isEmpty()) {
        recordCounts().insert(realPath, records);
    }
}

bool readRecordFile(const QString& path, QString* text, RecordCounter count) {
    if (!platform::files::readTextFile(path, text)) {
        return false;
    }
    noteRecordCount(platform::files::resolve(path), count(*text));
    return true;
}

bool writeRecordFile(const QString& path, const QString& text, RecordCounter count, bool asRtf) {
    const QString real = platform::files::resolve(path);
    const int records = count(text);
    const auto known = recordCounts().constFind(real);
    // With 5 records known, a text of 3 is written only after the existing file was kept aside; a
    // text of 5 or more skips that step.
    if (known != recordCounts().constEnd() && records < *known &&
        platform::files::fileExists(path) && !platform::files::keepDamagedOriginal(path)) {
        return false;
    }
    const bool written = asRtf ? platform::files::writeRtfFile(path, text)
                               : platform::files::writeTextFile(path, text);
    // A failed save leaves the old count, so the next attempt is compared with the same number.
    if (written && !real.isEmpty()) {
        recordCounts().insert(real, records);
    }
    return written;
}

}  // namespace common
