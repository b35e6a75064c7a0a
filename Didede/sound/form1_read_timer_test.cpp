// The end-of-sentence watcher under both engines on the simulated engine and the virtual clock: a
// sentence ends at the first tick past S2, counts one play and starts its mode's after-read
// timer; an equal position is not the end; an empty S2 ends at once; an end beyond the file ends
// with the file; a pause keeps it polling; CloseTimer and the one-second silencer.
#include "Didede/modes/modes_fixture.h"
#include "Didede/sound/speech_window.h"

namespace Didede {
namespace {

using EndWatcher = ModesTest;

TEST_F(EndWatcher, ASentenceEndsAtTheFirstTickPastItsEndAndStartsItsModesTimer) {
    struct ModeCase {
        int mode;
        const char* timer;  // the after-read timer that starts, or "" for none
    };
    const ModeCase modes[] = {{1, "Timer5"}, {2, "Timer3"},      {3, ""},         {4, "Timer4"},
                              {5, ""},       {6, "Timer25(12)"}, {7, "Timer7"},   {8, "Timer6"},
                              {9, ""},       {10, "Timer9"},     {11, "Timer10"}, {12, "Timer12"},
                              {13, ""}};
    for (const EngineCase& engine : kEngines) {
        Form1& f = openLesson(engine.backup);
        const std::pair<const char*, platform::forms::Timer*> timers[] = {
            {"Timer3", &f.Timer3},   {"Timer4", &f.Timer4},   {"Timer5", &f.Timer5},
            {"Timer6", &f.Timer6},   {"Timer7", &f.Timer7},   {"Timer9", &f.Timer9},
            {"Timer10", &f.Timer10}, {"Timer12", &f.Timer12}, {"Timer25(12)", &f.Timer25(12)},
        };
        f.NoteReadSen = true;  // word study and word fill play the sentence when asked for it
        for (const ModeCase& c : modes) {
            SCOPED_TRACE(QStringLiteral("%1, mode %2").arg(engine.name).arg(c.mode).toStdString());
            f.ModeIndex = c.mode;
            play(f, at(engine.backup, 1.5), at(engine.backup, 1.9));
            // 400 ms in, the position equals the end: not yet the end.
            clock_.advance(400);
            EXPECT_TRUE(f.ReadTimer.enabled());
            EXPECT_EQ(f.CurrentReadCount.toVal(), 0);
            clock_.advance(10);
            EXPECT_FALSE(f.ReadTimer.enabled());
            EXPECT_EQ(f.CurrentReadCount.toVal(), 1);
            if (engine.backup) {
                EXPECT_EQ(f.MMControl2.mode(), platform::media::MciDevice::Stopped);
            } else {
                EXPECT_EQ(player().playState(), platform::media::MediaPlayer::Paused);
            }
            EXPECT_TRUE(f.VideoReadCommand.isVisible());
            EXPECT_FALSE(f.VideoPauseCommand.isVisible());
            for (const auto& [name, timer] : timers) {
                EXPECT_EQ(timer->enabled(), QLatin1String(name) == QLatin1String(c.timer)) << name;
            }
            f.CloseTimer();
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(EndWatcher, AnEmptyEndEndsAtTheFirstTickAndAnEndBeyondTheFileEndsWithTheFile) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = openLesson(engine.backup);
        f.ModeIndex = 2;
        // An empty time field cannot be compared: the first tick ends the sentence.
        play(f, at(engine.backup, 1.5), QString());
        clock_.advance(10);
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_EQ(f.CurrentReadCount.toVal(), 1);
        EXPECT_TRUE(f.Timer3.enabled());

        // The recording is ten seconds long; the sentence claims to end at twelve.
        f.Timer3.setInterval(1000);
        play(f, at(engine.backup, 9.5), at(engine.backup, 12));
        clock_.advance(490);
        EXPECT_TRUE(f.ReadTimer.enabled());
        clock_.advance(40);
        EXPECT_FALSE(f.ReadTimer.enabled()) << "the end of the file is the end of the sentence";
        EXPECT_EQ(f.CurrentReadCount.toVal(), 1);
        EXPECT_TRUE(f.Timer3.enabled()) << "the repeats go on";

        // A later play in the file is not ended by the earlier end of the file.
        play(f, at(engine.backup, 2.5), at(engine.backup, 2.9));
        clock_.advance(300);
        EXPECT_TRUE(f.ReadTimer.enabled());
        EXPECT_EQ(f.CurrentReadCount.toVal(), 0);
        clock_.advance(110);
        EXPECT_EQ(f.CurrentReadCount.toVal(), 1);
        platform::forms::Forms::reset();
    }
}

TEST_F(EndWatcher, APauseByTheUserKeepsPollingAndPlayAgainRestartsTheSeries) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = openLesson(engine.backup);
        f.ModeIndex = 2;
        play(f, at(engine.backup, 1.5), at(engine.backup, 1.9));
        clock_.advance(100);
        f.VoicePause();
        clock_.advance(2000);
        EXPECT_TRUE(f.ReadTimer.enabled()) << "a pause is not an end";
        EXPECT_EQ(f.CurrentReadCount.toVal(), 0);
        EXPECT_FALSE(f.Timer3.enabled());
        play(f, at(engine.backup, 1.5), at(engine.backup, 1.9));
        clock_.advance(410);
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_EQ(f.CurrentReadCount.toVal(), 1);
        platform::forms::Forms::reset();
    }
}

TEST_F(EndWatcher, WithoutASoundFileTheWatcherGoesOnPolling) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = openLesson(engine.backup);
        f.ModeIndex = 2;
        f.GetCurrentPath = QStringLiteral("\\Sound\\none.mp3");
        f.VoiceSet();
        f.VoiceOpen();
        play(f, at(engine.backup, 1.5), at(engine.backup, 1.9));
        clock_.advance(3000);
        EXPECT_TRUE(f.ReadTimer.enabled());
        EXPECT_EQ(f.CurrentReadCount.toVal(), 0);
        EXPECT_FALSE(f.Timer3.enabled());
        platform::forms::Forms::reset();
    }
}

TEST_F(EndWatcher, CoveredTextAndWordFillReadTheChineseAtTheEndWhenChineseReadingIsOn) {
    const struct {
        int mode;
        const char* tm14;
        bool spoken;
    } cases[] = {{3, "1", true}, {9, "1", true}, {3, "0", false}, {2, "1", false}, {5, "1", false}};
    Form1& f = openLesson(false);
    f.NoteReadSen = true;
    f.f = 1;
    f.Timer3.setInterval(1000);  // sentence browse's own read-aloud comes after its pause
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        spoken.clear();
        f.ModeIndex = c.mode;
        f.TM14 = QString::fromLatin1(c.tm14);
        play(f, QStringLiteral("1.5"), QStringLiteral("1.9"));
        clock_.advance(420);
        EXPECT_EQ(f.CurrentReadCount.toVal(), 1);
        EXPECT_EQ(spoken.contains(QStringLiteral("zh: 中文1")), c.spoken)
            << spoken.join(',').toStdString();
        f.CloseTimer();
    }
}

TEST_F(EndWatcher, AReplayByTheAfterReadTimerCountsAgainAndStartsAFreshTimer) {
    // The after-read step replays the way every caller plays: no timer stays pending meanwhile.
    Form1& f = openLesson(true);
    f.ModeIndex = 2;
    play(f, 1500, 1900);
    clock_.advance(410);
    ASSERT_TRUE(f.Timer3.enabled());
    f.VoiceSetPosition();
    f.VoicePlay();
    f.ReadTimer.setEnabled(true);
    f.CloseTimer();
    EXPECT_FALSE(f.Timer3.enabled());
    clock_.advance(410);
    EXPECT_EQ(f.CurrentReadCount.toVal(), 2);
    EXPECT_TRUE(f.Timer3.enabled());
}

TEST_F(EndWatcher, CloseTimerSwitchesOffTheTenAfterReadTimersAndNothingElse) {
    Form1& f = openLesson(false);
    std::vector<platform::forms::Timer*> afterRead = {
        &f.Timer3, &f.Timer4,  &f.Timer5,  &f.Timer6,      &f.Timer7,
        &f.Timer9, &f.Timer10, &f.Timer12, &f.Timer25(11), &f.Timer25(12)};
    for (platform::forms::Timer* timer : afterRead) {
        timer->setEnabled(true);
    }
    for (platform::forms::Timer* other : {&f.ReadTimer, &f.Timer11, &f.Timer25(21)}) {
        other->setEnabled(true);
    }
    f.CloseTimer();
    for (platform::forms::Timer* timer : afterRead) {
        EXPECT_FALSE(timer->enabled()) << timer->name().toStdString() << timer->index();
    }
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_TRUE(f.Timer11.enabled());
    EXPECT_TRUE(f.Timer25(21).enabled());
}

TEST_F(EndWatcher, TheAfterReadTimersAndTheSilencerHaveTheirDesignIntervals) {
    Form1& f = openLesson(false);
    for (platform::forms::Timer* timer : {&f.ReadTimer, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6,
                                          &f.Timer7, &f.Timer9, &f.Timer10, &f.Timer12}) {
        EXPECT_EQ(timer->interval(), 10) << timer->name().toStdString();
    }
    EXPECT_EQ(f.Timer25(12).interval(), 2000);
    EXPECT_EQ(f.Timer25(11).interval(), 2000);
    EXPECT_EQ(f.Timer25(6).interval(), 10);
    EXPECT_EQ(f.Timer11.interval(), 1000);
    // The silencer pauses a sentence one second after it was switched on, once.
    play(f, QStringLiteral("1.5"), QStringLiteral("5.9"));
    f.Timer11.setEnabled(true);
    clock_.advance(1000);
    EXPECT_FALSE(f.Timer11.enabled());
    EXPECT_EQ(player().playState(), platform::media::MediaPlayer::Paused);
}

}  // namespace
}  // namespace Didede
