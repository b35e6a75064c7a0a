/*
 * Drives the wheel hook with simulated wheel turns and checks who receives each one. Two recorders
 * tell the outcome: the installed procedure appends its delta to a list, and an event filter on
 * the list box counts the wheel events that get past the application's filter. A turn the hook
 * takes shows up only in the first, one it lets through over the list only in the second. The
 * counter has to be attached before the first turn, or earlier events go uncounted.
 */
#include "platform/forms/wheel_hook.h"

#include <gtest/gtest.h>

#include <QEvent>

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace platform::forms {
namespace {

using fixtures::ControlsForm;
using testing::turnWheel;

// Counts the wheel events that reach a control's own widget (after the application's filters).
class WheelCounter : public QObject {
  public:
    int events = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            ++events;
        }
        // False lets the event go on to the widget, so counting does not change what the control
        // does.
        return false;
    }
};

class WheelHookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.load();
        for (int i = 0; i < 200; ++i) {
            // Numbers are padded to three digits: row 7 ends in 007, the last row in 199.
            window.List1.addItem(QStringLiteral("行 %1").arg(i, 3, 10, QChar('0')));
        }
        window.show();
    }
    // The application's filter outlives the fixture and keys procedures by window address, so one
    // left behind would still capture a destroyed test.
    void TearDown() override { WheelHook::remove(window); }
    // Attaches the counter and returns the running total, which is never reset. Qt moves a filter
    // that is installed twice instead of doubling it, so repeated calls count each event once.
    int reachedList() {
        window.List1.widget()->installEventFilter(&counter);
        return counter.events;
    }
    ControlsForm window;
    WheelCounter counter;
    QList<int> deltas;
};

TEST_F(WheelHookTest, VerticalWheelReachesTheProcedureFirstAndStopsThere) {
    WheelHook::install(window, [this](int delta) { deltas << delta; });
    EXPECT_TRUE(WheelHook::isInstalled(window));
    reachedList();
    struct Case {
        const char* name;
        Control* over;
        int delta;
    };
    const Case cases[] = {
        {"one notch away from the user, over a list", &window.List1, 120},
        {"one notch towards the user, over a text box", &window.Text1, -120},
        {"three notches at once, over a label", &window.Label8(0), -360},
        {"a fine touchpad step, over the window itself", &window, 15},
    };
    for (const Case& c : cases) {
        deltas.clear();
        turnWheel(*c.over, c.delta);
        // Comparing the whole list also proves a single call: three notches arrive as one -360.
        EXPECT_EQ(deltas, QList<int>{c.delta}) << c.name;
    }
    // Held keys and buttons change nothing of what the procedure gets.
    deltas.clear();
    turnWheel(window.List1, -120, false, vbCtrlMask);
    turnWheel(window.List1, -120, false, vbShiftMask, vbLeftButton | vbRightButton);
    EXPECT_EQ(deltas, (QList<int>{-120, -120}));
    EXPECT_EQ(reachedList(), 0) << "the list never saw the wheel";
}

TEST_F(WheelHookTest, HorizontalWheelAndRemovedHookPassUnchanged) {
    WheelHook::install(window, [this](int delta) { deltas << delta; });
    reachedList();
    turnWheel(window.List1, 120, /*horizontal=*/true);
    EXPECT_TRUE(deltas.isEmpty()) << "a sideways tilt is not the hook's";
    EXPECT_EQ(reachedList(), 1);

    WheelHook::remove(window);
    EXPECT_FALSE(WheelHook::isInstalled(window));
    turnWheel(window.List1, -120);
    EXPECT_TRUE(deltas.isEmpty());
    EXPECT_EQ(reachedList(), 2) << "without the hook the list gets the wheel itself";
}

TEST_F(WheelHookTest, APassThroughControlScrollsItselfAndTheRestStaysCaught) {
    WheelHook::install(window, [this](int delta) { deltas << delta; });
    WheelHook::passThrough(window, window.List1);
    reachedList();
    turnWheel(window.List1, -120);
    EXPECT_TRUE(deltas.isEmpty()) << "the list keeps its own wheel";
    EXPECT_EQ(reachedList(), 1);
    turnWheel(window.Text1, -120);
    EXPECT_EQ(deltas, QList<int>{-120}) << "elsewhere the procedure still takes it";
    EXPECT_EQ(reachedList(), 1);
}

TEST_F(WheelHookTest, OnlyTheHookedWindowIsCaught) {
    ControlsForm other;
    other.load();
    WheelHook::install(window, [this](int delta) { deltas << delta; });
    turnWheel(other.Text1, -120);
    EXPECT_TRUE(deltas.isEmpty());
    // A procedure may take itself off while it runs.
    WheelHook::install(window, [this](int delta) {
        deltas << delta;
        WheelHook::remove(window);
    });
    turnWheel(window.Text1, 120);
    // The first turn emptied the procedure map, so this one passes the filter and adds no second
    // 120.
    turnWheel(window.Text1, 120);
    EXPECT_EQ(deltas, QList<int>{120});
}

}  // namespace
}  // namespace platform::forms
