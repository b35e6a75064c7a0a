// Switching the sentence engine while a lesson is open: to the MCI engine and back to the media
// player, each re-opening the lesson sound, returning to the first sentence and saving value 34;
// the refusal when the media player cannot be made; the lesson span in the engine's unit; the
// subtitle overlay rebuilt from the current sentence.
#include "Didede/menus/form2.h"
#include "Didede/modes/modes_fixture.h"
#include "Didede/video/form15.h"
#include "platform/forms/dialogs.h"
#include "platform/shell/shell.h"

namespace Didede {
namespace {

using EngineSwitch = ModesTest;

TEST_F(EngineSwitch, TheBackupEngineReopensTheSoundInMillisecondsAndIsSaved) {
    Form1& f = openLesson(false);
    f.om = 1;  // lesson order
    f.f = 2;
    const QString sound = platform::files::resolve(soundPath(course(1), 2));
    ASSERT_TRUE(videoForm().isLoaded());
    f.Picture7(12).setVisible(true);
    form2().PlayRate.setVisible(true);
    f.S1 = QStringLiteral("1.5");  // seconds: the media player was in use

    platform::testing::click(f.Option3);
    EXPECT_TRUE(f.Option3.value());
    EXPECT_EQ(f.VoiceEngine.toVal(), 1);
    EXPECT_EQ(savedValue(34), QStringLiteral("1"));
    EXPECT_EQ(f.MMControl2.fileName(), sound);
    EXPECT_EQ(f.MMControl2.mode(), platform::media::MciDevice::Stopped) << "opened";
    EXPECT_EQ(f.MMControl2DisplayWindow, &f.Picture9);
    EXPECT_FALSE(videoForm().isLoaded()) << "the media player's window is unloaded";
    EXPECT_FALSE(f.Picture7(12).isVisible());
    EXPECT_FALSE(form2().PlayRate.isVisible());
    // The lesson span of the video mode in milliseconds: the last record ends at 3.9 s.
    EXPECT_DOUBLE_EQ(f.LessonSpanStart.toVal(), 1500);
    EXPECT_DOUBLE_EQ(f.LessonSpanLength.toVal(), 2400);
    EXPECT_EQ(f.f.toVal(), 1) << "the first sentence";
    EXPECT_TRUE(f.Timer25(27).enabled()) << "it plays half a second later";

    // Once more on the backup engine: the whole switch runs again, S1 now in ms, and the span
    // still ends at 1000 times the last end second.
    f.S1 = 1500;
    f.MMControl2.setCommand(QStringLiteral("close"));
    platform::testing::click(f.Option3);
    EXPECT_EQ(f.MMControl2.mode(), platform::media::MciDevice::Stopped) << "opened again";
    EXPECT_DOUBLE_EQ(f.LessonSpanStart.toVal() + f.LessonSpanLength.toVal(), 3900);
}

TEST_F(EngineSwitch, TheDefaultEngineReopensTheSoundInSecondsAndShowsTheSpeedMenu) {
    Form1& f = openLesson(false);
    f.om = 1;  // lesson order
    f.f = 2;
    const QString sound = platform::files::resolve(soundPath(course(1), 2));
    f.S1 = QStringLiteral("1.5");
    platform::testing::click(f.Option3);
    ASSERT_EQ(f.VoiceEngine.toVal(), 1);
    f.S1 = 1500;
    f.Picture7(12).setVisible(true);

    platform::testing::click(f.Option4);
    EXPECT_TRUE(f.Option4.value());
    EXPECT_FALSE(f.Option3.value());
    EXPECT_EQ(f.VoiceEngine.toVal(), 2);
    EXPECT_EQ(savedValue(34), QStringLiteral("2"));
    EXPECT_EQ(f.WmpEnable.toVal(), 1);
    EXPECT_EQ(player().url(), sound);
    EXPECT_EQ(f.MMControl2.mode(), platform::media::MciDevice::NotOpen) << "the MCI file closed";
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(form2().PlayRate.isVisible());
    EXPECT_FALSE(f.Picture7(12).isVisible());
    EXPECT_FALSE(videoForm().isVisible()) << "not a video course";
    // Mended: the span goes back to seconds, or the video mode's lesson end would never come.
    EXPECT_DOUBLE_EQ(f.LessonSpanStart.toVal(), 1.5);
    EXPECT_DOUBLE_EQ(f.LessonSpanLength.toVal(), 2.4);
    EXPECT_EQ(f.f.toVal(), 1) << "the first sentence";
    EXPECT_TRUE(f.Timer25(27).enabled()) << "it plays half a second later";
}

TEST_F(EngineSwitch, AVideoCourseShowsTheVideoWindowAtOnceOnTheDefaultEngine) {
    for (int mode : {2, 5}) {
        SCOPED_TRACE(mode);
        Form1& f = openLesson(true);
        f.CurrentBook = QStringLiteral("三年级上册动画版");
        f.ModeIndex = mode;
        platform::testing::click(f.Option4);
        EXPECT_TRUE(videoForm().isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(EngineSwitch, WithoutTheMediaPlayerTheSwitchIsRefusedWithTheNoticeAndTheRepairPage) {
    platform::shell::RecordingDesktop desktop;
    media_.setEngineAvailable(false);
    Form1& f = openLesson(true);
    f.VoiceEngine = 1;
    f.Picture7(12).setVisible(true);
    form2().PlayRate.setVisible(false);
    const QString path = f.GetCurrentPath.toText();

    platform::testing::click(f.Option4);
    EXPECT_TRUE(f.Option3.value()) << "the backup engine is ticked again";
    EXPECT_FALSE(f.Option4.value());
    ASSERT_EQ(dialogs.messages().size(), 1);
    const auto message = dialogs.lastMessage();
    EXPECT_EQ(message.text,
              QStringLiteral("您系统中的Windows Media Player发音引擎出现问题，默认发音"
                             "引擎无法使用，您可以在点击“确定”后查看修复方法，完成修"
                             "复后再点击“默认引擎”选项。"));
    EXPECT_EQ(message.title, QStringLiteral("提示"));
    EXPECT_EQ(message.icon, platform::forms::vbInformation);
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    EXPECT_EQ(desktop.openedUrls.first().scheme(), QStringLiteral("https"));
    // Nothing else changed, but the common tail ran.
    EXPECT_EQ(f.VoiceEngine.toVal(), 1);
    EXPECT_EQ(savedValue(34), QStringLiteral("1"));
    EXPECT_EQ(f.GetCurrentPath.toText(), path);
    EXPECT_TRUE(f.Picture7(12).isVisible());
    EXPECT_TRUE(form2().PlayRate.isVisible());
}

TEST_F(EngineSwitch, TheRepairPageIsTheHttpsSettingWhenThereIsOne) {
    platform::shell::RecordingDesktop desktop;
    media_.setEngineAvailable(false);
    writePlain(QStringLiteral("\\program.ini"),
               QStringLiteral("[网络]\r\n修复网址=https://example.org/repair\r\n"));
    Form1& f = openLesson(true);
    platform::testing::click(f.Option4);
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    EXPECT_EQ(desktop.openedUrls.first().toString(), QStringLiteral("https://example.org/repair"));
}

TEST_F(EngineSwitch, BothSwitchesRebuildTheSubtitleOverlayFromTheSentenceWords) {
    Form1& f = openLesson(false);
    const QStringList words = {QStringLiteral("Hello"), QStringLiteral(","),
                               QStringLiteral("world")};
    for (int i = 1; i <= 3; ++i) {
        f.SenWordLabel.load(i).setCaption(words[i - 1]);
    }
    const int bound = f.SenWordLabel.count() - 1;
    f.SenChineseLabel.setCaption(QStringLiteral("你好，世界"));
    for (platform::forms::OptionButton* option : {&f.Option3, &f.Option4}) {
        SCOPED_TRACE(option->name().toStdString());
        form15().show();
        platform::testing::click(*option);
        Form15& overlay = form15();
        EXPECT_FALSE(overlay.isVisible());
        EXPECT_EQ(overlay.Label1.count(), bound + 1);
        for (int i = 1; i <= bound; ++i) {
            EXPECT_EQ(overlay.Label1(i).caption(), f.SenWordLabel(i).caption());
            EXPECT_FLOAT_EQ(overlay.Label1(i).top(), overlay.Label1(i - 1).top());
            EXPECT_FLOAT_EQ(overlay.Label1(i).left(),
                            overlay.Label1(i - 1).left() + overlay.Label1(i - 1).width());
        }
        EXPECT_EQ(overlay.Label2.caption(), QStringLiteral("你好，世界"));
    }
}

}  // namespace
}  // namespace Didede
