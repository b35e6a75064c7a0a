/*
 * Checks when timers on a form tick, using a virtual clock that each test advances by hand, so no
 * real time is waited for. The form's handlers append a name to one shared list, and the tests
 * compare its counts or contents with the ticks due by then.
 */
#include "platform/forms/timer.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/virtual_clock.h"

namespace {

using namespace platform::forms;

class TimerForm : public Form {
  public:
    TimerForm() : Form(QStringLiteral("TimerForm")) {
        Timer1.setInterval(100);
        Timer2.setInterval(0);
        Timer25.add(0).setInterval(50);
        // Element 0 is switched off so that it adds no ticks of its own to the shared list.
        Timer25(0).setEnabled(false);
        Timer1.onTimer([this] { ticks << QStringLiteral("Timer1"); });
        Timer2.onTimer([this] { ticks << QStringLiteral("Timer2"); });
        Timer25.onTimer([this](int index) { ticks << QStringLiteral("Timer25(%1)").arg(index); });
    }
    Timer Timer1{this, QStringLiteral("Timer1")};
    Timer Timer2{this, QStringLiteral("Timer2")};
    ControlArray<Timer> Timer25{this, QStringLiteral("Timer25")};
    QStringList ticks;
};

class TimerTest : public ::testing::Test {
  protected:
    // TearDown runs before the fixture's members are destroyed, so the forms are reset while the
    // clock still exists.
    void TearDown() override { Forms::reset(); }
    platform::testing::VirtualClock clock;
};

TEST_F(TimerTest, FiresEveryIntervalWhileTheWindowIsLoaded) {
    auto& f = Forms::get<TimerForm>();
    clock.advance(1000);
    EXPECT_TRUE(f.ticks.isEmpty()) << "not loaded, not running";
    f.load();
    clock.advance(250);
    // Ticks fall at 100 and 200 ms; the one due at 300 is dropped by the unload at 250.
    EXPECT_EQ(f.ticks.count(QStringLiteral("Timer1")), 2);
    f.unload();
    clock.advance(1000);
    EXPECT_EQ(f.ticks.count(QStringLiteral("Timer1")), 2);
}

TEST_F(TimerTest, IntervalZeroNeverFires) {
    auto& f = Forms::get<TimerForm>();
    // Timers start enabled, so this call changes nothing; the zero interval alone keeps the timer
    // from being scheduled.
    f.Timer2.setEnabled(true);
    clock.advance(100000);
    EXPECT_EQ(f.ticks.count(QStringLiteral("Timer2")), 0);
}

TEST_F(TimerTest, SwitchingOnAgainRestartsTheCountdown) {
    auto& f = Forms::get<TimerForm>();
    f.load();
    clock.advance(80);
    // Switching off first matters, since setting an unchanged value returns early. The new
    // countdown starts at 80 and ends at 180 ms.
    f.Timer1.setEnabled(false);
    f.Timer1.setEnabled(true);
    clock.advance(80);
    EXPECT_EQ(f.ticks.count(QStringLiteral("Timer1")), 0) << "160 ms in, but restarted at 80";
    clock.advance(20);
    EXPECT_EQ(f.ticks.count(QStringLiteral("Timer1")), 1);
}

TEST_F(TimerTest, SettingIntervalRestartsAndEnablingTwiceStartsOneRun) {
    auto& f = Forms::get<TimerForm>();
    f.load();
    clock.advance(90);
    // Unlike setEnabled(), setting the same interval still restarts: the tick due at 100 moves to
    // 190 ms, and the next comes at 290.
    f.Timer1.setInterval(100);
    clock.advance(90);
    EXPECT_EQ(f.ticks.count(QStringLiteral("Timer1")), 0);
    f.Timer1.setEnabled(true);  // already on: no second run, no restart
    clock.advance(10);
    EXPECT_EQ(f.ticks.count(QStringLiteral("Timer1")), 1);
    clock.advance(100);
    EXPECT_EQ(f.ticks.count(QStringLiteral("Timer1")), 2);
}

TEST_F(TimerTest, TimerArrayRunsOneHandlerWithTheIndex) {
    auto& f = Forms::get<TimerForm>();
    // Timer1 would otherwise tick at 100 ms and break the exact list compared below.
    f.Timer1.setEnabled(false);
    f.Timer25.load(3);
    f.Timer25(3).setEnabled(true);
    // At 50 ms per tick, 120 ms holds two ticks; the third would come at 150.
    clock.advance(120);
    EXPECT_EQ(f.ticks, (QStringList{QStringLiteral("Timer25(3)"), QStringLiteral("Timer25(3)")}));
}

TEST_F(TimerTest, TimersKeepRunningWhileAScriptedMessageIsShown) {
    platform::testing::ScriptedDialogs dialogs;
    auto& f = Forms::get<TimerForm>();
    // Replaces the handler set in the constructor. The next tick is scheduled before the handler
    // runs, so the message on the first tick doesn't delay those at 200 and 300 ms.
    f.Timer1.onTimer([&] {
        f.ticks << QStringLiteral("Timer1");
        if (f.ticks.size() == 1) {
            MsgBox(QStringLiteral("到时间了"));
        }
    });
    f.load();
    clock.advance(300);
    EXPECT_EQ(f.ticks.size(), 3);
    EXPECT_EQ(dialogs.messages().size(), 1);
}

}  // namespace
