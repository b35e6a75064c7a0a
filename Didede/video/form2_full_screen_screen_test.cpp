// What the learner sees of full-screen video: the video panel over the whole window and the video
// window over the screen, whose right click pops the video menu (the way out without the
// toolbar); with the toolbar the play bar and the video window's exit button drawn in full and
// taking the click at their place.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/forms/keys.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Control;
using platform::forms::Screen;
using platform::testing::expectShown;
using platform::testing::inkIn;
using platform::testing::topControlAt;

QRectF rect(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

class FullScreenScreen : public LayoutTest {
  protected:
    // A video lesson in the video mode, full screen switched on from the video menu.
    Form1& fullScreen() {
        setScreen(1280, 1024, 40);
        writeAllCourses(2, 3);
        Form1& f = opened();
        f.show();
        f.MovieName = course(1);
        clickNode(f, 3);
        f.ModeIndex = 5;
        f.ModeSelect();
        f.MaxCommand_Click();
        clock_.advance(3000);
        dialogs.queueMenuPick(u"全屏播放"_s);
        platform::testing::click(f.Image10(8));
        EXPECT_EQ(form2().AllScreen.caption(), u"退出全屏"_s);
        return f;
    }
};

TEST_F(FullScreenScreen, TheVideoCoversTheScreenAndItsRightClickLeadsOut) {
    Form1& f = fullScreen();
    platform::testing::paintNow();
    // Nothing of the study view lies over the video: the corners and the centre reach it.
    const float w = f.width();
    const float h = f.height();
    for (const QPointF& at : {QPointF(30, 30), QPointF(w / 2, h / 2), QPointF(w - 30, h - 30)}) {
        Control* top = topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y()));
        ASSERT_NE(top, nullptr);
        bool inPanel = false;
        for (const Control* c = top; c; c = c->container()) {
            inPanel = inPanel || c == &f.VideoModePicture;
        }
        EXPECT_TRUE(inPanel) << platform::testing::controlName(*top).toStdString();
    }
    // The video window lies over the whole screen; a right click on it offers "退出全屏".
    VideoForm& video = videoForm();
    ASSERT_TRUE(video.isVisible());
    EXPECT_EQ(rect(video), QRectF(0, 0, Screen::width(), Screen::height()));
    // The picture fills the video window: no bare strip beside or under it.
    EXPECT_EQ(rect(video.Player1View), QRectF(0, 0, video.width(), video.height()));
    dialogs.queueMenuPick(u"退出全屏"_s);
    platform::testing::click(video, platform::forms::vbRightButton, 0, 3000, 3000);
    ASSERT_FALSE(dialogs.popups().isEmpty());
    EXPECT_TRUE(dialogs.popups().last().contains(u"退出全屏"_s));
    EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s);
    EXPECT_FLOAT_EQ(f.height(), Screen::height() - 40 * 15 * f.DpiRatio);
}

TEST_F(FullScreenScreen, WithTheToolbarThePlayBarAndTheExitButtonAreDrawnAndReached) {
    Form1& f = fullScreen();
    form2().AllBar();
    VideoForm& video = videoForm();
    ASSERT_TRUE(video.isVisible()) << "the video window of a video course in the video mode";
    platform::testing::paintNow();
    EXPECT_LE(f.Picture4.top() + f.Picture4.height(), Screen::height()) << "above the bottom";
    for (Control* c : std::initializer_list<Control*>{&f.VideoReadCommand, &f.VideoBegainCommand}) {
        if (c->isVisible() && c->container() == &f.Picture4) {
            expectShown(f, *c, true, true);
        }
    }
    expectShown(video, video.ExitCommand, true, true);
    // Its click leaves full screen.
    platform::testing::click(video.ExitCommand);
    EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s);
}

// Esc leaves full screen from the main window's keyboard and from the video window's; the
// subtitles come back at the foot of the video and stay there as the sentences go on.
TEST_F(FullScreenScreen, EscLeavesFullScreenAndTheSubtitlesStayAtTheVideosFoot) {
    for (bool fromVideo : {false, true}) {
        SCOPED_TRACE(fromVideo ? "Esc in the video window" : "Esc in the main window");
        Form1& f = fullScreen();
        if (f.VideoEnglishCheck.toVal() != 1) {
            platform::testing::click(f.Image12);
        }
        ASSERT_EQ(f.VideoEnglishCheck.toVal(), 1);
        VideoForm& video = videoForm();
        platform::testing::pressKey(fromVideo ? static_cast<Control&>(video) : f,
                                    platform::forms::vbKeyEscape);
        EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s);
        EXPECT_LT(video.width(), Screen::width()) << "the video window back over the video area";
        EXPECT_EQ(rect(video.Player1View), QRectF(0, 0, video.width(), video.height()));
        Form15& subtitles = form15();
        for (int step = 0; step < 2; ++step) {
            SCOPED_TRACE(step == 0 ? "on leaving" : "after the next sentence");
            if (step == 1) {
                platform::testing::click(f.VideoNextCommand);
                clock_.advance(3000);
            }
            platform::testing::paintNow();
            ASSERT_TRUE(subtitles.isVisible());
            EXPECT_FLOAT_EQ(subtitles.top() + subtitles.height(), video.top() + video.height());
            EXPECT_FLOAT_EQ(subtitles.left(), video.left());
            EXPECT_FLOAT_EQ(subtitles.width(), video.width());
            ASSERT_TRUE(subtitles.Label1.isLoaded(1));
            // (The word labels stand 15 twips above the window's top edge by design, above their
            // letters.)
            EXPECT_TRUE(subtitles.Label1(1).isVisible());
            EXPECT_TRUE(inkIn(subtitles.Label1(1)));
        }
        platform::forms::Forms::reset();
    }
}

// Right after full screen comes on, by the menu or by a double click on the video, the keyboard
// is full screen's: Esc pressed where the keyboard is leaves it, and so does Esc in the subtitle
// window over the video (a click on a subtitle word can give it the keyboard).
TEST_F(FullScreenScreen, EscLeavesRightAfterEnteringWhereverTheKeyboardIs) {
    for (const bool byDoubleClick : {false, true}) {
        for (const bool inSubtitles : {false, true}) {
            SCOPED_TRACE(byDoubleClick ? "on by a double click" : "on from the menu");
            SCOPED_TRACE(inSubtitles ? "Esc in the subtitle window" : "Esc where the keyboard is");
            setScreen(1280, 1024, 40);
            writeAllCourses(2, 3);
            Form1& f = opened();
            f.show();
            f.MovieName = course(1);
            clickNode(f, 3);
            f.ModeIndex = 5;
            f.ModeSelect();
            clock_.advance(3000);
            VideoForm& video = videoForm();
            if (byDoubleClick) {
                video.WindowsMediaPlayer1_DoubleClick();
            } else {
                dialogs.queueMenuPick(u"全屏播放"_s);
                platform::testing::click(f.Image10(8));
            }
            ASSERT_EQ(form2().AllScreen.caption(), u"退出全屏"_s);
            platform::testing::paintNow();
            QWidget* keyboard = QApplication::activeWindow();
            EXPECT_EQ(keyboard, video.widget()) << "the full-screen video takes the keyboard";
            if (inSubtitles) {
                platform::testing::pressKey(form15(), platform::forms::vbKeyEscape);
            } else {
                ASSERT_NE(keyboard, nullptr);
                QWidget* target = keyboard->focusWidget() ? keyboard->focusWidget() : keyboard;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(target, &release);
            }
            EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s) << "full screen left";
            EXPECT_LT(video.width(), Screen::width());
            platform::forms::Forms::reset();
        }
    }
}

}  // namespace
}  // namespace Didede
