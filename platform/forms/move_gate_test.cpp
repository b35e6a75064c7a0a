#include "platform/forms/move_gate.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/testing/virtual_clock.h"

namespace {

using namespace platform::forms;

class MoveGateTest : public ::testing::Test {
  protected:
    void TearDown() override { Forms::reset(); }
    platform::testing::VirtualClock clock;
    bool holding = false;
    QStringList moves;
    int key = 0;
};

TEST_F(MoveGateTest, AMoveRunsAtOnceWhileNothingHolds) {
    const auto hold = MoveGate::addHold(QStringLiteral("note"), [this] { return holding; });
    EXPECT_TRUE(MoveGate::pass(&key, [this] { moves << QStringLiteral("next"); }));
    EXPECT_EQ(moves, QStringList{QStringLiteral("next")});
    EXPECT_FALSE(MoveGate::parked(&key));
}

// How a hold ends, and when the parked move must have run after it: a recheck lets it go at the
// next turn of the loop, a hold ended with no event at the next pulse.
TEST_F(MoveGateTest, AParkedMoveRunsOnceTheMomentTheHoldEnds) {
    struct Case {
        const char* name;
        bool recheck;  // the program asks again after ending the hold
        int runsWithinMs;
    };
    for (const Case& c : {Case{"saved, then asked again", true, 0},
                          Case{"ended without a word", false, MoveGate::kPulseMs}}) {
        SCOPED_TRACE(c.name);
        moves.clear();
        holding = true;
        const auto hold = MoveGate::addHold(QStringLiteral("note"), [this] { return holding; });
        EXPECT_FALSE(MoveGate::pass(&key, [this] { moves << QStringLiteral("next"); }));
        clock.advance(5000);
        EXPECT_TRUE(moves.isEmpty()) << "nothing moves while held";
        EXPECT_EQ(MoveGate::holders(), QStringList{QStringLiteral("note")});
        holding = false;
        if (c.recheck) {
            MoveGate::recheck();
            EXPECT_TRUE(moves.isEmpty()) << "never inside the event that ended the hold";
        }
        clock.advance(c.runsWithinMs);
        EXPECT_EQ(moves, QStringList{QStringLiteral("next")});
        clock.advance(5000);
        EXPECT_EQ(moves.size(), 1) << "once";
    }
}

TEST_F(MoveGateTest, AMoveAskedForAgainWhileParkedIsMadeOnceAndADroppedOneNever) {
    holding = true;
    const auto hold = MoveGate::addHold(QStringLiteral("note"), [this] { return holding; });
    int other = 0;
    MoveGate::pass(&key, [this] { moves << QStringLiteral("first"); });
    MoveGate::pass(&key, [this] { moves << QStringLiteral("again"); });
    MoveGate::pass(&other, [this] { moves << QStringLiteral("other"); });
    MoveGate::drop(&other);
    holding = false;
    clock.advance(MoveGate::kPulseMs);
    EXPECT_EQ(moves, QStringList{QStringLiteral("again")});
}

TEST_F(MoveGateTest, AHoldRemovedLetsItsMovesGo) {
    auto hold = MoveGate::addHold(QStringLiteral("window"), [] { return true; });
    MoveGate::pass(&key, [this] { moves << QStringLiteral("next"); });
    hold = {};
    clock.advance(0);
    EXPECT_EQ(moves, QStringList{QStringLiteral("next")});
}

TEST_F(MoveGateTest, AMoveThatHoldsAgainKeepsTheRestWaiting) {
    holding = true;
    const auto hold = MoveGate::addHold(QStringLiteral("note"), [this] { return holding; });
    int other = 0;
    MoveGate::pass(&key, [this] {
        moves << QStringLiteral("opens a box");
        holding = true;
    });
    MoveGate::pass(&other, [this] { moves << QStringLiteral("next"); });
    holding = false;
    clock.advance(MoveGate::kPulseMs);
    EXPECT_EQ(moves, QStringList{QStringLiteral("opens a box")});
    holding = false;
    clock.advance(MoveGate::kPulseMs);
    EXPECT_EQ(moves, (QStringList{QStringLiteral("opens a box"), QStringLiteral("next")}));
}

class GateForm : public Form {
  public:
    GateForm() : Form(QStringLiteral("GateForm")) {}
    TextBox Text1{this, QStringLiteral("Text1")};
};

TEST_F(MoveGateTest, ATextBoxEmptiedFromCodeLetsTheMoveGoAtTheNextTurn) {
    auto& f = Forms::get<GateForm>();
    f.Text1.setText(QStringLiteral("typed"));
    const auto hold =
        MoveGate::addHold(QStringLiteral("box"), [&f] { return !f.Text1.text().isEmpty(); });
    MoveGate::pass(&key, [this] { moves << QStringLiteral("next"); });
    f.Text1.setText({});
    EXPECT_TRUE(moves.isEmpty());
    clock.advance(0);
    EXPECT_EQ(moves, QStringList{QStringLiteral("next")});
}

// A window holding the current item through holds of its own, with a move of its own waiting;
// what happens to it is counted outside it.
class HoldingForm : public Form {
  public:
    HoldingForm() : Form(QStringLiteral("HoldingForm")) {}
    ~HoldingForm() override { gone = true; }
    bool gone = false;
    int* askedWhileGoing = nullptr;
    int* moved = nullptr;
    TextBox Text1{this, QStringLiteral("Text1")};
    std::vector<MoveGate::Registration> holds;
    void hold() {
        for (int i = 0; i < 2; ++i) {
            holds.push_back(MoveGate::addHold(QStringLiteral("box"), [this] {
                *askedWhileGoing += gone ? 1 : 0;
                return !gone && !Text1.text().isEmpty();
            }));
        }
        Text1.setText(QStringLiteral("typed"));
        MoveGate::pass(&Text1, [this] { ++*moved; });
    }
};

// Windows go (the program's end, a test's reset) while a move of theirs waits: no hold is asked
// for a window being destroyed, and its move never runs on it afterwards.
TEST_F(MoveGateTest, AWindowDestroyedWhileItsMoveWaitsIsNeitherAskedNorMoved) {
    int asked = 0;
    int moved = 0;
    auto& f = Forms::get<HoldingForm>();
    f.askedWhileGoing = &asked;
    f.moved = &moved;
    f.hold();
    ASSERT_TRUE(MoveGate::parked(&f.Text1));
    Forms::reset();
    clock.advance(MoveGate::kPulseMs * 3);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(moved, 0);
    EXPECT_FALSE(MoveGate::held());
}

// A hold removed by its owner's destruction never asks the others at that moment: they may be the
// same owner's, half destroyed. The waiting move goes at the next turn.
TEST_F(MoveGateTest, AHoldRemovedAsksTheOthersOnlyAtTheNextTurn) {
    struct Owner {
        bool going = false;
        int askedWhileGoing = 0;
        std::vector<MoveGate::Registration> holds;
        ~Owner() { going = true; }
    };
    auto owner = std::make_unique<Owner>();
    Owner* seen = owner.get();
    for (int i = 0; i < 2; ++i) {
        owner->holds.push_back(MoveGate::addHold(QStringLiteral("box"), [seen] {
            seen->askedWhileGoing += seen->going ? 1 : 0;
            return !seen->going;
        }));
    }
    MoveGate::pass(&key, [this] { moves << QStringLiteral("next"); });
    // Destroyed member by member: the holds go one after the other while the owner is going.
    owner->going = true;
    owner->holds.erase(owner->holds.begin());
    EXPECT_EQ(owner->askedWhileGoing, 0);
    owner->holds.clear();
    EXPECT_EQ(owner->askedWhileGoing, 0);
    owner.reset();
    clock.advance(0);
    EXPECT_EQ(moves, QStringList{QStringLiteral("next")});
}

}  // namespace
