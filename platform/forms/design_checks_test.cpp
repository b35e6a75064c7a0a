// The window runtime refuses, in builds that check the design, a second handler for the same event
// of a control array: the first stays.
#include "platform/forms/design_checks.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/forms/controls_test_form_p.h"
#include "platform/forms/test_printers_p.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;

// Collects the faults reported while it lives, instead of stopping the test program.
class FaultCollector {
  public:
    FaultCollector() {
        setDesignFaultHookForTests([this](const QString& message) { faults << message; });
    }
    ~FaultCollector() { setDesignFaultHookForTests({}); }
    FaultCollector(const FaultCollector&) = delete;
    FaultCollector& operator=(const FaultCollector&) = delete;
    QStringList faults;
};

TEST_F(ControlsTest, SecondHandlerOfAnArrayEventIsRefusedAndTheFirstStays) {
    if (!kChecksDesign) {
        GTEST_SKIP() << "release builds do not check the design";
    }
    auto& f = form();
    FaultCollector collector;
    bool secondRan = false;
    f.Label8.onClick([&](int) { secondRan = true; });
    EXPECT_EQ(collector.faults,
              QStringList{QStringLiteral(
                  "Label8_Click has a handler already; a second one would replace it")});
    f.log.clear();
    f.Label8(0).raiseClick();
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Label8_Click 0")}) << "the first handler stays";

    // Another event of the same array takes its first handler, and a handler can be taken off.
    f.Label8.onGotFocus([](int) {});
    f.Label8.onGotFocus({});
    f.Label8.onGotFocus([](int) {});
    EXPECT_EQ(collector.faults.size(), 1);
}

}  // namespace
