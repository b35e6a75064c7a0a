#include "platform/files/paths.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include "platform/files/file_changes.h"
#include "platform/files/installation.h"

namespace platform::files {

namespace {

QString g_programFolder;
QString g_installationFolder;  // empty: the program folder

bool isSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

// The entries of a folder by case-folded name, remembered while the folder is unchanged, so that
// probing many missing names in a large folder (word sounds, dictionary entries) lists it once.
struct Listing {
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    quint64 inode = 0;
    QHash<QString, QString> byFoldedName;
};
QHash<QString, Listing> g_listings;
constexpr int kMaxListings = 256;

bool folderStamp(const QString& folder, Listing* stamp) {
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    stamp->seconds = info.st_mtim.tv_sec;
    stamp->nanoseconds = info.st_mtim.tv_nsec;
    stamp->inode = info.st_ino;
    return true;
}

// The entry of `folder` whose name equals `name` without regard to case; `name` itself when none
// does. An exact match wins over a case-folded one; among case-folded ones the first by name.
QString matchEntry(const QString& folder, const QString& name) {
    if (QFileInfo::exists(folder + u'/' + name)) {
        return name;
    }
    Listing stamp;
    if (!folderStamp(folder, &stamp)) {
        return name;
    }
    auto it = g_listings.find(folder);
    if (it == g_listings.end() || it->seconds != stamp.seconds ||
        it->nanoseconds != stamp.nanoseconds || it->inode != stamp.inode) {
        if (g_listings.size() >= kMaxListings) {
            g_listings.clear();
        }
        const QStringList entries = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& entry : entries) {
            const QString folded = entry.toCaseFolded();
            if (!stamp.byFoldedName.contains(folded)) {
                stamp.byFoldedName.insert(folded, entry);
            }
        }
        it = g_listings.insert(folder, std::move(stamp));
    }
    return it->byFoldedName.value(name.toCaseFolded(), name);
}

}  // namespace

QString programFolder() {
    if (g_programFolder.isEmpty()) {
        const QString exe = QCoreApplication::applicationDirPath();
        g_programFolder = exe.isEmpty() ? QDir::currentPath() : exe;
    }
    return g_programFolder;
}

void setProgramFolder(const QString& folder) {
    QString f = QDir::cleanPath(QDir(folder).absolutePath());
    while (f.size() > 1 && f.endsWith(u'/')) {
        f.chop(1);
    }
    g_programFolder = f;
    g_installationFolder.clear();
    internal::noteFilesChanged();
}

QString installationFolder() {
    return g_installationFolder.isEmpty() ? programFolder() : g_installationFolder;
}

namespace {

// Copies the tree below `from` into `to`, keeping files that exist there and leaving out the
// entries of the top level named in `leaveOut`.
bool copyTree(const QString& from, const QString& to, const QStringList& leaveOut) {
    const QDir source(from);
    if (!source.exists() || !QDir().mkpath(to)) {
        return false;
    }
    bool ok = true;
    const QFileInfoList entries = source.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (leaveOut.contains(entry.fileName())) {
            continue;
        }
        const QString target = to + u'/' + entry.fileName();
        if (entry.isSymLink()) {
            continue;  // never follow a link out of the tree
        }
        if (entry.isDir()) {
            ok = copyTree(entry.filePath(), target, {}) && ok;
        } else if (!QFileInfo::exists(target)) {
            ok = QFile::copy(entry.filePath(), target) && ok;
        }
    }
    return ok;
}

}  // namespace

bool copyFolderTree(const QString& from, const QString& to) {
    const bool ok = copyTree(from, to, {});
    internal::noteFilesChanged();
    return ok;
}

QString useWritableProgramFolder(const QString& installedFolder, const QString& perUserFolder) {
    return useWritableProgramFolder(installedFolder, perUserFolder, {});
}

QString useWritableProgramFolder(const QString& installedFolder, const QString& perUserFolder,
                                 const QStringList& leaveOut) {
    const QString marker = QString::fromLatin1(kInstallationMarker);
    const bool installed = QFileInfo::exists(installedFolder + u'/' + marker);
    // A real write tells more than permission bits (read-only mounts, ACLs).
    QFile probe(installedFolder + QStringLiteral("/.write-probe"));
    if (!installed && probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        setProgramFolder(installedFolder);
        return programFolder();
    }
    // The marker is written last, so an interrupted first copy is completed at the next start.
    const QString copied = perUserFolder + QStringLiteral("/.copied-from-installation");
    if (!QFileInfo::exists(copied) &&
        copyTree(installedFolder, perUserFolder, QStringList(leaveOut) << marker)) {
        QFile done(copied);
        if (done.open(QIODevice::WriteOnly)) {
            done.write(QFile::encodeName(installedFolder));
        }
    }
    setProgramFolder(perUserFolder);
    g_installationFolder = QDir::cleanPath(QDir(installedFolder).absolutePath());
    return programFolder();
}

bool isSafeComponent(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        return false;
    }
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == u'/' || u == u'\\' || u == u':') {
            return false;
        }
    }
    return true;
}

QStringList pathComponents(const QString& path, bool* ok) {
    *ok = false;
    QString rest = path;
    // A path that starts with the program folder (as the original built "App.Path & \x") is
    // taken relative to it; any other path is relative to the program folder anyway.
    const QString root = programFolder();
    if (rest.startsWith(root)) {
        const QString tail = rest.mid(root.size());
        if (tail.isEmpty() || isSeparator(tail.at(0))) {
            rest = tail;
        }
    }
    QStringList parts;
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || isSeparator(rest.at(i))) {
            const QString part = rest.mid(begin, i - begin);
            begin = i + 1;
            if (part.isEmpty() || part == QLatin1String(".")) {
                continue;
            }
            if (!isSafeComponent(part)) {
                return {};
            }
            parts << part;
        }
    }
    *ok = true;
    return parts;
}

namespace {

// The real path of a program path, and whether it names an existing folder; an empty path when
// it is refused.
QString walk(const QString& path, bool* existing) {
    *existing = false;
    bool ok = false;
    const QStringList parts = pathComponents(path, &ok);
    if (!ok) {
        return {};
    }
    QString real = programFolder();
    *existing = QFileInfo(real).isDir();
    for (const QString& part : parts) {
        const QString name = *existing ? matchEntry(real, part) : part;
        real += u'/';
        real += name;
        if (*existing) {
            *existing = QFileInfo(real).isDir();
        }
    }
    return real;
}

}  // namespace

QString resolve(const QString& path) {
    bool existing = false;
    return walk(path, &existing);
}

ResolvedFolder::ResolvedFolder(const QString& folder) {
    real_ = walk(folder, &existing_);
}

QString ResolvedFolder::file(const QString& name) const {
    if (real_.isEmpty() || !isSafeComponent(name)) {
        return {};
    }
    return real_ + u'/' + (existing_ ? matchEntry(real_, name) : name);
}

bool fileExists(const QString& path) {
    const QString real = resolve(path);
    if (real.isEmpty()) {
        return false;
    }
    const QFileInfo info(real);
    return info.exists() && !info.isDir();
}

bool folderExists(const QString& path) {
    const QString real = resolve(path);
    return !real.isEmpty() && QFileInfo(real).isDir();
}

bool copyFile(const QString& from, const QString& to) {
    const QString source = resolve(from);
    const QString target = resolve(to);
    if (source.isEmpty() || target.isEmpty() || !QFileInfo(source).isFile()) {
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (internal::takeWriteInterruption()) {
        out.write(in.read(in.size() / 2));
        out.cancelWriting();
        return false;
    }
    // Whatever happens below, the target may have changed.
    struct Noted {
        ~Noted() { internal::noteFilesChanged(); }
    } noted;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0) {
            break;
        }
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

bool deleteFile(const QString& path) {
    const QString real = resolve(path);
    if (real.isEmpty() || !QFileInfo(real).isFile()) {
        return false;
    }
    const bool removed = QFile::remove(real);
    internal::noteFilesChanged();
    return removed;
}

bool makeFolder(const QString& path) {
    const QString real = resolve(path);
    if (real.isEmpty()) {
        return false;
    }
    return QDir().mkpath(real);
}

bool removeFolder(const QString& path) {
    const QString real = resolve(path);
    if (real.isEmpty() || real == programFolder()) {
        return false;
    }
    const bool removed = QDir().rmdir(real);
    internal::noteFilesChanged();
    return removed;
}

qint64 fileLength(const QString& path) {
    const QString real = resolve(path);
    if (real.isEmpty()) {
        return -1;
    }
    const QFileInfo info(real);
    return info.isFile() ? info.size() : -1;
}

bool renamePath(const QString& from, const QString& to) {
    const QString source = resolve(from);
    const QString target = resolve(to);
    if (source.isEmpty() || target.isEmpty() || source == programFolder() ||
        !QFileInfo::exists(source) || QFileInfo::exists(target)) {
        return false;
    }
    const bool renamed = QDir().rename(source, target);
    internal::noteFilesChanged();
    return renamed;
}

QStringList listFolder(const QString& path, const QString& pattern) {
    const QString real = resolve(path);
    if (real.isEmpty()) {
        return {};
    }
    QDir dir(real);
    if (!dir.exists()) {
        return {};
    }
    QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    if (pattern.isEmpty()) {
        return entries;
    }
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList matched;
    for (const QString& e : entries) {
        if (re.match(e).hasMatch()) {
            matched << e;
        }
    }
    return matched;
}

QStringList listSubfolders(const QString& path) {
    const QString real = resolve(path);
    if (real.isEmpty()) {
        return {};
    }
    return QDir(real).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}  // namespace platform::files
