// Moving the main window by its background and its caption strip with the mouse, the floating
// windows that follow it, the hover tidying of the same handlers, and the drag of the floating
// backup-video panel.
#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/video/form15.h"
#include "Didede/video/form26.h"
#include "Didede/video/form32.h"
#include "Didede/video/video_form.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::Control;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

class WindowDrag : public LayoutTest {
  protected:
    // The window shown in the normal mode at 1500, 1500 in `mode`, the media player in use.
    Form1& normal(int mode = 2) {
        Form1& f = shown();
        f.WindowsMode = QStringLiteral("0");
        f.move(1500, 1500);
        f.ModeIndex = mode;
        f.Option3.setValue(false);
        f.TM19 = 0;
        f.TM20 = 0;
        return f;
    }
    // A press at (x, y) of `handle` and a move with `buttons` to (x + dx, y + dy).
    static void pressAndMove(Control& handle, int buttons, float x, float y, float dx, float dy) {
        actions::pressMouse(handle, vbLeftButton, 0, x, y);
        actions::moveMouse(handle, buttons, 0, x + dx, y + dy);
    }
};

TEST_F(WindowDrag, TheCaptionStripMovesTheWindowByThePointersTravel) {
    Form1& f = normal();
    const float r = f.DpiRatio;
    // The study counts shown beside the current sentence.
    form2().ShowNumForm.setCaption(QStringLiteral("隐藏句子学习次数"));
    f.SetNumForm();
    const QPointF countOffset(form32().left() - f.left(), form32().top() - f.top());
    // At 96 dpi: pressed at (300, 120) on a tile, moved to (450, 180): 10 × 4 pixels.
    pressAndMove(f.FaceImage(0), vbLeftButton, 300, 120, 150, 60);
    EXPECT_FLOAT_EQ(f.left(), 1650);
    EXPECT_FLOAT_EQ(f.top(), 1560);
    EXPECT_TRUE(f.TM19.isNumber());
    EXPECT_FLOAT_EQ(static_cast<float>(f.TM19.toVal()), 1650);
    EXPECT_FLOAT_EQ(static_cast<float>(f.TM20.toVal()), 1560);
    // The video window follows at its offset; the tile sets the arrow pointer.
    EXPECT_FLOAT_EQ(videoForm().left(), 1650 + 30 * r);
    // The study-count window keeps its place beside the sentence.
    EXPECT_FLOAT_EQ(form32().left() - f.left(), countOffset.x());
    EXPECT_FLOAT_EQ(form32().top() - f.top(), countOffset.y());
    EXPECT_FLOAT_EQ(videoForm().top(), 1560 + 1020 * r);
    EXPECT_EQ(f.mousePointer(), 1);
    // A drag over several moves, as the pointer travels 90 × 45 pixels on the screen.
    actions::drag(f.FaceImage(1), 600, 200, 1350, 675, 4);
    EXPECT_FLOAT_EQ(f.left(), 1650 + 1350);
    EXPECT_FLOAT_EQ(f.top(), 1560 + 675);
    EXPECT_FLOAT_EQ(static_cast<float>(f.TM19.toVal()), 3000);
    // The width and height stay: a drag lays nothing out.
    const QSizeF size(f.width(), f.height());
    actions::drag(f, 200, 2000, -300, 150, 2);
    EXPECT_EQ(QSizeF(f.width(), f.height()), size);
    EXPECT_FLOAT_EQ(f.left(), 2700);
}

TEST_F(WindowDrag, OnlyTheLeftButtonAloneDragsAndAnyPressKeepsTheOrigin) {
    Form1& f = normal();
    pressAndMove(f.FaceImage(0), vbLeftButton | vbRightButton, 300, 120, 150, 60);
    EXPECT_FLOAT_EQ(f.left(), 1500) << "left and right together";
    EXPECT_FLOAT_EQ(static_cast<float>(f.TM19.toVal()), 0);
    // A right press elsewhere replaces the origin; the next left move measures from it.
    actions::pressMouse(f, vbRightButton, 0, 900, 1995);
    EXPECT_FLOAT_EQ(f.DragX, 900);
    EXPECT_FLOAT_EQ(f.DragY, 1995);
    actions::moveMouse(f, vbLeftButton, 0, 1005, 2025);
    EXPECT_FLOAT_EQ(f.left(), 1605);
    EXPECT_FLOAT_EQ(f.top(), 1530);
    // A move with no button moves nothing.
    actions::moveMouse(f, 0, 0, 5010, 5010);
    EXPECT_FLOAT_EQ(f.left(), 1605);
}

TEST_F(WindowDrag, TheMaximisedWindowStaysButTheVideoWindowIsPlacedAgain) {
    Form1& f = normal();
    const float r = f.DpiRatio;
    f.MaxCommand_Click();
    f.TM19 = 1234;
    f.TM20 = 567;
    videoForm().move(0, 0);
    pressAndMove(f.FaceImage(0), vbLeftButton, 300, 120, 150, 60);
    EXPECT_FLOAT_EQ(f.left(), 0);
    EXPECT_FLOAT_EQ(f.top(), 0);
    EXPECT_EQ(f.TM19.toVal(), 1234);
    EXPECT_EQ(f.TM20.toVal(), 567);
    EXPECT_FLOAT_EQ(videoForm().left(), 30 * r);
    EXPECT_FLOAT_EQ(videoForm().top(), 1020 * r);
}

TEST_F(WindowDrag, TheVideoAndSubtitleWindowsFollowByModeEngineAndHandle) {
    struct Case {
        const char* name;
        int mode;
        bool backupEngine;
        bool background;
    };
    const Case cases[] = {
        {"video mode, background: the subtitles at the video's foot", 5, false, true},
        {"video mode, caption strip: the subtitles stay", 5, false, false},
        {"mini window: the video window hides", 12, false, true},
        {"backup engine, background: the subtitles under the panel's video", 5, true, true},
        {"backup engine, caption strip: nothing follows", 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = normal(c.mode);
        const float r = f.DpiRatio;
        f.Option3.setValue(c.backupEngine);
        VideoForm& video = videoForm();
        Form15& subtitles = form15();
        video.move(10, 20);
        video.show(&f);
        subtitles.move(30, 40);
        pressAndMove(c.background ? static_cast<Control&>(f) : f.FaceImage(0), vbLeftButton, 300,
                     120, 150, 60);
        ASSERT_FLOAT_EQ(f.left(), 1650);
        if (c.backupEngine) {
            EXPECT_FLOAT_EQ(video.left(), 10) << "the video window is not touched";
        } else if (c.mode == 12) {
            EXPECT_FALSE(video.isVisible());
        } else {
            EXPECT_FLOAT_EQ(video.left(), 1650 + f.VideoModePicture.left() + 75 * r);
            EXPECT_FLOAT_EQ(video.top(), 1560 + f.VideoModePicture.top() + f.Picture8.top());
        }
        QPointF expected(30, 40);
        if (c.background && c.backupEngine) {
            expected = {1650 + f.VideoModePicture.left() + f.Picture8.left(),
                        1560 + f.VideoModePicture.top() + f.Picture8.top() + f.Picture8.height() -
                            subtitles.height()};
        } else if (c.background && c.mode == 5) {
            expected = {video.left(), video.top() + video.height() - subtitles.height()};
        }
        EXPECT_FLOAT_EQ(subtitles.left(), expected.x());
        EXPECT_FLOAT_EQ(subtitles.top(), expected.y());
        platform::forms::Forms::reset();
    }
}

TEST_F(WindowDrag, TheWordStripFollowsTheDictationInput) {
    Form1& f = normal(4);
    const float r = f.DpiRatio;
    Form26& strip = form26();
    pressAndMove(f.FaceImage(0), vbLeftButton, 300, 120, 150, 60);
    EXPECT_FLOAT_EQ(strip.left(), 1650 + f.SenModePicture.left() + f.WriteWordText.left() + 15 * r);
    EXPECT_FLOAT_EQ(strip.top(), 1560 + f.SenModePicture.top() + f.WriteWordText.top() +
                                     f.WriteWordText.height() / 2 - strip.height() / 2);
}

TEST_F(WindowDrag, ADragToTheScreensEdgeStoresZero) {
    Form1& f = normal();
    actions::drag(f.FaceImage(0), 300, 120, -1500, -1500, 3);
    EXPECT_FLOAT_EQ(f.left(), 0);
    EXPECT_TRUE(f.TM19.isNumber());
    EXPECT_EQ(f.TM19.toVal(), 0);
    EXPECT_EQ(f.TM20.toVal(), 0);
}

TEST_F(WindowDrag, MovesTidyTheTipsTheyLeave) {
    Form1& f = normal(5);
    // The points frame and its tip, which the points panel will make.
    for (int i : {1, 2}) {
        f.Frame1.add(i).move(3000.0f * i, 3000, 1500, 900);
    }
    f.Picture7.load(21);
    ASSERT_TRUE(f.Frame1.isLoaded(2) && f.Picture7.isLoaded(21));
    for (int tip : {15, 18, 21}) {
        f.Picture7(tip).setVisible(true);
    }
    // Over the points frame's other member nothing hides; over Frame1(2) the points tip does.
    actions::hover(f.Frame1(1));
    EXPECT_TRUE(f.Picture7(21).isVisible());
    actions::hover(f.Frame1(2));
    EXPECT_FALSE(f.Picture7(21).isVisible());
    // A caption tile leaves the video tips; the bare window hides both, with or without a button.
    actions::hover(f.FaceImage(0));
    EXPECT_TRUE(f.Picture7(15).isVisible());
    actions::hover(f, 200, 3000);
    EXPECT_FALSE(f.Picture7(15).isVisible());
    EXPECT_FALSE(f.Picture7(18).isVisible());
    f.Picture7(15).setVisible(true);
    f.ModeIndex = 2;
    actions::hover(f, 200, 3000);
    EXPECT_TRUE(f.Picture7(15).isVisible()) << "only in the video mode";
}

TEST_F(WindowDrag, TheBackupVideoPanelIsDraggedWithTheLeftButtonAlone) {
    Form1& f = normal();
    f.Picture13.move(4000, 2000);
    f.Picture13.setVisible(true);
    // A right press keeps its origin, and moves nothing.
    actions::pressMouse(f.Picture13, vbRightButton, 0, 105, 45);
    EXPECT_FLOAT_EQ(f.DragX, 105);
    EXPECT_FLOAT_EQ(f.Picture13.left(), 4000);
    actions::moveMouse(f.Picture13, vbLeftButton | vbRightButton, 0, 405, 345);
    EXPECT_FLOAT_EQ(f.Picture13.left(), 4000) << "left and right together";
    actions::moveMouse(f.Picture13, vbLeftButton, 0, 405, 345);
    EXPECT_FLOAT_EQ(f.Picture13.left(), 4300);
    EXPECT_FLOAT_EQ(f.Picture13.top(), 2300);
    // Off the window's edge: no bounds; the window itself stays.
    actions::drag(f.Picture13, 100, 100, -9000, -6000, 3);
    EXPECT_FLOAT_EQ(f.Picture13.left(), 4300 - 9000);
    EXPECT_FLOAT_EQ(f.Picture13.top(), 2300 - 6000);
    EXPECT_FLOAT_EQ(f.left(), 1500);
}

}  // namespace
}  // namespace Didede
