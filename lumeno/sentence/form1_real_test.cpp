// Sentence browse on the real libmpv engine with a generated recording, null audio output and the
// real clock: the sentence repeats its set number of times and the window then goes on by itself.
// Waits pump the event loop with generous upper bounds; nothing asserts on time.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtEndian>
#include <cmath>
#include <functional>

#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_browse.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/shell_test_support.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/media/engine.h"
#include "platform/media/sound_file.h"
#include "platform/runtime/clock.h"
#include "platform/testing/event_loop.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

class SentenceRealEngineTest : public testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        UnregisterStudyWindows();
        platform::media::setNullOutput(true);
        // The real clock drives the timers, the watchers and the engine; the test's virtual one
        // comes back before the windows are torn down.
        platform::runtime::Clock::setCurrent(nullptr);
        ASSERT_TRUE(platform::files::makeFolder(QStringLiteral("\\sound\\1")));
        ASSERT_TRUE(platform::media::writeWavFile(
            real(QStringLiteral("\\sound\\1")) + QStringLiteral("/1.mp3"),
            platform::testing::sinePcm(6), 22050, 1));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        UnregisterStudyWindows();
        platform::runtime::Clock::setCurrent(&clock);
        ShellTest::TearDown();
    }
    void set(const char* section, const char* key, const char* value) {
        ASSERT_TRUE(platform::files::writeProfileString(
            settingsPath(kDefaultUserName), QString::fromUtf8(section), QString::fromUtf8(key),
            QString::fromUtf8(value)));
    }
};

TEST_F(SentenceRealEngineTest, ASentenceRepeatsAndTheWindowGoesOn) {
    struct Case {
        const char* name;
        const char* engine;
    };
    const Case cases[] = {{"media player", "1"}, {"MCI", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        set("课程", "书本", "1");
        set("课程", "课文", "1");
        set("发音方式", "播放器", c.engine);
        set("发音方式", "语音", "1");
        set("课文浏览", "朗读次数", "2");
        set("课文浏览", "间隔时间", "0");
        set("课文浏览", "自动播放", "True");
        set("课文浏览", "句子", "1");
        StartLumeno();
        platform::testing::click(form4().Command1);
        RegisterSentenceBrowse();
        // Count the ends of sentence 1 as the watcher reports them.
        int endsOfFirst = 0;
        StudyWindowServices counted = *FindStudyWindow(kSentenceBrowse);
        counted.sentenceEnded = [&endsOfFirst, ended = counted.sentenceEnded] {
            if (form1().Label7.caption() == QStringLiteral("1")) {
                ++endsOfFirst;
            }
            ended();
        };
        RegisterStudyWindow(kSentenceBrowse, counted);
        Form6& main = form6();
        platform::testing::click(main.Command1);
        Form1& w = form1();
        ASSERT_TRUE(w.isVisible());

        // Sentence 1 (1.5 s to 3 s) plays twice, then sentence 2 (3 s to 5.5 s) starts.
        ASSERT_TRUE(platform::testing::pumpUntil(
            [&] { return w.Label7.caption() == QStringLiteral("2"); }));
        EXPECT_EQ(endsOfFirst, 2);
        EXPECT_EQ(main.kv1.toVal(), 3);
        EXPECT_TRUE(w.CurrentReadSen);
        w.ExitSen();
        EXPECT_TRUE(main.isVisible());
    }
}

}  // namespace
}  // namespace lumeno
