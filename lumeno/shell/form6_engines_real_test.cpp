// The sentence-sound engines on the real libmpv engine and a generated recording, with null audio
// output and the real clock. Waits pump the event loop with generous upper bounds; the only
// assertion on timing is that the halt comes after the end second and well before the next one.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtEndian>
#include <cmath>
#include <functional>

#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/lesson_text.h"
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

class RealEngineTest : public testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::media::setNullOutput(true);
        // The real clock drives the watchers and the engine; the test's virtual one comes back
        // before the windows are torn down.
        platform::runtime::Clock::setCurrent(nullptr);
        ASSERT_TRUE(platform::files::makeFolder(QStringLiteral("\\sound\\1")));
        for (const char* name : {"/1.mp3", "/3.mp3"}) {
            const QString path = real(QStringLiteral("\\sound\\1")) + QString::fromUtf8(name);
            ASSERT_TRUE(
                platform::media::writeWavFile(path, platform::testing::sinePcm(3), 22050, 1));
        }
        writeRtf(QStringLiteral("\\Title\\1.knt"),
                 QStringLiteral("^Lesson 1 A^Lesson 2 B^Lesson 3 C^"));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::runtime::Clock::setCurrent(&clock);
        ShellTest::TearDown();
    }
};

TEST_F(RealEngineTest, AChosenLessonOpensAndASpanStopsJustPastItsEnd) {
    struct Case {
        const char* name;
        const char* engine;
    };
    const Case cases[] = {{"media player", "1"}, {"MCI", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        ASSERT_TRUE(platform::files::writeProfileString(
            settingsPath(kDefaultUserName), QStringLiteral("发音方式"), QStringLiteral("播放器"),
            QString::fromUtf8(c.engine)));
        StartLumeno();
        click(form4().Command1);
        Form6& main = form6();
        ASSERT_TRUE(main.isVisible());

        // Choose lesson 3 of book 1 in the chooser.
        click(main.Command3);
        form7().List1.setListIndex(2);
        click(form7().Command1);
        ASSERT_EQ(main.CurrentLesson.toVal(), 3);
        const QString file = real(QStringLiteral("\\sound\\1\\3.mp3"));
        const bool mci = main.Option5.value();
        EXPECT_EQ(mci, QString::fromUtf8(c.engine) == QLatin1String("3"));
        if (mci) {
            ASSERT_TRUE(platform::testing::pumpUntil([&] { return main.MMControl1.length() > 0; }));
        } else {
            EXPECT_EQ(form14().WindowsMediaPlayer1().url(), file);
            ASSERT_TRUE(platform::testing::pumpUntil(
                [&] { return form14().WindowsMediaPlayer1().duration() > 0; }));
        }

        LessonSentence sentence = LessonText(main.kewen).sentence(1);
        sentence.britishStart = QStringLiteral("0.5");
        sentence.britishEnd = QStringLiteral("1.25");
        main.SetSentenceSpan(sentence);
        main.PlaySpan();
        ASSERT_TRUE(platform::testing::pumpUntil([&] { return main.PlayNum.toVal() >= 1; }));
        const double halted = mci ? static_cast<double>(main.MMControl1.position()) / 1000
                                  : form14().WindowsMediaPlayer1().currentPosition();
        EXPECT_GT(halted, 1.25);
        // The file plays 3 seconds: halting well before its end shows the span stopped it. A
        // loaded machine (the whole test suite at once under the sanitizers) can take some
        // tenths of a second more to notice the end than a quiet one.
        EXPECT_LT(halted, 2.5);
        EXPECT_EQ(main.PlayNum.toVal(), 1);
    }
}

}  // namespace
}  // namespace lumeno
