#include "platform/files/file_changes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <atomic>

namespace platform::files::internal {

namespace {
std::atomic<quint64> g_changes{0};
// Writes and copies are made on the program's one thread; tests set these between them.
int g_interruptions = 0;
int g_interruptAfter = 0;
// Real paths whose last read found them damaged (a handful at most).
QSet<QString>& damagedReads() {
    static QSet<QString> paths;
    return paths;
}
}  // namespace

void noteRead(const QString& real, bool damaged) {
    if (damaged) {
        damagedReads().insert(real);
    } else {
        damagedReads().remove(real);
    }
}

namespace {

// True when the file at real path `copy` holds exactly `bytes`.
bool holdsBytes(const QString& copy, const QByteArray& bytes) {
    QFile file(copy);
    if (QFileInfo(copy).size() != bytes.size() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return file.readAll() == bytes && file.error() == QFileDevice::NoError;
}

}  // namespace

QString damagedCopyName(const QString& real, int n) {
    return n <= 1 ? real + QStringLiteral(".damaged")
                  : real + QStringLiteral(".damaged.") + QString::number(n);
}

bool keepDamagedCopy(const QString& real) {
    QFile in(real);
    if (!QFileInfo(real).isFile() || !in.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        return false;
    }
    // Every damaged version is kept: the first free name after the copies made before, unless one
    // of them holds these very bytes (a file that stays damaged from one start to the next is
    // kept once, not at every start).
    QString copy;
    for (int n = 1;; ++n) {
        copy = damagedCopyName(real, n);
        if (!QFileInfo::exists(copy)) {
            break;
        }
        if (holdsBytes(copy, bytes)) {
            return true;
        }
    }
    // Whole or not at all, like every write: a half copy would be kept for good.
    QSaveFile out(copy);
    out.setDirectWriteFallback(false);
    const bool copied =
        out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    noteFilesChanged();
    return copied;
}

bool keepDamagedBeforeWrite(const QString& real) {
    if (damagedReads().isEmpty() || !damagedReads().contains(real)) {
        return true;
    }
    if (QFileInfo(real).isFile() && !keepDamagedCopy(real)) {
        return false;
    }
    damagedReads().remove(real);
    return true;
}

void noteFilesChanged() {
    g_changes.fetch_add(1, std::memory_order_relaxed);
}

quint64 filesChangeCount() {
    return g_changes.load(std::memory_order_relaxed);
}

void setWriteInterruptions(int count, int after) {
    g_interruptions = count;
    g_interruptAfter = after;
}

bool takeWriteInterruption() {
    if (g_interruptions <= 0) {
        return false;
    }
    if (g_interruptAfter > 0) {
        --g_interruptAfter;
        return false;
    }
    --g_interruptions;
    return true;
}

}  // namespace platform::files::internal
