/*
 * Checks the task bar height on a simulated 1024 × 768 screen whose work area leaves a strip free
 * at one edge or at none. A guard object sets the geometry for its own scope and hands over empty
 * rectangles at the end, so no case leaves its geometry to the next.
 */
#include "lumeno/shell/taskbar_height.h"

#include <gtest/gtest.h>

#include <QRect>

#include "platform/forms/screen.h"

namespace {

using platform::forms::Screen;

struct TaskbarCase {
    const char* name;
    QRect workArea;  // on a 1024 × 768 screen, pixels
    int expected;
};

class SimulatedScreen {
  public:
    explicit SimulatedScreen(const QRect& workArea) {
        Screen::setSimulatedGeometry(QRect(0, 0, 1024, 768), workArea);
    }
    ~SimulatedScreen() { Screen::setSimulatedGeometry(QRect(), QRect()); }
    SimulatedScreen(const SimulatedScreen&) = delete;
    SimulatedScreen& operator=(const SimulatedScreen&) = delete;
};

TEST(GetTaskbarHeight, IsTheStripBelowTheWorkArea) {
    const TaskbarCase cases[] = {
        {"bottom, 30 pixels", QRect(0, 0, 1024, 738), 30},
        {"bottom, 48 pixels", QRect(0, 0, 1024, 720), 48},
        {"top", QRect(0, 30, 1024, 738), 0},
        {"left side", QRect(60, 0, 964, 768), 0},
        {"right side", QRect(0, 0, 964, 768), 0},
        {"hidden", QRect(0, 0, 1024, 768), 0},
    };
    for (const TaskbarCase& c : cases) {
        SimulatedScreen screen(c.workArea);
        EXPECT_EQ(lumeno::GetTaskbarHeight(), c.expected) << c.name;
    }
}

TEST(GetTaskbarHeight, InTwipsItLeavesTheWorkAreaHeight) {
    SimulatedScreen screen(QRect(0, 0, 1024, 738));
    // At 15 twips per pixel the screen is 11520 twips high and the 30-pixel bar takes 450, which
    // leaves 738 × 15 = 11070.
    EXPECT_EQ(Screen::height() - lumeno::GetTaskbarHeight() * 15, 11070.0f);
}

}  // namespace
