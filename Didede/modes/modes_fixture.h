// Test fixture of the study modes: the sound fixture with a lesson open under the engine a case
// names, a sentence started the way every caller starts one, and the settings value on disk.
#pragma once

#include "Didede/sound/sound_fixture.h"
#include "Didede/startup/setfile_format.h"
#include "platform/testing/user_actions.h"

namespace Didede {

class ModesTest : public SoundTest {
  protected:
    // The main window with lesson 2 of the first grade book open on the chosen engine (its
    // recording is ten seconds long; sentence n runs from n.5 to n.9 seconds).
    Form1& openLesson(bool backup) {
        writeAllCourses();
        Form1& f = opened();
        f.Option3.setValue(backup);
        f.Option4.setValue(!backup);
        clickNode(f, 3);
        EXPECT_EQ(f.LessonIndex.toVal(), 2);
        return f;
    }
    // Starts a sentence from `start` to `end` (engine units) as the play button does.
    static void play(Form1& f, const Variant& start, const Variant& end) {
        f.S1 = start;
        f.S2 = end;
        f.CurrentReadCount = 0;
        f.VoiceSetPosition();
        f.VoicePlay();
        f.ReadTimer.setEnabled(true);
        f.CloseTimer();
    }
    // A time in seconds in the unit of the engine: ms as a whole number, or the text of seconds.
    static Variant at(bool backup, double seconds) {
        return backup ? Variant(static_cast<double>(qRound(seconds * 1000)))
                      : Variant(QString::number(seconds));
    }
    // Value k of the settings file on disk.
    QString savedValue(int k) {
        const QString text = read(QStringLiteral("\\SETTING\\SetFile.dat"));
        return startup::setFileValue(text, startup::findSetFilePositions(text), k)
            .value_or(QStringLiteral("<missing>"));
    }
};

// The two engines as a table: the name and whether the MCI engine is ticked.
struct EngineCase {
    const char* name;
    bool backup;
};
inline constexpr EngineCase kEngines[] = {{"default", false}, {"backup", true}};

}  // namespace Didede
