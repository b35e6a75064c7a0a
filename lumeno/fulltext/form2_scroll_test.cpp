// Scrolling the full-text page: the step of 500 and its bounds, the thumb that follows the page
// and the page that follows the thumb, the wheel (one step per event, whatever its size) and the
// arrow keys; and the maximised window on a known screen.
#include <gtest/gtest.h>

#include <QRect>
#include <cmath>

#include "lumeno/fulltext/form2_fixture.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/taskbar_height.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::pressKey;
using platform::testing::turnWheel;
using testing::lessonOf;

// Drives the full-text window through button clicks, wheel turns, key presses and direct handler
// calls, then compares the page's top edge with the value worked out in the test. The page,
// Picture6, slides inside the viewport, Picture1, so its top runs from 0 down to a negative end.
// The helpers compute that end and the thumb position from the live control sizes, which keeps the
// scrolling cases free of fixed page heights. A test fills in the settings, begins a lesson and
// then opens the window, in that order. The last test replaces the screen geometry first, because
// the window's size depends on it.
class FullTextScrollTest : public testing::FullTextTest {
  protected:
    // Expects the thumb to be visible because thumbFor divides by the page height minus the
    // viewport height, which must be above zero.
    Form2& openLong(const char* layout = "2") {
        settings[0] = QString::fromUtf8(layout);
        begin(lessonOf(40));
        Form2& window = open();
        EXPECT_TRUE(window.Image33.isVisible());
        return window;
    }
    static float T(Form2& w) { return w.Picture6.top(); }
    // The page top at which both bottom edges meet; negative for a page taller than the viewport.
    static float end(Form2& w) { return w.Picture1.height() - w.Picture6.height(); }
    // Where the thumb stands for the page's place.
    static float thumbFor(Form2& w) {
        // The thumb's range starts at 255 and shrinks by the thumb's own height.
        const float travel = w.Command33.top() - w.Command32.top() - w.Image33.height() - 255;
        // The share scrolled is cut down to a whole percentage: a page 4000 taller than its
        // viewport with its top at -500 is 12.5 percent down and counts as 12.
        const double p = std::floor(-T(w) / (w.Picture6.height() - w.Picture1.height()) * 100);
        return static_cast<float>(p * travel / 100 + 255);
    }
};

TEST_F(FullTextScrollTest, StepsStayWithinThePage) {
    Form2& window = openLong();
    enum Action { kUp, kDown };
    struct Case {
        const char* name;
        float start;  // T, or from the end when `fromEnd`
        bool fromEnd;
        Action action;
        float expected;
        bool expectedFromEnd;
    };
    // A full step up from -300 would give +200, so the page stops at 0. With 300 left below, a
    // full step down would overshoot the end by 200, so the page stops at the end.
    const Case cases[] = {
        {"-300 up goes to 0, not +200", -300, false, kUp, 0, false},
        {"-500 up goes to 0", -500, false, kUp, 0, false},
        {"-1200 up goes by 500", -1200, false, kUp, -700, false},
        {"300 left below goes to the end", 300, true, kDown, 0, true},
        {"exactly 500 left goes to the end", 500, true, kDown, 0, true},
        {"at the start down goes by 500", 0, false, kDown, -500, false},
        {"at the end down stays", 0, true, kDown, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the top directly leaves the thumb where it was; the click handler places it
        // again, even when the page itself cannot move.
        window.Picture6.setTop(c.fromEnd ? end(window) + c.start : c.start);
        click(c.action == kUp ? window.Command32 : window.Command33);
        EXPECT_FLOAT_EQ(T(window), c.expectedFromEnd ? end(window) + c.expected : c.expected);
        EXPECT_FLOAT_EQ(window.Image33.top(), thumbFor(window));
    }
}

TEST_F(FullTextScrollTest, EachWheelEventIsOneStepAndSideWaysPasses) {
    Form2& window = openLong();
    Form6& main = form6();
    struct Case {
        const char* name;
        int delta;
        bool horizontal;
        float moved;
        const char* direction;
    };
    // The rows build on each other: from -2000 the page goes to -2500, -3000, -3500, back to -3000
    // and stays there. The sideways row has a negative delta yet expects "+", the text left by the
    // row before it.
    const Case cases[] = {
        {"one notch towards the user", -120, false, -500, "-"},
        {"three notches at once", -360, false, -500, "-"},
        {"a fine step", -15, false, -500, "-"},
        {"away from the user", 120, false, 500, "+"},
        {"tilted sideways", -120, true, 0, "+"},
    };
    window.Picture6.setTop(-2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float before = T(window);
        turnWheel(window.Label1(3), c.delta, c.horizontal);
        EXPECT_FLOAT_EQ(T(window), before + c.moved);
        EXPECT_EQ(main.MouseWheel.toText(), QString::fromUtf8(c.direction));
        EXPECT_FLOAT_EQ(window.Image33.top(), thumbFor(window));
    }
    // With the translation drill named in HelpIndex the wheel steps its page, never this one, and
    // never loads the drill when it is not open.
    int drillSteps = 0;
    StudyWindowServices drill;
    drill.window = []() -> platform::forms::Form& { return testing::standIn(kTranslationDrill); };
    drill.wheelStep = [&drillSteps] { ++drillSteps; };
    RegisterStudyWindow(kTranslationDrill, std::move(drill));
    main.HelpIndex = 7;
    const float before = T(window);
    // The drill is registered but not loaded here, so the direction text changes while neither
    // page steps.
    turnWheel(window.Picture6, 120);
    EXPECT_EQ(T(window), before);
    EXPECT_EQ(main.MouseWheel.toText(), QStringLiteral("+"));
    EXPECT_EQ(drillSteps, 0);
    EXPECT_FALSE(testing::standIn(kTranslationDrill).isLoaded());
    // Once the drill's form is loaded, the same kind of event reaches its wheelStep, and the
    // full-text page still keeps its place.
    testing::standIn(kTranslationDrill).load();
    turnWheel(window.Picture6, -120);
    EXPECT_EQ(drillSteps, 1);
    EXPECT_EQ(T(window), before);
    EXPECT_EQ(main.MouseWheel.toText(), QStringLiteral("-"));
}

TEST_F(FullTextScrollTest, ArrowKeysScrollThroughTheKeySink) {
    // Uses the other layout, so the keys are covered there as well.
    Form2& window = openLong("1");
    pressKey(window.Combo1, platform::forms::vbKeyDown);
    EXPECT_EQ(T(window), -500);
    pressKey(window.Combo1, platform::forms::vbKeyDown);
    pressKey(window.Combo1, platform::forms::vbKeyUp);
    EXPECT_EQ(T(window), -500);
    // At -500 the page is off its start, so a move in either direction by one of these keys would
    // show.
    for (int key :
         {platform::forms::vbKeyPageDown, platform::forms::vbKeyEnd, platform::forms::vbKeySpace}) {
        pressKey(window.Combo1, key);
        EXPECT_EQ(T(window), -500) << key;
    }
}

TEST_F(FullTextScrollTest, AShortPageShowsNoBarAndIgnoresWheelAndKeys) {
    settings[0] = QStringLiteral("2");
    begin(lessonOf(1));
    Form2& window = open();
    for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
             &window.Command32, &window.Command33, &window.Image32, &window.Image33}) {
        EXPECT_FALSE(c->isVisible()) << c->name().toStdString();
    }
    turnWheel(window.Picture6, -120);
    pressKey(window.Combo1, platform::forms::vbKeyDown);
    EXPECT_EQ(T(window), 0);
}

TEST_F(FullTextScrollTest, DraggingTheThumbMovesThePageWithTheLeftButtonAlone) {
    Form2& window = openLong();
    // The press stores 100 as the grab point, and every later move is measured from it. The
    // handlers are called directly so that the button mask (1 left, 2 right, 3 both) and far-off
    // coordinates can be given.
    window.Image33_MouseDown(1, 0, 0, 100);
    window.Image33_MouseMove(2, 0, 0, 100000);
    EXPECT_EQ(T(window), 0) << "the right button does not drag";
    window.Image33_MouseMove(3, 0, 0, 100000);
    EXPECT_EQ(T(window), 0) << "nor both buttons";
    // A y of 100000 lies far beyond the track, so the thumb stops against the lower button and the
    // page at its end; -100000 does the same at the top.
    window.Image33_MouseMove(1, 0, 0, 100000);
    EXPECT_EQ(window.Image33.top(), window.Command33.top() - window.Image33.height());
    EXPECT_FLOAT_EQ(T(window), end(window));
    window.Image33_MouseMove(1, 0, 0, -100000);
    EXPECT_EQ(window.Image33.top(), 255);
    EXPECT_EQ(T(window), 0);
}

// Holds a simulated 1024 by 768 screen for the life of the object. Copying is deleted because a
// copy's destructor would clear the geometry while the first object still needs it.
class SimulatedScreen {
  public:
    explicit SimulatedScreen(const QRect& workArea) {
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1024, 768), workArea);
    }
    ~SimulatedScreen() { platform::forms::Screen::setSimulatedGeometry(QRect(), QRect()); }
    SimulatedScreen(const SimulatedScreen&) = delete;
    SimulatedScreen& operator=(const SimulatedScreen&) = delete;
};

TEST_F(FullTextScrollTest, TheMaximisedWindowFillsTheScreenAboveTheTaskbar) {
    struct Case {
        const char* name;
        QRect workArea;
        float height;
    };
    // Heights are in twips, 15 to the pixel: 738 * 15 = 11070. With the taskbar on top, the work
    // area's bottom edge is 30 + 738 = 768, giving 11520.
    const Case cases[] = {
        {"a 30-pixel taskbar at the bottom", QRect(0, 0, 1024, 738), 11070},
        {"a taskbar at the top", QRect(0, 30, 1024, 738), 11520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The geometry must be in place before the forms are reset and the window opened, since
        // the layout under test is made from it.
        SimulatedScreen screen(c.workArea);
        platform::forms::Forms::reset();
        settings[7] = QStringLiteral("True");
        begin(lessonOf(40));
        Form2& window = open();
        EXPECT_EQ(window.left(), 0);
        EXPECT_EQ(window.top(), 0);
        EXPECT_EQ(window.width(), 15360);
        EXPECT_EQ(window.height(), c.height);
        EXPECT_EQ(window.Command7(0).left(), 14940);
        EXPECT_EQ(window.Command7(1).left(), 14490);
        EXPECT_EQ(window.Picture1.width(), 15360 - 480 - 495);
        // For the first row this is 11070 - 1860 - 1000 = 8210, which puts the lower scroll button
        // at 7955.
        EXPECT_EQ(window.Picture1.height(), c.height - 1860 - 1000);
        EXPECT_EQ(window.Picture6.width(), window.Picture1.width() - 420);
        EXPECT_EQ(window.Command33.top(), window.Picture1.height() - 255);
        // The skin's top edge is tiled past the right edge with a 60 overlap.
        const int last = window.Image6.ubound();
        // The last tile starts beyond the right edge and the one before it does not, so there is
        // no surplus tile.
        EXPECT_GT(window.Image6(last).left(), 15360);
        EXPECT_LE(window.Image6(last - 1).left(), 15360);
        EXPECT_EQ(window.Image6(1).left(), window.Image6(0).left() + window.Image6(0).width() - 60);
        EXPECT_TRUE(window.Image12.isVisible());
        EXPECT_EQ(window.Image12.left(), 15360 - window.Image12.width());
        // Scrolling reaches the end of the larger viewport.
        window.Picture6.setTop(end(window) + 100);
        // Only 100 twips are left below, so the step is cut short at the end.
        click(window.Command33);
        EXPECT_FLOAT_EQ(T(window), end(window));
        // Leaves the window while the simulated screen still applies; the screen object goes at
        // the end of this loop pass.
        window.ExitAll();
    }
}

}  // namespace
}  // namespace lumeno
