// The window modes and the resize handling as the user meets them: the first lesson's normal
// rectangle, maximise and restore on screens of several sizes and taskbars, the minimum width,
// the height cap, damaged stored rectangles, and the re-layout chain in a sentence order.
#include "Didede/layout/form1_layout_p.h"
#include "Didede/layout/layout_fixture.h"
#include "Didede/video/form15.h"
#include "platform/forms/tab_stop.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::forms::Screen;
using WindowModes = LayoutTest;

TEST_F(WindowModes, FirstLessonWithoutAStoredRectangleIsCentredAtTheMinimumWidth) {
    for (const char* unset : {"", "0"}) {
        SCOPED_TRACE(unset);
        Form1& f = shown();
        const float r = f.DpiRatio;
        f.WindowsMode = QStringLiteral("0");
        for (Variant* tm : {&f.TM19, &f.TM20, &f.TM21, &f.TM22}) {
            *tm = QString::fromLatin1(unset);
        }
        EXPECT_FLOAT_EQ(r, 96.0F / static_cast<float>(Screen::logicalDpi()));
        f.WinSize();
        // At 96 dpi on 1280 × 1024: 15090 × 9390 at 2055, 3100.
        EXPECT_FLOAT_EQ(f.width(), 15090 * r);
        EXPECT_FLOAT_EQ(f.height(), 9390 * r);
        EXPECT_FLOAT_EQ(f.left(), Screen::width() / 2 - 15090 * r / 2);
        EXPECT_FLOAT_EQ(f.top(), Screen::height() / 2 - 9390 * r / 2 + 115 * r);
        // The defaults are stored back as numbers; the width as asked, not as widened.
        EXPECT_TRUE(f.TM21.isNumber());
        EXPECT_FLOAT_EQ(static_cast<float>(f.TM21.toVal()), 13890 * r);
        EXPECT_FLOAT_EQ(static_cast<float>(f.TM22.toVal()), 8880 * r);
        EXPECT_TRUE(f.MaxCommand.isVisible());
        EXPECT_FALSE(f.NormalCommand.isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(WindowModes, MaximiseFillsTheScreenLessTheTaskbarWithinTheLimits) {
    const struct {
        const char* name;
        int width, height, taskbar;
    } cases[] = {
        {"1280 x 1024, 40-px taskbar: taller than the design", 1280, 1024, 40},
        {"1280 x 600, 30-px taskbar: the whole height", 1280, 600, 30},
        {"800 wide: the minimum width", 800, 600, 30},
        // A window manager takes an undecorated window of the whole screen for a full-screen one
        // and stacks it over the program's own windows: one pixel stays free.
        {"no taskbar: one pixel left at the bottom", 1280, 800, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = shown();
        const float r = f.DpiRatio;
        setScreen(c.width, c.height, c.taskbar);
        platform::testing::click(f.MaxCommand);
        EXPECT_EQ(f.WindowsMode.toText(), QStringLiteral("1"));
        EXPECT_FLOAT_EQ(f.left(), 0);
        EXPECT_FLOAT_EQ(f.top(), 0);
        EXPECT_FLOAT_EQ(f.width(), std::max(Screen::width(), 15090 * r));
        // The whole height, also where it exceeds the normal window's cap.
        EXPECT_FLOAT_EQ(f.height(), Screen::height() - taskbar(f, std::max(c.taskbar, 1)));
        // The maximised window offers the restore button, also below the screen's height.
        EXPECT_FALSE(f.MaxCommand.isVisible());
        EXPECT_TRUE(f.NormalCommand.isVisible());
        // Maximising again gives the same window.
        const QRectF once(f.left(), f.top(), f.width(), f.height());
        f.MaxCommand_Click();
        EXPECT_EQ(QRectF(f.left(), f.top(), f.width(), f.height()), once);
        // The height a lesson load asks for leaves the maximised window as high.
        f.setHeight(9390 * r);
        EXPECT_FLOAT_EQ(f.height(), once.height());
        platform::forms::Forms::reset();
    }
}

TEST_F(WindowModes, RestoringTwiceGivesTheSameRectangle) {
    Form1& f = shown();
    const float r = f.DpiRatio;
    setScreen(1280, 1024, 40);
    f.MaxCommand_Click();
    for (Variant* tm : {&f.TM19, &f.TM20, &f.TM21, &f.TM22}) {
        *tm = QStringLiteral("0");
    }
    platform::testing::click(f.NormalCommand);
    EXPECT_EQ(f.WindowsMode.toText(), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(f.width(), 15090 * r);
    EXPECT_FLOAT_EQ(f.height(), 8880 * r);
    EXPECT_FLOAT_EQ(f.left(), Screen::width() / 2 - 15090 * r / 2);
    EXPECT_FLOAT_EQ(f.top(), (Screen::height() - taskbar(f, 40)) / 2 - 8880 * r / 2);
    EXPECT_FLOAT_EQ(static_cast<float>(f.TM21.toVal()), 13890 * r);
    EXPECT_TRUE(f.MaxCommand.isVisible());
    EXPECT_FALSE(f.NormalCommand.isVisible());
    const QRectF once(f.left(), f.top(), f.width(), f.height());
    f.NormalCommand_Click();
    EXPECT_EQ(QRectF(f.left(), f.top(), f.width(), f.height()), once);
    // The caption strip's double click maximises again, and restores.
    platform::testing::doubleClick(f.FaceImage(0));
    EXPECT_EQ(f.WindowsMode.toText(), QStringLiteral("1"));
    platform::testing::doubleClick(f.FaceImage(0));
    EXPECT_EQ(QRectF(f.left(), f.top(), f.width(), f.height()), once);
}

TEST_F(WindowModes, TheNormalWindowComesBackAsTheLearnerLeftIt) {
    // A first start: nothing stored, so the lesson load lays the window out at its design height,
    // above the remembered default height. Leaving the normal window and coming back gives that
    // window again, also after the learner moved it.
    const struct {
        const char* name;
        void (*leave)(Form1&);
        void (*back)(Form1&);
    } ways[] = {
        {"maximise and restore", [](Form1& f) { platform::testing::click(f.MaxCommand); },
         [](Form1& f) { platform::testing::click(f.NormalCommand); }},
        {"the caption strip's double clicks",
         [](Form1& f) { platform::testing::doubleClick(f.FaceImage(0)); },
         [](Form1& f) { platform::testing::doubleClick(f.FaceImage(0)); }},
        {"the mini window and its close button", [](Form1& f) { f.EnterMiniMode(); },
         [](Form1& f) { platform::testing::click(f.Command12(2)); }},
    };
    for (const auto& way : ways) {
        for (bool moved : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (moved ? ", moved first" : ""));
            Form1& f = shown();
            const float r = f.DpiRatio;
            f.WindowsMode = QStringLiteral("0");
            f.ModeIndex = 2;
            for (Variant* tm : {&f.TM19, &f.TM20, &f.TM21, &f.TM22}) {
                *tm = QStringLiteral("0");
            }
            f.WinSize();
            ASSERT_FLOAT_EQ(f.height(), 9390 * r);
            if (moved) {
                f.move(f.left() - 900, f.top() + 600);
            }
            const QRectF before(f.left(), f.top(), f.width(), f.height());
            way.leave(f);
            ASSERT_NE(QRectF(f.left(), f.top(), f.width(), f.height()), before);
            way.back(f);
            EXPECT_EQ(f.WindowsMode.toText(), QStringLiteral("0"));
            EXPECT_EQ(QRectF(f.left(), f.top(), f.width(), f.height()), before);
            // The bottom edge is laid out for that height: the size grip in its corner, in full.
            platform::testing::paintNow();
            EXPECT_NEAR(f.Image9(1).top() + f.Image9(1).height(), f.height(), 45 * r);
            EXPECT_EQ(platform::testing::notFullyVisible(f.Image9(1)), QString());
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(WindowModes, DamagedStoredRectanglesCountAsUnsetAndRestoredWindowsLieWhollyOnTheScreen) {
    const struct {
        const char *left, *top, *width, *height;
    } damaged[] = {{"abc", "x1", "wide", "?"}, {"0", "0", "500", "-20"}};
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.width);
        Form1& f = shown();
        const float r = f.DpiRatio;
        f.TM19 = QString::fromLatin1(c.left);
        f.TM20 = QString::fromLatin1(c.top);
        f.TM21 = QString::fromLatin1(c.width);
        f.TM22 = QString::fromLatin1(c.height);
        f.NormalCommand_Click();
        EXPECT_FLOAT_EQ(f.width(), 15090 * r);
        EXPECT_FLOAT_EQ(f.height(), 8880 * r);
        EXPECT_FLOAT_EQ(f.left(), Screen::width() / 2 - 15090 * r / 2);
        EXPECT_FLOAT_EQ(static_cast<float>(f.TM21.toVal()), 13890 * r);
        platform::forms::Forms::reset();
    }

    // The first screen is 1280 × 1024 pixels with no taskbar; a second one of 1920 × 1080 lies
    // right of it. A restored window lies wholly on the screen that holds most of it: moved, and
    // shrunk only where it is larger than that screen. The stored values stay as read.
    const struct {
        const char* name;
        QRect stored;       // pixels
        const char* width;  // a stored width in twips that overrides the stored rectangle's
        QRect expected;
    } placed[] = {
        {"far off the screen", {-6666, -6666, 1100, 500}, nullptr, {0, 0, 1100, 500}},
        {"saved on a larger screen", {300, 950, 1100, 500}, nullptr, {180, 524, 1100, 500}},
        {"the largest width", {20, 20, 1100, 500}, "2147483647", {1280, 20, 1920, 500}},
        {"mostly on the second screen", {1100, 40, 1100, 500}, nullptr, {1280, 40, 1100, 500}},
        {"mostly on the first screen", {300, 40, 1100, 500}, nullptr, {180, 40, 1100, 500}},
    };
    for (const auto& c : placed) {
        SCOPED_TRACE(c.name);
        Form1& f = shown();
        Screen::setSimulatedSecondaryScreens(
            {{QRect(1280, 0, 1920, 1080), QRect(1280, 0, 1920, 1080)}});
        const float tpp = Screen::twipsPerPixelX();
        const auto twips = [&](int pixels) { return QString::number(pixels * tpp); };
        f.TM19 = twips(c.stored.x());
        f.TM20 = twips(c.stored.y());
        f.TM21 = c.width ? QString::fromLatin1(c.width) : twips(c.stored.width());
        f.TM22 = twips(c.stored.height());
        const QString storedWidth = f.TM21.toText();
        f.NormalCommand_Click();
        EXPECT_FLOAT_EQ(f.left(), c.expected.x() * tpp);
        EXPECT_FLOAT_EQ(f.top(), c.expected.y() * tpp);
        EXPECT_FLOAT_EQ(f.width(), c.expected.width() * tpp);
        EXPECT_FLOAT_EQ(f.height(), c.expected.height() * tpp);
        EXPECT_EQ(f.TM19.toText(), twips(c.stored.x()));
        EXPECT_EQ(f.TM21.toText(), storedWidth);
        platform::forms::Forms::reset();
    }
}

TEST_F(WindowModes, ResizeKeepsTheLimitsAndTheEdgesOnTheWindow) {
    Form1& f = shown();
    const float r = f.DpiRatio;
    f.WindowsMode = QStringLiteral("0");
    f.setWidth(9000);
    EXPECT_FLOAT_EQ(f.width(), 15090 * r);
    f.setHeight(9420 * r);
    EXPECT_FLOAT_EQ(f.height(), 9420 * r);
    f.setHeight(9421 * r);
    EXPECT_FLOAT_EQ(f.height(), 9390 * r);
    f.setWidth(20000);
    EXPECT_FLOAT_EQ(f.Label1(237).left(), 20000 - f.Label1(237).width());
    EXPECT_FLOAT_EQ(f.Label1(237).height(), f.height());
    EXPECT_FLOAT_EQ(f.Label1(238).width(), 20000);
    EXPECT_FLOAT_EQ(f.Label1(238).top(), f.height() - f.Label1(238).height());
    EXPECT_FLOAT_EQ(f.Image9(1).left(), 20000 - f.Image9(1).width());
    // The caption buttons stand at the right end of the caption strip's panel, 160 from the edge.
    EXPECT_FLOAT_EQ(f.Picture7(7).left() + f.Picture7(7).width(), 20000 - 160 * r);
    EXPECT_FLOAT_EQ(f.ExitCommand.left() + f.ExitCommand.width(), f.Picture7(7).width());
    EXPECT_FLOAT_EQ(f.MaxCommand.left(), f.ExitCommand.left() - f.MaxCommand.width());
    EXPECT_FLOAT_EQ(f.NormalCommand.left(), f.MaxCommand.left());
    EXPECT_FLOAT_EQ(f.MiniCommand.left(), f.MaxCommand.left() - f.MiniCommand.width());
    // None of them takes the keyboard focus, so Space at the start never quits or maximises.
    for (platform::forms::CommandButton* b :
         {&f.ExitCommand, &f.MaxCommand, &f.NormalCommand, &f.MiniCommand}) {
        EXPECT_FALSE(platform::forms::tabStop(*b))
            << platform::testing::controlName(*b).toStdString();
        if (b->widget()) {
            EXPECT_EQ(b->widget()->focusPolicy(), Qt::NoFocus);
        }
    }
    EXPECT_FLOAT_EQ(f.Label1(52).top(), f.height() - (f.WinOrder.toVal() == 0 ? 290 : 335) * r);
    EXPECT_TRUE(f.Timer8.enabled());
    // The mini window keeps any width.
    f.ModeIndex = 12;
    f.setWidth(4000);
    EXPECT_FLOAT_EQ(f.width(), 4000);
}

// A size change lays the window out and nothing more: in a sorted order too the current sentence
// stays and is not played again (a replay would show it afresh and drop the work on it).
TEST_F(WindowModes, ALaterSentenceOrderKeepsItsSentenceWithoutPlayingItAfterMaximising) {
    Form1& f = shown();
    f.om = 2;
    f.f = 2;
    f.ModeIndex = 3;  // the covered text plays every sentence it comes to
    const qsizetype before = playerCommands().size();
    f.MaxCommand_Click();
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(playerCommands().size(), before) << "the current sentence is not played again";
    // Nor in lesson order.
    f.om = 1;
    const qsizetype again = playerCommands().size();
    f.NormalCommand_Click();
    EXPECT_EQ(playerCommands().size(), again);
}

TEST_F(WindowModes, TheVideoModeKeepsItsLayoutMarkAndShowsTheSubtitleWindow) {
    Form1& f = shown();
    f.LastLayoutMode = 0;
    form15().hide();
    f.ModeIndex = 2;
    f.WinMax();
    EXPECT_EQ(f.LastLayoutMode.toVal(), 0);
    EXPECT_FALSE(form15().isVisible());
    f.ModeIndex = 5;
    f.WinMax();
    EXPECT_EQ(f.LastLayoutMode.toVal(), 5);
    EXPECT_TRUE(form15().isVisible());
}

}  // namespace
}  // namespace Didede
