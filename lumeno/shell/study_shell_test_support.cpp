#include "lumeno/shell/study_shell_test_support.h"

#include "lumeno/shell/form4.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/media/real_player.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

namespace {

// Forms::get selects a form by its type, so each window number needs a type of its own.
template <int N>
class NumberedStandIn : public StudyWindowStandIn {
  public:
    NumberedStandIn() : StudyWindowStandIn(N) {}
};

template <int N>
StudyWindowStandIn& made() {
    return platform::forms::Forms::get<NumberedStandIn<N>>();
}

}  // namespace

// The first arg() fills both %1 places and the second fills %2: book 1, lesson 3 gives "Lesson 3
// Title of 1-3".
QString lessonTitle(int book, int lesson) {
    return QStringLiteral("Lesson %1 Title of %2-%1").arg(lesson).arg(book);
}

StudyWindowStandIn::StudyWindowStandIn(int number)
    : Form(QStringLiteral("Study%1").arg(number)), number_(number) {
    move(0, 0, 6000, 4000);
    for (platform::forms::PictureBox* panel : {&Picture3, &Picture5, &Picture7, &Picture8}) {
        panel->setVisible(false);
    }
    Label1.add(0);
    Label2.add(0);
    Label11.add(12).setVisible(false);
    Timer1.setInterval(200);
    Timer1.setEnabled(false);
    // Switches itself off first, so each enabling gives a single run and timerRuns counts the
    // wake-ups.
    Timer1.onTimer([this] {
        Timer1.setEnabled(false);
        ++timerRuns;
    });
    onLoad([this] {
        ++loads;
        // The mini play bar leaves the main window showing; the other windows hide it, and
        // exitProcedure shows it again under the same condition.
        if (number_ != kMiniPlayBar) {
            form6().hide();
        }
    });
}

StudyWindowStandIn& standIn(int number) {
    switch (number) {
        case kSentenceBrowse:
            return made<1>();
        case kNewWordBrowse:
            return made<2>();
        case kFullTextBrowse:
            return made<3>();
        case kFillInDrill:
            return made<5>();
        case kDictationTest:
            return made<6>();
        case kMiniPlayBar:
            return made<7>();
        default:
            return made<8>();
    }
}

void registerStandIns() {
    // There is no window 4. The services are built anew in each pass, so none carries over from
    // one number to the next.
    for (int number : {1, 2, 3, 5, 6, 7, 8}) {
        StudyWindowServices s;
        // The number is captured by value because the callback outlives the loop, and the window
        // is looked up at each call. The return type is spelled out since deduction would drop the
        // reference.
        s.window = [number]() -> platform::forms::Form& { return standIn(number); };
        if (number != kTranslationDrill) {
            s.wakeAfterReadTimer = [number] { standIn(number).Timer1.setEnabled(true); };
        }
        // The position has to be stored before unload(), which therefore comes last; restorePlace
        // puts the window back from LastLeft and LastTop.
        s.exitProcedure = [number] {
            StudyWindowStandIn& w = standIn(number);
            ++w.exits;
            if (number != kMiniPlayBar) {
                form6().show();
            }
            form6().StopSentenceSound();
            w.LastLeft = w.left();
            w.LastTop = w.top();
            w.unload();
        };
        s.restorePlace = [number] {
            StudyWindowStandIn& w = standIn(number);
            ++w.placesRestored;
            w.setLeft(w.LastLeft);
            w.setTop(w.LastTop);
        };
        if (number == kSentenceBrowse) {
            s.sentenceEnded = [] { ++standIn(kSentenceBrowse).sentenceEnds; };
            s.switchRecallMode = [] {
                standIn(kSentenceBrowse).menuCalls << QStringLiteral("switchRecallMode");
            };
        }
        if (number == kFullTextBrowse) {
            s.toggleSentenceNumbers = [] {
                standIn(kFullTextBrowse).menuCalls << QStringLiteral("Command12_Click");
            };
        }
        if (number == kNewWordBrowse) {
            s.switchWordPlayMode = [] {
                standIn(kNewWordBrowse).menuCalls << QStringLiteral("SetWordRead");
            };
            s.chooseNewWordColour = [] {
                standIn(kNewWordBrowse).menuCalls << QStringLiteral("Command3_Click");
            };
            s.meaningText = [] { return standIn(kNewWordBrowse).nys; };
        }
        if (number == kTranslationDrill) {
            s.revealMode = [] { return standIn(kTranslationDrill).mode; };
        }
        if (number == kDictationTest) {
            // Works on a local LessonText and assigns its text back, so the main window's lesson
            // holds the reset scores when the callback returns.
            s.clearScores = [] {
                ++standIn(kDictationTest).scoresCleared;
                LessonText text(form6().kewen);
                text.resetScores();
                form6().kewen = text.text();
            };
        }
        RegisterStudyWindow(number, std::move(s));
    }
}

// The base class goes first: it sets the program folder and writes the settings file that
// setSetting changes below. Each title file opens and closes with ^ and has one between titles,
// and it names every lesson of the book, including those with no lesson file.
void StudyShellTest::SetUp() {
    ShellTest::SetUp();
    UnregisterStudyWindows();
    for (int book = 1; book <= 4; ++book) {
        QString titles = QStringLiteral("^");
        for (int lesson = 1; lesson <= kLessonsPerBook[book]; ++lesson) {
            titles += lessonTitle(book, lesson) + u'^';
        }
        writeRtf(QStringLiteral("\\Title\\%1.knt").arg(book), titles);
    }
    // The settings name lesson 1 of book 1 with its title.
    setSetting(QStringLiteral("课程"), QStringLiteral("名称"), lessonTitle(1, 1));
}

// The player settings are static and would otherwise reach the next test. The registrations go
// before the base class resets the windows.
void StudyShellTest::TearDown() {
    UnregisterStudyWindows();
    platform::media::RealPlayer::setAvailable(std::nullopt);
    platform::media::RealPlayer::setMarkerFile(QString());
    ShellTest::TearDown();
}

Form6& StudyShellTest::start() {
    StartLumeno();
    // If the start stopped at the login window, clicking its button is enough, as the default user
    // has no password. The check below is an EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    if (!form6().isLoaded()) {
        platform::testing::click(form4().Command1);
    }
    EXPECT_TRUE(form6().isVisible());
    return form6();
}

// Changes one key in the default user's file. Call it before start(), because the main window
// reads the file once, on loading.
void StudyShellTest::setSetting(const QString& section, const QString& key, const QString& value) {
    ASSERT_TRUE(
        platform::files::writeProfileString(settingsPath(kDefaultUserName), section, key, value));
}

void StudyShellTest::addLesson(int book, int lesson) {
    writeRtf(lessonMasterPath(book, lesson), sampleLesson(book, lesson));
    writeRtf(lessonUserPath(kDefaultUserName, QString::number(book), QString::number(lesson)),
             sampleLesson(book, lesson));
}

// The file holds only a placeholder text; its length comes from the media fake, which is keyed by
// the real path and not the program path.
void StudyShellTest::addRecording(const QString& programPath, double seconds) {
    writePlain(programPath, QStringLiteral("sound"));
    media.setDuration(real(programPath), seconds);
}

// Lists all opened addresses first and then all started programs, so the log does not show the
// order between the two kinds.
QStringList StudyShellTest::desktopLog() const {
    QStringList log;
    for (const QUrl& url : desktop.openedUrls) {
        log.append(url.isLocalFile() ? QStringLiteral("open ") + url.toLocalFile()
                                     : QStringLiteral("url ") + url.toString());
    }
    for (const QString& program : desktop.startedPrograms) {
        log.append(QStringLiteral("start ") + program);
    }
    return log;
}

}  // namespace lumeno::testing
