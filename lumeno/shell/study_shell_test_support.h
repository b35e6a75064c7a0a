// What the tests of the lesson chooser, the sound engines, the main window's dispatch, the
// next-lesson procedures, the review window and the sound options share: the installed program
// folder of the shell tests with lesson titles, more lesson copies and recordings, the simulated
// media engine on the virtual clock, a recorded desktop, and stand-ins for the study windows that
// register themselves as the real ones do.
#pragma once

#include <QStringList>

#include "lumeno/shell/form6.h"
#include "lumeno/shell/shell_test_support.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/timer.h"
#include "platform/shell/shell.h"
#include "platform/testing/simulated_media.h"

namespace lumeno::testing {

// Lessons per book in the title lists.
inline constexpr int kLessonsPerBook[5] = {0, 143, 96, 60, 48};

// The title of lesson `lesson` ("Lesson 9 Title of 2-9").
QString lessonTitle(int book, int lesson);

// A study window as the main window sees it: its load hides the main window (not the mini play
// bar's), its one-shot after-read timer counts how often it fired, its exit stops the sound,
// shows the main window, remembers its place and unloads it. It also carries, under their names,
// the controls that the items of the study windows' pop-up menus act on (panels hidden at
// first), and counts the procedures those items call.
class StudyWindowStandIn : public platform::forms::Form {
  public:
    explicit StudyWindowStandIn(int number);
    int number() const { return number_; }
    platform::forms::Timer Timer1{this, "Timer1"};
    int timerRuns = 0;       // after-read timer events
    int exits = 0;           // exit procedure calls
    int placesRestored = 0;  // restorePlace calls
    int scoresCleared = 0;   // clearScores calls
    int loads = 0;           // Form_Load runs
    int sentenceEnds = 0;    // sentenceEnded calls
    float LastLeft = 0, LastTop = 0;

    // What the pop-up menu items reach.
    platform::forms::PictureBox Picture3{this, "Picture3"};
    platform::forms::PictureBox Picture5{this, "Picture5"};
    platform::forms::PictureBox Picture7{this, "Picture7"};
    platform::forms::PictureBox Picture8{this, "Picture8"};
    platform::forms::TextBox Text1{this, "Text1"};
    platform::forms::TextBox Text4{this, "Text4"};
    platform::forms::CheckBox Check1{this, "Check1"};
    platform::forms::CheckBox Check3{this, "Check3"};
    platform::forms::ControlArray<platform::forms::Label> Label1{this, "Label1"};
    platform::forms::ControlArray<platform::forms::Label> Label2{this, "Label2"};
    platform::forms::Label Label4{this, "Label4"};
    platform::forms::Label Label5{this, "Label5"};
    platform::forms::Label Label6{this, "Label6"};
    platform::forms::Label Label7{this, "Label7"};
    platform::forms::ControlArray<platform::forms::Label> Label11{this, "Label11"};
    platform::forms::Label Label18{this, "Label18"};
    QString nys;            // the meaning the new-word window reports
    int mode = 0;           // the reveal mode the translation drill reports
    QStringList menuCalls;  // procedures called by menu items, by name

  private:
    int number_;
};

// The stand-in of study window `number` (made on first use).
StudyWindowStandIn& standIn(int number);
// Registers the stand-ins of every study window.
void registerStandIns();

class StudyShellTest : public ShellTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Logs the default user in; the main window is open.
    Form6& start();
    // Sets a key of the default user's settings (before start()).
    void setSetting(const QString& section, const QString& key, const QString& value);
    // Puts a user copy (and master) of a lesson in place.
    void addLesson(int book, int lesson);
    // Puts a recording in place: a file the engines open, `seconds` long.
    void addRecording(const QString& programPath, double seconds = 60);

    platform::testing::SimulatedMedia media;
    // What was asked of the desktop: "open <path>" and "url <address>" in order, then
    // "start <program>".
    QStringList desktopLog() const;

    platform::shell::RecordingDesktop desktop;
};

}  // namespace lumeno::testing
