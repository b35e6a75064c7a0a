// What the learner sees of a video lesson outside the video mode, at the design size and
// maximised: the video window at the top of the left column, its picture filling it, beside the
// study panels and above the course tree; a click on the picture reaches the picture and its
// release pops "视频窗口", whose items enlarge the video (the panels move with it) and close and
// reopen the picture.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form4.h"
#include "Didede/video/video_form.h"
#include "platform/media/video_surface.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

QRectF rect(const platform::forms::Form& f) {
    return {f.left(), f.top(), f.width(), f.height()};
}

class VideoWindowScreen : public LayoutTest, public ::testing::WithParamInterface<bool> {
  protected:
    // A lesson of a video course open in sentence browse, the window maximised or not, the
    // delayed placement over.
    Form1& videoLesson() {
        setScreen(1280, 1024, 40);
        writeAllCourses(2, 3);
        Form1& f = opened();
        // The picture was shown when the settings were last saved.
        form4().VideoSize(3).setCaption(u"关闭视频"_s);
        f.CloseVideo();
        f.show();
        f.MovieName = course(1);
        clickNode(f, 3);
        if (GetParam()) {
            f.MaxCommand_Click();
        }
        clock_.advance(3000);
        platform::testing::paintNow();
        dialogs.clearRecords();
        return f;
    }
    // The widget a press at the middle of the video window reaches.
    static QWidget* atMiddle(VideoForm& video) {
        QWidget* window = video.widget();
        return window->childAt(window->width() / 2, window->height() / 2);
    }
    // A press and release of `button` at the middle of `w`, as the pointer gives them.
    static void clickAtMiddle(QWidget* w, Qt::MouseButton button) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        const QPointF global = w->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }
    // The video window in its place: the top of the left column, as large as the video box, left
    // of the study panels and above the tree, which shows in full; its picture covers it.
    static void expectBesideTheTree(Form1& f) {
        const float r = f.DpiRatio;
        VideoForm& video = videoForm();
        ASSERT_TRUE(video.isVisible());
        EXPECT_EQ(rect(video), QRectF(f.left() + 30 * r, f.top() + 1020 * r, f.Picture6.width(),
                                      f.Picture6.height()));
        EXPECT_LE(video.left() + video.width(), f.left() + f.BackModePicture.left())
            << "the panels begin right of the video";
        EXPECT_LE(video.top() + video.height(), f.top() + f.TreeView1.top())
            << "the tree begins below the video";
        EXPECT_TRUE(platform::testing::fullyVisible(f.TreeView1))
            << platform::testing::notFullyVisible(f.TreeView1).toStdString();
        EXPECT_LE(f.TreeView1.top() + f.TreeView1.height(), f.height());
        const auto& picture = video.Player1View;
        EXPECT_TRUE(picture.isVisible());
        EXPECT_TRUE(QRectF(picture.left(), picture.top(), picture.width(), picture.height())
                        .contains(QRectF(0, 0, video.width(), video.height())));
    }
};

TEST_P(VideoWindowScreen, TheVideoStandsBesideTheTreeAndItsMenuStepsAndClosesIt) {
    Form1& f = videoLesson();
    const float r = f.DpiRatio;
    expectBesideTheTree(f);
    VideoForm& video = videoForm();

    // The middle of the window is the picture: a right click there pops "视频窗口".
    QWidget* reached = atMiddle(video);
    ASSERT_NE(reached, nullptr);
    EXPECT_NE(qobject_cast<platform::media::VideoSurface*>(reached), nullptr)
        << reached->metaObject()->className();
    dialogs.queueMenuPick(u"放大视频"_s);
    clickAtMiddle(reached, Qt::RightButton);
    ASSERT_EQ(dialogs.popups().size(), 1);
    EXPECT_EQ(dialogs.popups().last().mid(0, 2), QStringList({u"放大视频"_s, u"缩小视频"_s}));
    EXPECT_TRUE(dialogs.popups().last().contains(u"关闭视频"_s));
    platform::testing::paintNow();
    EXPECT_EQ(f.VideoSizeIndex.toVal(), 2);
    EXPECT_FLOAT_EQ(video.width(), 4110 * r);
    EXPECT_FLOAT_EQ(f.BackModePicture.left(), 4205 * r);
    expectBesideTheTree(f);

    // "关闭视频" leaves the empty window; a click on it brings the picture back.
    dialogs.queueMenuPick(u"关闭视频"_s);
    clickAtMiddle(atMiddle(video), Qt::RightButton);
    EXPECT_FALSE(video.Player1View.isVisible());
    EXPECT_EQ(form4().VideoSize(3).caption(), u"打开视频"_s);
    platform::testing::paintNow();
    QWidget* empty = atMiddle(video);
    EXPECT_EQ(empty, nullptr) << "the window itself takes the click";
    clickAtMiddle(video.widget(), Qt::LeftButton);
    EXPECT_TRUE(video.Player1View.isVisible());
    EXPECT_EQ(form4().VideoSize(3).caption(), u"关闭视频"_s);
}

TEST_P(VideoWindowScreen, TheFirstPressOnThePictureReachesItThroughTheWindowSystem) {
    // The learner's very first press on the video window, as the display delivers it to the
    // window (not to a chosen widget): the release pops "视频窗口", for either button, with no
    // earlier press, move or focus to wake the window.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        SCOPED_TRACE(button == Qt::RightButton ? "right" : "left");
        videoLesson();
        VideoForm& video = videoForm();
        ASSERT_TRUE(video.isVisible());
        QWidget* window = video.widget();
        QWindow* handle = window->windowHandle();
        ASSERT_NE(handle, nullptr);
        const QPoint at(window->width() / 2, window->height() / 2);
        ASSERT_NE(qobject_cast<platform::media::VideoSurface*>(window->childAt(at)), nullptr);
        const QPointF global = window->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &release);
        ASSERT_EQ(dialogs.popups().size(), 1) << "the first press was lost";
        EXPECT_EQ(dialogs.popups().last().mid(0, 2), QStringList({u"放大视频"_s, u"缩小视频"_s}));
        platform::forms::Forms::reset();
    }
}

TEST_P(VideoWindowScreen, AnOrdinaryCourseShowsNoVideoAndTheTreeAtTheTop) {
    Form1& f = videoLesson();
    clickNode(f, courseNode(2) + 1);
    clock_.advance(3000);
    platform::testing::paintNow();
    EXPECT_FALSE(videoForm().isVisible());
    EXPECT_FALSE(f.Picture6.isVisible());
    EXPECT_TRUE(platform::testing::fullyVisible(f.TreeView1))
        << platform::testing::notFullyVisible(f.TreeView1).toStdString();
    EXPECT_FLOAT_EQ(f.TreeView1.top(), f.ImageModePicture.top());
}

INSTANTIATE_TEST_SUITE_P(DesignSizeAndMaximised, VideoWindowScreen, ::testing::Bool(),
                         [](const auto& info) {
                             return info.param ? std::string("Maximised") : std::string("Design");
                         });

}  // namespace
}  // namespace Didede
