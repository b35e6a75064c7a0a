// What the tests of the lesson-notes window share: the installed program folder of the shell
// tests with the main window open on book 1 lesson 1, the simulated media engine on the virtual
// clock, the window's opener registered, and a known screen.
#pragma once

#include <QDir>
#include <QFileInfo>

#include "lumeno/notes/form20.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/notes_opener.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/screen.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

class NotesTest : public StudyShellTest {
  protected:
    void SetUp() override {
        StudyShellTest::SetUp();
        RegisterLessonNotes();
        useScreen(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
    }
    void TearDown() override {
        RegisterNotesOpener(nullptr);
        platform::files::interruptNextWritesForTesting(0);
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        StudyShellTest::TearDown();
    }

    // The screen and its work area in pixels.
    static void useScreen(const QRect& screen, const QRect& workArea) {
        platform::forms::Screen::setSimulatedGeometry(screen, workArea);
    }

    // Logs in (once), sets the maximise ticks and opens the notes by a click on the lesson name.
    Form20& open(bool winMax = false, bool clickMax = false) {
        Form6& main = form6().isLoaded() ? form6() : start();
        form18().WinMax.setChecked(winMax);
        form18().ClickMax.setChecked(clickMax);
        platform::testing::click(main.Label1);
        return form20();
    }

    // Makes a folder below the program folder.
    void makeFolder(const QString& programPath) {
        ASSERT_TRUE(platform::files::makeFolder(programPath)) << programPath.toStdString();
    }

    // Every file below the note folder of book 1 lesson 1 with its bytes, "name=bytes" lines.
    QStringList noteFolderState() const {
        QStringList state;
        for (const QString& name : platform::files::listFolder(QStringLiteral("\\Note\\1\\1"))) {
            state << name + u'=' +
                         QString::fromLatin1(
                             bytes(QStringLiteral("\\Note\\1\\1\\") + name).toHex());
        }
        return state;
    }
};

}  // namespace lumeno::testing
