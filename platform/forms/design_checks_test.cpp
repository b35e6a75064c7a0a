// The window runtime refuses, in builds that check the design, a second handler for the same event
// of a control array and a second design of the same array member: the first stays.
#include "platform/forms/design_checks.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/forms/control_array.h"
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

// A window whose design makes Label1(15) in two places, as two parts of a window's design would.
class TwiceDesignedForm : public Form {
  public:
    TwiceDesignedForm() : Form(QStringLiteral("TwiceDesignedForm")) {
        Label1.add(0).move(120, 120, 900, 300);
        Label1.add(15).move(120, 600, 900, 300);
        Label1(15).setCaption(QStringLiteral("first"));
        Label1.add(15).setCaption(QStringLiteral("second"));
    }
    ControlArray<Label> Label1{this, QStringLiteral("Label1")};
};

TEST_F(ControlsTest, SecondDesignOfAnArrayMemberIsRefusedAndTheFirstStays) {
    if (!kChecksDesign) {
        GTEST_SKIP() << "release builds do not check the design";
    }
    FaultCollector collector;
    TwiceDesignedForm f;
    EXPECT_EQ(collector.faults, QStringList{QStringLiteral("Label1(15) is designed already")});
    EXPECT_EQ(f.Label1(15).caption(), QStringLiteral("first")) << "the first design stays";
    EXPECT_EQ(f.Label1(15).top(), 600);
    EXPECT_EQ(f.Label1.indexes(), (QList<int>{0, 15}));

    // Members loaded while the window runs copy member 0; loading one that exists, or making one
    // after the design is done, is no second design.
    f.load();
    f.Label1.load(15);
    f.Label1.load(20).setCaption(QStringLiteral("run time"));
    f.Label1.load(20);
    f.Label1.add(15);
    EXPECT_EQ(collector.faults.size(), 1);
    EXPECT_EQ(f.Label1(15).caption(), QStringLiteral("first"));
    EXPECT_EQ(f.Label1(20).caption(), QStringLiteral("run time"));
}

}  // namespace
