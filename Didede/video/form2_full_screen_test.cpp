// Full-screen video as the learner switches it from the video settings menu ("视频播放设置",
// popped from the video panel's settings icon): refused under the backup engine, on from a normal
// or a maximised window, with and without the toolbar strip, off again, and laid out again after a
// lesson load. The same tests run at 96 dpi and, in their own process, at 120 dpi.
#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Screen;

QRectF rect(const platform::forms::Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// The controls whose rectangles differ between two looks.
QStringList moved(const std::map<QString, QRectF>& before, const std::map<QString, QRectF>& after) {
    QStringList names;
    for (const auto& [name, place] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != place) {
            names << name;
        }
    }
    return names;
}

class FullScreen : public LayoutTest {
  protected:
    // A video lesson of `sentences` sentences open in the video mode, the window maximised on a
    // 1280 × 1024 screen with a 40-pixel taskbar.
    Form1& videoLesson(int sentences = 3) {
        setScreen(1280, 1024, 40);
        writeAllCourses(2, sentences);
        Form1& f = opened();
        f.show();
        // The first grade book plays as a video course (a course named in the film list).
        f.MovieName = course(1);
        clickNode(f, 3);
        f.ModeIndex = 5;
        f.ModeSelect();
        f.MaxCommand_Click();
        EXPECT_EQ(f.ModeIndex.toVal(), 5);
        // The start's deferred steps are over, so that only what a test does moves anything.
        clock_.advance(3000);
        f.Timer25(23).setEnabled(false);
        dialogs.clearRecords();
        return f;
    }
    // The video settings menu popped from its icon, `item` picked.
    void pick(Form1& f, const QString& item) {
        dialogs.queueMenuPick(item);
        platform::testing::click(f.Image10(8));
    }
    // The full-screen layout, with or without the toolbar strip.
    static void expectFullScreen(Form1& f, bool toolbar) {
        const float r = f.DpiRatio;
        const float w = Screen::width();
        const float h = Screen::height();
        EXPECT_EQ(rect(f), QRectF(0, 0, w, h)) << "the whole screen, the taskbar covered";
        EXPECT_EQ(rect(f.VideoModePicture), QRectF(0, 0, w, h));
        const float videoHeight = toolbar ? h - 200 * r - f.Picture4.height() : h;
        EXPECT_EQ(rect(f.Picture8), QRectF(0, 0, w, videoHeight));
        EXPECT_EQ(rect(videoForm()), QRectF(0, 0, w, videoHeight));
        EXPECT_FLOAT_EQ(f.Picture4.top(), toolbar ? h - f.Picture4.height() - 45 * r : h);
        EXPECT_EQ(videoForm().ExitCommand.isVisible(), toolbar);
        EXPECT_FLOAT_EQ(f.Label3(0).left(), -120 * r);
        EXPECT_FLOAT_EQ(f.Label3(0).top(), videoHeight) << "the sentence strip under the video";
    }
};

TEST_F(FullScreen, TheBackupEngineRefusesWithANoticeAndTheLaterReapplicationIdles) {
    Form1& f = videoLesson();
    f.Option3.setValue(true);
    // The switch to the backup engine unloads the video window: its full-screen guard is gone.
    videoForm().Timer4.setEnabled(false);
    const auto before = rectangles(f);
    const QRectF window = rect(f);
    pick(f, u"全屏播放"_s);
    ASSERT_EQ(dialogs.messages().size(), 1);
    const auto notice = dialogs.lastMessage();
    EXPECT_EQ(notice.text,
              u"您当前使用的备用发音引擎不支持全屏播放，请在“全文浏览”界面右上角点击“设置”-“选择"
              u"发音引擎”，选择“默认引擎”。"_s);
    EXPECT_EQ(notice.title, u"提示"_s);
    EXPECT_EQ(notice.style, platform::forms::vbInformation);
    EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s);
    EXPECT_EQ(moved(before, rectangles(f)), QStringList());
    EXPECT_EQ(rect(f), window);

    // Even with the caption saying full screen, the re-application does nothing then.
    form2().AllScreen.setCaption(u"退出全屏"_s);
    f.Timer25(23).setEnabled(true);
    clock_.advance(850);
    EXPECT_FALSE(f.Timer25(23).enabled());
    EXPECT_EQ(moved(before, rectangles(f)), QStringList());
}

TEST_F(FullScreen, OnFromANormalWindowAndOffLeavesItMaximised) {
    Form1& f = videoLesson();
    const float r = f.DpiRatio;
    f.NormalCommand_Click();
    ASSERT_EQ(f.WindowsMode.toText(), u"0"_s);
    pick(f, u"全屏播放"_s);
    EXPECT_EQ(form2().AllScreen.caption(), u"退出全屏"_s);
    EXPECT_EQ(f.WindowsMode.toText(), u"1"_s) << "maximised first";
    expectFullScreen(f, false);
    EXPECT_FLOAT_EQ(form15().left(), 0);
    EXPECT_FLOAT_EQ(form15().width(), Screen::width());
    EXPECT_FLOAT_EQ(form15().top() + form15().height(), Screen::height())
        << "the subtitles on the full-screen video's bottom edge";

    // Off again from the same menu, popped from the icon over the full-screen video.
    pick(f, u"退出全屏"_s);
    EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s);
    EXPECT_EQ(f.WindowsMode.toText(), u"1"_s);
    const float maximisedHeight = Screen::height() - taskbar(f, 40);
    EXPECT_EQ(rect(f), QRectF(0, 0, Screen::width(), maximisedHeight)) << "not the normal window";
    EXPECT_TRUE(f.NormalCommand.isVisible());
    EXPECT_FALSE(videoForm().ExitCommand.isVisible());
    const auto& back = f.BackModePicture;
    EXPECT_EQ(rect(f.VideoModePicture),
              QRectF(back.left() - 45 * r, back.top(), f.width() - 90 * r - (back.left() - 45 * r),
                     back.height()));
    EXPECT_EQ(rect(f.Picture8),
              QRectF(75 * r, 360 * r, f.VideoModePicture.width() - 120 * r,
                     f.VideoModePicture.height() - 515 * r - f.Picture4.height()));
    EXPECT_EQ(rect(videoForm()), QRectF(f.left() + f.VideoModePicture.left() + 75 * r,
                                        f.top() + f.VideoModePicture.top() + f.Picture8.top(),
                                        f.Picture8.width(), f.Picture8.height()));
    EXPECT_FLOAT_EQ(f.Picture4.top(), f.VideoModePicture.height() - f.Picture4.height() - 45 * r);
    EXPECT_FLOAT_EQ(f.Label3(0).left(), -45 * r);
    EXPECT_FLOAT_EQ(form15().left(), videoForm().left());
    EXPECT_FLOAT_EQ(form15().width(), videoForm().width());
    EXPECT_FLOAT_EQ(form15().top() + form15().height(), videoForm().top() + videoForm().height());
    if (r == 0.8f) {
        // At 120 dpi: the video window over its area, 672 twips below the window's top (the
        // panel at 384, the area 288 into it), the strip at -36.
        EXPECT_FLOAT_EQ(videoForm().top(), f.top() + 672);
        EXPECT_FLOAT_EQ(f.Label3(0).left(), -36);
    }
}

TEST_F(FullScreen, TheToolbarWaitsForThePointerOrTheNextLessonLoad) {
    Form1& f = videoLesson();
    videoForm().Text1.setText(u"显示工具栏"_s);
    pick(f, u"全屏播放"_s);
    expectFullScreen(f, false);

    // A lesson load lays the video panel over the screen at once without the toolbar (the load
    // ends on the maximised height), and 850 ms later the whole layout with it.
    f.LoadData();
    EXPECT_EQ(rect(f.VideoModePicture), QRectF(0, 0, Screen::width(), Screen::height()));
    EXPECT_FLOAT_EQ(f.Picture4.top(), f.VideoModePicture.height());
    EXPECT_TRUE(f.Timer25(23).enabled());
    clock_.advance(849);
    EXPECT_FALSE(videoForm().ExitCommand.isVisible());
    clock_.advance(1);
    EXPECT_FALSE(f.Timer25(23).enabled());
    expectFullScreen(f, true);

    // Without the pointer's request the re-application hides the toolbar again.
    videoForm().Text1.setText(u"全屏模式"_s);
    f.LoadData();
    clock_.advance(850);
    expectFullScreen(f, false);
}

TEST_F(FullScreen, TheReapplicationLeavesOtherModesAndTheNormalLayoutAlone) {
    const struct {
        const char* name;
        int mode;
        const char16_t* caption;
    } cases[] = {{"another mode", 1, u"退出全屏"}, {"full screen off", 5, u"全屏播放"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = videoLesson();
        form2().AllScreen.setCaption(QString::fromUtf16(c.caption));
        f.ModeIndex = c.mode;
        // Only the re-application here: the video window's own guard is tested with the window.
        videoForm().Timer4.setEnabled(false);
        f.Timer25(23).setEnabled(true);
        const auto before = rectangles(f);
        clock_.advance(850);
        EXPECT_FALSE(f.Timer25(23).enabled());
        EXPECT_EQ(moved(before, rectangles(f)), QStringList());
        form2().AllScreen.setCaption(u"全屏播放"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(FullScreen, BothLayoutsTestNothingAndCentreTheToolbarByWholeTwips) {
    Form1& f = videoLesson();
    // A screen 19200 twips wide and a toolbar 7001 wide: 9600 - 3500.
    setScreen(static_cast<int>(19200 / Screen::twipsPerPixelX()), 1024, 40);
    f.Picture4.setWidth(7001);
    ASSERT_EQ(form2().AllScreen.caption(), u"全屏播放"_s);
    form2().AllBar();
    expectFullScreen(f, true);
    EXPECT_FLOAT_EQ(f.VideoModePicture.width(), 19200);
    EXPECT_FLOAT_EQ(f.Picture4.left(), 6100);
    form2().AllScr();
    expectFullScreen(f, false);
    EXPECT_FLOAT_EQ(f.Picture4.left(), 6100);
    EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s) << "the caption is the callers'";
    EXPECT_EQ(f.WindowsMode.toText(), u"1"_s);
}

TEST_F(FullScreen, TheExitButtonLeavesFullScreenAndPlaysOn) {
    Form1& f = videoLesson();
    pick(f, u"全屏播放"_s);
    form2().AllBar();
    const float r = f.DpiRatio;
    VideoForm& video = videoForm();
    EXPECT_FLOAT_EQ(video.ExitCommand.left(), video.width() - video.ExitCommand.width() - 90 * r);
    platform::testing::click(video.ExitCommand);
    EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s);
    EXPECT_FALSE(video.ExitCommand.isVisible());
    EXPECT_FLOAT_EQ(f.height(), Screen::height() - taskbar(f, 40));
    EXPECT_TRUE(f.VideoTimer.enabled()) << "plays on";
    EXPECT_TRUE(f.VideoPauseCommand.isVisible());
}

}  // namespace
}  // namespace Didede
