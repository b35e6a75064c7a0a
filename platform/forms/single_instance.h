// One running instance of a program per program folder, and the clean-up its start makes.
//
// Two instances writing one folder would each overwrite the other's saves, so the first start
// holds a lock file in the program folder for its whole run. A second start of the same program
// on that folder asks the running instance to bring its window to the front and ends (a request
// whose start gave up before the instance read it is not served). An instance still starting
// (until its event loop first runs) cannot answer yet and is waited for, for a while. When no
// instance answers, a lock that a live process holds (a busy, hung or stopped instance) is not
// taken as it is: the start says so and offers to end the copy that does not answer; taken, the
// processes of this user that hold the folder's lock are ended (what they last saved stays: saves
// replace files whole) and the start goes on; declined, the start ends and nothing changes. A
// lock nobody holds (one copied with the folder that names a process of the same name) is taken
// over. Whoever holds the folder may then remove what an earlier, killed run left behind: the
// temporary files of the atomic writer ("<name>.<ext>.XXXXXX", six letters, beside the file it
// was replacing), which no other instance can be writing since none runs on the folder. The
// socket by which an instance answers lives in the user's runtime folder ($XDG_RUNTIME_DIR) when
// there is one; a start removes the sockets killed instances left.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QThread>
#include <functional>

namespace platform::forms {

// Tells the learner that an instance of `program` holds the folder but does not answer, and
// offers to end it (a modal message box: "结束并重新启动" / "取消"); true when the learner
// chose to end it. The box stays until it is answered; its buttons take clicks and keys only
// kOfferSettleMs (on the current clock) after it appears, so that input meant for what stood
// there before answers nothing.
bool offerToEndUnresponsiveCopy(const QString& program);
inline constexpr int kOfferSettleMs = 1000;

// How long a start waits for the instance holding its folder to answer: `attempts` tries, each
// waiting up to `replyTimeoutMs` for the answer, with `pause` between them; `offerToEnd` asks
// the learner, when the holder lives but never answers, whether to end it (true: end it and go
// on). `endWaitMs` bounds the wait for an ended copy to let go of the folder. Tests pass their
// own.
struct ClaimPatience {
    int attempts = 3;
    int replyTimeoutMs = 2000;
    std::function<void()> pause = [] { QThread::msleep(250); };
    std::function<bool(const QString& program)> offerToEnd = offerToEndUnresponsiveCopy;
    int endWaitMs = 5000;
    // A holder that is still starting (its start has not reached its event loop) is asked again
    // up to this many more times, `pause` before each, before it counts as not answering.
    int startingAttempts = 24;
};

// Claims the program folder (files::programFolder()) for this process, as program `program`.
// False when another running instance of the program holds it and answers: it has been asked to
// bring its window to the front, and the caller ends; also false when the holder lives but does
// not answer after the retries of `patience` (busy, hung or stopped) and the learner declines to
// end it. When the learner ends it, its processes are killed and the claim goes on. A lock
// file copied with the folder that names a process of the same name is taken over. True otherwise
// (also when the folder cannot hold a lock file: the program then runs without the check); the
// stale temporary files of the folder tree are then removed, except below the subfolders named in
// `otherProgramFolders` (the folders of other programs, which clean their own). Call once, after
// the program folder is set and before anything is written, with the application object made.
bool claimProgramFolder(const QString& program, const QStringList& otherProgramFolders = {},
                        const ClaimPatience& patience = {});

// Removes the atomic writer's stale temporary files below `folder` (a real path), except below
// its subfolders named in `skipped`; returns how many were removed. Only names of that form are
// touched, and only files.
int removeStaleTemporaryFiles(const QString& folder, const QStringList& skipped = {});

// True when `fileName` has the form of the atomic writer's temporary files.
bool isWriterTemporaryName(const QString& fileName);

// The folder of the sockets by which a running instance answers later starts:
// $XDG_RUNTIME_DIR when it is set to a folder, else the temporary folder.
QString singleInstanceSocketFolder();

// Removes the sockets that killed instances of `program` left ("<program>-<hash>" that nobody
// listens on, of this user, made more than a few seconds ago) from the socket folder and from the
// temporary folder, where runs without a runtime folder leave them; returns how many were removed.
// The claim of a program folder calls it.
int removeStaleSockets(const QString& program);

// The processes of this user that hold the file `path` open (a program's lock file: the program,
// and any child it forked that kept the file). Read from /proc; empty when it cannot be read.
QList<qint64> processesHoldingFile(const QString& path);

// Test support: forgets this process's claim (releases the lock, stops answering).
void releaseProgramFolderForTesting();

}  // namespace platform::forms
