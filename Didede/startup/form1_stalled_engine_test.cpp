// The main window over a sound engine whose core has stalled for good (an audio output hung in its
// driver, as on a desktop whose sound server restarts or whose headset is pulled out): the start
// that opens the lesson's sound, reading sentence after sentence, seeks, spans played again, the
// next lesson and the exit keep the window answering, and the exit saves the settings. The stalled
// library records each wait of the UI thread for the core: the watchdog is that none happens.
#include "Didede/startup/startup_end_fixture.h"

#include "platform/media/stalled_mpv_control.h"

namespace Didede {
namespace {

class StalledEngineTest : public StartupEndTest {
  protected:
    void TearDown() override {
        platform::forms::Forms::reset();
        stall_.release();
        EXPECT_TRUE(platform::media::finishEngineCloses(10000));
        StartupEndTest::TearDown();
    }
    // Runs a learner's step; the UI thread must not have waited for the core meanwhile.
    void step(const char* what, const std::function<void()>& action) {
        const int before = stall_.uiWaits();
        action();
        clock_.advance(300);  // the read timer, the watchers, the engines' events
        EXPECT_EQ(stall_.uiWaits(), before) << what << ": the window stopped answering";
    }
    platform::media::testing::StalledMpv stall_{QStringLiteral(STALLED_MPV_LIBRARY)};
};

TEST_F(StalledEngineTest, EveryStepAndTheExitKeepTheWindowAnswering) {
    ASSERT_TRUE(stall_.installed());
    writeAllCourses(2, 5);
    // Sentence browse of lesson 1, reading each sentence once; the backup engine on the second
    // pass.
    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup ? "backup engine" : "default engine");
        writeSettings({{1, "2"}, {2, "2"}, {3, "2"}, {10, "1"}, {80, kToday}});
        Form1* f = nullptr;
        step("the start opens the lesson's sound", [&] { f = &started(); });
        step("the engine chosen", [&] {
            f->Option3.setValue(backup);
            f->Option4.setValue(!backup);
            f->VoiceSet();
            f->VoiceOpen();
        });
        step("reading on, sentence after sentence", [&] { clock_.advance(5000); });
        for (const auto& [from, to] :
             {std::pair{1.5, 2.0}, std::pair{0.5, 1.0}, std::pair{3.0, 4.0}}) {
            step("a span sought and played", [&] {
                f->S1 = backup ? Variant(from * 1000) : Variant(QString::number(from));
                f->S2 = backup ? Variant(to * 1000) : Variant(QString::number(to));
                f->VoiceSetPosition();
                f->VoicePlay();
                f->VoiceGetPosition();
            });
            step("paused", [&] { f->VoicePause(); });
        }
        step("the next lesson", [&] { f->IntoNextLesson(); });
        step("reading the next lesson", [&] { clock_.advance(3000); });
        step("the exit", [&] { f->ExitCommand_Click(); });
        EXPECT_TRUE(QFile::exists(platform::files::resolve(kSetFile))) << "the exit saved";
        restart();
    }
    EXPECT_GT(stall_.asyncCalls(), 0) << "the engines were the stalled library's";
    EXPECT_EQ(stall_.uiWaits(), 0);
    EXPECT_LT(stall_.longestUiWaitMs(), 200);
}

}  // namespace
}  // namespace Didede
