#include "platform/forms/session_end.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>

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

TEST_F(SessionEndTest, QuitWithoutTheProgramsExitRunsTheSaves) {
    main().show();
    installSessionEnd([] { return &main(); });
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    EXPECT_EQ(log, (QStringList{"Main:query:2", "Main:unload"}));
    EXPECT_EQ(ends, 1);
}

}  // namespace
