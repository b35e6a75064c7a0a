/*
 * Sets damaged files aside, finds the kept copy's name for display, and reports damage met while
 * decoding. KeepDamagedOriginalNamed first has the copy kept, then looks for it by content. The
 * reading and character checks work independently of that.
 */
#include "lumeno/shell/damaged_files.h"

#include <QDir>
#include <QFile>

#include "common/records.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace lumeno {

bool KeepDamagedOriginal(const QString& programPath) {
    return platform::files::keepDamagedOriginal(programPath);
}

QString KeepDamagedOriginalNamed(const QString& programPath) {
    if (!KeepDamagedOriginal(programPath)) {
        return QString();
    }
    // These bytes identify the copy, so call this before rewriting the live file; afterwards no
    // copy would match.
    QByteArray bytes;
    if (!platform::files::readBytes(programPath, &bytes)) {
        return QString();
    }
    // The copies are "<name>.damaged", "<name>.damaged.2", ".3" …; the one with the same bytes is
    // the copy of this version.
    const QString real = platform::files::resolve(programPath);
    for (int n = 1; n <= 1000; ++n) {
        const QString name = n == 1 ? real + QStringLiteral(".damaged")
                                    : real + QStringLiteral(".damaged.") + QString::number(n);
        QFile copy(name);
        // A gap does not end the search: with ".damaged" gone, ".damaged.2" is still tried.
        if (!copy.exists()) {
            continue;
        }
        if (copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes) {
            return QDir::toNativeSeparators(name);
        }
    }
    return QString();
}

bool ReadTextNotingDamage(const QString& programPath, QString* text, bool* damaged) {
    QByteArray bytes;
    *damaged = false;
    // A failed read returns false with *damaged also false, so check the result before the flag.
    if (!platform::files::readBytes(programPath, &bytes)) {
        text->clear();
        return false;
    }
    *text = platform::files::textOfBytes(bytes, damaged);
    return true;
}

bool holdsUnusableCharacters(QStringView text) {
    return common::holdsUnusableCharacter(text, common::LineEnds::Allowed);
}

}  // namespace lumeno
