#include "platform/forms/single_instance.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/clock.h"

namespace platform::forms {

namespace {

struct Claim {
    std::unique_ptr<QLockFile> lock;
    QPointer<QLocalServer> server;
    QPointer<QWindow> lastActive;  // the window the learner used last
    int startingFd = -1;           // the starting mark, held locked until the event loop runs
    QString startingPath;
};

Claim& claim() {
    static Claim c;
    return c;
}

// The local server's name: one per program and program folder, "<program>-<16 hex digits>".
QString serverName(const QString& program, const QString& folder) {
    const QByteArray hash = QCryptographicHash::hash(QFileInfo(folder).absoluteFilePath().toUtf8(),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(16);
    return program + QLatin1Char('-') + QString::fromLatin1(hash);
}

// True when `fileName` has the form of the server names of `program`.
bool isServerName(const QString& fileName, const QString& program) {
    static const QRegularExpression hash(QStringLiteral("^[0-9a-f]{16}$"));
    return fileName.startsWith(program + QLatin1Char('-')) &&
           hash.match(fileName.mid(program.size() + 1)).hasMatch();
}

// True when the socket file at `path` belongs to this user and nobody listens on it: connecting
// is refused. A live instance takes the connection (a busy one queues it, or says it would
// block), so its socket is never taken for stale; one made in the last seconds may belong to an
// instance between creating its socket and listening on it, and is left for a later start.
bool isStaleSocket(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(encoded.constData(), &info) != 0 || !S_ISSOCK(info.st_mode) ||
        info.st_uid != ::getuid() || encoded.size() >= int(sizeof(sockaddr_un{}.sun_path))) {
        return false;
    }
    if (QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()) < 10) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
    const bool refused =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno == ECONNREFUSED;
    ::close(fd);
    return refused;
}

}  // namespace

QString singleInstanceSocketFolder() {
    // The per-user runtime folder is private to the user and emptied at logout; the temporary
    // folder is what remains without one.
    // A socket's path is short (about a hundred bytes), hence the limit on the folder's.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir() &&
        QFile::encodeName(runtime).size() <= 64) {
        return QDir::cleanPath(runtime);
    }
    return QDir::cleanPath(QDir::tempPath());
}

int removeStaleSockets(const QString& program) {
    int removed = 0;
    QStringList folders = {singleInstanceSocketFolder()};
    // Where earlier runs without a runtime folder left theirs.
    const QString temporary = QDir::cleanPath(QDir::tempPath());
    if (!folders.contains(temporary)) {
        folders << temporary;
    }
    for (const QString& folder : folders) {
        const QFileInfoList entries = QDir(folder).entryInfoList(
            {program + QStringLiteral("-*")}, QDir::System | QDir::Files | QDir::Hidden);
        for (const QFileInfo& entry : entries) {
            if (isServerName(entry.fileName(), program) && isStaleSocket(entry.filePath()) &&
                QFile::remove(entry.filePath())) {
                ++removed;
            }
        }
    }
    return removed;
}

namespace {

// Brings the window the learner used last (a modal dialog first) to the front.
void bringToFront() {
    QWidget* widget = QApplication::activeModalWidget();
    QWindow* window = widget ? widget->windowHandle() : nullptr;
    if (!window && claim().lastActive && claim().lastActive->isVisible()) {
        window = claim().lastActive;
    }
    if (!window) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowHandle()) {
                window = w->windowHandle();
                break;
            }
        }
    }
    if (!window) {
        return;
    }
    // The windows it belongs to first (the main window under its dialog), restored when
    // minimised, so that the learner sees the program, not a lone dialog over another program.
    QList<QWindow*> owners;
    for (QWindow* w = window; w; w = w->transientParent()) {
        owners.prepend(w);
    }
    for (QWindow* w : owners) {
        if (!w->isVisible() && !(w->windowStates() & Qt::WindowMinimized)) {
            continue;
        }
        if (w->windowStates() & Qt::WindowMinimized) {
            w->setWindowStates(w->windowStates() & ~Qt::WindowMinimized);
        }
        w->raise();
    }
    window->requestActivate();
}

// Answers the later starts: each connection is a request to come to the front.
void listen(const QString& name) {
    QLocalServer::removeServer(name);  // a socket left by a killed run (we hold the lock)
    auto* server = new QLocalServer(qApp);
    if (!server->listen(name)) {
        delete server;
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                if (socket->readAll().contains("front")) {
                    // The later start ends on this answer. A start that asked while this
                    // instance was stopped or busy may have given up meanwhile (it told the
                    // learner so and ended): its end of the socket is closed, the answer cannot
                    // be written, and its stale request does not pull this window up later.
                    socket->write("here\n");
                    socket->flush();
                    if (socket->state() == QLocalSocket::ConnectedState &&
                        socket->bytesToWrite() == 0) {
                        bringToFront();
                    }
                }
            });
        }
    });
    claim().server = server;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, server, [](QWindow* w) {
        if (w) {
            claim().lastActive = w;
        }
    });
}

// Asks the instance holding the folder to come to the front; true when it answers within
// `timeoutMs`.
bool askToFront(const QString& name, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;  // nobody listens: no instance runs on this folder
    }
    socket.write("front\n");
    socket.waitForBytesWritten(timeoutMs);
    // A hung instance's socket still takes the connection; only a running one answers.
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(timeoutMs)) {
        answer += socket.readAll();
    }
    answer += socket.readAll();
    socket.disconnectFromServer();
    return answer.contains("here");
}

// The process id the lock file names, 0 when it cannot be read.
qint64 lockHolder(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString app;
    return lock.getLockInfo(&pid, &host, &app) ? pid : 0;
}

// True when a live process holds the lock file at `path`: a held lock keeps the file locked
// (flock) for as long as its process lives, while a lock file copied with a folder, or left by a
// killed process, is locked by nobody.
bool heldByLiveProcess(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // releases the lock this test took, if any
    return held;
}

// Ends the processes of this user that hold the lock file at `lockPath` (the unresponsive
// instance, and a child it forked that kept the file) and waits up to `waitMs` for the lock to be
// free. They are killed outright: a hung instance handles no polite request, and what it saved is
// whole on disk (saves replace files whole).
bool endHolders(const QString& lockPath, int waitMs) {
    for (const qint64 pid : processesHoldingFile(lockPath)) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
    QElapsedTimer waited;
    waited.start();
    while (heldByLiveProcess(lockPath)) {
        if (waited.elapsed() > waitMs) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

// The start has ended (the event loop runs): the mark goes.
void endStarting() {
    if (claim().startingFd < 0) {
        return;
    }
    QFile::remove(claim().startingPath);
    ::close(claim().startingFd);
    claim().startingFd = -1;
}

// The start under way: until its event loop first runs, this instance cannot answer a later
// start, so it holds the mark "<lock>.starting" locked (flock) for that time. A later start that
// gets no answer while the mark is held waits for the start to end rather than taking the copy for
// one that does not answer. A mark nobody holds (left by a killed start) is taken over as it is:
// only its lock counts.
void markStarting(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;  // no mark: a later start waits as for any copy that does not answer
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    claim().startingFd = fd;
    claim().startingPath = path;
    QTimer::singleShot(0, qApp, [] { endStarting(); });
}

// The claim made: the lock held, later starts answered, what killed runs left removed (the
// atomic writer's temporary files, the lock file a start that was killed while taking over a
// stale lock left, and the sockets of killed instances of the program on any folder).
bool claimed(std::unique_ptr<QLockFile> lock, const QString& program, const QString& name,
             const QString& folder, const QStringList& otherProgramFolders) {
    const QString removalLock = lock->fileName() + QStringLiteral(".rmlock");
    claim().lock = std::move(lock);
    markStarting(claim().lock->fileName() + QStringLiteral(".starting"));
    listen(name);
    removeStaleSockets(program);
    removeStaleTemporaryFiles(folder, otherProgramFolders);
    if (QFileInfo::exists(removalLock) && !heldByLiveProcess(removalLock)) {
        QFile::remove(removalLock);
    }
    return true;
}

}  // namespace

bool isWriterTemporaryName(const QString& fileName) {
    // "<base>.<ext>.XXXXXX": what the atomic writer (QSaveFile) names its temporary file.
    static const QRegularExpression form(QStringLiteral("^[^.].*\\.[^.]+\\.[A-Za-z]{6}$"));
    return form.match(fileName).hasMatch();
}

int removeStaleTemporaryFiles(const QString& folder, const QStringList& skipped) {
    int removed = 0;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink()) {
            continue;
        }
        if (entry.isDir()) {
            if (!skipped.contains(entry.fileName(), Qt::CaseInsensitive)) {
                removed += removeStaleTemporaryFiles(entry.filePath());
            }
            continue;
        }
        if (entry.isFile() && isWriterTemporaryName(entry.fileName()) &&
            QFile::remove(entry.filePath())) {
            ++removed;
        }
    }
    return removed;
}

bool claimProgramFolder(const QString& program, const QStringList& otherProgramFolders,
                        const ClaimPatience& patience) {
    const QString folder = files::programFolder();
    const QString lockPath = folder + QStringLiteral("/.") + program + QStringLiteral(".lock");
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Held for the whole run; a lock left by a run that was killed is taken over (its process
    // is gone).
    lock->setStaleLockTime(0);
    const QString name =
        singleInstanceSocketFolder() + QLatin1Char('/') + serverName(program, folder);
    if (lock->tryLock(0)) {
        return claimed(std::move(lock), program, name, folder, otherProgramFolders);
    }
    if (lock->error() != QLockFile::LockFailedError) {
        return true;  // no lock file possible here: run unchecked
    }
    // A live process holds the lock. The instance running on this folder answers on its socket
    // (one that is starting may not listen yet, hence the retries); then this start ends.
    const qint64 holder = lockHolder(*lock);
    const int attempts = std::max(1, patience.attempts);
    for (int attempt = 1;; ++attempt) {
        if (askToFront(name, patience.replyTimeoutMs)) {
            return false;
        }
        if (lock->tryLock(0)) {
            return claimed(std::move(lock), program, name, folder,
                           otherProgramFolders);  // it ended
        }
        if (lock->error() != QLockFile::LockFailedError) {
            return true;
        }
        if (attempt >= attempts) {
            break;
        }
        if (patience.pause) {
            patience.pause();
        }
    }
    // Nobody answers yet. A copy still starting (its event loop not yet running) answers once it
    // runs: it is waited for, for a while, rather than taken for one that does not answer.
    const QString startingPath = lockPath + QStringLiteral(".starting");
    for (int wait = 0; wait < patience.startingAttempts && heldByLiveProcess(startingPath);
         ++wait) {
        if (patience.pause) {
            patience.pause();
        }
        if (askToFront(name, patience.replyTimeoutMs)) {
            return false;
        }
        if (lock->tryLock(0)) {
            return claimed(std::move(lock), program, name, folder, otherProgramFolders);
        }
        if (lock->error() != QLockFile::LockFailedError) {
            return true;
        }
    }
    // Nobody answers. An instance that holds the lock is alive but busy (a long step), stopped or
    // hung, or a start that never ended: its folder is not taken from it as it is. The learner is
    // told and may end it (a learner has no task manager); otherwise this start ends and nothing
    // changes.
    if (heldByLiveProcess(lockPath)) {
        if (!patience.offerToEnd || !patience.offerToEnd(program)) {
            return false;
        }
        if (!endHolders(lockPath, patience.endWaitMs)) {
            return false;
        }
        // Nobody holds the lock any more; the file still names the ended copy, which may linger
        // a moment as a process its parent has not yet reaped.
        QFile::remove(lockPath);
        if (lock->tryLock(0)) {
            return claimed(std::move(lock), program, name, folder, otherProgramFolders);
        }
        return false;
    }
    // The lock came with a copy of the folder and names another process of the same name: the
    // folder is taken over, unless the lock changed hands meanwhile (another start took it over
    // first; that one answers, or will).
    if (holder != 0 && lockHolder(*lock) == holder) {
        QFile::remove(lockPath);
    }
    if (lock->tryLock(0)) {
        return claimed(std::move(lock), program, name, folder, otherProgramFolders);
    }
    if (lock->error() != QLockFile::LockFailedError) {
        return true;
    }
    askToFront(name, patience.replyTimeoutMs);
    return false;
}

bool offerToEndUnresponsiveCopy(const QString& program) {
    // Over no window (none is shown yet): exec() makes a box without a parent modal for the whole
    // application, so nothing of this start goes on until the learner has chosen.
    QMessageBox box(
        QMessageBox::Warning, program,
        program + QStringLiteral(u" 已在运行，但现在没有响应。\n\n要结束它并重新启动吗？"
                                 u"它已经保存的内容都会保留，没有保存的改动会丢失。"));
    QPushButton* end = box.addButton(QStringLiteral(u"结束并重新启动"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral(u"取消"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    // An answer needs a look at the box: a click or a key that comes as it appears was meant for
    // what the learner expected there (the usage note a start shows has its button where
    // "取消" stands), and answers nothing. The buttons take input once the box has been up a
    // moment; until then the box stays whatever comes.
    for (QPushButton* button : {end, cancel}) {
        button->setEnabled(false);
    }
    const int ready = runtime::Clock::current().schedule(kOfferSettleMs, [end, cancel] {
        end->setEnabled(true);
        cancel->setEnabled(true);
        cancel->setFocus();
    });
    box.exec();
    runtime::Clock::current().cancel(ready);
    return box.clickedButton() == end;
}

QList<qint64> processesHoldingFile(const QString& path) {
    QList<qint64> holders;
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty()) {
        return holders;
    }
    const QFileInfoList processes =
        QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& process : processes) {
        bool number = false;
        const qint64 pid = process.fileName().toLongLong(&number);
        if (!number || pid == QCoreApplication::applicationPid()) {
            continue;
        }
        struct stat info {};
        if (::stat(QFile::encodeName(process.filePath()).constData(), &info) != 0 ||
            info.st_uid != ::getuid()) {
            continue;  // another user's process: never touched
        }
        const QString fds = process.filePath() + QStringLiteral("/fd/");
        const QStringList descriptors = QDir(fds).entryList(QDir::AllEntries | QDir::System |
                                                            QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& descriptor : descriptors) {
            if (QFile::symLinkTarget(fds + descriptor) == target) {
                holders << pid;
                break;
            }
        }
    }
    return holders;
}

void releaseProgramFolderForTesting() {
    endStarting();
    delete claim().server;
    claim().lock.reset();
}

}  // namespace platform::forms
