// Sentence browse over a sound engine whose core has stalled for good (an audio output hung in its
// driver, as on a desktop whose sound server restarts or whose headset is pulled out): every step
// of the learner, the next lesson and the exit keep the window answering. The stalled library
// records each wait of the UI thread for the core: the watchdog is that none happens.
#include "lumeno/sentence/form1_fixture.h"

#include "platform/media/stalled_mpv_control.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;

class StalledEngineTest : public testing::SentencePlayTest {
  protected:
    void TearDown() override {
        platform::forms::Forms::reset();
        stall_.release();
        EXPECT_TRUE(platform::media::finishEngineCloses(10000));
        SentencePlayTest::TearDown();
    }
    // Runs a learner's step; the UI thread must not have waited for the core meanwhile.
    void step(const char* what, const std::function<void()>& action) {
        const int before = stall_.uiWaits();
        action();
        clock.advance(300);  // the watchers, the timers, the engines' events
        EXPECT_EQ(stall_.uiWaits(), before) << what << ": the window stopped answering";
    }
    platform::media::testing::StalledMpv stall_{QStringLiteral(STALLED_MPV_LIBRARY)};
};

TEST_F(StalledEngineTest, EveryStepAndTheExitKeepTheWindowAnswering) {
    const char* engines[] = {"1", "3", "2"};  // media player, MCI, RealAudio
    for (const char* engine : engines) {
        SCOPED_TRACE(engine);
        ASSERT_TRUE(stall_.installed());
        platform::forms::Forms::reset();
        setBrowse("朗读次数", "2");
        setBrowse("间隔时间", "0");
        setBrowse("自动播放", "True");
        setBrowse("句子", "1");
        addLesson(1, 2);
        addRecording(QStringLiteral("\\sound\\1\\2.mp3"));
        Form6* main = nullptr;
        step("the start", [&] { main = &startOn(1, 1, engine); });
        step("sentence browse reads sentence 1", [&] { click(main->Command1); });
        Form1& w = form1();
        ASSERT_TRUE(w.isVisible());
        step("the next sentence", [&] { click(w.Command1); });
        step("the sentence before", [&] { click(w.Command2); });
        step("A", [&] { click(w.Command17); });
        step("B", [&] { click(w.Command17); });
        step("A-B repeat", [&] { click(w.Command17); });
        step("reading on", [&] { clock.advance(5000); });
        step("the next lesson", [&] { main->SenNextLesson(); });
        step("reading the next lesson", [&] { click(w.Command1); });
        step("back to the main window", [&] { w.ExitSen(); });
        step("the exit", [&] { click(main->Command7(0)); });
    }
    EXPECT_GT(stall_.asyncCalls(), 0) << "the engines were the stalled library's";
    EXPECT_EQ(stall_.uiWaits(), 0);
    EXPECT_LT(stall_.longestUiWaitMs(), 200);
}

}  // namespace
}  // namespace lumeno
