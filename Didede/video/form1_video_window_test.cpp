// The video window outside and inside the video mode: shown for a video course beside the tree and
// hidden for the others, its four sizes with the picture's crop per course class and where the
// panels begin, its place, the video mode's video area with the subtitles on its bottom edge, the
// first crop at start-up, the menu "视频窗口" and the placement two seconds after a lesson load.
#include <cmath>
#include "Didede/catalogue/video_courses.h"
#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

// Equal up to the float rounding of sizes scaled away from 96 dpi.
bool near(const QRectF& a, const QRectF& b) {
    // The tolerance is absolute and strict: 2755.004 equals 2755, while 2755.02 does not. Width
    // and height are compared rather than the right and bottom edges, so an error in the position
    // is not counted a second time in the size.
    const auto close = [](double x, double y) { return std::abs(x - y) < 0.01; };
    return close(a.left(), b.left()) && close(a.top(), b.top()) && close(a.width(), b.width()) &&
           close(a.height(), b.height());
}

// A control's position is relative to its container, so a rectangle from here must not be compared
// with a form's without adding the form's own left and top, as the place tests do.
QRectF rect(const platform::forms::Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

// The video window is a form of its own, placed in the same coordinates as the main window; that
// is why expected places begin with `f.left()` and `f.top()`.
QRectF rect(const platform::forms::Form& f) {
    return {f.left(), f.top(), f.width(), f.height()};
}

// This course has its own column in the sizes: at step 1 its box is 3455 wide where the other
// courses get 2755, and its crops differ as well.
const QString kAnimated = u"六年级下册动画版"_s;
// The notebook holds sentences of other courses, so tests that use it also set `NoteCurrentBook`,
// the course the sentence came from, which then decides the crop and whether the video shows.
const QString kNotebook = u"我的笔记本"_s;

// Most tests set the state fields by hand, call one layout routine and read the controls back.
// Expected numbers are design sizes multiplied by `DpiRatio`, so they hold at other scalings too.
// `ModeIndex` 5 is the video mode, 12 the mini window, and `Option3` selects the backup engine.
class VideoWindow : public LayoutTest {
  protected:
    // The main window shown with a lesson of an ordinary course open, in sentence browse, the
    // start's deferred steps over.
    Form1& ready() {
        // The clock must run past the placement that follows a lesson load by two seconds. Were
        // that timer still pending, a later `advance` in a test could move the window and hide
        // what the routine under test did.
        Form1& f = shown();
        clock_.advance(3000);
        return f;
    }
    // The state of a course without opening it: the routines read only these.
    static void setCourse(Form1& f, const QString& book, double lesson = 1, double mode = 1) {
        // Plain assignments: no layout runs until the test calls a routine. The engine, the step,
        // the view and the notebook's source keep their earlier values, so table rows that depend
        // on them must set them too.
        f.CurrentBook = book;
        f.LessonIndex = lesson;
        f.ModeIndex = mode;
    }
    // A course the test counts as a video course (through the film list).
    static QString filmCourse() { return u"[电影]海上星光"_s; }
};

// ---- Sizes: the box, the window, the crop and the panels ----

TEST_F(VideoWindow, EachStepSizesTheBoxCropsThePictureAndPlacesThePanels) {
    // Outside the video mode `VideoSizeZoom` turns the step and the course into a box, a crop and
    // the panels' left edges. The rows cover the four steps for the animated course and for the
    // others, then the exceptions.
    Form1& f = ready();
    const float r = f.DpiRatio;
    const QString other = filmCourse();
    const QString daily = catalogue::mixedVideoCourse();
    // The panels begin 95 right of the box's width: 2755 gives 2850, 4110 gives 4205, 5955 gives
    // 6050. `player` is relative to the video window, so negative offsets and an oversize crop the
    // picture: in the first row it runs from -15 to 3070 across a window 2755 wide, losing 15 on
    // the left and 315 on the right.
    const struct {
        int step;
        QString book, source;
        QSizeF box;
        QRectF player;  // left, top, width, height
        float panels;
    } cases[] = {
        {1, other, {}, {2755, 2810}, {-15, -150, 3085, 3140}, 2850},
        {1, kAnimated, {}, {3455, 2810}, {-15, 0, 3515, 2810}, 3550},
        {2, other, {}, {4110, 3280}, {0, 0, 4110, 3280}, 4205},
        {2, kAnimated, {}, {4110, 3280}, {-15, 0, 4125, 3295}, 4205},
        {3, other, {}, {4955, 3965}, {-30, -405, 5820, 4830}, 5050},
        {3, kAnimated, {}, {4955, 3965}, {0, 0, 4955, 3965}, 5050},
        {4, other, {}, {5955, 4765}, {-45, -580, 7200, 6010}, 6050},
        {4, kAnimated, {}, {5955, 4765}, {0, 0, 5970, 4780}, 6050},
        {1, daily, {}, {2755, 2810}, {0, 0, 2755, 2810}, 2850},
        {4, daily + u"第二辑"_s, {}, {5955, 4765}, {0, 0, 5955, 4765}, 6050},
        // In the notebook the crop follows the sentence's source; step 1 stays narrow.
        {1, kNotebook, kAnimated, {2755, 2810}, {-15, 0, 2815, 2810}, 2850},
        {3, kNotebook, daily, {4955, 3965}, {0, 0, 4955, 3965}, 5050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book.toStdString() + " step " + std::to_string(c.step));
        setCourse(f, c.book);
        // Set in each round, before the sizing, so that a source left by one row cannot choose the
        // crop of the next.
        f.NoteCurrentBook = c.source;
        f.VideoSizeIndex = c.step;
        f.VideoSizeZoom();
        EXPECT_FLOAT_EQ(f.Picture6.width(), c.box.width() * r);
        EXPECT_FLOAT_EQ(f.Picture6.height(), c.box.height() * r);
        // The expected rectangle borrows the window's own top left corner, so this checks the size
        // alone; the place has its own tests.
        EXPECT_TRUE(near(rect(videoForm()), QRectF(rect(videoForm()).topLeft(), c.box * r)));
        EXPECT_TRUE(near(rect(videoForm().Player1View),
                         QRectF(c.player.topLeft() * r, c.player.size() * r)))
            << rect(videoForm().Player1View).width();
        // This label is 15 wider than the box: 2770 for a box of 2755.
        EXPECT_FLOAT_EQ(f.Label1(51).width(), (c.box.width() + 15) * r);
        // The label's left edge, the tree's width and the panels all derive from the box, so a
        // changed step has to move them together or the column and the panels would overlap or
        // gape.
        EXPECT_EQ(f.Label1(112).left(), f.Picture6.left() + f.Picture6.width());
        EXPECT_EQ(f.TreeView1.width(), f.Picture6.width());
        // The panels fall into three groups, offset by 0, 15 and 45 from the same base. At step 1
        // of an ordinary film that gives 2850, 2835 and 2805.
        EXPECT_EQ(f.BackModePicture.left(), c.panels * r);
        EXPECT_EQ(f.SenModePicture.left(), c.panels * r);
        EXPECT_EQ(f.CurrentWordModePicture.left(), c.panels * r);
        EXPECT_EQ(f.TextModePicture.left(), (c.panels - 15) * r);
        EXPECT_EQ(f.AllWordModePicture.left(), (c.panels - 15) * r);
        EXPECT_EQ(f.ImageModePicture.left(), (c.panels - 15) * r);
        EXPECT_EQ(f.VideoModePicture.left(), (c.panels - 45) * r);
    }
}

TEST_F(VideoWindow, TheBackupEngineFullScreenAndAStepOutOfRangeApplyNoSize) {
    // Step 2 is applied first as a known state. Each row then asks for something that would change
    // it if the guard failed: step 4 would widen the box from 4110 to 5955, and steps 0 and 5 lie
    // outside the range 1 to 4.
    Form1& f = ready();
    setCourse(f, filmCourse());
    f.VideoSizeIndex = 2;
    f.VideoSizeZoom();
    // Two snapshots are needed, because the video window is a separate form and its rectangle is
    // taken apart from the main window's controls.
    const auto before = rectangles(f);
    const QRectF window = rect(videoForm());
    for (const auto& [mode, backup, fullScreen, step] : {std::tuple{5.0, false, true, 4.0},
                                                         {1.0, true, false, 4.0},
                                                         {1.0, false, false, 5.0},
                                                         {1.0, false, false, 0.0}}) {
        f.ModeIndex = mode;
        f.Option3.setValue(backup);
        // Full screen is switched on through the menu item's caption: "退出全屏" stands for being in
        // full screen, "全屏播放" for being out of it.
        form2().AllScreen.setCaption(fullScreen ? u"退出全屏"_s : u"全屏播放"_s);
        f.VideoSizeIndex = step;
        f.VideoSizeZoom();
        EXPECT_EQ(rectangles(f), before)
            << mode << " " << backup << " " << fullScreen << " " << step;
        EXPECT_EQ(rect(videoForm()), window);
    }
    // Puts the caption back, so that full screen does not stay on for code that runs after the
    // loop.
    form2().AllScreen.setCaption(u"全屏播放"_s);
}

// The video mode keeps the window over its area, uncropped, while the tree and the panels take the
// step's widths as in every other mode: a start in the video mode lays them out as entering it.
TEST_F(VideoWindow, TheVideoModeKeepsTheWindowOverItsAreaWhileTheTreeAndPanelsFollowTheStep) {
    // The widths are first taken outside the video mode as the reference, then the same step is
    // applied inside it and must give the same four values.
    Form1& f = ready();
    const float r = f.DpiRatio;
    for (const auto& [book, step] : {std::pair{kAnimated, 1}, {kAnimated, 3}, {filmCourse(), 2}}) {
        SCOPED_TRACE(book.toStdString() + " step " + std::to_string(step));
        setCourse(f, book);
        f.VideoSizeIndex = step;
        f.VideoSizeZoom();
        // For the animated course at step 3 these are 4955 for the tree and 5050, 5035 and 5005
        // for the panels, before scaling.
        const QList<float> outside{f.TreeView1.width(), f.BackModePicture.left(),
                                   f.TextModePicture.left(), f.VideoModePicture.left()};
        f.TabImage_Click(2);
        setCourse(f, book, 1, 5);
        // Places the window over the video area before the tree and panels are disturbed, so the
        // rectangles taken below are those of the video mode.
        f.SetMovieSize();
        // Without this the values from the first sizing would still stand and the comparison would
        // pass even if `VideoSizeZoom` did nothing here.
        f.TreeView1.setWidth(2955 * r);  // the design's, as a start leaves it
        f.VideoModePicture.setLeft(3075 * r);
        // Taken after the disturbance and right before the call, so any difference later comes
        // from `VideoSizeZoom` itself.
        const QRectF window = rect(videoForm());
        const QRectF picture = rect(videoForm().Player1View);
        f.VideoSizeZoom();
        EXPECT_EQ((QList<float>{f.TreeView1.width(), f.BackModePicture.left(),
                                f.TextModePicture.left(), f.VideoModePicture.left()}),
                  outside);
        EXPECT_EQ(rect(videoForm()), window) << "the window stays over the video area";
        EXPECT_EQ(rect(videoForm().Player1View), picture) << "uncropped";
        // The next round's reference must again be measured outside the video mode; `setCourse`
        // does that too, through its default mode.
        f.ModeIndex = 1;
    }
}

TEST_F(VideoWindow, AnOrdinaryCourseRunsAtTheFirstStepAndAVideoCourseAtTheChosenOne) {
    Form1& f = ready();
    // `CurrentVideoSize` is the learner's kept choice, `VideoSizeIndex` the step in force. The
    // ordinary lesson runs at step 1 but must leave the choice at 3, which the video lesson
    // further down picks up.
    f.CurrentVideoSize = 3;
    clickNode(f, 3);  // an ordinary course's second lesson
    EXPECT_EQ(f.VideoSizeIndex.toVal(), 1);
    EXPECT_EQ(f.BackModePicture.left(), 2850 * f.DpiRatio);
    EXPECT_FALSE(videoForm().isVisible());
    EXPECT_FALSE(f.Picture6.isVisible());
    // From here on the opened course counts as a video course, so the next click takes step 3 and
    // moves the panels from 2850 to 5050.
    f.MovieName = course(1);
    clickNode(f, 2);
    // The load's resize hides the window; its follow-up shows it a moment later.
    clock_.advance(100);
    EXPECT_EQ(f.VideoSizeIndex.toVal(), 3);
    EXPECT_EQ(f.BackModePicture.left(), 5050 * f.DpiRatio);
    EXPECT_TRUE(videoForm().isVisible());
    EXPECT_TRUE(f.Picture6.isVisible());
}

// ---- The window's place ----

TEST_F(VideoWindow, ThePlaceByModeFullScreenAndEngine) {
    // One window is taken through the modes in turn, so each stage starts from the place the
    // previous one left.
    Form1& f = ready();
    const float r = f.DpiRatio;
    setCourse(f, filmCourse());
    // Sizes the box first: it also gives the picture the step 1 crop of -15, -150, which the video
    // mode must then remove.
    f.VideoSizeIndex = 1;
    f.VideoSizeZoom();
    VideoForm& video = videoForm();

    f.SetVideoWindow();
    EXPECT_EQ(rect(video).topLeft(), QPointF(f.left() + 30 * r, f.top() + 1020 * r));

    f.ModeIndex = 5;
    f.SetVideoWindow();
    // The area's left edge is the panel's left plus 75, its top comes from `Picture8` inside the
    // panel, and its size is that of `Picture8`, whatever the step.
    EXPECT_EQ(rect(video), QRectF(f.left() + f.VideoModePicture.left() + 75 * r,
                                  f.top() + f.VideoModePicture.top() + f.Picture8.top(),
                                  f.Picture8.width(), f.Picture8.height()));
    EXPECT_EQ(rect(video.Player1View), QRectF(0, 0, video.width(), video.height()))
        << "no crop in the video mode";

    // Full screen owns the place; so does the backup engine.
    const QRectF placed = rect(video);
    // Moving the main window makes the guards visible: a `SetVideoWindow` that still acted would
    // carry the video along by 300 and differ from `placed`.
    f.move(f.left() + 300, f.top() + 300);
    form2().AllScreen.setCaption(u"退出全屏"_s);
    f.SetVideoWindow();
    EXPECT_EQ(rect(video), placed);
    form2().AllScreen.setCaption(u"全屏播放"_s);
    // Back to an ordinary mode with full screen off, so the backup engine is the one reason left
    // for the window to stay put.
    f.ModeIndex = 1;
    f.Option3.setValue(true);
    f.SetVideoWindow();
    EXPECT_EQ(rect(video), placed);
    f.Option3.setValue(false);

    // Shown first, as a window already hidden would satisfy the check without the mini window's
    // doing anything.
    video.show();
    f.ModeIndex = 12;
    f.SetVideoWindow();
    EXPECT_FALSE(video.isVisible()) << "the mini window hides it";
}

TEST_F(VideoWindow, TheVideoModeLaysTheWindowOverItsAreaWithTheSubtitlesOnItsBottomEdge) {
    Form1& f = ready();
    const float r = f.DpiRatio;
    setCourse(f, filmCourse(), 1, 5);
    // An impossible left edge serves as a marker: if it is gone after `SetMovieSize`, the subtitle
    // layout has run.
    form15().Label2.setLeft(-12345);
    f.SetMovieSize();
    // The height left for the video is what remains of the panel after `Picture4` and a margin of
    // 520; the width loses 120. The video window and the subtitles take their sizes from this box,
    // so it must be sized before them.
    EXPECT_EQ(f.Picture8.height(), f.VideoModePicture.height() - f.Picture4.height() - 520 * r);
    EXPECT_EQ(f.Picture8.width(), f.VideoModePicture.width() - 120 * r);
    VideoForm& video = videoForm();
    Form15& subtitles = form15();
    EXPECT_TRUE(video.isVisible());
    EXPECT_TRUE(subtitles.isVisible());
    EXPECT_EQ(rect(video), QRectF(f.left() + f.VideoModePicture.left() + 75 * r,
                                  f.top() + f.VideoModePicture.top() + f.Picture8.top(),
                                  f.Picture8.width(), f.Picture8.height()));
    // The bottom edges are compared, not the tops, because the subtitles are lower than the video
    // and lie along its foot.
    EXPECT_EQ(subtitles.top() + subtitles.height(), video.top() + video.height());
    EXPECT_EQ(subtitles.left(), video.left());
    EXPECT_EQ(subtitles.width(), video.width());
    EXPECT_NE(subtitles.Label2.left(), -12345) << "the subtitles laid out";

    // The backup engine: the subtitles on the video area's bottom edge.
    f.Option3.setValue(true);
    f.SetMovieSize();
    // With the backup engine the subtitles follow `Picture8` in the main window, not the video
    // window. Their left edge therefore uses `Picture8.left()` in place of the fixed 75.
    EXPECT_EQ(subtitles.top() + subtitles.height(),
              f.top() + f.VideoModePicture.top() + f.Picture8.top() + f.Picture8.height());
    EXPECT_EQ(subtitles.left(), f.left() + f.VideoModePicture.left() + f.Picture8.left());
    EXPECT_EQ(subtitles.width(), f.Picture8.width());

    // Another mode hides the subtitles and puts the window back beside the tree.
    f.Option3.setValue(false);
    // Leaving the mode goes through the same routine: with the mode at 1 it hides what it showed
    // before and returns the window to 30, 1020.
    f.ModeIndex = 1;
    f.SetMovieSize();
    EXPECT_FALSE(subtitles.isVisible());
    EXPECT_EQ(rect(video).topLeft(), QPointF(f.left() + 30 * r, f.top() + 1020 * r));
    EXPECT_TRUE(video.isVisible());

    // The notebook does nothing here.
    setCourse(f, kNotebook, 1, 5);
    // The window is hidden and the marker set again, so that both would betray a layout if the
    // notebook got one.
    video.hide();
    subtitles.Label2.setLeft(-12345);
    f.SetMovieSize();
    EXPECT_FALSE(video.isVisible());
    EXPECT_EQ(subtitles.Label2.left(), -12345) << "no subtitle layout";
}

TEST_F(VideoWindow, TheWindowIsPlacedAgainTwoSecondsAfterEachLessonLoad) {
    // The clock is stopped on either side of the two seconds: at 1990 ms the timer must still be
    // armed, at 2010 ms it must have fired.
    Form1& f = ready();
    f.MovieName = course(1);
    clickNode(f, 2);
    VideoForm& video = videoForm();
    clock_.advance(1990);
    EXPECT_TRUE(f.Timer25(5).enabled());
    // Puts the window in a wrong place just before the timer fires, so the right place afterwards
    // can only come from the delayed step.
    video.move(0, 0);
    clock_.advance(20);
    EXPECT_EQ(rect(video).topLeft(),
              QPointF(f.left() + 30 * f.DpiRatio, f.top() + 1020 * f.DpiRatio));
    // The timer switches itself off; if it kept running, it would pull the window back again and
    // again.
    EXPECT_FALSE(f.Timer25(5).enabled());
}

// ---- Shown and hidden ----

TEST_F(VideoWindow, TheLayoutShowsTheVideoBesideTheTreeOnlyForAVideoCourse) {
    Form1& f = ready();
    const float r = f.DpiRatio;
    VideoForm& video = videoForm();
    // `box` is whether the column's video box shows, `window` whether the video window does. They
    // part in the mini window, which keeps the box and hides the window, and in the rows where the
    // layout leaves the window as it found it.
    const struct {
        QString book;
        double mode;
        bool backup;
        bool box, window;
        bool treeBelowBox;
    } cases[] = {
        {filmCourse(), 1, false, true, true, true},
        {filmCourse(), 13, false, true, true, true},
        // The video mode leaves the window to its own layout, which places it over the video area.
        {filmCourse(), 5, false, false, true, false},
        {filmCourse(), 12, false, true, false, true},
        {filmCourse(), 1, true, false, true, false},            // the backup engine leaves it alone
        {u"六年级下册点读版"_s, 1, false, false, true, false},  // left as it was
    };
    f.ViewMode = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book.toStdString() + " mode " + std::to_string(c.mode));
        setCourse(f, c.book, 1, c.mode);
        f.Option3.setValue(c.backup);
        f.VideoSizeIndex = 1;
        // A window the layout must show starts hidden; every other row starts shown.
        if (c.box && c.window) {
            // The film in mode 1 starts hidden and must be shown. The mini window's row starts
            // shown and must be hidden, and the remaining rows start shown and must stay so.
            video.hide();
        } else {
            video.show();
        }
        // A wrong height to begin with: the mini window must leave the 100 in place, the other
        // modes must replace it.
        f.TreeView1.setHeight(100);
        f.VideoCourseLayout();
        EXPECT_EQ(f.Picture6.isVisible(), c.box);
        EXPECT_EQ(f.Label1(51).isVisible(), c.box);
        EXPECT_EQ(video.isVisible(), c.window);
        // With the box the tree starts 15 below it; without it the tree moves up to the top of the
        // image panel, taking over the free space.
        EXPECT_EQ(f.TreeView1.top(), c.treeBelowBox
                                         ? f.Picture6.top() + f.Picture6.height() + 15 * r
                                         : f.ImageModePicture.top());
        if (c.mode == 12) {
            EXPECT_EQ(f.TreeView1.height(), 100) << "the mini window keeps the tree's height";
        } else {
            // The foot is fixed at 400 above the window's bottom, so a lower start makes the tree
            // shorter instead of pushing it out of the window.
            EXPECT_EQ(f.TreeView1.top() + f.TreeView1.height(), f.height() - 400 * r);
            EXPECT_EQ(f.Label1(51).height(), f.Picture6.height() + 30 * r);
        }
    }
    // The click-to-read view hides the window of a course that is no video.
    setCourse(f, u"六年级下册点读版"_s);
    f.Option3.setValue(false);
    // The last row left this same kind of course with its window shown in view 1, so the changed
    // view is what makes the difference.
    f.ViewMode = 2;
    f.VideoCourseLayout();
    EXPECT_FALSE(video.isVisible());
}

TEST_F(VideoWindow, TheTreeEndsAtTheSameFootBelowTheVideoAtTheDesignSizeAndMaximised) {
    Form1& f = ready();
    f.MovieName = course(1);
    clickNode(f, 2);
    const float r = f.DpiRatio;
    // Box and tree are checked as relations, not fixed numbers, so they hold for any step. At step
    // 1, with the box at 1020 and 2810 high, the tree would begin at 3845.
    EXPECT_EQ(f.TreeView1.top(), f.Picture6.top() + f.Picture6.height() + 15 * r);
    EXPECT_EQ(f.TreeView1.top() + f.TreeView1.height(), f.height() - 400 * r);
    EXPECT_EQ(rect(videoForm()).topLeft(),
              QPointF(f.left() + f.Picture6.left(), f.top() + f.Picture6.top()))
        << "the box holds the video window's place";
    // Maximising changes the window's height but not the rule: the tree still starts 15 below the
    // box, and its height takes up the difference down to the same foot.
    f.MaxCommand_Click();
    EXPECT_EQ(f.TreeView1.top(), f.Picture6.top() + f.Picture6.height() + 15 * r);
    EXPECT_EQ(f.TreeView1.top() + f.TreeView1.height(), f.height() - 400 * r);
}

TEST_F(VideoWindow, TheDelayedShowAfterARestoreByEngineModeCourseAndNotebook) {
    Form1& f = ready();
    VideoForm& video = videoForm();
    // Rows that expect a change start in the opposite state. Rows that expect none are chosen so
    // that a missing guard would show: a film with the backup engine starts hidden and stays
    // hidden, although the usual engine would show it.
    const struct {
        QString book;
        double mode;
        bool backup;
        bool shownBefore;
        bool shownAfter;
    } cases[] = {
        {filmCourse(), 1, false, false, true},  {filmCourse(), 5, false, false, true},
        {filmCourse(), 12, false, true, false}, {u"六年级下册点读版"_s, 1, false, true, false},
        {kNotebook, 1, false, true, true},      {kNotebook, 1, false, false, false},
        {filmCourse(), 1, true, false, false},  {u"六年级下册点读版"_s, 1, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book.toStdString() + " mode " + std::to_string(c.mode));
        setCourse(f, c.book, 1, c.mode);
        f.Option3.setValue(c.backup);
        c.shownBefore ? video.show() : video.hide();
        // Arms the delayed step directly, without minimising and restoring the window; 100 ms is
        // enough for it to fire once and switch itself off.
        f.Timer8.setEnabled(true);
        clock_.advance(100);
        EXPECT_FALSE(f.Timer8.enabled());
        EXPECT_EQ(video.isVisible(), c.shownAfter);
    }
}

TEST_F(VideoWindow, TheFocusHandBackHidesTheWindowOnlyInTheMiniWindow) {
    Form1& f = ready();
    VideoForm& video = videoForm();
    // The mini window alone is not enough: with the backup engine the video stays, so both
    // conditions are needed to hide it.
    for (const auto& [mode, backup, after] :
         {std::tuple{1.0, false, true}, {12.0, true, true}, {12.0, false, false}}) {
        setCourse(f, filmCourse(), 1, mode);
        f.Option3.setValue(backup);
        video.show();
        f.imk();
        EXPECT_EQ(video.isVisible(), after) << mode << " " << backup;
    }
}

TEST_F(VideoWindow, LeavingTheVideoModeLaysTheWindowOutOnceAndTheNotebookPlacesItsVideo) {
    Form1& f = ready();
    setCourse(f, filmCourse(), 1, 1);
    // The layout pass leaves its focus step armed: the mark of a layout.
    f.LastLayoutMode = 5;
    // Clears the trace left by earlier layouts; otherwise the enabled timer would prove nothing
    // about this call.
    f.SetFocusTimer.setEnabled(false);
    f.sck();
    // The mark is reset to 0 together with the layout. That is what keeps the second call from
    // laying out again, even though the mode has not changed.
    EXPECT_EQ(f.LastLayoutMode.toVal(), 0);
    EXPECT_TRUE(f.SetFocusTimer.enabled()) << "the window laid out again";
    f.SetFocusTimer.setEnabled(false);
    f.sck();
    EXPECT_FALSE(f.SetFocusTimer.enabled()) << "once only";

    // In the video mode the mark stays.
    f.ModeIndex = 5;
    // The mark of 5 must survive while the mode is still 5, since it is what later tells `sck`
    // that the video mode was left.
    f.LastLayoutMode = 5;
    f.sck();
    EXPECT_EQ(f.LastLayoutMode.toVal(), 5);

    // The notebook: its sentence's source decides; the tree's layout follows.
    setCourse(f, kNotebook, 1, 1);
    f.NoteCurrentBook = catalogue::sitcomCoursePrefix() + u"第一季"_s;
    f.NoteLessonIndex = 3;
    // The window is hidden and the tree put at 0, so the checks prove two effects of the one call:
    // the video shown and the tree laid out below it.
    videoForm().hide();
    f.TreeView1.setTop(0);
    f.sck();
    EXPECT_TRUE(videoForm().isVisible());
    EXPECT_EQ(f.TreeView1.top(), f.Picture6.top() + f.Picture6.height() + 15 * f.DpiRatio)
        << "the notebook's tree below the video";
}

TEST_F(VideoWindow, TheNotebookShowsTheVideoOfASentenceFromAVideoLesson) {
    Form1& f = ready();
    VideoForm& video = videoForm();
    // For the mixed course the sentence's lesson decides: lesson 2 shows the video, lesson 3
    // leaves it as it was, tested from both states. The mini window hides it, while the backup
    // engine and a course other than the notebook make the routine do nothing.
    const struct {
        QString book, source;
        double lesson, mode;
        bool backup, shownBefore, shownAfter;
    } cases[] = {
        {kNotebook, catalogue::mixedVideoCourse(), 2, 1, false, false, true},
        {kNotebook, catalogue::mixedVideoCourse(), 2, 5, false, false, true},
        {kNotebook, catalogue::mixedVideoCourse(), 3, 1, false, true, true},  // unchanged
        {kNotebook, catalogue::mixedVideoCourse(), 3, 1, false, false, false},
        {kNotebook, kAnimated, 1, 1, false, false, false},  // not by the notebook's test
        {kNotebook, catalogue::mixedVideoCourse(), 2, 12, false, true, false},
        {kNotebook, catalogue::mixedVideoCourse(), 2, 1, true, false, false},
        {filmCourse(), catalogue::mixedVideoCourse(), 2, 1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString() + " " + std::to_string(c.lesson));
        setCourse(f, c.book, 1, c.mode);
        f.NoteCurrentBook = c.source;
        // The sentence's lesson is set apart from `LessonIndex`, which stays 1 in these rows, so
        // the result cannot come from the notebook's own lesson.
        f.NoteLessonIndex = c.lesson;
        f.Option3.setValue(c.backup);
        c.shownBefore ? video.show() : video.hide();
        f.SetNoteVideo();
        EXPECT_EQ(video.isVisible(), c.shownAfter);
    }
}

// ---- The picture closed and opened ----

TEST_F(VideoWindow, ClosingThePictureHidesItOutsideTheVideoModeUntilAClickOnTheWindow) {
    Form1& f = ready();
    f.MovieName = course(1);
    clickNode(f, 2);
    // Lets the load's delayed show happen first, so that the window is up before the picture in it
    // is closed.
    clock_.advance(100);
    Form4& menu = form4();
    VideoForm& video = videoForm();
    // Shown at the last exit: the start-up offers "关闭视频" and shows the picture.
    menu.VideoSize(3).setCaption(QStringLiteral(u"关闭视频"));
    // `CloseVideo` applies the state held in the caption. The caption names what a pick would do,
    // so "关闭视频" means the picture is showing and "打开视频" that it is closed.
    f.CloseVideo();
    ASSERT_TRUE(video.Player1View.isVisible());
    ASSERT_TRUE(platform::testing::pickMenuItem(menu.VideoSize(3)));
    EXPECT_EQ(menu.VideoSize(3).caption(), u"打开视频");
    EXPECT_FALSE(video.Player1View.isVisible());
    EXPECT_TRUE(video.isVisible()) << "the window stays";
    // "打开视频" changes nothing.
    ASSERT_TRUE(platform::testing::pickMenuItem(menu.VideoSize(3)));
    EXPECT_EQ(menu.VideoSize(3).caption(), u"打开视频");
    EXPECT_FALSE(video.Player1View.isVisible());

    // The video mode shows the picture; another mode hides it again.
    f.ModeIndex = 5;
    // The caption stays "打开视频" through the video mode: the picture is shown there regardless, and
    // the closed state takes effect again once the mode is 1.
    f.CloseVideo();
    EXPECT_TRUE(video.Player1View.isVisible());
    f.ModeIndex = 1;
    f.CloseVideo();
    EXPECT_FALSE(video.Player1View.isVisible());
    // The picture is hidden at this point and mode 5 would normally show it, so its staying hidden
    // shows that the backup engine stops the routine.
    f.Option3.setValue(true);
    f.ModeIndex = 5;
    f.CloseVideo();
    EXPECT_FALSE(video.Player1View.isVisible()) << "the backup engine leaves it alone";
    f.Option3.setValue(false);

    // A click on the empty window opens it again.
    platform::testing::click(video);
    EXPECT_TRUE(video.Player1View.isVisible());
    EXPECT_EQ(menu.VideoSize(3).caption(), u"关闭视频");
}

// ---- The menu ----

TEST_F(VideoWindow, TheSizeItemsWalkTheStepBetweenItsEndsAndKeepTheChoice) {
    Form1& f = ready();
    f.MovieName = course(1);
    // Starts at the lowest step, from which the loops climb to 4 and come back to 1, passing both
    // ends where an item is disabled.
    f.CurrentVideoSize = 1;
    clickNode(f, 2);
    Form4& menu = form4();
    ASSERT_EQ(f.VideoSizeIndex.toVal(), 1);
    // `VideoSize(1)` steps down and `VideoSize(0)` steps up, so at step 1 the first has nowhere to
    // go and must be disabled.
    EXPECT_FALSE(menu.VideoSize(1).isEnabled());
    EXPECT_TRUE(menu.VideoSize(0).isEnabled());
    const float r = f.DpiRatio;
    // The panels' left edges for steps 1 to 4, read with `step - 1`: the first pick leads to step
    // 2 and so to 4205.
    const float lefts[] = {2850, 4205, 5050, 6050};
    for (int step = 2; step <= 4; ++step) {
        ASSERT_TRUE(platform::testing::pickMenuItem(menu.VideoSize(0)));
        EXPECT_EQ(f.VideoSizeIndex.toVal(), step);
        // The choice has to follow the step at once, because the next video lesson takes its step
        // from `CurrentVideoSize`.
        EXPECT_EQ(f.CurrentVideoSize.toVal(), step);
        EXPECT_TRUE(menu.VideoSize(1).isEnabled());
        EXPECT_EQ(menu.VideoSize(0).isEnabled(), step < 4);
        EXPECT_EQ(f.BackModePicture.left(), lefts[step - 1] * r) << "laid out again";
    }
    // On the way down the larger item must be enabled again from step 3 on, and the smaller one
    // disabled on reaching 1.
    for (int step = 3; step >= 1; --step) {
        ASSERT_TRUE(platform::testing::pickMenuItem(menu.VideoSize(1)));
        EXPECT_EQ(f.VideoSizeIndex.toVal(), step);
        EXPECT_EQ(f.CurrentVideoSize.toVal(), step);
        EXPECT_TRUE(menu.VideoSize(0).isEnabled());
        EXPECT_EQ(menu.VideoSize(1).isEnabled(), step > 1);
        EXPECT_EQ(f.BackModePicture.left(), lefts[step - 1] * r);
    }
}

// ---- The first crop ----

TEST_F(VideoWindow, TheFirstCropAtStartUpByCourse) {
    // `tly` sets a crop of its own, apart from the table by step: here the course and, for the
    // dialogue course, the lesson decide. Lesson 2 gets the animated course's crop, lesson 1 the
    // same as an ordinary film.
    Form1& f = ready();
    const float r = f.DpiRatio;
    const QString dialogue = catalogue::situationalDialogueCourse();
    const struct {
        QString book;
        double lesson;
        QRectF player;
    } cases[] = {
        {kAnimated, 1, {-150, -90, 3300, 2475}},
        {dialogue, 2, {-150, -90, 3300, 2475}},
        {dialogue, 1, {-30, 0, 3120, 2350}},
        {catalogue::mixedVideoCourse(), 2, {-105, 0, 3170, 2355}},
        {filmCourse(), 1, {-30, 0, 3120, 2350}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book.toStdString());
        setCourse(f, c.book, c.lesson);
        // Switched on before each call, so that finding it off afterwards is the work of `tly` and
        // not a leftover from the row before.
        videoForm().WindowsMediaPlayer1().setAutoStart(true);
        f.tly();
        EXPECT_TRUE(near(rect(videoForm().Player1View),
                         QRectF(c.player.topLeft() * r, c.player.size() * r)));
        EXPECT_FALSE(videoForm().WindowsMediaPlayer1().autoStart());
    }
    // The backup engine: nothing.
    f.Option3.setValue(true);
    // An arbitrary rectangle and an enabled auto start serve as markers; both must survive, which
    // shows that the routine returns before touching the player.
    videoForm().Player1View.move(1, 2, 3, 4);
    videoForm().WindowsMediaPlayer1().setAutoStart(true);
    f.tly();
    EXPECT_EQ(rect(videoForm().Player1View), QRectF(1, 2, 3, 4));
    EXPECT_TRUE(videoForm().WindowsMediaPlayer1().autoStart());
}

}  // namespace
}  // namespace Didede
