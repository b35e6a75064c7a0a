/*
 * Checks the order of callbacks, callbacks that schedule others, and cancelling, each with its own
 * clock moved by hand, so no test waits in real time.
 */
#include "platform/testing/virtual_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::testing {
namespace {

TEST(VirtualClock, RunsCallbacksInDueOrderAndTiesInSchedulingOrder) {
    VirtualClock clock;
    std::vector<int> ran;
    clock.schedule(30, [&] { ran.push_back(3); });
    clock.schedule(10, [&] { ran.push_back(1); });
    clock.schedule(10, [&] { ran.push_back(2); });
    clock.advance(20);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    clock.advance(10);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(clock.elapsedMs(), 30);
}

TEST(VirtualClock, CallbackScheduledWhileAdvancingRunsWhenDue) {
    VirtualClock clock;
    int fired = 0;
    std::function<void()> tick = [&] {
        ++fired;
        // Counted from the due time just reached, not from the target of 55, so the calls fall at
        // 10, 20, 30, 40 and 50; the sixth, due at 60, stays queued.
        clock.schedule(10, tick);
    };
    clock.schedule(10, tick);
    clock.advance(55);
    EXPECT_EQ(fired, 5);
}

TEST(VirtualClock, CancelForgetsCallbackAndIsCurrentWhileAlive) {
    {
        VirtualClock clock;
        EXPECT_EQ(&runtime::Clock::current(), &clock);
        bool ran = false;
        const int id = clock.schedule(5, [&] { ran = true; });
        clock.cancel(id);
        // Cancelling an id that is already gone changes nothing.
        clock.cancel(id);
        clock.advance(10);
        EXPECT_FALSE(ran);
        EXPECT_EQ(clock.now(), QDateTime(QDate(2024, 1, 5), QTime(9, 0, 0, 10)));
    }
    EXPECT_NE(dynamic_cast<runtime::RealClock*>(&runtime::Clock::current()), nullptr);
}

}  // namespace
}  // namespace platform::testing
