// A-B repeat and the timing correction as the learner meets them: the A-B button's presses take
// A, B and B again under both engines and loop the stretch, its hint bubble names the next step,
// the play button in each A-B state, Alt as the A-B key while a sentence plays and while nothing
// does, the right-click menu of the play button, the first-sentence hint; the start and end
// labels of the timing panel take the player's position into the record and save the lesson.
#include "Didede/keyboard/keyboard_fixture.h"
#include "Didede/lessons/lesson_files.h"

namespace Didede {
namespace {

using platform::forms::vbKeyMenu;
using platform::testing::click;
using platform::testing::hover;

class ABRepeat : public KeyboardTest {
  protected:
    // Lesson 2 of the first grade book with a recording of `seconds`, sentence 2 running from
    // `start` to `end`, shown in sentence browse.
    Form1& lesson(bool backup, const QString& start, const QString& end, double seconds = 10) {
        writeAllCourses(2, 3);
        media_.setDuration(platform::files::resolve(soundPath(course(1), 2)), seconds);
        Form1& f = opened();
        f.Option3.setValue(backup);
        f.Option4.setValue(!backup);
        clickNode(f, 3);
        f.ModeIndex = 2;
        f.om = 1;
        f.BasicLabel(2).setCaption(lessons::replaceRecordField(
            lessons::replaceRecordField(f.BasicLabel(2).caption(), 2, start), 3, end));
        showSentence(f, 2);
        start_ = clock_.elapsedMs();
        return f;
    }
    // The hint bubble as wide as its text and shown, with `text`.
    static void expectHint(Form1& f, const char* text) {
        EXPECT_EQ(f.Label1(84).caption(), QString::fromUtf8(text));
        EXPECT_TRUE(f.Picture7(39).isVisible());
        EXPECT_FLOAT_EQ(f.Picture7(39).width(), f.Label1(84).width() + 150 * f.DpiRatio);
    }
    // A time of the active engine in seconds.
    static double seconds(const Variant& time, bool backup) {
        return backup ? time.toVal() / 1000 : time.toVal();
    }
};

TEST_F(ABRepeat, ThreePressesTakeAAndBAndLoopTheStretchUnderBothEngines) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = lesson(engine.backup, QStringLiteral("1"), QStringLiteral("4"));
        click(f.SenPlayCommand);
        EXPECT_EQ(startsDuring(0), QStringList{QStringLiteral("1")});
        ASSERT_TRUE(f.ABReadCommand.isEnabled());

        clock_.advance(1000);  // at 2.0 s
        click(f.ABReadCommand);
        EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("结束点"));
        EXPECT_NEAR(seconds(f.S1, engine.backup), 2.0, 1e-9);
        expectHint(f, "点击选取朗读结束点");

        clock_.advance(1500);  // at 3.5 s
        click(f.ABReadCommand);
        EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("A-B复读"));
        EXPECT_NEAR(seconds(f.S2, engine.backup), 3.5, 1e-9);
        expectHint(f, "点击可进行A-B复读");
        EXPECT_TRUE(startsDuring(0).isEmpty()) << "A and B only taken";

        clock_.advance(10);  // at 3.51 s: B again, and the stretch plays from A
        click(f.ABReadCommand);
        EXPECT_NEAR(seconds(f.S1, engine.backup), 2.0, 1e-9);
        EXPECT_NEAR(seconds(f.S2, engine.backup), 3.51, 1e-9);
        EXPECT_EQ(f.ABReadStep.toVal(), 3);
        EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("A-B复读"));
        expectHint(f, "点击“朗读”按钮恢复整句朗读");
        EXPECT_EQ(startsDuring(0), QStringList{QStringLiteral("2")});
        EXPECT_TRUE(f.ReadTimer.enabled());

        clock_.advance(800);  // at 2.8 s: a fourth press makes B 2.8 and plays from A again
        click(f.ABReadCommand);
        EXPECT_NEAR(seconds(f.S2, engine.backup), 2.8, 1e-9);
        EXPECT_EQ(f.ABReadStep.toVal(), 4);
        EXPECT_EQ(startsDuring(0), QStringList{QStringLiteral("2")});
        // Every replay keeps to the stretch: the watcher stops it at B.
        clock_.advance(1000);
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_TRUE(f.ABReadCommand.isEnabled()) << "a set A-B repeat keeps its button";
        platform::forms::Forms::reset();
    }
}

TEST_F(ABRepeat, TheHoverNamesTheFirstStepOnlyBeforeThePresses) {
    Form1& f = lesson(false, QStringLiteral("1"), QStringLiteral("4"));
    click(f.SenPlayCommand);
    hover(f.ABReadCommand);
    EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("开始点"));
    expectHint(f, "点击选取朗读开始点");
    click(f.ABReadCommand);
    hover(f.ABReadCommand);
    EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("结束点"));
    EXPECT_EQ(f.Label1(84).caption(), QStringLiteral("点击选取朗读结束点"));
}

TEST_F(ABRepeat, ThePlayButtonInEachState) {
    const struct {
        int presses;
        const char* caption;  // afterwards
        bool hintShown;
        const char* from;  // where the sentence plays from
        double end;        // S2 afterwards, in seconds
    } cases[] = {
        {1, "结束点", true, "2", 4.0},
        {2, "A-B", false, "1", 4.0},
        {3, "A-B", false, "1", 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses);
        Form1& f = lesson(false, QStringLiteral("1"), QStringLiteral("4"));
        click(f.SenPlayCommand);
        for (int press = 1; press <= c.presses; ++press) {
            clock_.advance(press == 1 ? 1000 : 500);  // at 2.0, 2.5, 3.0 s
            click(f.ABReadCommand);
        }
        startsDuring(0);
        click(f.SenPlayCommand);
        EXPECT_EQ(f.ABReadCommand.caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(f.Picture7(39).isVisible(), c.hintShown);
        EXPECT_EQ(f.ABReadStep.toVal(), c.presses == 1 ? 1 : 0);
        EXPECT_EQ(startsDuring(0), QStringList{QString::fromLatin1(c.from)});
        EXPECT_DOUBLE_EQ(f.S2.toVal(), c.end);
        platform::forms::Forms::reset();
    }
}

TEST_F(ABRepeat, AltTakesTheNextStepOnlyWhileTheButtonCouldBePressed) {
    Form1& f = lesson(false, QStringLiteral("1"), QStringLiteral("4"));
    // Nothing plays: Alt only marks itself held.
    keyDown(f, vbKeyMenu);
    EXPECT_TRUE(f.AllMiniWord);
    EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("A-B"));
    EXPECT_EQ(f.ABReadStep.toVal(), 0);
    EXPECT_TRUE(playerCommands().isEmpty());
    keyUp(f, vbKeyMenu);
    EXPECT_FALSE(f.AllMiniWord);

    // While the sentence plays, Alt takes A and the player waits there.
    click(f.SenPlayCommand);
    clock_.advance(1000);
    media_.clearLog();
    keyDown(f, vbKeyMenu);
    EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("结束点"));
    EXPECT_DOUBLE_EQ(f.S1.toVal(), 2.0);
    EXPECT_FALSE(f.ABReadCommand.isEnabled());
    EXPECT_EQ(playerCommands(), QStringList{QStringLiteral("pause")});
    keyUp(f, vbKeyMenu);
    // F9 plays on from A; Alt then takes B.
    key(f, kF9);
    EXPECT_EQ(startsDuring(0), QStringList{QStringLiteral("2")});
    clock_.advance(1500);
    keyDown(f, vbKeyMenu);
    EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("A-B复读"));
    EXPECT_DOUBLE_EQ(f.S2.toVal(), 3.5);
}

TEST_F(ABRepeat, ThePlayButtonsRightClickMenuIsTheMediaPlayersOnly) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = lesson(engine.backup, QStringLiteral("1"), QStringLiteral("4"));
        dialogs.clearRecords();
        click(f.SenPlayCommand, platform::forms::vbRightButton);
        ASSERT_EQ(dialogs.popups().size(), engine.backup ? 0 : 1);
        platform::forms::Forms::reset();
    }
}

TEST_F(ABRepeat, TheFirstSentenceButtonsHoverShowsItsHintForAMoment) {
    Form1& f = lesson(false, QStringLiteral("1"), QStringLiteral("4"));
    showSentence(f, 3);
    ASSERT_TRUE(f.SenBegainCommand.isVisible());
    hover(f.SenBegainCommand);
    EXPECT_TRUE(f.Picture7(17).isVisible());
    EXPECT_TRUE(f.Timer25(7).enabled());
    clock_.advance(1600);
    EXPECT_FALSE(f.Picture7(17).isVisible());
}

TEST_F(ABRepeat, TheTimingLabelsTakeThePositionIntoTheRecordAndSaveTheLesson) {
    const struct {
        const char* name;
        int label;          // 124 start, 123 end
        const char* start;  // fields 2 and 3 before
        const char* end;
        double position;         // seconds
        const char* afterStart;  // fields 2 and 3 after
        const char* afterEnd;
        int scoreField;  // another field set to the start's text (0: none)
    } cases[] = {
        {"start", 124, "12.1", "15.6", 12.34, "12.34", "15.6", 0},
        {"end", 123, "12.1", "15.6", 15.75, "12.1", "15.75", 0},
        {"a score beside a start 0", 124, "0", "15.6", 1.25, "1.25", "15.6", 5},
    };
    for (const EngineCase& engine : kEngines) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << engine.name << ", " << c.name);
            Form1& f =
                lesson(engine.backup, QString::fromLatin1(c.start), QString::fromLatin1(c.end), 30);
            if (c.scoreField) {
                f.BasicLabel(2).setCaption(lessons::replaceRecordField(
                    f.BasicLabel(2).caption(), c.scoreField, QString::fromLatin1(c.start)));
            }
            const QString before = f.BasicLabel(2).caption();
            const Variant s1 = f.S1;
            const Variant s2 = f.S2;
            // The player stands at the position.
            f.S1 = at(engine.backup, c.position);
            f.VoiceSetPosition();
            f.VoicePlay();
            f.VoicePause();
            f.S1 = s1;
            f.Picture7(20).setVisible(true);
            click(f.Label1(c.label));

            const QString record = f.BasicLabel(2).caption();
            EXPECT_EQ(lessons::recordField(record, 2), QString::fromLatin1(c.afterStart));
            EXPECT_EQ(lessons::recordField(record, 3), QString::fromLatin1(c.afterEnd));
            EXPECT_EQ(lessons::replaceRecordField(lessons::replaceRecordField(record, 2, c.start),
                                                  3, c.end),
                      before)
                << "no other field changes";
            EXPECT_EQ((c.label == 124 ? f.Text1(0) : f.Text1(1)).text(),
                      c.label == 124 ? QString::fromLatin1(c.afterStart)
                                     : QString::fromLatin1(c.afterEnd));
            EXPECT_EQ(f.S1.toText(), s1.toText()) << "the times play from the next showing";
            EXPECT_EQ(f.S2.toText(), s2.toText());
            const QString saved = read(lessons::lessonFilePath(course(1), 2));
            EXPECT_TRUE(saved.contains(record)) << saved.toStdString();
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(ABRepeat, ASecondTakeBeforeTheSentenceIsShownAgainStillLands) {
    Form1& f = lesson(false, QStringLiteral("12.1"), QStringLiteral("15.6"), 30);
    f.Picture7(20).setVisible(true);
    for (double position : {12.34, 12.5}) {
        player().setCurrentPosition(position);
        click(f.Label1(124));
    }
    EXPECT_EQ(lessons::recordField(f.BasicLabel(2).caption(), 2), QStringLiteral("12.5"));
    EXPECT_EQ(lessons::recordField(f.BasicLabel(2).caption(), 3), QStringLiteral("15.6"));
    EXPECT_TRUE(
        read(lessons::lessonFilePath(course(1), 2)).contains(QStringLiteral("#12.5#15.6#")));
}

}  // namespace
}  // namespace Didede
