// A copy of a sample program folder for a test or a benchmark to start on, so that what the program
// writes never reaches the build's own sample.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace platform::testing {

// Every file under `from`, hidden ones too, copied to the same place under `to`; all but the
// programs themselves. The build writes each program into its sample folder (lumeno's folder holds
// Didede's too), and a sanitizer build of one is some hundreds of megabytes against the ten or
// thirty of the folder's content; a test or a benchmark runs the window from its own code and
// never starts the copy's program, so copying it only filled the disk's write-back for every case.
inline bool copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (it.fileInfo().isExecutable()) {
            continue;
        }
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target)) {
            return false;
        }
    }
    return true;
}

}  // namespace platform::testing
