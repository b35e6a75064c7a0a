// What the screen tests of lumeno share: a copy of the sample program folder that the build lays
// out (users, lessons with their recordings, dictionary, pictures), every study window registered
// as the program registers them, the simulated media engine on the virtual clock, scripted
// dialogs, and the default user logged in through the login window. One test runs one program:
// its cases open and close the windows in turn, as a learner does, so that the program starts
// once per test.
//
// What a window shows is read from the screen as the offscreen platform holds it after the event
// loop has painted (platform/testing/screen_check.h): `faults(window)` lists every control shown
// there that is covered, cut, outside its window or that a click at its centre does not reach.
#pragma once

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>

#include "platform/forms/form.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace lumeno {
class Form6;
}

namespace lumeno::testing {

// "Name(index)" of a control, as the messages name it.
QString nameOf(const platform::forms::Control& control);

// The control `name` ("Label10(26)" for an array member) of `window`, or nullptr.
platform::forms::Control* findControl(platform::forms::Form& window, const QString& name);

// The control's centre in twips of its window's client area (every container's offset summed).
QPointF centreOf(const platform::forms::Control& control);

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program: the login window shows.
    void startProgram();
    // Makes lesson `lesson` of book `book` of the sample the default user's current lesson; call
    // before startProgram().
    static void chooseLesson(int book, int lesson);
    // Logs the default user in from the login window; the main window shows.
    Form6& logIn();

    // Every control shown in `window` (in `panel` and `panel` itself, when given) that a learner
    // cannot see whole or cannot click: one line each. Controls wholly outside their window's or
    // their container's area (helpers the design parks beyond the edges), shapes and lines
    // (drawn, never hit) and the controls named in `underneath` (boxes and pictures that the
    // design lays other controls over; "Name(*)" for every member of an array) are left out.
    static QStringList faults(platform::forms::Form& window, const QSet<QString>& underneath = {},
                              const platform::forms::Control* panel = nullptr);
    // The icon buttons and pictures shown in `window` whose rectangle holds no ink: one line each.
    static QStringList blankPictures(platform::forms::Form& window);

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

}  // namespace lumeno::testing
