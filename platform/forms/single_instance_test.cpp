// One instance per program folder, and the stale temporary files its start removes, with real
// processes holding a temporary program folder.
#include "platform/forms/single_instance.h"

#include "platform/files/paths.h"
#include "platform/testing/virtual_clock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLockFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <future>
#include <memory>
#include <thread>

namespace platform::forms {
namespace {

TEST(SingleInstance, TemporaryNamesOfTheAtomicWriterOnly) {
    struct Case {
        const char* name;
        bool temporary;
    };
    const Case cases[] = {
        {"1.knt.AbCdEf", true},   {"UserInfo.sim.qwerty", true}, {"set.ini.ZZZZZZ", true},
        {"1.knt", false},         {"notes.config", false},       {"1.knt.AbCdE1", false},
        {"1.knt.AbCdEfG", false}, {"1.knt.AbCdE", false},        {".lumeno.lock", false},
        {".x.dat.AbCdEf", false}, {"1.knt.damaged", false},      {"a.b.c", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWriterTemporaryName(QString::fromUtf8(c.name)), c.temporary) << c.name;
    }
}

class Probe {
  public:
    explicit Probe(
        const QString& folder, bool impatient = false,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
        : Probe(folder, impatient ? QStringList{QStringLiteral("impatient")} : QStringList{},
                environment) {}
    // A probe started in `mode` ("slow", "stepwise <n>", see the probe).
    Probe(const QString& folder, const QStringList& mode,
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setProcessEnvironment(environment);
        const QStringList arguments = QStringList{folder, QStringLiteral("probe")} + mode;
        process_.start(QStringLiteral(SINGLE_INSTANCE_PROBE), arguments);
        process_.waitForStarted(30000);
        pid_ = process_.processId();
    }
    ~Probe() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    // The next line the probe prints ("" when it ends first).
    QByteArray line() {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(30000)) {
                return {};
            }
        }
        return process_.readLine().trimmed();
    }
    void send(const char* text) { process_.write(text); }
    int exitCode() {
        process_.waitForFinished(30000);
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    void kill() {
        process_.kill();
        process_.waitForFinished(30000);
    }
    // Stops or resumes the process (as a debugger or the shell's job control does).
    void signal(int number) { ::kill(static_cast<pid_t>(process_.processId()), number); }
    qint64 pid() const { return pid_; }

  private:
    QProcess process_;
    qint64 pid_ = 0;
};

// True while the process runs (not ended, not a zombie waiting for its parent).
bool processLives(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = stat.readAll();
    const int after = text.lastIndexOf(')');
    return after > 0 && text.size() > after + 2 && text.at(after + 2) != 'Z' &&
           text.at(after + 2) != 'X';
}

class SingleInstanceFolder : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& relative) const { return dir_.path() + u'/' + relative; }
    void plant(const QString& relative) {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a save");
    }
    bool exists(const QString& relative) const { return QFile::exists(path(relative)); }
    QByteArray count(const QString& folder = {}) const {
        QFile f((folder.isEmpty() ? dir_.path() : folder) + QStringLiteral("/count.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

TEST_F(SingleInstanceFolder, ASecondStartEndsAndTheFirstKeepsItsWrites) {
    // What a killed save left, and names that are no temporary file of the writer.
    const QStringList stale = {QStringLiteral("user/小明/book/1/1.knt.AbCdEf"),
                               QStringLiteral("program.ini.qWeRtY")};
    const QStringList kept = {QStringLiteral("user/小明/book/1/1.knt"),
                              QStringLiteral("notes.config"), QStringLiteral("1.knt.AbCdE1"),
                              QStringLiteral("other/1.dat.AbCdEf")};
    for (const QString& f : stale + kept) {
        plant(f);
    }
    Probe first(dir_.path());
    ASSERT_EQ(first.line(), "claimed");
    for (const QString& f : stale) {
        EXPECT_FALSE(exists(f)) << qPrintable(f) << " is stale";
    }
    for (const QString& f : kept) {
        EXPECT_TRUE(exists(f)) << qPrintable(f) << " is no stale temporary file";
    }
    EXPECT_EQ(count(), "1");

    // A save of the running instance in flight: its temporary file is live.
    const QString live = QStringLiteral("user/小明/book/1/1.knt.LiVeSv");
    plant(live);
    Probe second(dir_.path());
    EXPECT_EQ(second.exitCode(), 3) << "the second start ends";
    EXPECT_EQ(first.line(), "front") << "the running window is brought to the front";
    EXPECT_TRUE(exists(live)) << "a live temporary file is kept";
    EXPECT_EQ(count(), "1") << "the second start wrote nothing";
    first.send("count\n");
    EXPECT_EQ(first.line(), "counted");
    EXPECT_EQ(count(), "2") << "the first keeps its writes";

    // Killed: its lock is taken over by the next start, which removes what it left.
    first.kill();
    Probe third(dir_.path());
    ASSERT_EQ(third.line(), "claimed");
    EXPECT_FALSE(exists(live));
    EXPECT_EQ(count(), "3");
}

// With a dialog open over the minimised window (a message box waiting), a second start brings
// the window back with its dialog, not the dialog alone.
TEST_F(SingleInstanceFolder, ASecondStartRestoresTheWindowUnderItsDialog) {
    Probe first(dir_.path());
    ASSERT_EQ(first.line(), "claimed");
    first.send("dialog\n");
    ASSERT_EQ(first.line(), "dialog modal") << "the window under the dialog cannot be used";
    Probe second(dir_.path());
    EXPECT_EQ(second.exitCode(), 3);
    EXPECT_EQ(first.line(), "front") << "the minimised window under the dialog is restored";
}

// A lock file copied with the folder names a live process of the same name that runs on the
// original folder: nobody answers for the copy, so a start on the copy takes it over after its
// retries, and the original instance keeps its own folder.
TEST_F(SingleInstanceFolder, AStartOnACopiedFolderTakesOverItsLock) {
    Probe original(dir_.path());
    ASSERT_EQ(original.line(), "claimed");
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    ASSERT_TRUE(QFile::copy(path(QStringLiteral(".probe.lock")),
                            copy.path() + QStringLiteral("/.probe.lock")));
    Probe onCopy(copy.path(), true);
    EXPECT_EQ(onCopy.line(), "paused") << "it retries first";
    EXPECT_EQ(onCopy.line(), "claimed");
    EXPECT_EQ(count(copy.path()), "1");
    Probe again(dir_.path());
    EXPECT_EQ(again.exitCode(), 3) << "the original folder is still held";
    EXPECT_EQ(original.line(), "front");
}

// Two starts at the same moment: the first holds the folder but is still starting (its event loop
// does not run yet), so it cannot answer. The second waits for it rather than offering to end a
// copy that is only starting; once the first runs, it is brought to the front and the second
// ends. A start that never ends is offered as a hung copy is, after the second's waits.
TEST_F(SingleInstanceFolder, ASecondStartWaitsForACopyStillStarting) {
    for (const bool startEnds : {true, false}) {
        SCOPED_TRACE(startEnds ? "the first start ends" : "the first start never ends");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        Probe first(folder.path(), {QStringLiteral("slow")});
        ASSERT_EQ(first.line(), "starting");
        const int waits = startEnds ? 20 : 3;
        Probe second(folder.path(), {QStringLiteral("stepwise"), QString::number(waits)});
        // Its own two tries get no answer; then it waits for the start, asking again each time.
        for (int pause = 1; pause <= 2; ++pause) {
            ASSERT_EQ(second.line(), "paused") << "pause " << pause << " is no offer";
            second.send("on\n");
        }
        if (!startEnds) {
            for (int pause = 3; pause <= 1 + waits; ++pause) {
                ASSERT_EQ(second.line(), "paused") << pause;
                second.send("on\n");
            }
            EXPECT_EQ(second.line(), "offered");
            second.send("cancel\n");
            EXPECT_EQ(second.exitCode(), 3);
            EXPECT_TRUE(processLives(first.pid())) << "left alone";
            continue;
        }
        first.send("go\n");
        ASSERT_EQ(first.line(), "claimed");
        QByteArray said = second.line();
        for (int pause = 3; said == "paused" && pause <= 1 + waits; ++pause) {
            second.send("on\n");
            said = second.line();
        }
        EXPECT_EQ(said, "") << "no offer: the second start ends";
        EXPECT_EQ(second.exitCode(), 3);
        EXPECT_EQ(first.line(), "front") << "the first window is brought to the front";
        EXPECT_EQ(count(folder.path()), "1") << "the second start wrote nothing";
    }
}

// A second start on a folder whose instance answers, hangs, or is gone: what the learner sees,
// whether the old copy is ended, and whether the start goes on. A hung copy is ended only when the
// learner takes the offer; the folder's saves are those on disk (the count the first one wrote).
TEST_F(SingleInstanceFolder, SecondStartsOnAnsweringHungAndGoneCopies) {
    enum class Old { Answers, Hangs, Stopped, OrphanHolds, Gone };
    struct Case {
        const char* name;
        Old old;
        const char* answer;  // the learner's answer to the offer ("" when none is made)
        bool offered;        // the learner is told and offered to end the copy
        bool oldEnded;       // the old copy (and whatever held its lock) is gone afterwards
        bool startGoesOn;    // the second start claims the folder
    };
    const Case cases[] = {
        {"copy answers", Old::Answers, "", false, false, false},
        {"copy hangs, learner cancels", Old::Hangs, "cancel", true, false, false},
        {"copy hangs, learner ends it", Old::Hangs, "end", true, true, true},
        {"copy stopped, learner cancels", Old::Stopped, "cancel", true, false, false},
        {"copy stopped, learner ends it", Old::Stopped, "end", true, true, true},
        {"forked child of a gone copy holds the lock, ended", Old::OrphanHolds, "end", true, true,
         true},
        {"copy gone", Old::Gone, "", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        auto first = std::make_unique<Probe>(folder.path());
        ASSERT_EQ(first->line(), "claimed");
        qint64 orphan = 0;
        switch (c.old) {
            case Old::Answers:
                break;
            case Old::Hangs:
                first->send("hang\n");
                ASSERT_EQ(first->line(), "hung");
                break;
            case Old::Stopped:
                first->signal(SIGSTOP);
                break;
            case Old::OrphanHolds: {
                first->send("orphan\n");
                const QByteArray said = first->line();
                ASSERT_TRUE(said.startsWith("orphan ")) << said.constData();
                orphan = said.mid(7).toLongLong();
                ASSERT_GT(orphan, 0);
                EXPECT_EQ(first->exitCode(), 0);
                break;
            }
            case Old::Gone:
                first->kill();
                break;
        }
        const qint64 firstPid = first->pid();
        const QList<qint64> holders =
            processesHoldingFile(folder.path() + QStringLiteral("/.probe.lock"));
        if (c.old == Old::OrphanHolds) {
            EXPECT_EQ(holders, QList<qint64>{orphan}) << "the child alone holds the lock";
        }
        // A copy that answers is given the time to; a held lock that nobody answers for is tried
        // twice before the offer.
        Probe second(folder.path(), c.old != Old::Answers);
        if (c.old != Old::Answers && c.old != Old::Gone) {
            EXPECT_EQ(second.line(), "paused") << "it retries first";
        }
        if (c.offered) {
            EXPECT_EQ(second.line(), "offered");
            second.send(c.answer);
            second.send("\n");
        }
        if (c.startGoesOn) {
            EXPECT_EQ(second.line(), "claimed");
            EXPECT_EQ(count(folder.path()), "2") << "the saves on disk are kept and go on";
        } else {
            EXPECT_EQ(second.exitCode(), 3) << "the start ends";
            EXPECT_EQ(count(folder.path()), "1") << "the second start wrote nothing";
        }
        if (c.old == Old::Answers) {
            EXPECT_EQ(first->line(), "front");
        }
        const qint64 oldPid = c.old == Old::OrphanHolds ? orphan : firstPid;
        // A killed process may linger a moment as a zombie of the test (its parent).
        if (c.old != Old::Gone) {
            const bool alive = processLives(oldPid);
            EXPECT_EQ(alive, !c.oldEnded);
        }
        if (c.old == Old::Stopped && !c.oldEnded) {
            first->signal(SIGCONT);
            first->send("count\n");
            EXPECT_EQ(first->line(), "counted") << "a stopped copy left alone goes on";
            // By the second answer it has read the requests the second start left while it was
            // stopped: that start gave up and ended, so they do not bring this window up later.
            first->send("count\n");
            EXPECT_EQ(first->line(), "counted") << "no stale request is served";
            EXPECT_EQ(count(folder.path()), "3");
            Probe third(folder.path());
            EXPECT_EQ(third.exitCode(), 3);
            EXPECT_EQ(first->line(), "front");
        }
        if (orphan > 0) {
            ::kill(static_cast<pid_t>(orphan), SIGKILL);
        }
        first.reset();
    }
}

// Clicks the button of `box` captioned `choice`, or sends it the key "Escape", "Return" or
// "Space", as the learner does.
void answer(QMessageBox* box, const char* choice) {
    const QString text = QString::fromUtf8(choice);
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Escape", Qt::Key_Escape}, {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}};
    for (const auto& [name, key] : keys) {
        if (text == QString::fromUtf8(name)) {
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(to, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(to, &release);
            return;
        }
    }
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            // A press and a release at its middle, as the mouse gives them.
            const QPoint middle = button->rect().center();
            QMouseEvent press(QEvent::MouseButtonPress, middle, button->mapToGlobal(middle),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(button, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, middle, button->mapToGlobal(middle),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(button, &release);
            return;
        }
    }
    ADD_FAILURE() << "no button " << choice;
}

// Every click and key a learner who expected the start's usage note gives as a box appears: none
// of them answers the offer.
void answerAsItAppears(QMessageBox* box) {
    for (const char* reflex : {"取消", "结束并重新启动", "Return", "Space", "Escape"}) {
        answer(box, reflex);
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->isVisible()) << reflex << " as the box appears answers nothing";
    }
}

// The offer over a copy that does not answer, as the learner meets it: a modal box that holds the
// start until answered, its two choices drawn in full; only "结束并重新启动" ends the copy. What
// comes as it appears answers nothing.
TEST(SingleInstanceOffer, TheOfferIsModalAndOnlyItsEndChoiceEndsTheCopy) {
    struct Case {
        const char* choice;  // the button clicked, or "Escape"
        bool ends;
    };
    const Case cases[] = {{"结束并重新启动", true},
                          {"取消", false},
                          {"Escape", false},
                          {"Return", false},
                          // The keyboard is on "取消" once the buttons take input.
                          {"Space", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        testing::VirtualClock clock;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "the offer is the active modal window";
            seen = true;
            EXPECT_NE(box->windowModality(), Qt::NonModal);
            EXPECT_TRUE(box->isVisible());
            EXPECT_TRUE(box->text().contains(u"Didede 已在运行，但现在没有响应"))
                << qPrintable(box->text());
            QStringList captions;
            for (QAbstractButton* button : box->buttons()) {
                captions << button->text();
                EXPECT_TRUE(button->isVisible());
                EXPECT_TRUE(
                    box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size())))
                    << qPrintable(button->text()) << " inside the box";
                EXPECT_GE(button->width(), button->sizeHint().width())
                    << qPrintable(button->text()) << " drawn uncut";
            }
            captions.sort();
            QStringList expected = {QStringLiteral(u"结束并重新启动"), QStringLiteral(u"取消")};
            expected.sort();
            EXPECT_EQ(captions, expected);
            const QString shots = qEnvironmentVariable("SINGLE_INSTANCE_SHOTS");
            if (!shots.isEmpty()) {
                box->grab().save(shots + QStringLiteral("/offer.png"));
            }
            answerAsItAppears(box);
            // A moment later the learner has read it and answers.
            clock.advance(kOfferSettleMs);
            answer(box, c.choice);
            if (box->isVisible()) {
                ADD_FAILURE() << "the answer did not close the box";
                box->reject();
            }
        });
        EXPECT_EQ(offerToEndUnresponsiveCopy(QStringLiteral("Didede")), c.ends);
        EXPECT_TRUE(seen) << "the offer waited for the learner";
    }
}

// A second start over a stopped copy, whose socket takes the connection and never answers: the
// real offer stays while time passes and whatever comes as it appears, until the learner answers.
// Taken, the copy is ended and the start goes on with the saves on disk; refused, nothing changes
// and the copy goes on once continued.
TEST_F(SingleInstanceFolder, TheOfferOverACopyThatNeverAnswersStaysUntilAnswered) {
    struct Case {
        const char* choice;
        bool ends;
    };
    const Case cases[] = {{"结束并重新启动", true}, {"取消", false}, {"Escape", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        auto first = std::make_unique<Probe>(folder.path());
        ASSERT_EQ(first->line(), "claimed");
        first->signal(SIGSTOP);
        const QString folderBefore = files::programFolder();
        files::setProgramFolder(folder.path());
        testing::VirtualClock clock;
        ClaimPatience patience;
        patience.attempts = 2;
        patience.replyTimeoutMs = 100;
        patience.pause = nullptr;
        patience.startingAttempts = 0;
        bool stayed = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "the offer is shown";
            answerAsItAppears(box);
            // A minute of the learner reading, with the copy's socket still taking connections.
            for (int second = 0; second < 60; ++second) {
                clock.advance(1000);
                QCoreApplication::processEvents();
            }
            stayed = box->isVisible();
            answer(box, c.choice);
            if (box->isVisible()) {
                ADD_FAILURE() << "the answer did not close the box";
                box->reject();
            }
        });
        const bool claimedFolder = claimProgramFolder(QStringLiteral("probe"), {}, patience);
        EXPECT_TRUE(stayed) << "the offer stays until it is answered";
        EXPECT_EQ(claimedFolder, c.ends);
        EXPECT_EQ(processLives(first->pid()), !c.ends);
        EXPECT_EQ(count(folder.path()), "1") << "the saves on disk are as they were";
        if (claimedFolder) {
            releaseProgramFolderForTesting();
        } else {
            first->signal(SIGCONT);
            first->send("count\n");
            EXPECT_EQ(first->line(), "counted") << "the refused copy goes on";
        }
        files::setProgramFolder(folderBefore);
    }
}

// The learner ends a copy that does not answer, but what holds the folder does not go (a holder
// the kill cannot reach; here this test process itself, which the start never kills): the start
// waits its bound, then ends, and never stays behind as a process without a window.
TEST_F(SingleInstanceFolder, AStartThatCannotEndTheHolderEndsAfterItsWait) {
    const QString folderBefore = files::programFolder();
    files::setProgramFolder(dir_.path());
    QLockFile held(path(QStringLiteral(".probe.lock")));
    ASSERT_TRUE(held.tryLock(0));
    ClaimPatience patience;
    patience.attempts = 1;
    patience.replyTimeoutMs = 0;
    patience.pause = nullptr;
    bool offered = false;
    patience.offerToEnd = [&offered](const QString&) {
        offered = true;
        return true;
    };
    patience.endWaitMs = 100;
    // A start that waits on without end is cut off here, as a failure, not by the test's timeout.
    std::promise<void> ended;
    std::thread watchdog([done = ended.get_future()] {
        if (done.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
            std::fprintf(stderr, "the start still waits for the holder 30 s after the offer\n");
            std::_Exit(1);
        }
    });
    const bool claimedFolder = claimProgramFolder(QStringLiteral("probe"), {}, patience);
    ended.set_value();
    watchdog.join();
    EXPECT_TRUE(offered);
    EXPECT_FALSE(claimedFolder) << "the holder stays: the start ends";
    EXPECT_TRUE(held.isLocked()) << "this process still holds the folder";
    files::setProgramFolder(folderBefore);
}

// A start killed while it took over a stale lock leaves an empty removal lock beside the data
// files; the next start that holds the folder removes it.
TEST_F(SingleInstanceFolder, AStaleRemovalLockIsRemovedByTheNextStart) {
    plant(QStringLiteral(".probe.lock.rmlock"));
    QFile(path(QStringLiteral(".probe.lock.rmlock"))).resize(0);
    Probe first(dir_.path());
    ASSERT_EQ(first.line(), "claimed");
    EXPECT_FALSE(exists(QStringLiteral(".probe.lock.rmlock")));
}

// A socket file nobody listens on, as a killed instance leaves it, made `age` seconds ago.
void leaveSocket(const QString& path, int age) {
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(encoded.size(), int(sizeof address.sun_path));
    std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    const timespec then[2] = {{::time(nullptr) - age, 0}, {::time(nullptr) - age, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, encoded.constData(), then, AT_SYMLINK_NOFOLLOW), 0);
}

bool isSocket(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// The socket of a running instance lives in the user's runtime folder, not in the temporary
// folder; the next start removes what killed instances of the program left in either, on any
// folder, and nothing else.
TEST_F(SingleInstanceFolder, SocketsInTheRuntimeFolderAndTheStaleOnesRemoved) {
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/rt-XXXXXX"));
    QTemporaryDir temporary(QDir::tempPath() + QStringLiteral("/tmp-XXXXXX"));
    ASSERT_TRUE(runtime.isValid() && temporary.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    const auto sockets = [](const QString& folder) {
        return QDir(folder).entryList(QDir::System | QDir::Files | QDir::Hidden, QDir::Name);
    };

    auto first = std::make_unique<Probe>(dir_.path(), false, environment);
    ASSERT_EQ(first->line(), "claimed");
    const QStringList own = sockets(runtime.path());
    ASSERT_EQ(own.size(), 1);
    EXPECT_TRUE(own.first().startsWith(QStringLiteral("probe-"))) << qPrintable(own.first());
    EXPECT_TRUE(isSocket(runtime.path() + u'/' + own.first()));
    EXPECT_TRUE(sockets(temporary.path()).isEmpty()) << "nothing in the temporary folder";
    // A second start finds the first through the runtime folder.
    Probe second(dir_.path(), false, environment);
    EXPECT_EQ(second.exitCode(), 3);
    EXPECT_EQ(first->line(), "front");
    first->kill();
    first.reset();

    // What killed instances left: of this program on other folders (old, and one just made that
    // may be an instance about to listen), of earlier runs in the temporary folder, and files
    // of other forms that are not the program's to remove.
    struct Case {
        const char* where;  // "runtime" or "temporary"
        const char* name;
        int age;  // seconds
        bool socket;
        bool removed;
    };
    const Case cases[] = {
        {"runtime", "probe-0123456789abcdef", 60, true, true},
        {"runtime", "probe-fedcba9876543210", 1, true, false},
        {"temporary", "probe-00000000000000ff", 3600, true, true},
        {"runtime", "probe-0123456789abcdeF", 60, true, false},
        {"runtime", "probe-0123456789abcde", 60, true, false},
        {"runtime", "other-0123456789abcdef", 60, true, false},
        {"temporary", "probe-1111111111111111", 60, false, false},
    };
    for (const Case& c : cases) {
        const QString path =
            (QByteArray(c.where) == "runtime" ? runtime.path() : temporary.path()) + u'/' +
            QString::fromLatin1(c.name);
        if (c.socket) {
            leaveSocket(path, c.age);
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    // The killed instance's own socket, left on the folder the next start claims.
    ASSERT_TRUE(isSocket(runtime.path() + u'/' + own.first()));

    Probe third(dir_.path(), false, environment);
    ASSERT_EQ(third.line(), "claimed");
    for (const Case& c : cases) {
        const QString path =
            (QByteArray(c.where) == "runtime" ? runtime.path() : temporary.path()) + u'/' +
            QString::fromLatin1(c.name);
        EXPECT_EQ(QFileInfo::exists(path), !c.removed) << c.where << " " << c.name;
    }
    // Its own socket, made anew, answers.
    EXPECT_TRUE(isSocket(runtime.path() + u'/' + own.first()));
    Probe fourth(dir_.path(), false, environment);
    EXPECT_EQ(fourth.exitCode(), 3);
    EXPECT_EQ(third.line(), "front");
}

}  // namespace
}  // namespace platform::forms
