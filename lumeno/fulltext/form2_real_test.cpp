// Continuous play on the full-text page with the real libmpv engine, a generated recording, null
// audio output and the real clock. Waits pump the event loop with generous upper bounds; the only
// assertions on timing are that each sentence halts after its end second and well before the
// next sentence's end.
#include <gtest/gtest.h>

#include "lumeno/fulltext/form2.h"
#include "lumeno/fulltext/full_text_browse.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/shell_test_support.h"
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

using platform::testing::click;

class FullTextRealEngineTest : public testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::media::setNullOutput(true);
        platform::runtime::Clock::setCurrent(nullptr);
        ASSERT_TRUE(platform::files::makeFolder(QStringLiteral("\\sound\\1")));
        const QString path = real(QStringLiteral("\\sound\\1")) + QStringLiteral("/1.mp3");
        ASSERT_TRUE(platform::media::writeWavFile(path, platform::testing::sinePcm(8), 22050, 1));
        const QString ini = settingsPath(kDefaultUserName);
        const QString section = QStringLiteral("全文模式");
        const char* values[][2] = {{"学习模式", "2"}, {"朗读次数", "1"},    {"间隔时间", "0"},
                                   {"中文", "1"},     {"自动播放", "True"}, {"显示生词", "1"}};
        for (const auto& v : values) {
            ASSERT_TRUE(platform::files::writeProfileString(ini, section, QString::fromUtf8(v[0]),
                                                            QString::fromUtf8(v[1])));
        }
        ASSERT_TRUE(platform::files::writeProfileString(
            ini, QStringLiteral("发音方式"), QStringLiteral("播放器"), QStringLiteral("1")));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::runtime::Clock::setCurrent(&clock);
        ShellTest::TearDown();
    }
};

TEST_F(FullTextRealEngineTest, ContinuousPlayInRowsPlaysTwoSentencesInOrder) {
    StartLumeno();
    click(form4().Command1);
    Form6& main = form6();
    RegisterFullTextBrowse();
    // Two sentences: 1.5 s to 2.5 s and 3 s to 4 s.
    main.kewen = QStringLiteral("*One.#一。#000# #1.5#2.5#1.5#2.5*Two.#二。#000# #3#4#3#4*");
    ASSERT_TRUE(platform::testing::pumpUntil(
        [&] { return form14().WindowsMediaPlayer1().duration() > 0; }));
    click(main.Command5);
    Form2& w = form2();
    ASSERT_TRUE(w.isVisible());
    ASSERT_DOUBLE_EQ(main.kv1.toVal(), 1.5);

    ASSERT_TRUE(platform::testing::pumpUntil([&] { return main.PlayNum.toVal() >= 1; }));
    const double first = form14().WindowsMediaPlayer1().currentPosition();
    EXPECT_GT(first, 2.5);
    EXPECT_LT(first, 3.0);

    ASSERT_TRUE(platform::testing::pumpUntil([&] { return main.kv1.toVal() == 3; }));
    EXPECT_EQ(w.Label17.caption(), QStringLiteral("二。"));
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return main.PlayNum.toVal() >= 1; }));
    const double second = form14().WindowsMediaPlayer1().currentPosition();
    EXPECT_GT(second, 4.0);
    EXPECT_LT(second, 4.5);
    click(w.Command7(0));
}

}  // namespace
}  // namespace lumeno
