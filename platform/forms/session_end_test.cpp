#include "platform/forms/session_end.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/forms/form.h"
#include "platform/testing/virtual_clock.h"

namespace {

using namespace platform::forms;

// A window that logs its QueryUnload and Unload calls into a shared log.
class LoggingForm : public Form {
  public:
    explicit LoggingForm(const QString& name) : Form(name) {
        onQueryUnload([this](int&, int mode) {
            log->append(this->name() + ":query:" + QString::number(mode));
        });
        onUnload([this](int&) { log->append(this->name() + ":unload"); });
    }
    QStringList* log = nullptr;
};

class MainForm : public LoggingForm {
  public:
    MainForm() : LoggingForm(QStringLiteral("Main")) {}
};
class StudyForm : public LoggingForm {
  public:
    StudyForm() : LoggingForm(QStringLiteral("Study")) {}
};

class SessionEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Forms::setEndAction([this] { ++ends; });
        main().log = &log;
        study().log = &log;
    }
    void TearDown() override {
        uninstallSessionEnd();
        Forms::reset();
        Forms::setEndAction([] { QCoreApplication::quit(); });
    }
    static MainForm& main() { return Forms::get<MainForm>(); }
    static StudyForm& study() { return Forms::get<StudyForm>(); }

    platform::testing::VirtualClock clock;
    QStringList log;
    int ends = 0;
};

TEST_F(SessionEndTest, UnloadsTheOpenWindowsFirstThenTheMainWindowOnce) {
    main().show();
    study().show();
    endSession(&main());
    EXPECT_EQ(log, (QStringList{"Study:query:2", "Study:unload", "Main:query:2", "Main:unload"}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(main().isLoaded());
    endSession(&main());
    EXPECT_EQ(log.size(), 4) << "a second session end runs nothing";
    EXPECT_EQ(ends, 1);
}

TEST_F(SessionEndTest, AHiddenWindowStaysLoadedForTheMainWindowsSaves) {
    main().show();
    study().load();  // hidden, holding data the main window's unload reads
    bool studyLoadedDuringMainUnload = false;
    main().onUnload([&](int&) { studyLoadedDuringMainUnload = study().isLoaded(); });
    endSession(&main());
    EXPECT_TRUE(studyLoadedDuringMainUnload);
    EXPECT_EQ(log, (QStringList{"Main:query:2"}));
    EXPECT_FALSE(study().isLoaded()) << "gone with the end";
    EXPECT_EQ(ends, 1);
}

TEST_F(SessionEndTest, DoesNothingAfterTheProgramEndedItsOwnWay) {
    main().show();
    Forms::end();
    endSession(&main());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(ends, 1);
}

TEST_F(SessionEndTest, WithoutAMainWindowOnlyEnds) {
    study().show();
    endSession(nullptr);
    EXPECT_EQ(log, (QStringList{"Study:query:2", "Study:unload"}));
    EXPECT_EQ(ends, 1);
}

TEST_F(SessionEndTest, TermSignalAndTheQuitThatFollowsRunTheSavesOnce) {
    main().show();
    installSessionEnd([] { return &main(); });
    ASSERT_EQ(std::raise(SIGTERM), 0);
    QElapsedTimer waited;
    waited.start();
    while (ends == 0 && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(log, (QStringList{"Main:query:2", "Main:unload"}));
    EXPECT_EQ(ends, 1);
    // The quit that the end action starts announces itself; nothing runs a second time.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    EXPECT_EQ(log.size(), 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(SessionEndTest, TheSessionsEndDuringTheWindowsOwnCloseLeavesTheSavesToThatClose) {
    // A close whose saves turn the event loop (a bounded wait for the sound engine, a message),
    // with the session's end arriving in the middle, at each place where the loop is turned.
    for (const bool inUnload : {false, true}) {
        SCOPED_TRACE(inUnload ? "during Unload" : "during QueryUnload");
        main().show();
        installSessionEnd([] { return &main(); });
        bool raised = false;
        const auto endArrives = [&] {
            if (raised) {
                return;
            }
            raised = true;
            ASSERT_EQ(std::raise(SIGTERM), 0);
            for (int turn = 0; turn < 20; ++turn) {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            }
        };
        main().onQueryUnload([&](int&, int mode) {
            log.append(QStringLiteral("Main:query:") + QString::number(mode));
            if (!inUnload) {
                endArrives();
            }
        });
        main().onUnload([&](int&) {
            log.append(QStringLiteral("Main:unload"));
            if (inUnload) {
                endArrives();
            }
        });
        main().requestClose();
        EXPECT_TRUE(raised);
        EXPECT_EQ(log,
                  (QStringList{QStringLiteral("Main:query:") + QString::number(vbFormControlMenu),
                               QStringLiteral("Main:unload")}))
            << "the saves run once, by the close";
        EXPECT_FALSE(main().isLoaded());
        // The close's own end follows; the session's end added nothing.
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit",
                                  Qt::DirectConnection);
        EXPECT_EQ(log.size(), 2);
        uninstallSessionEnd();
        Forms::reset();
        main().log = &log;
        log.clear();
        ends = 0;
    }
}

TEST_F(SessionEndTest, QuitWithoutTheProgramsExitRunsTheSaves) {
    main().show();
    installSessionEnd([] { return &main(); });
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    EXPECT_EQ(log, (QStringList{"Main:query:2", "Main:unload"}));
    EXPECT_EQ(ends, 1);
}

// What a child process that faults in `fault` leaves: how it ended and what its saves wrote.
struct FaultEnd {
    int signal = 0;  // 0 when it did not end on a signal
    QByteArray saved;
};

FaultEnd endAfterFault(void (*fault)(), bool faultInTheSaves = false) {
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + QStringLiteral("/saved")).toLocal8Bit();
    const pid_t child = ::fork();
    if (child == 0) {
        // The sanitizer's report of the fault is expected: it stays out of the test's output.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        installFaultSaves([path, faultInTheSaves] {
            if (faultInTheSaves) {
                std::raise(SIGSEGV);
            }
            if (std::FILE* file = std::fopen(path.constData(), "a")) {
                std::fputs("saved\n", file);
                std::fclose(file);
            }
        });
        fault();
        ::_exit(0);  // the fault did not end the program
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    FaultEnd end;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    QFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::ReadOnly)) {
        end.saved = file.readAll();
    }
    return end;
}

// A store to a page that takes none: a fault of the processor.
void pageFault() {
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
}
void raisedSegv() {
    std::raise(SIGSEGV);
}
void divisionByZero() {
    std::raise(SIGFPE);
}
void aborted() {
    std::abort();
}

TEST(FaultSaves, AFaultOrAnAbortSavesOnceAndStillEndsTheProgramOnItsSignal) {
    // Under the address sanitizer a fault ends with its report and an abort.
    const QList<int> segv = {SIGSEGV, SIGABRT};
    const struct {
        const char* name;
        void (*fault)();
        QList<int> ends;
    } cases[] = {
        {"page fault", pageFault, segv},
        {"SIGSEGV raised", raisedSegv, segv},
        {"SIGFPE raised", divisionByZero, {SIGFPE, SIGABRT}},
        {"abort", aborted, {SIGABRT}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FaultEnd end = endAfterFault(c.fault);
        EXPECT_TRUE(c.ends.contains(end.signal)) << "ended on " << end.signal;
        EXPECT_EQ(end.saved, QByteArray("saved\n"));
    }
}

TEST(FaultSaves, AFaultInsideTheSavesEndsTheProgram) {
    const FaultEnd end = endAfterFault(pageFault, true);
    EXPECT_TRUE(end.signal == SIGSEGV || end.signal == SIGABRT) << "ended on " << end.signal;
    EXPECT_TRUE(end.saved.isEmpty());
}

}  // namespace
