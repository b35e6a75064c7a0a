// The study-overview windows as the learner sees them, opened from their items over the main
// window at the design size and maximised: every label and the list drawn in full, inside the
// window, reached by a click at their place. The same tests run at 96 dpi and, in their own
// program, at 120 dpi.
#include "Didede/dictionary/phonetic_chart_window.h"
#include "Didede/exam/course_review_window.h"
#include "Didede/exam/daily_points_window.h"
#include "Didede/exam/lesson_progress_window.h"
#include "Didede/exam/lesson_statistics_window.h"
#include "Didede/exam/word_progress_window.h"
#include "Didede/menus/menu_choice_fixture.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::forms::Form;
using platform::testing::expectShown;
using platform::testing::topControlAt;

// Opens windows only by real clicks on the shown main form, so a test also fails when the way to a
// window is blocked. Each helper call builds on a lesson opened anew; tests end each pass with a
// forms reset and must not carry form references over it.
class OverviewWindowsScreen : public MenuChoiceTest {
  protected:
    // Leaves the main form visible in the mode ModeSelect() sets up, because the clicks that
    // follow are aimed at controls on screen.
    Form1& shownLesson(bool maximised) {
        Form1& f = lessonOf(3, 1);
        f.ModeSelect();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        return f;
    }

    // The lesson shown at the size asked, and the statistics menu's `item` chosen by a right
    // click on the full text.
    void openFromMenu(const char16_t* item, bool maximised) {
        Form1& f = shownLesson(maximised);
        // Queued before the click: the menu pops up during the click and takes its answer from the
        // queue, so the other order would leave it without one.
        dialogs.queueMenuPick(QString::fromUtf16(item));
        platform::testing::click(f.AllWordMainPicture, platform::forms::vbRightButton);
    }
};

TEST_F(OverviewWindowsScreen, EveryOverviewWindowIsSeenWholeFromItsItem) {
    // The checks are plain function pointers that fetch their window when called, after the menu
    // has opened it. Fetching the references while building the table would tie them to forms that
    // the reset at the end of a pass discards. Six items at two sizes make twelve openings.
    const struct {
        const char16_t* item;
        void (*check)();
    } windows[] = {
        {u"查看课文统计",
         [] {
             LessonStatisticsWindow& w = lessonStatisticsWindow();
             expectShown(w, {&w.Label1, &w.Label3, &w.Label2, &w.List1});
         }},
        {u"课文学习进度",
         [] {
             LessonProgressWindow& w = lessonProgressWindow();
             expectShown(w, {&w.Label1, &w.Label2, &w.List1, &w.Command2});
         }},
        {u"生词学习进度",
         [] {
             WordProgressWindow& w = wordProgressWindow();
             expectShown(w, {&w.Label1, &w.List1});
         }},
        {u"课程复习",
         [] {
             CourseReviewWindow& w = courseReviewWindow();
             expectShown(w, {&w.Label1, &w.Label2, &w.List1, &w.Command2});
         }},
        {u"每日积分",
         [] {
             DailyPointsWindow& w = dailyPointsWindow();
             expectShown(w, {&w.Label1, &w.Label2, &w.List1, &w.Command2});
         }},
        {u"音标教程",
         [] {
             PhoneticChartWindow& w = phoneticChartWindow();
             expectShown(w, {&w.Label1, &w.Label2, &w.List1});
         }},
    };
    for (const bool maximised : {false, true}) {
        for (const auto& window : windows) {
            // Every window fails through the same lines, so the trace names the item and the size.
            SCOPED_TRACE(QString::fromUtf16(window.item).toStdString() +
                         (maximised ? ", maximised" : ", design size"));
            openFromMenu(window.item, maximised);
            window.check();
            platform::forms::Forms::reset();
        }
    }
}

// "关闭" under the list closes the window, as Esc does.
TEST_F(OverviewWindowsScreen, TheCloseButtonClosesTheWindow) {
    // Window and button are fetched through functions for each pass, since the forms are reset in
    // between.
    const struct {
        const char16_t* item;
        Form* (*window)();
        platform::forms::CommandButton* (*button)();
    } windows[] = {
        {u"课文学习进度", [] { return static_cast<Form*>(&lessonProgressWindow()); },
         [] { return &lessonProgressWindow().Command2; }},
        {u"每日积分", [] { return static_cast<Form*>(&dailyPointsWindow()); },
         [] { return &dailyPointsWindow().Command2; }},
    };
    for (const bool maximised : {false, true}) {
        for (const auto& window : windows) {
            SCOPED_TRACE(QString::fromUtf16(window.item).toStdString() +
                         (maximised ? ", maximised" : ", design size"));
            openFromMenu(window.item, maximised);
            Form* w = window.window();
            // A hidden window ends the whole test here, as a click on its button would prove
            // nothing.
            ASSERT_TRUE(w->isVisible());
            platform::testing::paintNow();
            // Ties the control about to be clicked to the caption the learner reads, so the click
            // cannot pass on some other button.
            EXPECT_EQ(window.button()->caption(), QStringLiteral(u"关闭"));
            platform::testing::click(*window.button());
            // Asks for unloaded, not just hidden: the overview windows place themselves and read
            // their data when opened again, which relies on a real unload.
            EXPECT_FALSE(w->isLoaded());
            platform::forms::Forms::reset();
        }
    }
}

// Checks only that nothing covers the three controls on the study panel; no click is sent to them,
// so what they open is not tested here.
TEST_F(OverviewWindowsScreen, ThePanelsWaysToTheDailyPointsAreReachedByAClickAtTheirPlace) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shownLesson(maximised);
        dialogs.queueMenuPick(QStringLiteral(u"学习概况"));
        platform::testing::click(f.AllWordMainPicture, platform::forms::vbRightButton);
        // The three controls are looked for on this panel. If it did not open, the test stops at
        // once, and the maximised pass is not run after a failure at the design size.
        ASSERT_TRUE(f.Picture7(46).isVisible());
        platform::testing::paintNow();
        // The casts give the button, the icon and the label one common pointer type, which the
        // braced list needs to be looped over.
        for (Control* c :
             {static_cast<Control*>(&f.Command12(26)), static_cast<Control*>(&f.IconImage(25)),
              static_cast<Control*>(&f.Label1(184))}) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            // Expects the very same control on top at its own place; a neighbour or an overlay
            // lying over it after a resize would be returned instead.
            EXPECT_EQ(topControlAt(f, *c), c);
        }
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
