/*
 * Exercises a control array through Label8 of a test window, which starts with one visible
 * design-time member, member 0. The tests load, show, raise, renew and unload members, then
 * compare what the controls report with what their Qt widgets hold. Stacking is checked against a
 * plain list that replays the same steps, and renewed rows against a snapshot of a label's
 * properties and widget reached by another route. Reading a member can itself change things,
 * because it loads an unloaded window, so the order of reads matters in several tests.
 */
#include "platform/forms/control_array.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <functional>
#include <limits>
#include <optional>

#include "platform/forms/held_widgets.h"
#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsForm;
using platform::forms::fixtures::ControlsTest;
namespace actions = platform::testing;

TEST_F(ControlsTest, ArrayMemberLoadedAtRunTimeCopiesMemberZeroAndStartsHidden) {
    auto& f = form();
    Label& copy = f.Label8.load(9);
    EXPECT_TRUE(f.Label8.isLoaded(9));
    // Count and upper bound differ because the array is sparse: members 0 and 9 make a count of 2,
    // and the indexes between them name nothing.
    EXPECT_EQ(f.Label8.count(), 2);
    EXPECT_EQ(f.Label8.ubound(), 9);
    EXPECT_FALSE(copy.isVisible());
    EXPECT_EQ(copy.caption(), QStringLiteral("模板"));
    EXPECT_EQ(copy.left(), f.Label8(0).left());
    EXPECT_EQ(copy.width(), f.Label8(0).width());
    EXPECT_EQ(copy.fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(copy.fontSize(), 12.0f);
    EXPECT_EQ(copy.foreColor(), rgb(255, 0, 0));
    EXPECT_EQ(copy.mousePointer(), 99);
    EXPECT_TRUE(copy.autoSize());
    EXPECT_EQ(copy.index(), 9);
    ASSERT_NE(copy.widget(), nullptr);
    // isVisibleTo tells whether the widget would show if the window did, so the check does not
    // depend on the test window being on the screen.
    EXPECT_FALSE(copy.widget()->isVisibleTo(f.widget()));

    f.Label8.unload(9);
    EXPECT_FALSE(f.Label8.isLoaded(9));
    // With 9 gone, the empty slots 1 to 8 must go too; otherwise the upper bound would name an
    // index without a member.
    EXPECT_EQ(f.Label8.ubound(), 0);
}

TEST_F(ControlsTest, MissingArrayMemberIsInert) {
    auto& f = form();
    Label& missing = f.Label8(5);
    missing.setCaption(QStringLiteral("lost"));
    missing.setLeft(300);
    missing.setVisible(true);
    missing.onClick([] { FAIL() << "an inert member takes no handler"; });
    EXPECT_EQ(missing.caption(), QString());
    EXPECT_EQ(missing.left(), 0.0f);
    EXPECT_FALSE(missing.isVisible());
    EXPECT_FALSE(f.Label8.isLoaded(5));
    EXPECT_EQ(f.Label8(6).caption(), QString()) << "another missing member is inert too";
    missing.raiseClick();
}

TEST_F(ControlsTest, SparseMembersKeepTheirIndexesAndBounds) {
    auto& f = form();
    // 7 is loaded after 40, so it fills an empty slot below the highest member instead of
    // lengthening the array. The lists below must still come out in index order, not in the order
    // of loading.
    for (int i : {3, 40, 7}) {
        f.Label8.load(i).setCaption(QString::number(i));
    }
    EXPECT_EQ(f.Label8.indexes(), (QList<int>{0, 3, 7, 40}));
    EXPECT_EQ(f.Label8.count(), 4);
    EXPECT_EQ(f.Label8.lbound(), 0);
    EXPECT_EQ(f.Label8.ubound(), 40);
    EXPECT_FALSE(f.Label8.isLoaded(8)) << "an index between two members names none";
    QStringList captions;
    for (Control* c : f.Label8.members()) {
        // The cast holds because the array makes its members as the type it was declared with,
        // here Label; members() gives them back as plain Control pointers.
        captions << static_cast<Label*>(c)->caption();
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("模板"), QStringLiteral("3"),
                                     QStringLiteral("7"), QStringLiteral("40")}));

    // Unloading the highest member lowers the upper bound to the next one.
    f.Label8.unload(40);
    EXPECT_EQ(f.Label8.ubound(), 7);
    EXPECT_EQ(f.Label8.count(), 3);
    // Member 0 is what load copies from, and without it load makes nothing, so unload has to leave
    // it alone.
    f.Label8.unload(0);
    EXPECT_TRUE(f.Label8.isLoaded(0)) << "member 0 stays";
}

TEST_F(ControlsTest, IndexOutsideTheArrayRangeNamesNoMember) {
    auto& f = form();
    struct Case {
        int index;
        bool member;
    };
    for (const Case& c : {Case{-1, false}, Case{32767, true}, Case{32768, false},
                          Case{std::numeric_limits<int>::min(), false}}) {
        Label& l = f.Label8.load(c.index);
        l.setCaption(QStringLiteral("x"));
        EXPECT_EQ(f.Label8.isLoaded(c.index), c.member) << c.index;
        EXPECT_EQ(l.caption(), c.member ? QStringLiteral("x") : QString()) << c.index;
        EXPECT_EQ(f.Label8(c.index).isInert(), !c.member) << c.index;
    }
    EXPECT_EQ(f.Label8.ubound(), 32767);
    // Four loads, one new member: 32767 joins member 0, and the three indexes out of range leave
    // no trace in the count.
    EXPECT_EQ(f.Label8.count(), 2);
}

TEST_F(ControlsTest, AnArrayWithAHigherLastIndexTakesMembersUpToIt) {
    auto& f = form();
    EXPECT_EQ(f.Label8.maxIndex(), ControlArrayBase::kMaxIndex);
    const int designed = f.Label8.ubound();
    f.Label8.setMaxIndex(40000);
    struct Case {
        int index;
        bool member;
    };
    for (const Case& c : {Case{32768, true}, Case{40000, true}, Case{40001, false}}) {
        Label& l = f.Label8.load(c.index);
        l.setCaption(QStringLiteral("x"));
        EXPECT_EQ(f.Label8.isLoaded(c.index), c.member) << c.index;
        EXPECT_EQ(f.Label8(c.index).caption(), c.member ? QStringLiteral("x") : QString())
            << c.index;
    }
    EXPECT_EQ(f.Label8.ubound(), 40000);
    EXPECT_EQ(f.Label8(40000).caption(), QStringLiteral("x"));
    EXPECT_FALSE(f.Label8(40000).isVisible()) << "a copy of member 0, hidden";
    EXPECT_EQ(f.Label8(40000).left(), f.Label8(0).left());

    // Back to the ordinary end: the members past it stay, no new one is made there.
    f.Label8.setMaxIndex(ControlArrayBase::kMaxIndex);
    EXPECT_TRUE(f.Label8.isLoaded(40000));
    EXPECT_TRUE(f.Label8(32769).isInert());
    f.Label8.load(32769);
    EXPECT_FALSE(f.Label8.isLoaded(32769));
    // 40000 goes first, which leaves 32768 as the highest member; once that is unloaded as well,
    // the bound falls back to what the design had.
    f.Label8.unload(40000);
    f.Label8.unload(32768);
    EXPECT_EQ(f.Label8.ubound(), designed);

    // A last index given when the array is made, kept within 0 and the widest an int allows.
    for (const auto& [asked, kept] :
         {std::pair{-5, 0}, std::pair{100000, 100000},
          std::pair{std::numeric_limits<int>::max(), ControlArrayBase::kMaxWideIndex}}) {
        // An array without an owner works here because nothing needs a window: no member is made,
        // and loading the window on access is skipped when there is no owner. The constructor and
        // setMaxIndex must bring the asked value into the same range, so -5 gives 0 both times.
        ControlArray<Label> made(nullptr, QStringLiteral("Made"), asked);
        EXPECT_EQ(made.maxIndex(), kept) << asked;
        made.setMaxIndex(asked);
        EXPECT_EQ(made.maxIndex(), kept) << asked;
    }
}

TEST_F(ControlsTest, RunTimeMembersGoAwayWithTheWindow) {
    auto& f = form();
    f.Label8.load(1);
    f.Label8(0).setCaption(QStringLiteral("changed"));
    // Member 5 copies the changed caption and member 1 the designed one; both must go, whichever
    // state of member 0 they came from.
    f.Label8.load(5);
    f.unload();
    EXPECT_FALSE(f.Label8.isLoaded(1));
    EXPECT_FALSE(f.Label8.isLoaded(5));
    EXPECT_EQ(f.Label8.count(), 1);
    EXPECT_EQ(f.Label8.ubound(), 0);
    // Addressing a member loads the window again, and member 0 comes back with its designed
    // caption, not the one set before the unload.
    EXPECT_EQ(f.Label8(0).caption(), QStringLiteral("模板"));
}

// Indexes of the visible members, ascending. Along the way it checks that each widget agrees with
// its control, since hiding a range must reach both. The checks are EXPECT, because ASSERT returns
// without a value and cannot be used in a function that returns one.
QList<int> visibleMembers(ControlsForm& f) {
    QList<int> shown;
    for (int i : f.Label8.indexes()) {
        if (f.Label8(i).isVisible()) {
            EXPECT_TRUE(f.Label8(i).widget()->isVisibleTo(f.widget())) << i;
            shown << i;
        } else {
            EXPECT_FALSE(f.Label8(i).widget()->isVisibleTo(f.widget())) << i;
        }
    }
    return shown;
}

TEST_F(ControlsTest, HideRangeHidesWhatTheRangeShowsWhoeverShowedIt) {
    auto& f = form();
    for (int i = 1; i <= 6; ++i) {
        f.Label8.load(i).setVisible(true);
    }
    // This first call begins the tracking, so it has to find the members shown before any list
    // existed, among them member 0, which the design shows.
    f.Label8.hideRange(2, 4);
    EXPECT_EQ(visibleMembers(f), (QList<int>{0, 1, 5, 6}));

    // Shown again, loaded and shown, loaded and left hidden.
    f.Label8(3).setVisible(true);
    f.Label8.load(7).setVisible(true);
    f.Label8.load(8);
    // Visible before the call are 0, 1, 3, 5, 6 and 7. The range takes out 1, 3 and 5; 7 lies past
    // it, and 8 was never shown.
    f.Label8.hideRange(1, 5);
    EXPECT_EQ(visibleMembers(f), (QList<int>{0, 6, 7}));

    // Unloaded and loaded again at the same index, shown twice; a missing index in the range.
    f.Label8.unload(6);
    // Index 6 was already in the list of shown members when its first member went. The new member
    // at 6 must be found through that list all the same, and showing it twice must not upset it.
    f.Label8.load(6).setVisible(true);
    f.Label8(6).setVisible(true);
    f.Label8.hideRange(6, 20);
    EXPECT_EQ(visibleMembers(f), (QList<int>{0}));
    f.Label8.hideRange(0, 0);
    EXPECT_EQ(visibleMembers(f), QList<int>{});

    // The window unloads: the design member shows again and is hidden by the next call.
    f.unload();
    // Loading a member brings the window back, with member 0 visible as designed although it was
    // hidden before the unload. The array has to count it as shown again, or the next hideRange
    // would pass over it.
    f.Label8.load(2).setVisible(true);
    EXPECT_EQ(visibleMembers(f), (QList<int>{0, 2}));
    f.Label8.hideRange(0, 1);
    EXPECT_EQ(visibleMembers(f), QList<int>{2});
}

TEST_F(ControlsTest, ManyShowsBetweenHidingsKeepHidingRight) {
    auto& f = form();
    f.Label8.load(1);
    // Starts the tracking before the loop. Without this call, the hideRange at the end would be
    // the first one and would look at the members afresh, so the 200 turns would not test the kept
    // list.
    f.Label8.hideRange(1, 1);
    for (int turn = 0; turn < 200; ++turn) {
        // An index may stay listed after its member is gone, so each turn puts a new member at an
        // index the array may still have in its list. The last member made must be hidden, and
        // member 2 left as it is.
        f.Label8.unload(1);
        f.Label8.load(1).setVisible(true);
    }
    f.Label8.load(2).setVisible(true);
    f.Label8.hideRange(1, 1);
    EXPECT_EQ(visibleMembers(f), (QList<int>{0, 2}));
}

TEST_F(ControlsTest, CaptionRevisionMovesWithTheMembersCaptions) {
    auto& f = form();
    f.Label8.load(1);
    quint64 before = f.Label8.captionRevision();
    // Compares the revision with the one seen at the previous call and then takes the new one as
    // the base, so each check covers just the steps since the last. Asking also brings the window
    // back if it is unloaded.
    const auto moved = [&] {
        const quint64 now = f.Label8.captionRevision();
        const bool changed = now != before;
        before = now;
        return changed;
    };
    f.Label8(1).setCaption(QStringLiteral("a"));
    EXPECT_TRUE(moved()) << "a caption";
    f.Label8(1).setLeft(300);
    f.Label8(1).setVisible(true);
    f.Check1.setCaption(QStringLiteral("b"));
    f.Label8(9).setCaption(QStringLiteral("not loaded"));
    EXPECT_FALSE(moved()) << "other properties, other controls, a missing member";
    f.Label8.load(2);
    EXPECT_TRUE(moved()) << "a member loaded";
    f.Label8.unload(2);
    EXPECT_TRUE(moved()) << "a member unloaded";
    f.unload();
    EXPECT_TRUE(moved()) << "the window unloaded";
}

// The order of Label8's members among their siblings.
QList<int> stacking(ControlsForm& f) {
    QHash<QObject*, int> members;
    for (int i : f.Label8.indexes()) {
        members.insert(f.Label8(i).widget(), i);
    }
    QList<int> order;
    // In Qt the children of a widget stand in stacking order, the last on top. They are read after
    // the map is built, because asking the members for their widgets can apply raises that are
    // still waiting.
    const QObjectList children = f.widget()->children();
    for (QObject* child : children) {
        if (members.contains(child)) {
            order << members.value(child);
        }
    }
    return order;
}

TEST_F(ControlsTest, BroughtToTheFrontInTheOrderOfTheCalls) {
    auto& f = form();
    for (int i = 1; i <= 4; ++i) {
        f.Label8.load(i);
    }
    EXPECT_EQ(stacking(f), (QList<int>{0, 1, 2, 3, 4}));
    for (int i : {1, 3, 1, 2}) {
        f.Label8(i).zOrder(0);
    }
    // From 0 1 2 3 4, raising 1 gives 0 2 3 4 1, raising 3 gives 0 2 4 1 3, raising 1 again gives
    // 0 2 4 3 1, and raising 2 gives 0 4 3 1 2. The last raise of a member decides its place.
    EXPECT_EQ(stacking(f), (QList<int>{0, 4, 3, 1, 2}));
    // The same calls again on the order they made change nothing.
    for (int i : {3, 1, 2}) {
        f.Label8(i).zOrder(0);
    }
    EXPECT_EQ(stacking(f), (QList<int>{0, 4, 3, 1, 2}));

    // A member made after a raise goes on top of it; one sent to the back after a raise.
    f.Label8(4).zOrder(0);
    // The raise of 4 must count as done before this member is made, or 4 would end above it: the
    // order is now 0 3 1 2 4 5. Raising 1 and then sending it to the back gives 1 0 3 2 4 5.
    f.Label8.load(5);
    f.Label8(1).zOrder(0);
    f.Label8(1).zOrder(1);
    EXPECT_EQ(stacking(f), (QList<int>{1, 0, 3, 2, 4, 5}));

    // The event loop applies what was asked, without anyone asking for a widget.
    QWidget* parent = f.widget();
    // Both widgets are fetched before the raise. Fetching one afterwards could apply the raise by
    // itself, and the test would no longer show that the event loop does it.
    QWidget* first = f.Label8(0).widget();
    f.Label8(0).zOrder(0);
    QCoreApplication::sendPostedEvents();
    // The last graphical child: the windowed controls of the window stay above the labels.
    const QObjectList& children = parent->children();
    const qsizetype at = children.indexOf(first);
    ASSERT_GE(at, 0);
    const QStringList graphical{"Label", "Image", "Shape", "Line"};
    // Whatever lies above the raised label must be of a windowed kind; a label, image, shape or
    // line found there would mean that the raise stopped short of the top.
    for (qsizetype i = at + 1; i < children.size(); ++i) {
        const Control* above = controlOfWidget(qobject_cast<QWidget*>(children[i]));
        ASSERT_NE(above, nullptr);
        EXPECT_FALSE(graphical.contains(above->typeName())) << above->name().toStdString();
    }
}

TEST_F(ControlsTest, PrefetchingMembersChangesNothingAndLoadsNothing) {
    auto& f = form();
    f.Label8.load(2).setLeft(120);
    f.unload();
    // Any index, with or without a member, while the window is unloaded.
    for (int index : {-1, 0, 2, 5, ControlArrayBase::kMaxIndex, ControlArrayBase::kMaxIndex + 1}) {
        f.Label8.prefetch(index);
    }
    // Unlike operator(), prefetch must not bring the window back. This is asked of the form
    // itself, before anything addresses a member.
    EXPECT_FALSE(f.isLoaded()) << "asking ahead is no touch";
    f.load();
    // The first member 2 went with the window, so it is made and placed again.
    f.Label8.load(2).setLeft(120);
    for (int index : {-1, 0, 1, 2, 3}) {
        // With 0 and 2 loaded, index 1 is an empty slot between members, while -1 and 3 fall
        // outside the slots on either side.
        f.Label8.prefetch(index);
    }
    EXPECT_EQ(f.Label8(0).caption(), QStringLiteral("模板"));
    EXPECT_EQ(f.Label8(2).left(), 120.0f);
    EXPECT_EQ(f.Label8.count(), 2);
    EXPECT_FALSE(f.Label8.isLoaded(1));
}

// The stacking order of Label8's members, as the same calls one by one would leave it: a raise
// puts a member last, a lower first, a new member goes last.
struct Step {
    enum Kind { Raise, Lower, Range, Hide, Show, Load, Unload, Apply, LowerWidget } kind;
    int index = 0;
    // The end of a Range, itself included; the other kinds do not read it, and Apply reads neither
    // number.
    int last = 0;
};

// Replays a step on a list of indexes that runs from the bottom to the top. removeOne returns
// false for an index that is not there, so steps on missing members leave the list alone, as they
// must leave the widgets. Hide, Show and Apply fall to the default: they must not move anything.
void model(QList<int>& order, const Step& s) {
    switch (s.kind) {
        case Step::Raise:
            if (order.removeOne(s.index)) {
                order.append(s.index);
            }
            break;
        case Step::Lower:
        case Step::LowerWidget:
            if (order.removeOne(s.index)) {
                order.prepend(s.index);
            }
            break;
        case Step::Range:
            // Ascending, so the last index ends on top: 2 to 4 on 0 1 2 3 4 5 gives 0 1 5 2 3 4. A
            // range whose end lies below its start does nothing.
            for (int i = s.index; i <= s.last; ++i) {
                if (order.removeOne(i)) {
                    order.append(i);
                }
            }
            break;
        case Step::Load:
            // Loading an index that is already loaded is ignored, so its member keeps its place.
            if (!order.contains(s.index)) {
                order.append(s.index);
            }
            break;
        case Step::Unload:
            order.removeOne(s.index);
            break;
        default:
            break;
    }
}

// Performs on the real window the step that model replays on the list; a new kind of step that
// affects the order needs a case in both.
void act(ControlsForm& f, const Step& s) {
    switch (s.kind) {
        case Step::Raise:
            f.Label8(s.index).zOrder(0);
            break;
        case Step::Lower:
            f.Label8(s.index).zOrder(1);
            break;
        case Step::Range:
            f.Label8.zOrderRange(s.index, s.last);
            break;
        case Step::Hide:
            f.Label8(s.index).setVisible(false);
            break;
        case Step::Show:
            f.Label8(s.index).setVisible(true);
            break;
        case Step::Load:
            f.Label8.load(s.index);
            break;
        case Step::Unload:
            f.Label8.unload(s.index);
            break;
        case Step::Apply:
            // Applies the waiting raises in the middle of a sequence, so that the next range meets
            // widgets already in order and not a batch still to come.
            applyPendingZOrder();
            break;
        case Step::LowerWidget:
            // Reordered by whoever holds the widget, behind the platform's back.
            f.Label8(s.index).widget()->lower();
            break;
    }
}

TEST_F(ControlsTest, ARangeBroughtToTheFrontStacksAsOneByOneRaises) {
    using S = Step;
    // The cases mix waiting raises, applied ones and ranges already in place. In "repeated raises
    // of one member and a range", the three raises turn 0 1 2 3 4 5 into 0 2 4 5 1 3, the range 2
    // to 4 gives 0 5 1 2 3 4, and the last raise gives 0 5 1 3 4 2.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"a range, then the same range in place", {{S::Range, 1, 5}, {S::Apply}, {S::Range, 1, 5}}},
        {"a range found in place, then lowered from",
         {{S::Range, 1, 5},
          {S::Apply},
          {S::Range, 1, 5},
          {S::Range, 1, 5},
          {S::Lower, 3},
          {S::Range, 1, 5},
          {S::Range, 1, 5},
          {S::Lower, 5},
          {S::Apply},
          {S::Range, 1, 5}}},
        {"repeated raises of one member and a range",
         {{S::Raise, 3}, {S::Raise, 1}, {S::Raise, 3}, {S::Range, 2, 4}, {S::Raise, 2}}},
        {"mixed raises and lowers around a range in place",
         {{S::Range, 1, 5},
          {S::Apply},
          {S::Lower, 3},
          {S::Range, 1, 5},
          {S::Raise, 4},
          {S::Lower, 1},
          {S::Range, 0, 2}}},
        {"a raise waiting when the range comes",
         {{S::Range, 1, 5}, {S::Apply}, {S::Raise, 2}, {S::Range, 1, 5}}},
        {"hidden and shown in between",
         {{S::Range, 1, 5},
          {S::Apply},
          {S::Hide, 2},
          {S::Range, 1, 5},
          {S::Show, 2},
          {S::Show, 4},
          {S::Range, 1, 5},
          {S::Hide, 5},
          {S::Raise, 5}}},
        {"destroyed before the batch applies",
         {{S::Raise, 2}, {S::Raise, 4}, {S::Unload, 2}, {S::Range, 3, 5}, {S::Unload, 4}}},
        {"a member unloaded and loaded again in a range in place",
         {{S::Range, 1, 5},
          {S::Apply},
          {S::Unload, 3},
          {S::Range, 1, 5},
          {S::Load, 3},
          {S::Range, 1, 5},
          {S::Load, 7},
          {S::Range, 1, 5}}},
        {"a widget reordered by its holder",
         {{S::Range, 1, 5},
          {S::Apply},
          {S::LowerWidget, 5},
          {S::Range, 1, 5},
          {S::Apply},
          {S::LowerWidget, 1},
          {S::Range, 1, 5}}},
        {"an empty range and one past the members",
         {{S::Range, 4, 2}, {S::Range, 9, 12}, {S::Range, -3, 1}, {S::Range, 3, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Forms::reset();
        // Asked for again after the reset, so a case loads its own members 1 to 5 and takes its
        // starting order from the widgets as they then are.
        auto& f = form();
        for (int i = 1; i <= 5; ++i) {
            f.Label8.load(i);
        }
        QList<int> expected = stacking(f);
        for (const Step& s : c.steps) {
            // The order is not compared after each step: reading it asks for the widgets, which
            // can apply waiting raises, and mixes of waiting steps would then go untested.
            act(f, s);
            model(expected, s);
        }
        EXPECT_EQ(stacking(f), expected);
        // Once more, now that the order is in place: nothing moves.
        f.Label8.zOrderRange(0, 7);
        // 7 is the highest index any case loads. Indexes without a member drop out in model, so
        // raising 0 to 7 one by one stands for the range call above.
        for (int i = 0; i <= 7; ++i) {
            model(expected, {S::Raise, i});
        }
        EXPECT_EQ(stacking(f), expected);
    }
}

TEST_F(ControlsTest, MembersUnloadedAndLoadedAgainKeepTheirOwnState) {
    auto& f = form();
    // Enough members for several blocks of the array's memory, then every third one unloaded and
    // loaded again: each member keeps its own caption and place, and the array its count.
    constexpr int kMembers = 300;
    for (int i = 1; i <= kMembers; ++i) {
        Label& label = f.Label8.load(i);
        label.setCaption(QString::number(i));
        label.setLeft(static_cast<float>(i * 15));
    }
    for (int i = 3; i <= kMembers; i += 3) {
        f.Label8.unload(i);
    }
    // 1 + 300 - 100 = 201: member 0 stays, and the hundred multiples of three are gone.
    EXPECT_EQ(f.Label8.count(), 1 + kMembers - kMembers / 3);
    for (int i = 3; i <= kMembers; i += 3) {
        Label& again = f.Label8.load(i);
        // The array hands out the memory of unloaded members again first, so a new member may lie
        // where an old one was. Its caption must come from member 0, with nothing left of the
        // number set before.
        EXPECT_EQ(again.caption(), QStringLiteral("模板")) << i << ": a fresh copy of member 0";
        again.setCaption(QStringLiteral("再%1").arg(i));
    }
    EXPECT_EQ(f.Label8.count(), 1 + kMembers);
    for (int i = 1; i <= kMembers; ++i) {
        const QString expected = i % 3 == 0 ? QStringLiteral("再%1").arg(i) : QString::number(i);
        ASSERT_EQ(f.Label8(i).caption(), expected) << i;
        // The reloaded members took their place from member 0 and were not moved again, so the
        // place i * 15 is expected of the others only.
        if (i % 3 != 0) {
            ASSERT_EQ(f.Label8(i).left(), static_cast<float>(i * 15)) << i;
        }
    }
    f.unload();
    EXPECT_EQ(f.Label8.count(), 1) << "run-time members go with the window";
}

}  // namespace

namespace {

// What a label shows and holds, read from the control and from its widget.
struct LabelLook {
    QString caption;
    float left, top, width, height;
    int fore, back, backStyle, border, pointer, alignment;
    bool autoSize, wordWrap, visible, enabled;
    QString font;
    QString tip;
    // The widget's side.
    QString shownText;
    // From here on the values are those of the QLabel, kept beside the control's own so that a
    // property reset in the control but not in its widget shows up as a difference.
    QFrame::Shape frame;
    bool widgetWrap, fills, widgetVisible, widgetEnabled;
    Qt::Alignment widgetAlignment;
    QString widgetFont;
    QColor text;
    QRect geometry;
    // Compares every field, so a field added above joins the comparison by itself, provided lookOf
    // fills it.
    bool operator==(const LabelLook&) const = default;
};

LabelLook lookOf(Label& l, const Form& f) {
    auto* w = qobject_cast<QLabel*>(l.widget());
    EXPECT_NE(w, nullptr);
    // The values are matched to the fields by position. Many neighbours share a type, so two of
    // them swapped would still compile and end up under the wrong names.
    return {l.caption(),
            l.left(),
            l.top(),
            l.width(),
            l.height(),
            l.foreColor(),
            l.backColor(),
            l.backStyle(),
            l.borderStyle(),
            l.mousePointer(),
            l.alignment(),
            l.autoSize(),
            l.wordWrap(),
            l.isVisible(),
            l.isEnabled(),
            l.fontName() + QString::number(l.fontSize()),
            l.toolTipText(),
            w->text(),
            w->frameShape(),
            w->wordWrap(),
            w->autoFillBackground(),
            w->isVisibleTo(f.widget()),
            w->isEnabled(),
            w->alignment(),
            w->font().family() + QString::number(w->font().pointSizeF()),
            w->palette().color(QPalette::WindowText),
            w->geometry()};
}

}  // namespace

// A row renewed looks in every respect like a row unloaded and loaded again, whatever was done to
// it since its load, and keeps its widget.
TEST_F(ControlsTest, ArrayMemberRenewedIsAFreshCopyOfMemberZeroInTheSameWidget) {
    auto& f = form();
    const std::function<void(Label&)> changes[] = {
        [](Label& l) { l.setCaption(QStringLiteral("a longer caption")); },
        [](Label& l) {
            l.setAutoSize(false);
            l.setWidth(4000);
            l.setHeight(900);
        },
        [](Label& l) { l.setForeColor(rgb(0, 0, 255)); },
        [](Label& l) {
            l.setBackStyle(1);
            l.setBackColor(rgb(0, 255, 0));
        },
        [](Label& l) { l.setWordWrap(true); },
        [](Label& l) { l.setBorderStyle(1); },
        [](Label& l) { l.setToolTipText(QStringLiteral("tip")); },
        [](Label& l) { l.setMousePointer(0); },
        [](Label& l) { l.move(3000, 100); },
        [](Label& l) { l.setVisible(true); },
        [](Label& l) { l.setEnabled(false); },
        [](Label& l) {
            l.setFontName(QStringLiteral("Courier New"));
            l.setFontSize(20);
        },
        [](Label& l) { l.setAlignment(2); },
    };
    // Row 2 is what a renewed row is measured against: a copy of member 0 with no property
    // changed, shown and hidden once so that its widget has been through that as well.
    Label& fresh = f.Label8.load(2);
    fresh.setVisible(true);
    fresh.setVisible(false);
    for (size_t c = 0; c < std::size(changes); ++c) {
        SCOPED_TRACE(c);
        Label& row = f.Label8.load(1);
        row.setVisible(true);
        changes[c](row);
        const QWidget* widget = row.widget();
        Label& renewed = f.Label8.renew(1);
        EXPECT_EQ(&renewed, &row);
        // The control's address alone would not prove much, as unload and load may give the new
        // member the same memory. The unchanged widget is what shows that the row was renewed in
        // place.
        EXPECT_EQ(renewed.widget(), widget);
        EXPECT_EQ(lookOf(renewed, f), lookOf(fresh, f));
        // Shown, it draws what a fresh copy draws.
        renewed.setVisible(true);
        // Both rows are shown before the second comparison, because the snapshot includes
        // visibility.
        fresh.setVisible(true);
        EXPECT_EQ(lookOf(renewed, f), lookOf(fresh, f));
        fresh.setVisible(false);
        // The next change then starts from a newly loaded row and not from one that was renewed
        // before.
        f.Label8.unload(1);
    }
}

// A member not loaded is loaded; member 0 and a member pressed with the button still held are
// made anew (the release of that press must not reach the row that takes its place).
TEST_F(ControlsTest, ArrayMemberRenewedLoadsWhatIsMissingAndReplacesAPressedWidget) {
    auto& f = form();
    // Nothing is loaded at 4, so renew falls through to load and gives a hidden copy.
    Label& made = f.Label8.renew(4);
    EXPECT_TRUE(f.Label8.isLoaded(4));
    EXPECT_FALSE(made.isVisible());
    EXPECT_EQ(made.caption(), QStringLiteral("模板"));

    f.Label8(0).setCaption(QStringLiteral("design"));
    // A design member is left as it is: the caption set just before must survive the call.
    f.Label8.renew(0);
    EXPECT_EQ(f.Label8(0).caption(), QStringLiteral("design"));

    made.setVisible(true);
    f.log.clear();
    actions::pressMouse(made, vbLeftButton, 0, 30, 30);
    // Guarded, because renewing the pressed row may destroy this widget at once or later; the
    // pointer turns null when it goes.
    QPointer<QWidget> pressed = made.widget();
    Label& renewed = f.Label8.renew(4);
    EXPECT_NE(renewed.widget(), pressed.data());
    renewed.setVisible(true);
    // If the old widget still lives, the release is sent straight to it, as Qt would send it to
    // the widget that took the press.
    if (pressed) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                            pressed->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(pressed, &release);
    }
    // Just the press is logged, with index 4 and button 1. A MouseUp entry would mean that the old
    // widget's release had reached the new row.
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Label8_MouseDown 4 1")});

    // After the release the widget is kept again.
    actions::releaseMouse(renewed, vbLeftButton, 0, 30, 30);
    // The button is up again, so from here on renew has no reason to replace the widget.
    const QWidget* kept = renewed.widget();
    EXPECT_EQ(f.Label8.renew(4).widget(), kept);
}

// Rows renewed and changed while their widgets are held end as they end without the hold: the
// same properties, the same widgets showing them, stacked in the order the rows were brought to
// the front. A row unloaded in the hold takes its widget with it; a nested hold gives the widgets
// back only when the outer one ends.
TEST_F(ControlsTest, ArrayMembersRenewedWhileTheirWidgetsAreHeldEndAsWithoutTheHold) {
    auto& f = form();
    const std::function<void(Label&, int)> changes[] = {
        [](Label& l, int i) { l.setCaption(QStringLiteral("row %1").arg(i)); },
        [](Label& l, int i) { l.move(200, 400 * i); },
        [](Label& l, int i) {
            l.setAutoSize(true);
            // Rows 1 to 3 get 3, 6 and 9 letters, so with AutoSize on they differ in width and a
            // mix-up between rows would show.
            l.setCaption(QString(i * 3, QLatin1Char('w')));
        },
        [](Label& l, int) { l.setForeColor(rgb(0, 0, 255)); },
        [](Label& l, int) {
            l.setBackStyle(1);
            l.setBackColor(rgb(0, 255, 0));
        },
        [](Label& l, int) { l.setWordWrap(true); },
        [](Label& l, int) { l.setBorderStyle(1); },
        [](Label& l, int) { l.setToolTipText(QStringLiteral("tip")); },
        [](Label& l, int) { l.setEnabled(false); },
        [](Label& l, int) { l.setFontSize(20); },
        [](Label& l, int) { l.setAlignment(2); },
        [](Label& l, int) { l.setVisible(false); },
    };
    constexpr int kRows = 3;
    struct Ending {
        std::vector<LabelLook> looks;
        std::vector<int> stacking;  // the rows by their widgets' order among the siblings
    };
    // Rows 1 to 3 shown with `before`, then renewed, given `after` and shown, rows 3 and 1 brought
    // to the front, with or without the hold; what they end as.
    const auto fill = [&f](const std::function<void(Label&, int)>& before,
                           const std::function<void(Label&, int)>& after, bool held) {
        for (int i = 1; i <= kRows; ++i) {
            Label& row = f.Label8.load(i);
            row.setVisible(true);
            before(row, i);
        }
        {
            // An optional lets one block run with or without the hold. The hold ends at the
            // closing brace, before the looks and the order are read.
            std::optional<HeldWidgets> hold;
            if (held) {
                hold.emplace();
            }
            for (int i = 1; i <= kRows; ++i) {
                Label& row = f.Label8.renew(i);
                row.setVisible(true);
                // Runs after the row is shown, so the change that hides a row leaves it hidden at
                // the end.
                after(row, i);
            }
            f.Label8(3).zOrder(0);
            // The rows stand as 1 2 3; raising 3 and then 1 must leave 2 3 1, although both raises
            // are asked for while the widgets may be held.
            f.Label8(1).zOrder(0);
        }
        Ending ending;
        const QObjectList& siblings = f.Label8(1).widget()->parentWidget()->children();
        for (const QObject* sibling : siblings) {
            for (int i = 1; i <= kRows; ++i) {
                if (sibling == f.Label8(i).widget()) {
                    ending.stacking.push_back(i);
                }
            }
        }
        for (int i = 1; i <= kRows; ++i) {
            ending.looks.push_back(lookOf(f.Label8(i), f));
        }
        for (int i = 1; i <= kRows; ++i) {
            // Without this the next call would find the rows still loaded, with the changes of
            // this one on them.
            f.Label8.unload(i);
        }
        return ending;
    };
    for (size_t b = 0; b < std::size(changes); ++b) {
        for (size_t a = 0; a < std::size(changes); ++a) {
            SCOPED_TRACE(testing::Message() << "before " << b << ", after " << a);
            // Twelve changes give 144 pairs, each run both ways. Pairs are needed because renewing
            // must clear what the first change left while the second one is applied: after a green
            // background followed by a new caption, only the caption may remain.
            const Ending without = fill(changes[b], changes[a], false);
            const Ending with = fill(changes[b], changes[a], true);
            ASSERT_EQ(with.looks, without.looks);
            ASSERT_EQ(with.stacking, without.stacking);
        }
    }

    // The widgets are kept through the hold and come back only when the outer hold ends.
    Label& kept = f.Label8.load(1);
    kept.setVisible(true);
    const QWidget* widget = kept.widget();
    // Guarded, so that the end of the test can see whether this widget was destroyed along with
    // its row.
    QPointer<QWidget> going = f.Label8.load(2).widget();
    {
        const HeldWidgets outer;
        {
            const HeldWidgets inner;
            f.Label8.renew(1).setCaption(QStringLiteral("not kept"));
            Label& again = f.Label8.renew(1);  // made again a second time in the same hold
            again.setCaption(QStringLiteral("held"));
            again.setVisible(true);
            f.Label8.renew(2);
            // The row goes while its widget is held, so there is no row left to give the widget
            // back to when the hold ends.
            f.Label8.unload(2);
        }
        // The inner hold has ended by now. widgetAsIs shows that the row still has no widget, so
        // the end of a nested hold alone gives nothing back.
        EXPECT_EQ(kept.widgetAsIs(), nullptr) << "still held by the outer hold";
    }
    EXPECT_EQ(kept.widget(), widget);
    // The text is read from the QLabel itself: it must carry the caption of the second renewal,
    // not that of the first one in the same hold.
    EXPECT_EQ(qobject_cast<QLabel*>(kept.widget())->text(), QStringLiteral("held"));
    EXPECT_TRUE(kept.widget()->isVisibleTo(f.widget()));
    // Qt keeps deleteLater requests as posted events, and no event loop runs here to carry them
    // out, so they are sent by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(going.isNull()) << "the unloaded row's widget went with it";
}
