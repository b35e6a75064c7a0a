// The engine, voice and speed options of the main window's options panel.
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "platform/files/paths.h"
#include "platform/media/real_player.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;

// Must match the text Option7_Click passes to MsgBox character for character, since the refusal
// test compares the whole message.
const QString kSlowRefused = QStringLiteral("该功能仅在使用默认发音引擎时有效。");

class OptionsTest : public testing::StudyShellTest {
  protected:
    // Stores the engine, speed and voice before start(), because the main window reads its
    // settings while it loads. Engine "1" is the media player, "2" RealAudio and "3" MCI; speed
    // "2" is slow. The voice is fixed at "1", whose recording is \sound\1\1.mp3; the second
    // recording is the one voice "2" opens.
    Form6& startWith(const char* engine, const char* speed = "1") {
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QString::fromUtf8(engine));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("速度"), QString::fromUtf8(speed));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("1"));
        addRecording(QStringLiteral("\\sound\\1\\1.mp3"));
        addRecording(QStringLiteral("\\sound\\第1册\\I-01.mp3"));
        Form6& main = start();
        click(main.sounds);
        return main;
    }
    // Looks for an open command followed by the full real path in quotes, so a path that merely
    // begins the same way does not match. Text before " open" is ignored, so the command counts
    // whichever device name precedes it. Clear the log first when only later openings should
    // count.
    bool opened(const QString& programPath) const {
        const QString needle = QStringLiteral(" open \"") + real(programPath) + u'"';
        for (const QString& line : media.log()) {
            if (line.contains(needle)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(OptionsTest, SlowSpeedIsRefusedWithTheOtherEngines) {
    platform::media::RealPlayer::setAvailable(true);
    for (const char* engine : {"3", "2"}) {
        SCOPED_TRACE(engine);
        // Each pass needs a newly loaded window to pick up the engine just stored, and an empty
        // message record so that the refusal checked is its own.
        platform::forms::Forms::reset();
        dialogs.clearRecords();
        Form6& main = startWith(engine);
        click(main.Option7);
        EXPECT_EQ(platform::testing::lastMessageText(dialogs), kSlowRefused);
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
        // The click had already selected Option7; the handler puts the selection back on Option6
        // after the message.
        EXPECT_TRUE(main.Option6.value());
        EXPECT_FALSE(main.Option7.value());
        EXPECT_EQ(main.wpl.caption(), QStringLiteral("1"));
    }
}

TEST_F(OptionsTest, SlowSpeedHalvesTheMediaPlayersRate) {
    Form6& main = startWith("1");
    click(main.Option7);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_DOUBLE_EQ(form14().WindowsMediaPlayer1().rate(), 0.5);
    EXPECT_EQ(main.wpl.caption(), QStringLiteral("2"));
    click(main.Option6);
    EXPECT_DOUBLE_EQ(form14().WindowsMediaPlayer1().rate(), 1.0);
    EXPECT_EQ(main.wpl.caption(), QStringLiteral("1"));
}

TEST_F(OptionsTest, RealAudioWithoutItsControlIsRefused) {
    platform::media::RealPlayer::setAvailable(false);
    Form6& main = startWith("1");
    click(main.Option2);
    EXPECT_EQ(dialogs.messages().size(), 1);
    // This refusal passes vbOKOnly, so it has no icon, unlike the ones shown with vbInformation.
    EXPECT_EQ(dialogs.lastMessage().icon, 0);
    EXPECT_EQ(desktopLog(), QStringList{QStringLiteral("url https://www.real.com/")});
    // soption still holds "1", not "3", so the handler's last branch selects Option1 again.
    EXPECT_TRUE(main.Option1.value());
    EXPECT_FALSE(main.Option2.value());
    EXPECT_EQ(main.soption.caption(), QStringLiteral("1"));
    EXPECT_FALSE(form16().isLoaded());
}

TEST_F(OptionsTest, RealAudioWithItsControlTakesOver) {
    platform::media::RealPlayer::setAvailable(true);
    // Starts at slow speed so that the return to normal is a real change; from speed "1" the
    // checks on Option6 and wpl would pass even if the handler left them alone.
    Form6& main = startWith("1", "2");
    media.clearLog();
    click(main.Option2);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(main.soption.caption(), QStringLiteral("2"));
    EXPECT_TRUE(form16().isLoaded());
    EXPECT_EQ(form16().RealAudio1().source(), real(QStringLiteral("\\sound\\1\\1.mp3")));
    EXPECT_TRUE(main.Option6.value());
    EXPECT_EQ(main.wpl.caption(), QStringLiteral("1"));
}

TEST_F(OptionsTest, SwitchingToMciSelectsNormalSpeed) {
    Form6& main = startWith("1", "2");
    // Confirms that the stored "2" selected slow speed; otherwise the later check on Option6 would
    // prove nothing.
    ASSERT_TRUE(main.Option7.value());
    // Drops the start-up's own log lines, so the opening found below comes from the switch to MCI.
    media.clearLog();
    click(main.Option5);
    EXPECT_EQ(main.soption.caption(), QStringLiteral("3"));
    EXPECT_TRUE(main.Option6.value());
    EXPECT_EQ(main.wpl.caption(), QStringLiteral("1"));
    EXPECT_TRUE(opened(QStringLiteral("\\sound\\1\\1.mp3")));
    EXPECT_EQ(main.MMControl1.mode(), platform::media::MciDevice::Stopped);
}

TEST_F(OptionsTest, SwitchingEnginesAtNormalSpeedLeavesTheMediaPlayerHostUnloaded) {
    platform::media::RealPlayer::setAvailable(true);
    for (platform::forms::OptionButton Form6::*engine : {&Form6::Option5, &Form6::Option2}) {
        platform::forms::Forms::reset();
        Form6& main = startWith("1");
        ASSERT_TRUE(main.Option6.value());
        click(main.*engine);
        // Option6_Click reaches into form14 to set the rate, which would load again the host the
        // engine switch has just unloaded. Selecting an option that is already selected must
        // therefore not run its click.
        EXPECT_FALSE(form14().isLoaded()) << "the already selected normal speed ran its click";
        EXPECT_EQ(main.wpl.caption(), QStringLiteral("1"));
    }
}

TEST_F(OptionsTest, AMediaPlayerThatCannotBeMadeIsRefused) {
    // Set before the start, so the start-up meets the missing engine as well as the later click.
    media.setEngineAvailable(false);
    writePlain(QStringLiteral("\\wmp.htm"), QStringLiteral("<html></html>"));
    Form6& main = startWith("1");
    // The start-up fell back to MCI.
    EXPECT_TRUE(main.Option5.value());
    EXPECT_EQ(main.soption.caption(), QStringLiteral("3"));
    click(main.Option1);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(desktopLog(), QStringList{"open " + real(QStringLiteral("\\wmp.htm"))});
    // The handler returns before it writes soption, so the "3" left there both names the engine in
    // use and sends the selection back to Option5.
    EXPECT_TRUE(main.Option5.value());
    EXPECT_EQ(main.soption.caption(), QStringLiteral("3"));
}

TEST_F(OptionsTest, ChangingTheVoiceReopensTheRecordingInTheEngine) {
    platform::media::RealPlayer::setAvailable(true);
    for (const char* engine : {"1", "3", "2"}) {
        SCOPED_TRACE(engine);
        platform::forms::Forms::reset();
        Form6& main = startWith(engine);
        media.clearLog();
        // The voice starts at "1", so going to Option4 first and then back to Option3 makes both
        // clicks real changes.
        click(main.Option4);
        EXPECT_EQ(main.ppr.caption(), QStringLiteral("2"));
        EXPECT_TRUE(opened(QStringLiteral("\\sound\\第1册\\I-01.mp3")));
        media.clearLog();
        click(main.Option3);
        EXPECT_EQ(main.ppr.caption(), QStringLiteral("1"));
        EXPECT_TRUE(opened(QStringLiteral("\\sound\\1\\1.mp3")));
    }
}

}  // namespace
}  // namespace lumeno
