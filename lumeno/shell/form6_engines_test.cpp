// The sentence-sound engines as a study window uses them: a sentence span plays in the chosen
// engine, the end watcher halts it just past its end second, counts the play and wakes the
// after-read timer of the study window named by SoundIndex.
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/study_windows.h"
#include "platform/media/real_player.h"

namespace lumeno {
namespace {

using testing::standIn;

// The engines by their code in the settings.
struct EngineCase {
    const char* name;
    const char* code;  // 播放器
    double tolerance;  // how far past the end the watcher may halt (s)
};
const EngineCase kEngines[] = {
    {"media player", "1", 0.010},
    {"MCI", "3", 0.010},
    {"RealAudio", "2", 0.100},
};

class EnginesTest : public testing::StudyShellTest {
  protected:
    // Starts with engine `code` on lesson 1 of book 1 (British), its recording `seconds` long.
    Form6& startWith(const char* code, double seconds = 60) {
        platform::media::RealPlayer::setAvailable(true);
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QString::fromUtf8(code));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("1"));
        addRecording(QStringLiteral("\\sound\\1\\1.mp3"), seconds);
        Form6& main = start();
        testing::registerStandIns();
        return main;
    }
    // The lesson player's position in seconds in the engine in use.
    double position(Form6& main) {
        if (main.Option2.value()) {
            return static_cast<double>(form16().RealAudio1().position()) / 1000;
        }
        if (main.Option5.value()) {
            return static_cast<double>(main.MMControl1.position()) / 1000;
        }
        return form14().WindowsMediaPlayer1().currentPosition();
    }
    // The plays counted by the engine in use.
    static double plays(Form6& main) {
        return main.Option2.value() ? main.rPlayNum.toVal() : main.PlayNum.toVal();
    }
    // Plays the first sentence (1.5 s to 3 s) with `end` as its end second and advances the clock
    // one millisecond at a time until the play is counted; returns the time that took.
    int playUntilCounted(Form6& main, double end) {
        LessonSentence sentence = LessonText(main.kewen).sentence(1);
        sentence.britishEnd = QString::number(end);
        main.SetSentenceSpan(sentence);
        main.PlaySpan();
        for (int ms = 1; ms <= 10000; ++ms) {
            clock.advance(1);
            if (plays(main) > 0) {
                return ms;
            }
        }
        return -1;
    }
};

TEST_F(EnginesTest, ASpanStopsJustPastItsEndAndCountsOnePlay) {
    for (const EngineCase& e : kEngines) {
        SCOPED_TRACE(e.name);
        platform::forms::Forms::reset();
        Form6& main = startWith(e.code);
        main.SoundIndex = kSentenceBrowse;
        ASSERT_GT(playUntilCounted(main, 3.0), 0);
        const double halted = position(main);
        EXPECT_GT(halted, 3.0);
        EXPECT_LE(halted, 3.0 + e.tolerance + 1e-9);
        EXPECT_EQ(plays(main), 1);
        EXPECT_EQ(standIn(kSentenceBrowse).sentenceEnds, 1);
        // Halted: the position stays, nothing is counted again.
        clock.advance(500);
        EXPECT_DOUBLE_EQ(position(main), halted);
        EXPECT_EQ(plays(main), 1);
        // The after-read timer was woken and ran once, after its own interval.
        EXPECT_EQ(standIn(kSentenceBrowse).timerRuns, 1);
    }
}

TEST_F(EnginesTest, PositionsAreInTheEnginesOwnUnits) {
    Form6& main = startWith("3");
    main.SetSentenceSpan(LessonText(main.kewen).sentence(2));  // 3 s to 5.5 s
    EXPECT_DOUBLE_EQ(main.kv1.toVal(), 3.0);
    EXPECT_DOUBLE_EQ(main.kv2.toVal(), 5.5);
    main.PlaySpan();
    clock.advance(1000);
    EXPECT_EQ(main.MMControl1.position(), 4000);  // milliseconds
}

TEST_F(EnginesTest, StartPositionsAreRoundedToWholeMilliseconds) {
    Form6& main = startWith("3");
    // 1.005 * 1000 is 1004.9999... in binary: a truncation starts a millisecond early.
    main.kv1 = 1.005;
    main.kv2 = 2.5;
    main.PlaySpan();
    EXPECT_EQ(main.MMControl1.position(), 1005);
    main.StopSentenceSound();
}

TEST_F(EnginesTest, TheAmericanRecordingUsesItsOwnSpan) {
    setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("2"));
    addRecording(QStringLiteral("\\sound\\第1册\\I-01.mp3"));
    Form6& main = start();
    main.SetSentenceSpan(LessonText(main.kewen).sentence(1));
    EXPECT_DOUBLE_EQ(main.kv1.toVal(), 1.25);
    EXPECT_DOUBLE_EQ(main.rv2.toVal(), 2.75);
    EXPECT_EQ(main.PlayNum.toVal(), 0);
}

TEST_F(EnginesTest, SoundIndexWakesTheAfterReadTimerOfItsWindowOnly) {
    Form6& main = startWith("1");
    for (int index : {1, 2, 3, 5, 6, 7, 8}) {
        SCOPED_TRACE(index);
        main.SoundIndex = index;
        main.PlayNum = 0;
        const int before[9] = {0,
                               standIn(1).timerRuns,
                               standIn(2).timerRuns,
                               standIn(3).timerRuns,
                               0,
                               standIn(5).timerRuns,
                               standIn(6).timerRuns,
                               standIn(7).timerRuns,
                               standIn(8).timerRuns};
        ASSERT_GT(playUntilCounted(main, 3.0), 0);
        EXPECT_EQ(main.PlayNum.toVal(), 1);
        clock.advance(300);
        for (int other : {1, 2, 3, 5, 6, 7, 8}) {
            const int woken = other == index && index != kTranslationDrill ? 1 : 0;
            EXPECT_EQ(standIn(other).timerRuns - before[other], woken) << "window " << other;
        }
    }
}

TEST_F(EnginesTest, AnEndBeyondTheFileCountsWhenTheFileEnds) {
    for (const EngineCase& e : kEngines) {
        SCOPED_TRACE(e.name);
        platform::forms::Forms::reset();
        Form6& main = startWith(e.code, 2.5);
        main.SoundIndex = kFullTextBrowse;
        const int took = playUntilCounted(main, 9.0);
        ASSERT_GT(took, 0);
        // Counted at the end of the file (1 s after the start at 1.5 s), not never.
        EXPECT_LE(took, 1000 + static_cast<int>(e.tolerance * 1000) + 1);
        EXPECT_EQ(plays(main), 1);
        clock.advance(300);
        EXPECT_EQ(standIn(kFullTextBrowse).timerRuns, 1);
    }
}

TEST_F(EnginesTest, StoppingTheSoundSwitchesTheWatcherOff) {
    Form6& main = startWith("1");
    main.SetSentenceSpan(LessonText(main.kewen).sentence(1));
    main.PlaySpan();
    EXPECT_TRUE(main.Timer1.enabled());
    clock.advance(300);
    main.StopSentenceSound();
    EXPECT_FALSE(main.Timer1.enabled());
    clock.advance(3000);
    EXPECT_EQ(main.PlayNum.toVal(), 0);
}

}  // namespace
}  // namespace lumeno
