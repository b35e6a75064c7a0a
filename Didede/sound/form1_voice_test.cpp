// The sentence voice engine on the simulated engine and the virtual clock: a lesson's recording
// opened, a sentence started, played, read and paused under each engine and in its units; the
// volumes, the speed, the A-B button, the speech path of untimed sentences and an engine that
// cannot be made.
#include "Didede/menus/form2.h"
#include "Didede/sound/sound_fixture.h"
#include "Didede/sound/speech_window.h"

namespace Didede {
namespace {

using VoiceEngine = SoundTest;

// The start is given in the units of the engine under test: 1.5 seconds for the media player, 1500
// milliseconds for MMControl2. Both rows therefore expect the same seek to 1.5. The operations run
// in the order a lesson needs them: open, set the position, play, read the position, pause.
TEST_F(VoiceEngine, ALessonOpensItsRecordingAndASentencePlaysUnderEachEngine) {
    const struct {
        const char* name;
        bool backup;
        Variant start;
        QStringList commands;  // after the open
        Variant position;      // half a second into the play
    } cases[] = {
        {"default", false, QStringLiteral("1.5"), {"seek 1.5 exact", "play", "pause"}, 2.0},
        {"backup", true, 1500, {"seek 1.5 exact", "play", "pause"}, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAllCourses();
        const QString sound = writeSound(course(1), 2);
        Form1& f = opened();
        f.Option3.setValue(c.backup);
        f.Option4.setValue(!c.backup);
        // Cleared after the main window is up, so that the first logged command is the open caused
        // by the click.
        media_.clearLog();
        clickNode(f, 3);
        ASSERT_EQ(f.LessonIndex.toVal(), 2);
        EXPECT_EQ(f.GetCurrentPath.toText(), soundPath(course(1), 2));
        // The open is taken off the front and checked by itself; what is left is then compared
        // whole, so an extra command in either engine fails the row.
        QStringList commands = playerCommands();
        ASSERT_FALSE(commands.isEmpty());
        EXPECT_EQ(commands.takeFirst(), QStringLiteral("open \"%1\" paused").arg(sound));
        // VoiceOpen sets a rate only on the media player, after its file; the MMControl2 branch
        // returns before that step.
        EXPECT_EQ(commands, c.backup ? QStringList() : QStringList{QStringLiteral("rate 1")});
        if (c.backup) {
            EXPECT_EQ(f.MMControl2.fileName(), sound);
        } else {
            EXPECT_EQ(player().url(), sound);
        }
        // Remembers how many commands the opening took, so that mid(opened) below yields only
        // those from the seek onwards.
        const int opened = static_cast<int>(playerCommands().size());

        f.S1 = c.start;
        ASSERT_TRUE(f.VoiceSetPosition());
        f.VoicePlay();
        EXPECT_TRUE(f.Timer25(21).enabled());
        EXPECT_TRUE(f.ABReadCommand.isEnabled());
        // Half a second of virtual time: 1.5 + 0.5 = 2.0 seconds on the default engine, 1500 + 500
        // = 2000 milliseconds on the backup.
        clock_.advance(500);
        ASSERT_TRUE(f.VoiceGetPosition());
        // The type is compared as well as the value, because VoiceGetPosition stores a whole
        // number for MMControl2 and a fractional one for the media player; toVal alone would hide
        // a mix-up.
        EXPECT_EQ(f.GetCurrentPosition.type(), c.position.type());
        EXPECT_DOUBLE_EQ(f.GetCurrentPosition.toVal(), c.position.toVal());
        f.VoicePause();
        EXPECT_FALSE(f.Timer25(21).enabled());
        EXPECT_FALSE(f.ABReadCommand.isEnabled());
        QStringList expected;
        for (const QString& command : c.commands) {
            expected << command;
        }
        // VoicePause sends "stop" to MMControl2 where it pauses the media player, so the last
        // command of the shared list is swapped for the backup row.
        if (c.backup) {
            expected.back() = QStringLiteral("stop");
        }
        EXPECT_EQ(playerCommands().mid(opened), expected);
        // The next row calls opened() again and must start from new windows; f may not be used
        // after this.
        platform::forms::Forms::reset();
    }
}

TEST_F(VoiceEngine, BackupEngineSetUpClosesBothControlsForMillisecondsInThePictureBox) {
    writeAllCourses();
    Form1& f = opened();
    f.Option3.setValue(true);
    // Each setting is first put to the opposite of what VoiceSet writes, so the checks below pass
    // only if both controls were really set up again.
    for (platform::media::MciDevice* device : {&f.MMControl2, &f.MMControl3}) {
        device->setNotify(false);
        device->setShareable(true);
        device->setTimeFormat(3);
    }
    ASSERT_TRUE(f.VoiceSet());
    for (platform::media::MciDevice* device : {&f.MMControl2, &f.MMControl3}) {
        EXPECT_EQ(device->command(), QStringLiteral("close"));
        EXPECT_TRUE(device->notify());
        EXPECT_FALSE(device->shareable());
        EXPECT_EQ(device->timeFormat(), 0);
    }
    EXPECT_EQ(f.MMControl2DisplayWindow, &f.Picture9);
    // The test ticks Option3 alone, so Option4 must have been cleared by the option pair itself.
    EXPECT_FALSE(f.Option4.value()) << "one engine is chosen at a time";
}

TEST_F(VoiceEngine, VolumesFromTheUserOrTheCourse) {
    const QString mixed = QStringLiteral("每日英语口语");
    // TM15 decides whose volumes count. At "0" or empty the course's are used, whatever TM16 and
    // TM17 hold; at "1" the two settings are rounded half to even, so 55.5 and 56.5 both give 56
    // and 30.5 gives 30. In the mixed course the sentence volume depends on the lesson, 100 at
    // lesson 71 and 30 at 72, while the word volume stays 70.
    const struct {
        const char* name;
        Variant tm15, tm16, tm17;
        QString course;
        int lesson;
        bool set;
        int sentence, word;
    } cases[] = {
        {"course defaults", QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("20"),
         course(1), 1, true, 100, 70},
        {"mixed course, lesson 72", QStringLiteral("0"), {}, {}, mixed, 72, true, 30, 70},
        {"mixed course, lesson 71", QStringLiteral("0"), {}, {}, mixed, 71, true, 100, 70},
        {"user, 55.5 rounds up", QStringLiteral("1"), QStringLiteral("55.5"), QStringLiteral("40"),
         course(1), 1, true, 56, 40},
        {"user, 56.5 rounds to even", QStringLiteral("1"), QStringLiteral("56.5"),
         QStringLiteral("30.5"), course(1), 1, true, 56, 30},
        {"no stored choice", {}, {}, {}, course(1), 1, true, 100, 70},
        {"a volume that is no number", QStringLiteral("1"), QStringLiteral("loud"),
         QStringLiteral("40"), course(1), 1, false, 11, 12},
    };
    writeAllCourses();
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 11 and 12 are markers that no successful row expects. "loud" is no number, so VoiceSet
        // returns false before it reaches either player and both markers must survive.
        player().setVolume(11);
        videoForm().WindowsMediaPlayer2().setVolume(12);
        f.TM15 = c.tm15;
        f.TM16 = c.tm16;
        f.TM17 = c.tm17;
        f.CurrentBook = c.course;
        f.LessonIndex = c.lesson;
        EXPECT_EQ(f.VoiceSet(), c.set);
        EXPECT_EQ(player().volume(), c.sentence);
        EXPECT_EQ(videoForm().WindowsMediaPlayer2().volume(), c.word);
        // Holds in the failing row too, because VoiceSet turns the automatic start off before it
        // looks at the volumes.
        EXPECT_FALSE(player().autoStart());
    }
}

// NoteVoiceSet takes the course and lesson from NoteCurrentBook and NoteLessonIndex and lets
// animated editions count; VoiceSet takes CurrentBook and LessonIndex and does not. The same
// course and lesson 3 therefore give 70 by the first and 100 by the second.
TEST_F(VoiceEngine, NotebookSentenceVolumesCountAnimatedEditionsAndThenSizeTheVideo) {
    writeAllCourses();
    Form1& f = opened();
    f.TM15 = QStringLiteral("0");
    f.CurrentBook = QStringLiteral("我的笔记本");
    f.NoteCurrentBook = QStringLiteral("三年级上册动画版");
    f.NoteLessonIndex = 3;
    // A height of 1 marks the panel as not yet sized, so a later change shows that VideoSizeZoom
    // ran.
    f.Picture6.setHeight(1);
    ASSERT_TRUE(f.NoteVoiceSet());
    EXPECT_EQ(player().volume(), 70);
    EXPECT_EQ(f.Picture6.height(), 2810 * f.DpiRatio) << "the video sized (VideoSizeZoom)";
    f.CurrentBook = QStringLiteral("三年级上册动画版");
    f.LessonIndex = 3;
    ASSERT_TRUE(f.VoiceSet());
    EXPECT_EQ(player().volume(), 100) << "the lesson's own volume has no animated row";

    f.Option3.setValue(true);
    f.Picture6.setHeight(1);
    // With Option3 ticked, NoteVoiceSet hands over to VoiceSet and returns its result, so the
    // sizing step is not reached.
    ASSERT_TRUE(f.NoteVoiceSet());
    EXPECT_EQ(f.Picture6.height(), 1) << "no video size under the backup engine";
    EXPECT_EQ(f.MMControl2.command(), QStringLiteral("close"));
}

TEST_F(VoiceEngine, TheSpeedMenuGivesTheRateAtTheNextOpen) {
    writeAllCourses();
    writeSound(course(1), 1);
    Form1& f = opened();
    Form2& menus = form2();
    const struct {
        bool normal;
        double rate;
    } cases[] = {{false, 0.5}, {true, 1.0}, {false, 0.5}};
    for (const auto& c : cases) {
        menus.AllSpeedSet(0).setChecked(c.normal);
        // Item 1 is kept opposite to item 0 as in a menu of two choices, but VoiceOpen reads item
        // 0 alone: checked gives 1.0, otherwise 0.5.
        menus.AllSpeedSet(1).setChecked(!c.normal);
        // Until the open the player still has the rate of the row before, which is the other one
        // only because the rows alternate. A new row must keep that alternation.
        EXPECT_EQ(player().rate(), c.rate == 0.5 ? 1.0 : 0.5) << "not before the open";
        ASSERT_TRUE(f.VoiceOpen());
        EXPECT_EQ(player().rate(), c.rate);
    }
}

TEST_F(VoiceEngine, StartPositionsInTheUnitsOfEachEngine) {
    writeAllCourses();
    writeSound(course(1), 1);
    Form1& f = opened();
    // MMControl2 takes whole milliseconds, so the start is rounded: 12500.4 becomes 12500, and
    // 12500.5 below also becomes 12500, where rounding halves up would give 12501.
    f.S1 = 12500.4;
    f.Option3.setValue(true);
    f.VoiceSet();
    f.VoiceOpen();
    ASSERT_TRUE(f.VoiceSetPosition());
    EXPECT_EQ(f.MMControl2.from(), 12500);
    f.S1 = 12500.5;
    ASSERT_TRUE(f.VoiceSetPosition());
    EXPECT_EQ(f.MMControl2.from(), 12500) << "halves go to the even number";

    f.Option4.setValue(true);
    f.VoiceSet();
    f.VoiceOpen();
    // The media player gets the number unrounded, and a start stored as text works as long as it
    // reads as a number.
    f.S1 = QStringLiteral("3.25");
    ASSERT_TRUE(f.VoiceSetPosition());
    EXPECT_DOUBLE_EQ(player().currentPosition(), 3.25);
    // The conversion is tried before an engine is chosen, so a bad start leaves the player at
    // 3.25.
    f.S1 = QStringLiteral("start");
    EXPECT_FALSE(f.VoiceSetPosition()) << "a start that is no number fails";
    EXPECT_DOUBLE_EQ(player().currentPosition(), 3.25);
}

// VoicePause compares the caption with "A-B复读" exactly. "结束点", with only the start chosen, is
// disabled like the plain "A-B", and the caption itself is left alone under both engines.
TEST_F(VoiceEngine, APauseKeepsTheABButtonOnlyWhileARepeatIsSet) {
    const struct {
        const char* caption;
        bool backup;
        bool enabled;
    } cases[] = {{"A-B", false, false},
                 {"结束点", false, false},
                 {"A-B复读", false, true},
                 {"A-B复读", true, true},
                 {"A-B", true, false}};
    writeAllCourses();
    writeSound(course(1), 1);
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        f.Option3.setValue(c.backup);
        f.Option4.setValue(!c.backup);
        f.VoiceSet();
        f.VoiceOpen();
        f.ABReadCommand.setCaption(QString::fromUtf8(c.caption));
        f.S1 = 1;
        f.VoiceSetPosition();
        f.VoicePlay();
        EXPECT_TRUE(f.ABReadCommand.isEnabled());
        // VoicePause itself names only Timer25(21); Timer3 and Timer25(12) have to be stopped
        // through the calls it makes.
        f.Timer3.setEnabled(true);  // an after-read timer still pending
        f.Timer25(12).setEnabled(true);
        f.VoicePause();
        EXPECT_EQ(f.ABReadCommand.isEnabled(), c.enabled);
        EXPECT_EQ(f.ABReadCommand.caption(), QString::fromUtf8(c.caption));
        EXPECT_FALSE(f.Timer3.enabled());
        EXPECT_FALSE(f.Timer25(12).enabled());
        EXPECT_FALSE(f.Timer25(21).enabled());
    }
}

TEST_F(VoiceEngine, TheListeningClockTicksEverySecondWhileASentencePlays) {
    writeAllCourses();
    writeSound(course(1), 1);
    Form1& f = opened();
    f.S1 = 1;
    f.VoiceSetPosition();
    f.VoicePlay();
    // Three seconds pass more than one tick, so a timer that fired once and switched itself off
    // would fail the next check.
    clock_.advance(3000);
    EXPECT_TRUE(f.Timer25(21).enabled()) << "the clock repeats";
    f.VoicePause();
    clock_.advance(3000);
    EXPECT_FALSE(f.Timer25(21).enabled());
}

TEST_F(VoiceEngine, AnUntimedSelfBuiltSentenceIsSpokenAndNeverReachesTheEngine) {
    // The two zero times in "#0#0#" mark the sentence as untimed. Speech also needs "自建" in the
    // current or the notebook course name; either condition alone leaves the sentence on the timed
    // path.
    const QString untimed =
        QStringLiteral("^Good$good$$$$$^morning$morning$$$$$^.$$$$$$^#早上好#0#0#");
    const struct {
        // The mode decides whether an untimed sentence is read: mode 9 needs both ReadWordSen and
        // PickReadSen, mode 6 only PickReadSen, and the other modes used here neither. InputLoad
        // at 1 silences the sentence altogether, while an empty InputLoad counts as 0.
        const char* name;
        QString course, noteCourse;
        int mode;
        bool readWordSen, pick;
        Variant inputLoad;
        bool spoken;
    } cases[] = {
        {"sentence browse", QStringLiteral("自建课本1"), {}, 2, true, false, 0, true},
        {"a notebook sentence of a self-built course",
         QStringLiteral("我的笔记本"),
         QStringLiteral("自建课本2"),
         1,
         true,
         false,
         {},
         true},
        {"word study, asked for", QStringLiteral("自建课本1"), {}, 6, true, true, 0, true},
        {"word study, not asked for", QStringLiteral("自建课本1"), {}, 6, true, false, 0, false},
        {"word fill, asked for", QStringLiteral("自建课本1"), {}, 9, true, true, 0, true},
        {"word fill, reading after words off",
         QStringLiteral("自建课本1"),
         {},
         9,
         false,
         true,
         0,
         false},
        {"while picked sentences load", QStringLiteral("自建课本1"), {}, 2, true, false, 1, false},
    };
    writeAllCourses();
    Form1& f = opened();
    f.f = 1;
    f.BasicLabel(1).setCaption(untimed);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset a row would find TsRead still at 1 and first stop the speech of the
        // row before.
        spoken.clear();
        speaking = false;
        f.TsRead = 0;
        f.CurrentBook = c.course;
        f.NoteCurrentBook = c.noteCourse;
        f.ModeIndex = c.mode;
        form2().ReadWordSen.setChecked(c.readWordSen);
        f.PickReadSen = c.pick;
        f.InputLoad = c.inputLoad;
        // Both are switched off beforehand: the button must come on even in rows that speak
        // nothing, and the listening clock must stay off in all of them.
        f.ABReadCommand.setEnabled(false);
        f.Timer25(21).setEnabled(false);
        media_.clearLog();
        f.VoicePlay();
        EXPECT_TRUE(playerCommands().isEmpty());
        EXPECT_FALSE(f.Timer25(21).enabled()) << "no listening time for speech";
        EXPECT_TRUE(f.ABReadCommand.isEnabled());
        EXPECT_EQ(spoken,
                  c.spoken ? QStringList{QStringLiteral("en: Good morning.")} : QStringList());
        EXPECT_EQ(f.TsRead.toVal(), c.spoken ? 1 : 0);
        if (c.spoken) {
            EXPECT_EQ(speechWindow().top(), -8888) << "parked off screen";
            EXPECT_TRUE(speechWindow().widget()->testAttribute(Qt::WA_ShowWithoutActivating))
                << "the keys stay with the main window";
            // Ends the simulated speech. TsRead has to return to 0 by itself, since at 1 the next
            // VoicePlay would pause and unload the speech window first.
            speaking = false;
            clock_.advance(100);
            EXPECT_EQ(f.TsRead.toVal(), 0) << "let go when the speech ends";
        }
    }
    // Outside self-built courses the same record goes the timed way, from 0 to 0.
    f.CurrentBook = course(1);
    // Both course names are replaced, because "自建" in either one is enough to choose speech.
    f.NoteCurrentBook = QString();
    spoken.clear();
    f.VoicePlay();
    EXPECT_TRUE(spoken.isEmpty());
    EXPECT_TRUE(playerCommands().contains(QStringLiteral("play")));
    EXPECT_TRUE(f.Timer25(21).enabled());
}

TEST_F(VoiceEngine, ANewUntimedSentenceStopsTheOneBeingSpoken) {
    writeAllCourses();
    Form1& f = opened();
    f.f = 1;
    f.BasicLabel(1).setCaption(QStringLiteral("^Hi$hi$$$$$^#你好#0#0#"));
    f.CurrentBook = QStringLiteral("自建课本1");
    f.ModeIndex = 2;
    f.VoicePlay();
    ASSERT_EQ(f.TsRead.toVal(), 1);
    // TsRead is 1 here, so VoicePlay pauses and unloads the speech window before it speaks again;
    // that is the "stop" between the two readings.
    f.VoicePlay();
    EXPECT_EQ(spoken, (QStringList{QStringLiteral("en: Hi"), QStringLiteral("stop"),
                                   QStringLiteral("en: Hi")}));
}

TEST_F(VoiceEngine, ChineseReadAloudHoldsTheSpeechTimersAtEveryPlay) {
    writeAllCourses();
    writeSound(course(1), 1);
    Form1& f = opened();
    for (const char* tm14 : {"1", "0"}) {
        SCOPED_TRACE(tm14);
        f.TM14 = QString::fromLatin1(tm14);
        speechWindow().Timer1.setEnabled(true);
        speechWindow().Timer4.setEnabled(true);
        // The sentence takes the timed path here, yet the speech timers are still held: VoicePlay
        // checks TM14 after both paths have joined. Any value but "1" leaves the timers as they
        // were.
        f.VoicePlay();
        const bool held = QByteArray(tm14) == "1";
        EXPECT_EQ(speechWindow().Timer1.enabled(), !held);
        EXPECT_EQ(speechWindow().Timer4.enabled(), !held);
        speechWindow().Timer1.setEnabled(false);
        speechWindow().Timer4.setEnabled(false);
    }
}

TEST_F(VoiceEngine, WithoutAMediaEngineTheDefaultOperationsFailAndPlayAndPauseGoOn) {
    // Has to come before opened(), because the video window is loaded, and its players are made,
    // during the opening.
    media_.setEngineAvailable(false);
    writeAllCourses();
    Form1& f = opened();
    EXPECT_TRUE(videoForm().isLoaded());
    EXPECT_NE(f.WmpEnable.toVal(), 1) << "the host's load failed";
    // A marker value: VoiceGetPosition must return false before it assigns anything.
    f.GetCurrentPosition = 7;
    f.S1 = 1;
    EXPECT_FALSE(f.VoiceSet());
    EXPECT_FALSE(f.NoteVoiceSet());
    EXPECT_FALSE(f.VoiceOpen());
    EXPECT_FALSE(f.VoiceSetPosition());
    EXPECT_FALSE(f.VoiceGetPosition());
    EXPECT_EQ(f.GetCurrentPosition.toVal(), 7) << "a failed read keeps the last position";
    // VoicePlay reports no failure. It skips the missing player but still restarts the listening
    // clock and enables the button, and VoicePause undoes both in the same way.
    f.VoicePlay();
    EXPECT_TRUE(f.ABReadCommand.isEnabled());
    EXPECT_TRUE(f.Timer25(21).enabled());
    f.VoicePause();
    EXPECT_FALSE(f.ABReadCommand.isEnabled());
    EXPECT_FALSE(f.Timer25(21).enabled());
}

TEST_F(VoiceEngine, TheHostWindowEnablesTheDefaultEngineWhenItsPlayerIsMade) {
    writeAllCourses();
    Form1& f = opened();
    EXPECT_TRUE(f.Option4.value()) << "the default engine until the start-up restores one";
    EXPECT_FALSE(f.Option3.value());
    // In the frame "语音引擎" of the voice settings panel.
    EXPECT_EQ(f.Option3.container(), &f.VoiceEngineFrame);
    EXPECT_EQ(f.Option4.container(), &f.VoiceEngineFrame);
    EXPECT_EQ(f.VoiceEngineFrame.container(), &f.Picture7(12));
    // The counterpart of the test without a media engine: WmpEnable is 1 only when the video
    // window's load succeeded.
    EXPECT_EQ(f.WmpEnable.toVal(), 1);
    EXPECT_FALSE(videoForm().isVisible()) << "loaded, not shown";
}

}  // namespace
}  // namespace Didede
