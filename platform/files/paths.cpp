#include "platform/files/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <optional>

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

// What a listing pass knows of an entry.
enum class Kind { Missing, File, Folder };

// One folder as a listing pass read it: every entry with its kind, and the entry each case-folded
// name matches (the first by name, as matchEntry picks it).
struct PassFolder {
    bool listed = false;  // false: not a folder, or a folder that cannot be read
    bool isFolder = false;
    QHash<QString, Kind> kinds;
    QHash<QString, QString> byFoldedName;

    // The entry `name` matches and its kind; `name` itself and Missing when none does.
    std::pair<QString, Kind> match(const QString& name) const {
        const auto exact = kinds.constFind(name);
        if (exact != kinds.cend() && *exact != Kind::Missing) {
            return {name, *exact};
        }
        const QString entry = byFoldedName.value(name.toCaseFolded(), name);
        return {entry, kinds.value(entry, Kind::Missing)};
    }
    void add(const QString& name, Kind kind) {
        kinds.insert(name, kind);
        const QString folded = name.toCaseFolded();
        const auto it = byFoldedName.find(folded);
        if (it == byFoldedName.end()) {
            byFoldedName.insert(folded, name);
        } else if (name < *it) {
            *it = name;
        }
    }
};

// The state of the listing pass in force on this thread.
struct PassState {
    QHash<QString, PassFolder> folders;  // by real path
    quint64 changeCount = 0;             // the change counter the listings agree with
    int reads = 0;
};
thread_local PassState* t_pass = nullptr;

Kind kindOf(const QString& real) {
    struct stat info {};
    if (::stat(QFile::encodeName(real).constData(), &info) != 0) {
        return Kind::Missing;
    }
    return S_ISDIR(info.st_mode) ? Kind::Folder : Kind::File;
}

PassFolder readPassFolder(const QString& real) {
    PassFolder folder;
    const QByteArray encoded = QFile::encodeName(real);
    DIR* dir = ::opendir(encoded.constData());
    if (dir == nullptr) {
        folder.isFolder = kindOf(real) == Kind::Folder;
        return folder;
    }
    folder.listed = true;
    folder.isFolder = true;
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0))) {
            continue;
        }
        const QString name = QFile::decodeName(raw);
        Kind kind = Kind::File;
        if (entry->d_type == DT_DIR) {
            kind = Kind::Folder;
        } else if (entry->d_type != DT_REG) {
            // A link is followed, as every other look at a path here follows it.
            kind = kindOf(real + u'/' + name);
        }
        folder.kinds.insert(name, kind);
        names << name;
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const QString& name : std::as_const(names)) {
        const QString folded = name.toCaseFolded();
        if (!folder.byFoldedName.contains(folded)) {
            folder.byFoldedName.insert(folded, name);
        }
    }
    return folder;
}

// The pass's reading of the folder at real path `real`, read now unless it is known and nothing
// unknown to the pass changed since.
const PassFolder& passFolder(const QString& real) {
    const quint64 count = internal::filesChangeCount();
    if (t_pass->changeCount != count) {
        t_pass->folders.clear();
        t_pass->changeCount = count;
    }
    auto it = t_pass->folders.find(real);
    if (it == t_pass->folders.end()) {
        ++t_pass->reads;
        it = t_pass->folders.insert(real, readPassFolder(real));
    }
    return *it;
}

// A change through this folder's functions, told to the pass in force: made before the change,
// update() after it. When the pass's listings were up to date before the change, `apply` brings
// them up to date with it; otherwise they are dropped.
class PassChange {
  public:
    PassChange()
        : inStep_(t_pass != nullptr && t_pass->changeCount == internal::filesChangeCount()) {}
    template <class Apply>
    void update(Apply apply) const {
        if (t_pass == nullptr) {
            return;
        }
        if (inStep_) {
            apply(*t_pass);
        } else {
            t_pass->folders.clear();
        }
        t_pass->changeCount = internal::filesChangeCount();
    }

  private:
    bool inStep_;
};

QString parentOf(const QString& real) {
    return real.left(std::max<qsizetype>(real.lastIndexOf(u'/'), 0));
}

// Forgets what the pass read of `real`, of everything below it and of the folder holding it.
void forgetPath(PassState& pass, const QString& real) {
    pass.folders.remove(parentOf(real));
    const QString below = real + u'/';
    for (auto it = pass.folders.begin(); it != pass.folders.end();) {
        if (it.key() == real || it.key().startsWith(below)) {
            it = pass.folders.erase(it);
        } else {
            ++it;
        }
    }
}

// Notes that the entry at `real` now exists as `kind` in the folder that holds it.
void noteEntry(PassState& pass, const QString& real, Kind kind) {
    const auto it = pass.folders.find(parentOf(real));
    if (it != pass.folders.end() && it->listed) {
        it->add(real.mid(it.key().size() + 1), kind);
    }
    if (kind == Kind::Folder) {
        const auto self = pass.folders.find(real);
        if (self != pass.folders.end() && !self->isFolder) {
            pass.folders.erase(self);
        }
    }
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
// it is refused. Under a listing pass `kind`, when given, tells what the path names (otherwise
// it is left unknown, nullopt).
QString walk(const QString& path, bool* existing, std::optional<Kind>* kind = nullptr) {
    *existing = false;
    bool ok = false;
    const QStringList parts = pathComponents(path, &ok);
    if (!ok) {
        return {};
    }
    QString real = programFolder();
    if (t_pass == nullptr) {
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
    std::optional<Kind> last = Kind::Missing;
    *existing = passFolder(real).isFolder;
    if (*existing) {
        last = Kind::Folder;
    }
    for (const QString& part : parts) {
        if (!*existing) {
            real += u'/';
            real += part;
            last = Kind::Missing;
            continue;
        }
        const PassFolder& folder = passFolder(real);
        if (folder.listed) {
            const auto [name, found] = folder.match(part);
            real += u'/';
            real += name;
            last = found;
            *existing = found == Kind::Folder;
        } else {
            // A folder that cannot be listed: matched as outside a pass.
            const QString name = matchEntry(real, part);
            real += u'/';
            real += name;
            *existing = QFileInfo(real).isDir();
            last = std::nullopt;
        }
    }
    if (kind != nullptr) {
        *kind = last;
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
    if (!existing_) {
        return real_ + u'/' + name;
    }
    if (t_pass != nullptr) {
        const PassFolder& folder = passFolder(real_);
        if (folder.listed) {
            return real_ + u'/' + folder.match(name).first;
        }
    }
    return real_ + u'/' + matchEntry(real_, name);
}

ListingPass::ListingPass() : owner_(t_pass == nullptr) {
    if (owner_) {
        t_pass = new PassState;
        t_pass->changeCount = internal::filesChangeCount();
    }
}

ListingPass::~ListingPass() {
    if (owner_) {
        delete t_pass;
        t_pass = nullptr;
    }
}

int ListingPass::foldersRead() const {
    return t_pass == nullptr ? 0 : t_pass->reads;
}

bool fileExists(const QString& path) {
    bool existing = false;
    std::optional<Kind> kind;
    const QString real = walk(path, &existing, &kind);
    if (real.isEmpty()) {
        return false;
    }
    if (kind) {
        return *kind == Kind::File;
    }
    const QFileInfo info(real);
    return info.exists() && !info.isDir();
}

bool folderExists(const QString& path) {
    bool existing = false;
    std::optional<Kind> kind;
    const QString real = walk(path, &existing, &kind);
    if (kind) {
        return !real.isEmpty() && *kind == Kind::Folder;
    }
    return !real.isEmpty() && QFileInfo(real).isDir();
}

namespace {

// Copies what is left of `in` into `out` and commits it; false when anything failed (the target
// is then as it was).
bool copyInto(QFile& in, QSaveFile& out) {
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

}  // namespace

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
    const PassChange change;
    const bool copied = copyInto(in, out);
    internal::noteFilesChanged();
    change.update([&](PassState& pass) {
        if (copied) {
            noteEntry(pass, target, Kind::File);
        } else {
            forgetPath(pass, target);
        }
    });
    return copied;
}

bool deleteFile(const QString& path) {
    const QString real = resolve(path);
    if (real.isEmpty() || !QFileInfo(real).isFile()) {
        return false;
    }
    const PassChange change;
    const bool removed = QFile::remove(real);
    internal::noteFilesChanged();
    change.update([&](PassState& pass) { forgetPath(pass, real); });
    return removed;
}

bool makeFolder(const QString& path) {
    bool existing = false;
    std::optional<Kind> kind;
    const QString real = walk(path, &existing, &kind);
    if (real.isEmpty()) {
        return false;
    }
    if (kind == Kind::Folder) {
        return true;  // known to a listing pass
    }
    const PassChange change;
    const bool made = QDir().mkpath(real);
    change.update([&](PassState& pass) {
        if (!made) {
            pass.folders.clear();  // some of the folders may have been made
            return;
        }
        // Every folder on the way exists now.
        const qsizetype root = programFolder().size();
        for (qsizetype slash = real.indexOf(u'/', root + 1); slash >= 0;
             slash = real.indexOf(u'/', slash + 1)) {
            noteEntry(pass, real.left(slash), Kind::Folder);
        }
        if (real.size() > root) {
            noteEntry(pass, real, Kind::Folder);
        }
    });
    return made;
}

bool removeFolder(const QString& path) {
    const QString real = resolve(path);
    if (real.isEmpty() || real == programFolder()) {
        return false;
    }
    const PassChange change;
    const bool removed = QDir().rmdir(real);
    internal::noteFilesChanged();
    change.update([&](PassState& pass) { forgetPath(pass, real); });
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
    const PassChange change;
    const bool renamed = QDir().rename(source, target);
    internal::noteFilesChanged();
    change.update([&](PassState& pass) {
        forgetPath(pass, source);
        forgetPath(pass, target);
    });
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
