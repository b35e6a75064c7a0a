// A-B repeat and recording comparison as a learner uses them, under every engine: A and B are
// taken from the engine's position while the sentence is read, B halts the play without counting
// it, later presses play A..B, which the repeat loop repeats as long as the count allows; "原音"
// gives back the whole sentence. The recorder records a tone in place of the microphone and plays
// back what it recorded, and never writes "\Recorder.wav".
#include <QApplication>

#include "lumeno/sentence/form1_fixture.h"
#include "platform/media/engine.h"
#include "platform/media/mci_device.h"
#include "platform/media/recorder.h"
#include "platform/media/sound_file.h"
#include "platform/testing/tone_microphone.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::hover;
using testing::SentencePlayTest;

struct EngineCase {
    const char* name;
    const char* engine;  // the setting "播放器": "1" media player, "3" MCI, "2" RealAudio
    bool realAudio;
};
const EngineCase kEngines[] = {
    {"media player", "1", false},
    {"MCI", "3", false},
    {"RealAudio", "2", true},
};

class ABRepeatTest : public SentencePlayTest {
  protected:
    // The span the engine in use plays.
    static double spanStart(const EngineCase& c) {
        return c.realAudio ? form6().rv1.toVal() : form6().kv1.toVal();
    }
    static double spanEnd(const EngineCase& c) {
        return c.realAudio ? form6().rv2.toVal() : form6().kv2.toVal();
    }
    static double plays(const EngineCase& c) {
        return c.realAudio ? form6().rPlayNum.toVal() : form6().PlayNum.toVal();
    }
    // How many seeks to `seconds` the engines were told since the log was cleared.
    int seeksTo(const QString& seconds) const {
        int count = 0;
        for (const QString& line : media.log()) {
            if (line.contains(QStringLiteral(" seek ") + seconds + u' ')) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(ABRepeatTest, TakesAAndBWhileReadingAndRepeatsTheStretchAsTheCountAllows) {
    for (const EngineCase& c : kEngines) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        dialogs.clearRecords();
        setBrowse("朗读次数", "2");
        setBrowse("间隔时间", "1");
        setBrowse("自动播放", "True");
        setBrowse("句子", "1");
        setBrowse("拼写框", "0");
        Form6& main = startOn(1, 1, c.engine);
        click(main.Command1);  // opens and reads sentence 1, 1.5 to 3 s
        Form1& w = form1();
        ASSERT_TRUE(w.CurrentReadSen);

        hover(w.Command17);
        EXPECT_TRUE(w.Picture9.isVisible());
        EXPECT_EQ(w.Label10(29).caption(), QStringLiteral("请点击选择开始点"));

        clock.advance(500);
        click(w.Command17);  // A at 2 s; the sound goes on
        EXPECT_NEAR(spanStart(c), 2.0, 0.001);
        EXPECT_NEAR(spanEnd(c), 3.0, 0.001);
        EXPECT_EQ(w.Label10(29).caption(), QStringLiteral("请点击选择结束点"));
        EXPECT_FLOAT_EQ(w.Picture9.width(), w.Label10(29).width() + 150);

        clock.advance(500);
        click(w.Command17, platform::forms::vbRightButton);  // B at 2.5 s, any button
        EXPECT_NEAR(spanEnd(c), 2.5, 0.001);
        EXPECT_EQ(w.Label10(29).caption(), QStringLiteral("请点击进行A-B复读"));
        EXPECT_TRUE(w.CurrentReadSen);  // halted, not ended
        EXPECT_TRUE(dialogs.messages().isEmpty());

        // Halted at B: no end, no count, no repeat, no advance.
        media.clearLog();
        clock.advance(3000);
        EXPECT_EQ(plays(c), 0);
        EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
        EXPECT_EQ(seeksTo(QStringLiteral("2")), 0);

        // The third press plays A..B; with the count 2 it sounds once more after the pause,
        // and then the window goes on to sentence 2.
        click(w.Command17);
        EXPECT_EQ(seeksTo(QStringLiteral("2")), 1);
        for (int step = 0; step < 600 && w.Label7.caption() == QStringLiteral("1"); ++step) {
            clock.advance(10);
        }
        EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
        EXPECT_EQ(seeksTo(QStringLiteral("2")), 2);
        EXPECT_EQ(seeksTo(QStringLiteral("3")), 1);  // sentence 2 from its own start
        EXPECT_NEAR(spanStart(c), 3.0, 0.001);
        EXPECT_NEAR(spanEnd(c), 5.5, 0.001);
        w.ExitSen();
    }
}

// The A-B hint shows while the pointer is over the button and goes when the pointer leaves it,
// wherever it goes (the gear menu, the spelling area), not only over the window's background.
TEST_F(ABRepeatTest, TheHintGoesWhenThePointerLeavesTheButton) {
    Form6& main = startOn(1, 1, "1");
    click(main.Command1);
    Form1& w = form1();
    hover(w.Command17);
    ASSERT_TRUE(w.Picture9.isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.Command17.widget(), &leave);
    EXPECT_FALSE(w.Picture9.isVisible());
}

TEST_F(ABRepeatTest, APressWhileNothingIsReadShowsTheMessageAndTakesNothing) {
    for (const EngineCase& c : kEngines) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        dialogs.clearRecords();
        setBrowse("朗读次数", "1");
        setBrowse("自动播放", "False");
        setBrowse("句子", "1");
        Form6& main = startOn(1, 1, c.engine);
        click(main.Command1);
        Form1& w = form1();
        clock.advance(2000);  // the play has ended
        ASSERT_FALSE(w.CurrentReadSen);

        click(w.Command17);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("请在朗读状态下选择开始点"));
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
        EXPECT_EQ(dialogs.lastMessage().icon, platform::forms::vbInformation);
        EXPECT_NEAR(spanStart(c), 1.5, 0.001);

        // The next press while reading takes A, not B; B then needs reading too.
        click(w.Command4);
        clock.advance(300);
        click(w.Command17);
        EXPECT_NEAR(spanStart(c), 1.8, 0.001);
        EXPECT_NEAR(spanEnd(c), 3.0, 0.001);
        clock.advance(2000);  // read to the end: not reading any more
        click(w.Command17);
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("请在朗读状态下选择结束点"));
        EXPECT_NEAR(spanEnd(c), 3.0, 0.001);
        w.ExitSen();
    }
}

TEST_F(ABRepeatTest, TheLessonReadingGivesBackTheWholeSentence) {
    for (const EngineCase& c : kEngines) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        setBrowse("朗读次数", "1");
        setBrowse("句子", "1");
        Form6& main = startOn(1, 1, c.engine);
        click(main.Command1);
        Form1& w = form1();
        clock.advance(200);
        click(w.Command17);
        clock.advance(200);
        click(w.Command17);
        ASSERT_NEAR(spanEnd(c), 1.9, 0.001);

        w.Picture5.setVisible(true);
        media.clearLog();
        click(w.Command18(3));  // "原音"
        EXPECT_NEAR(spanStart(c), 1.5, 0.001);
        EXPECT_NEAR(spanEnd(c), 3.0, 0.001);
        EXPECT_EQ(seeksTo(QStringLiteral("1.5")), 1);
        EXPECT_EQ(w.Label10(29).caption(), QStringLiteral("请点击选择开始点"));
        EXPECT_TRUE(w.CurrentReadSen);
        // A new A-B selection starts from A again.
        clock.advance(100);
        click(w.Command17);
        EXPECT_EQ(w.Label10(29).caption(), QStringLiteral("请点击选择结束点"));
        w.ExitSen();
    }
}

TEST_F(ABRepeatTest, EachStretchPlayPutsTheFocusInTheShownSpellingBox) {
    setBrowse("朗读次数", "1");
    setBrowse("自动播放", "False");
    setBrowse("句子", "1");
    setBrowse("拼写框", "1");
    Form6& main = startOn(1, 1);
    click(main.Command1);
    Form1& w = form1();
    QApplication::setActiveWindow(w.widget());
    clock.advance(200);
    click(w.Command17);
    clock.advance(200);
    click(w.Command17);
    w.Text2.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.Text2.widget());
    click(w.Command17);
    EXPECT_EQ(QApplication::focusWidget(), w.Text1.widget());
}

class RecordingTest : public SentencePlayTest {
  protected:
    void SetUp() override {
        SentencePlayTest::SetUp();
        // A short silent "\Recorder.wav", as the sample writes it.
        ASSERT_TRUE(platform::media::writeWavFile(real(QStringLiteral("\\Recorder.wav")),
                                                  QByteArray(2 * 2205, '\0'), 22050, 1));
        recorderBytes = bytes(QStringLiteral("\\Recorder.wav"));
        setBrowse("朗读次数", "0");
        setBrowse("句子", "1");
    }
    QByteArray recorderBytes;
};

TEST_F(RecordingTest, RecordsStopsAndPlaysBackTheRecordedLength) {
    platform::testing::ToneMicrophone microphone;
    Form6& main = startOn(1, 1);
    click(main.Command1);
    Form1& w = form1();
    w.Picture5.setVisible(true);  // "录音对比" of the settings menu
    EXPECT_TRUE(w.Command18(0).isEnabled());
    EXPECT_FALSE(w.Command18(1).isEnabled());
    EXPECT_FALSE(w.Command18(2).isEnabled());
    EXPECT_EQ(w.Label10(22).caption(), QStringLiteral("Hello, Tom. 1-1"));

    click(w.Command18(0));  // "录音"
    EXPECT_FALSE(w.Command18(0).isEnabled());
    EXPECT_TRUE(w.Command18(1).isEnabled());
    EXPECT_FALSE(w.Command18(2).isEnabled());
    EXPECT_EQ(w.MMControl1()->mode(), platform::media::MciDevice::Recording);
    EXPECT_EQ(microphone.recordingsStarted(), 1);

    clock.advance(1500);
    click(w.Command18(1));  // "结束"
    EXPECT_TRUE(w.Command18(0).isEnabled());
    EXPECT_FALSE(w.Command18(1).isEnabled());
    EXPECT_TRUE(w.Command18(2).isEnabled());

    click(w.Command18(2));  // "播放": what was just recorded, 1.5 s of it
    platform::media::Engine* engine = w.MMControl1()->engine();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(w.MMControl1()->mode(), platform::media::MciDevice::Playing);
    EXPECT_NEAR(engine->duration(), 1.5, 0.001);
    EXPECT_FALSE(engine->file().endsWith(QStringLiteral("Recorder.wav"), Qt::CaseInsensitive));
    clock.advance(1400);
    EXPECT_EQ(w.MMControl1()->mode(), platform::media::MciDevice::Playing);
    clock.advance(200);
    EXPECT_NE(w.MMControl1()->mode(), platform::media::MciDevice::Playing);

    // Another sentence: nothing to play back until the next recording.
    click(w.Command1);
    EXPECT_TRUE(w.Command18(0).isEnabled());
    EXPECT_FALSE(w.Command18(1).isEnabled());
    EXPECT_FALSE(w.Command18(2).isEnabled());

    click(w.Command11);
    EXPECT_FALSE(w.Picture5.isVisible());
    w.ExitSen();
    EXPECT_EQ(bytes(QStringLiteral("\\Recorder.wav")), recorderBytes);
}

// Nothing can be recorded: the learner is told, and neither the unchanged "\Recorder.wav" nor
// an earlier recording is offered to play back as the reading just made.
TEST_F(RecordingTest, WithoutAMicrophoneOrTheFileTheLearnerIsToldAndNothingIsOffered) {
    struct Case {
        const char* name;
        bool microphone;
        bool file;
        bool recordedBefore;
        const char* message;
    };
    const Case cases[] = {
        {"no microphone", false, true, false, "没有找到录音设备，不能录音。"},
        {"the microphone gone after a recording", false, true, true,
         "没有找到录音设备，不能录音。"},
        {"no Recorder.wav", true, false, false, "录音设备不能打开，不能录音。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        dialogs.clearRecords();
        std::optional<platform::testing::ToneMicrophone> microphone;
        if (c.microphone || c.recordedBefore) {
            microphone.emplace();
        }
        if (!c.file) {
            QFile::remove(real(QStringLiteral("\\Recorder.wav")));
        }
        Form6& main = startOn(1, 1);
        click(main.Command1);
        Form1& w = form1();
        w.Picture5.setVisible(true);
        if (c.recordedBefore) {
            click(w.Command18(0));
            clock.advance(500);
            click(w.Command18(1));
            ASSERT_TRUE(w.Command18(2).isEnabled());
        }
        platform::media::Recorder::setInputDisabled(!c.microphone);
        click(w.Command18(0));  // "录音"
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.messages().front().text, QString::fromUtf8(c.message));
        EXPECT_NE(w.MMControl1()->mode(), platform::media::MciDevice::Recording);
        EXPECT_TRUE(w.Command18(0).isEnabled());
        EXPECT_FALSE(w.Command18(1).isEnabled());
        EXPECT_FALSE(w.Command18(2).isEnabled()) << "nothing of the learner's to play back";
        clock.advance(500);
        EXPECT_NE(w.MMControl1()->mode(), platform::media::MciDevice::Playing);
        platform::media::Recorder::setInputDisabled(false);
        w.ExitSen();
        EXPECT_EQ(exists(QStringLiteral("\\Recorder.wav")), c.file);
    }
}

}  // namespace
}  // namespace lumeno
