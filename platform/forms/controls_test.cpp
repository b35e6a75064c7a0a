/*
 * Drives real controls with simulated mouse and keyboard input and with direct property calls,
 * then checks what they did. Two small windows attach handlers that append a line of text to a
 * log, so a test can compare which events ran, in what order and with what values. The fixture
 * fetches a window through Forms and resets Forms after a test, and the tests clear the log
 * between steps to look at one action at a time. Expectations that compare the whole log also fail
 * on an extra event, while those that filter it or look for one entry leave room for others.
 */
#include "platform/forms/controls.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

using namespace platform::forms;
namespace actions = platform::testing;

// A window with one of each control the tests drive, and a log of the events they raised.
class ControlsForm : public Form {
  public:
    ControlsForm() : Form(QStringLiteral("ControlsForm")) {
        move(0, 0, 9000, 7000);
        Check1.move(120, 120, 1500, 300);
        Option1.move(120, 500, 1500, 300);
        Option2.move(120, 900, 1500, 300);
        Text1.move(2000, 120, 2000, 300);
        // Member 0 gets unusual values for caption, font, colour, pointer and auto-size so that a
        // member loaded later can be compared with it property by property. The same caption is
        // also what the unload tests expect to find again after they have changed it.
        Label8.add(0).move(120, 2000, 900, 300);
        Label8(0).setCaption(QStringLiteral("模板"));
        Label8(0).setFontName(QStringLiteral("Arial"));
        Label8(0).setFontSize(12);
        Label8(0).setForeColor(rgb(255, 0, 0));
        Label8(0).setMousePointer(99);
        Label8(0).setAutoSize(true);
        List1.move(5000, 120, 2000, 2000);
        // Sorting is switched on while the list is still empty, so items added by a test are
        // placed in order as they arrive.
        List1.setSorted(true);
        HScroll1.move(120, 4000, 3000, 255);
        HScroll1.setMax(100);

        // The value is read inside the handler, so the logged number shows whether the box had
        // already changed when Click ran.
        Check1.onClick([this] { log << QStringLiteral("Check1_Click %1").arg(Check1.value()); });
        // The first number is the button, the second the value at that moment: "Check1_MouseUp 1
        // 1" means the left button, with the box already checked.
        Check1.onMouseUp([this](int button, int, float, float) {
            log << QStringLiteral("Check1_MouseUp %1 %2").arg(button).arg(Check1.value());
        });
        Option1.onClick([this] { log << QStringLiteral("Option1_Click"); });
        Option1.onMouseUp([this](int, int, float, float) {
            log << QStringLiteral("Option1_MouseUp %1").arg(Option1.value());
        });
        Option2.onClick([this] { log << QStringLiteral("Option2_Click"); });
        Text1.onChange([this] { Text1_Change(); });
        Text1.onKeyPress([this](int& keyAscii) { Text1_KeyPress(keyAscii); });
        Text1.onKeyDown([this](int& keyCode, int shift) {
            log << QStringLiteral("Text1_KeyDown %1 %2").arg(keyCode).arg(shift);
        });
        Text1.onKeyUp(
            [this](int& keyCode, int) { log << QStringLiteral("Text1_KeyUp %1").arg(keyCode); });
        // The key code arrives by reference, so the window can alter what the focused control
        // sees. F2 is logged before it is set to 0, which is why the log still shows 113 for a key
        // that goes no further.
        onKeyDown([this](int& keyCode, int shift) {
            log << QStringLiteral("Form_KeyDown %1").arg(keyCode);
            if (keyCode == vbKeyF2) {
                keyCode = 0;
            }
        });
        // One handler serves the whole array; the index of the member that raised the event comes
        // first.
        Label8.onMouseDown([this](int index, int button, int, float, float) {
            log << QStringLiteral("Label8_MouseDown %1 %2").arg(index).arg(button);
        });
        Label8.onMouseUp([this](int index, int button, int, float, float) {
            log << QStringLiteral("Label8_MouseUp %1 %2").arg(index).arg(button);
        });
        Label8.onClick([this](int index) { log << QStringLiteral("Label8_Click %1").arg(index); });
        Label8.onDblClick(
            [this](int index) { log << QStringLiteral("Label8_DblClick %1").arg(index); });
        HScroll1.onChange([this] { log << QStringLiteral("HScroll1_Change"); });
    }

    CheckBox Check1{this, QStringLiteral("Check1")};
    OptionButton Option1{this, QStringLiteral("Option1")};
    OptionButton Option2{this, QStringLiteral("Option2")};
    TextBox Text1{this, QStringLiteral("Text1")};
    ControlArray<Label> Label8{this, QStringLiteral("Label8")};
    ListBox List1{this, QStringLiteral("List1")};
    HScrollBar HScroll1{this, QStringLiteral("HScroll1")};
    Line Line1{this, QStringLiteral("Line1")};

    QStringList log;
    // Number of Text1_Change calls currently nested through their own setText. It returns to 0
    // once the outermost call ends.
    int changeDepth = 0;

  private:
    void Text1_Change() {
        log << QStringLiteral("Text1_Change %1").arg(Text1.text());
        // Re-entering: the handler trims a trailing "!" by setting the text again.
        if (Text1.text().endsWith(QLatin1Char('!')) && changeDepth < 3) {
            ++changeDepth;
            // setText runs Text1_Change again before it returns, so one "!" goes at each level
            // until none is left or the depth reaches 3. For example "a!!!!" becomes "a!!!", "a!!"
            // and "a!", and the fourth call stops there because changeDepth is 3.
            Text1.setText(Text1.text().chopped(1));
            --changeDepth;
        }
    }
    // Whatever is left in keyAscii on return is what the box inserts: 0 inserts nothing, and 'x'
    // turned into 'y' inserts "y". The log keeps the code as it was typed, since it is written
    // first.
    void Text1_KeyPress(int& keyAscii) {
        log << QStringLiteral("Text1_KeyPress %1").arg(keyAscii);
        if (keyAscii == '#') {
            keyAscii = 0;  // swallowed
        } else if (keyAscii == 'x') {
            keyAscii = 'y';  // replaced
        }
    }
};

// Many tests compare the log from its first entry, so they need a window that no earlier test has
// used; TearDown resets Forms for that reason. It runs before the fixture's members are destroyed,
// so the clock and the dialogs still exist while Forms is reset.
class ControlsTest : public ::testing::Test {
  protected:
    void TearDown() override { Forms::reset(); }
    ControlsForm& form() { return Forms::get<ControlsForm>(); }
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
};

TEST_F(ControlsTest, SettingCheckBoxValueFromCodeRunsClickAtOnce) {
    auto& f = form();
    f.Check1.setValue(1);
    // The log is compared straight after the call, with no event processing between, so Click must
    // have run inside setValue.
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Check1_Click 1")});
    f.log.clear();
    f.Check1.setValue(1);
    EXPECT_TRUE(f.log.isEmpty()) << "no change, no Click";
    f.Check1.setValue(0);
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Check1_Click 0")});
}

TEST_F(ControlsTest, MouseOnCheckBoxChangesValueThenRunsMouseUp) {
    auto& f = form();
    actions::click(f.Check1);
    EXPECT_EQ(f.log, (QStringList{QStringLiteral("Check1_Click 1"),
                                  QStringLiteral("Check1_MouseUp 1 1")}));
    f.log.clear();
    actions::click(f.Check1, vbRightButton);
    // Button 2 reports the value 1 left by the earlier left click, and no Click entry appears.
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Check1_MouseUp 2 1")})
        << "the right button does not toggle";
}

TEST_F(ControlsTest, OptionButtonFromCodeClearsSiblingsAndRunsClick) {
    auto& f = form();
    f.Option1.setValue(true);
    f.Option2.setValue(true);
    EXPECT_FALSE(f.Option1.value());
    EXPECT_TRUE(f.Option2.value());
    // Option1 lost its value when Option2 was set, yet it has just one Click entry: being cleared
    // by a sibling raises none.
    EXPECT_EQ(f.log,
              (QStringList{QStringLiteral("Option1_Click"), QStringLiteral("Option2_Click")}));
    f.log.clear();
    actions::click(f.Option1);
    EXPECT_EQ(f.log,
              (QStringList{QStringLiteral("Option1_Click"), QStringLiteral("Option1_MouseUp 1")}));
    EXPECT_FALSE(f.Option2.value());
}

TEST_F(ControlsTest, TextBoxChangeRunsOnCodeAssignmentAndMayReenter) {
    auto& f = form();
    f.Text1.setText(QStringLiteral("good!"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("good"));
    // The outer call logs "good!" before it trims, then the nested call logs "good", so the
    // entries appear in the order the text changed.
    EXPECT_EQ(f.log, (QStringList{QStringLiteral("Text1_Change good!"),
                                  QStringLiteral("Text1_Change good")}));
}

TEST_F(ControlsTest, TypingRunsKeyPressThatCanSwallowOrReplaceTheCharacter) {
    auto& f = form();
    actions::typeText(f.Text1, QStringLiteral("a#x"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("ay"));
    // 35 is the code of '#'. The key press is reported even though the handler then swallows the
    // character.
    EXPECT_TRUE(f.log.contains(QStringLiteral("Text1_KeyPress 35")));
    EXPECT_EQ(f.log.filter(QStringLiteral("Text1_Change")),
              (QStringList{QStringLiteral("Text1_Change a"), QStringLiteral("Text1_Change ay")}))
        << "the swallowed key changes nothing";
}

TEST_F(ControlsTest, FormWithKeyPreviewSeesTheKeyFirst) {
    auto& f = form();
    f.setKeyPreview(true);
    actions::pressKey(f.Text1, vbKeyReturn);
    // The entries below are read by index, so the test must stop here if fewer than three were
    // logged. More are allowed, since a KeyUp may follow.
    ASSERT_GE(f.log.size(), 3);
    EXPECT_EQ(f.log[0], QStringLiteral("Form_KeyDown 13"));
    EXPECT_EQ(f.log[1], QStringLiteral("Text1_KeyDown 13 0"));
    EXPECT_EQ(f.log[2], QStringLiteral("Text1_KeyPress 13"));
    f.log.clear();
    actions::pressKey(f.Text1, vbKeyF2);
    EXPECT_EQ(f.log.filter(QStringLiteral("KeyDown")),
              QStringList{QStringLiteral("Form_KeyDown 113")})
        << "a key code set to 0 by the window stops there";
    f.log.clear();
    f.setKeyPreview(false);
    actions::pressKey(f.Text1, vbKeyA, vbShiftMask);
    // With the preview off the first entry comes from the text box, not the window. The trailing 1
    // is the Shift bit. Reading with value(0) gives an empty string on an empty log, so the check
    // fails instead of reading out of range.
    EXPECT_EQ(f.log.value(0), QStringLiteral("Text1_KeyDown 65 1"));
}

TEST_F(ControlsTest, AutoRepeatSendsNoKeyUpWhileHeldAndAltReachesKeyDown) {
    auto& f = form();
    f.load();
    QWidget* w = f.Text1.widget();
    ASSERT_NE(w, nullptr);
    // The last argument marks the release as an auto-repeat, as sent while a key is held down.
    // Such a release must not look like the user letting go.
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(w, &repeatUp);
    EXPECT_TRUE(f.log.filter(QStringLiteral("KeyUp")).isEmpty());
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(w, &alt);
    // Alt arrives as key code 18 with shift state 4, the Alt bit. It is the first entry because
    // the repeated release before it logged nothing.
    EXPECT_EQ(f.log.value(0), QStringLiteral("Text1_KeyDown 18 4"));
}

TEST_F(ControlsTest, ArrayMemberLoadedAtRunTimeCopiesMemberZeroAndStartsHidden) {
    auto& f = form();
    Label& copy = f.Label8.load(9);
    EXPECT_TRUE(f.Label8.isLoaded(9));
    // Indexes may have gaps: with members 0 and 9 loaded the count is 2 while the upper bound is
    // 9. Code that loops up to ubound has to ask isLoaded on the way.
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
    // isVisibleTo asks whether the widget would show if the window did. Plain isVisible would be
    // false in a window that isn't on screen, whatever the label's own state.
    EXPECT_FALSE(copy.widget()->isVisibleTo(f.widget()));

    f.Label8.unload(9);
    EXPECT_FALSE(f.Label8.isLoaded(9));
    EXPECT_EQ(f.Label8.ubound(), 0);
}

// Using an index that was never loaded neither fails nor creates the member: writes are dropped
// and reads give empty or zero values.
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
    // Checks that the caption written through index 5 does not turn up under another missing
    // index.
    EXPECT_EQ(f.Label8(6).caption(), QString()) << "another missing member is inert too";
    // Would reach the FAIL handler above if the member had kept it.
    missing.raiseClick();
}

TEST_F(ControlsTest, RunTimeMembersGoAwayWithTheWindow) {
    auto& f = form();
    f.Label8.load(1);
    f.Label8(0).setCaption(QStringLiteral("changed"));
    f.unload();
    EXPECT_FALSE(f.Label8.isLoaded(1));
    // The window is used again through the same reference after unload, and member 0 is back to
    // its design caption instead of "changed".
    EXPECT_EQ(f.Label8(0).caption(), QStringLiteral("模板"));
}

TEST_F(ControlsTest, LabelClickAndDoubleClickOrder) {
    auto& f = form();
    f.Label8(0).setBackStyle(0);
    actions::doubleClick(f.Label8(0));
    // The second press of a double click logs neither a MouseDown nor a second Click: DblClick
    // takes its place, followed by the second MouseUp.
    EXPECT_EQ(
        f.log,
        (QStringList{QStringLiteral("Label8_MouseDown 0 1"), QStringLiteral("Label8_MouseUp 0 1"),
                     QStringLiteral("Label8_Click 0"), QStringLiteral("Label8_DblClick 0"),
                     QStringLiteral("Label8_MouseUp 0 1")}))
        << "a transparent label takes clicks too";
}

TEST_F(ControlsTest, ClickOnAControlDoesNotReachTheWindow) {
    auto& f = form();
    f.onMouseDown([&](int, int, float, float) { f.log << QStringLiteral("Form_MouseDown"); });
    f.onClick([&] { f.log << QStringLiteral("Form_Click"); });
    actions::click(f.Label8(0));
    EXPECT_FALSE(f.log.contains(QStringLiteral("Form_MouseDown")));
    EXPECT_FALSE(f.log.contains(QStringLiteral("Form_Click")));
    actions::click(f);
    // Shows that the window's handlers are attached and do run, which gives meaning to their
    // absence after the click on the label.
    EXPECT_TRUE(f.log.contains(QStringLiteral("Form_Click")));
}

TEST_F(ControlsTest, AutoSizeLabelMeasuresItsCaption) {
    auto& f = form();
    Label& label = f.Label8(0);
    label.setCaption(QStringLiteral("ab"));
    const float shortWidth = label.width();
    label.setCaption(QStringLiteral("abcdefgh"));
    EXPECT_GT(label.width(), shortWidth);
    EXPECT_GT(label.height(), 0.0f);
    label.setCaption(QStringLiteral("中文中文"));
    // Taken before word wrap is turned on, so it is the height of a single line to compare the
    // wrapped caption with.
    const float oneLine = label.height();
    label.setWordWrap(true);
    // With word wrap on, the width stays as set and the height follows the text. Twenty pixels is
    // too narrow for the eight characters below, so they need more than one line.
    label.setWidth(pixelsToTwips(20));
    label.setCaption(QStringLiteral("中文中文中文中文"));
    EXPECT_GT(label.height(), oneLine) << "Chinese wraps at the fixed width";
    // Without wrapping the width follows the caption again, which the font size comparison needs.
    label.setWordWrap(false);
    label.setCaption(QStringLiteral("Tin"));
    const float small = label.width();
    label.setFontSize(24);
    EXPECT_GT(label.width(), small) << "a bigger font re-measures";
    label.setFontName(QStringLiteral("pron"));
    // With this font the widget shows a converted text, "T" appearing as "θ", while caption()
    // still returns what was set. Read the caption from the label, not from its widget.
    EXPECT_EQ(qobject_cast<QLabel*>(label.widget())->text(), QStringLiteral("θin"));
    EXPECT_EQ(label.caption(), QStringLiteral("Tin"));
}

TEST_F(ControlsTest, HiddenLabelHoldsItsCaptionAndShowsItWhenMadeVisible) {
    auto& f = form();
    Label& hidden = f.Label8.load(3);
    ASSERT_FALSE(hidden.isVisible());
    hidden.setCaption(QStringLiteral("ab"));
    const float shortWidth = hidden.width();
    hidden.setCaption(QStringLiteral("abcdefgh#第二句#"));
    EXPECT_EQ(hidden.caption(), QStringLiteral("abcdefgh#第二句#")) << "hidden labels hold data";
    EXPECT_GT(hidden.width(), shortWidth) << "a hidden auto-size label still measures";
    // Set while the label is still hidden, to check that the alignment also reaches the widget
    // once it is shown.
    hidden.setAlignment(2);
    hidden.setVisible(true);
    auto* shown = qobject_cast<QLabel*>(hidden.widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisibleTo(f.widget()));
    EXPECT_EQ(shown->text(), QStringLiteral("abcdefgh#第二句#"));
    EXPECT_TRUE(shown->alignment() & Qt::AlignHCenter);
    hidden.setVisible(false);
    hidden.setCaption(QStringLiteral("later"));
    EXPECT_EQ(qobject_cast<QLabel*>(hidden.widget())->text(), QStringLiteral("later"))
        << "the widget is brought up to date when asked for";
    // Repeats the hidden caption change on the design member, so that unload has to discard a
    // caption set while hidden as well.
    f.Label8(0).setVisible(false);
    f.Label8(0).setCaption(QStringLiteral("design member"));
    f.unload();
    EXPECT_EQ(f.Label8(0).caption(), QStringLiteral("模板"));
    EXPECT_EQ(qobject_cast<QLabel*>(f.Label8(0).widget())->text(), QStringLiteral("模板"))
        << "the reloaded window shows the design caption";
}

TEST_F(ControlsTest, SortedListUsesTheFixedCollation) {
    auto& f = form();
    for (const char* item : {"banana", "Apple", "cherry", "apple", "中", "Zoo"}) {
        f.List1.addItem(QString::fromUtf8(item));
    }
    QStringList items;
    for (int i = 0; i < f.List1.listCount(); ++i) {
        items << f.List1.list(i);
    }
    // Letters compare without regard to case first, and case just breaks ties, so "Apple" precedes
    // "apple" and both precede "banana". Plain code order would have put "Zoo" before "apple".
    EXPECT_EQ(items, (QStringList{"Apple", "apple", "banana", "cherry", "Zoo", "中"}));
    f.List1.setListIndex(-1);
    EXPECT_EQ(f.List1.listIndex(), -1);
    EXPECT_EQ(f.List1.text(), QString());
}

TEST_F(ControlsTest, ScrollBarRefusesValuesOutOfRange) {
    auto& f = form();
    struct Case {
        const char* name;
        int value;
        bool accepted;
        // The rows run in order on the same scroll bar, so this depends on the row before: the two
        // refused values leave the 100 set by "upper bound".
        int after;
    } cases[] = {
        {"inside", 40, true, 40},
        {"upper bound", 100, true, 100},
        {"above", 101, false, 100},
        {"below", -1, false, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.HScroll1.setValue(c.value), c.accepted) << c.name;
        EXPECT_EQ(f.HScroll1.value(), c.after) << c.name;
    }
    // Four calls but two Change events: a refused value raises none.
    EXPECT_EQ(f.log.filter(QStringLiteral("HScroll1_Change")).size(), 2);
}

TEST_F(ControlsTest, HiddenCaretAndNoContextMenu) {
    auto& f = form();
    f.Text1.hideCaret();
    f.Text1.setContextMenuEnabled(false);
    ASSERT_NE(f.Text1.widget(), nullptr);
    // The caret is hidden by a style that reports a text cursor zero pixels wide, so the check
    // asks the widget's style.
    EXPECT_EQ(f.Text1.widget()->style()->pixelMetric(QStyle::PM_TextCursorWidth), 0);
    EXPECT_EQ(f.Text1.widget()->contextMenuPolicy(), Qt::NoContextMenu);
}

// A frame with controls inside it, each logging its own mouse events and the frame's.
class FrameForm : public Form {
  public:
    FrameForm() : Form(QStringLiteral("FrameForm")) {
        move(0, 0, 6000, 4500);
        Frame1.move(120, 120, 5000, 3000);
        Option1.move(240, 300, 1500, 300);
        Option1.setContainer(&Frame1);
        Check1.move(240, 700, 1500, 300);
        Check1.setContainer(&Frame1);
        Command1.move(240, 1100, 1500, 375);
        Command1.setContainer(&Frame1);
        Label1.move(240, 1600, 1500, 300);
        Label1.setContainer(&Frame1);
        Label1.setCaption(QStringLiteral("标签"));
        Frame1.onMouseMove([this](int, int, float, float) { log << QStringLiteral("Frame1"); });
        Frame1.onMouseDown([this](int, int, float, float) { log << QStringLiteral("Frame1"); });
        Frame1.onMouseUp([this](int, int, float, float) { log << QStringLiteral("Frame1"); });
        onMouseMove([this](int, int, float, float) { log << QStringLiteral("Form"); });
        onMouseDown([this](int, int, float, float) { log << QStringLiteral("Form"); });
        onMouseUp([this](int, int, float, float) { log << QStringLiteral("Form"); });
        Control* inside[] = {&Option1, &Check1, &Command1, &Label1};
        // The pointer is captured by value because c changes on each pass. Captured by reference,
        // the handlers would be left with a loop variable that no longer exists.
        for (Control* c : inside) {
            c->onMouseMove([this, c](int, int, float, float) { log << c->name(); });
        }
    }
    Frame Frame1{this, QStringLiteral("Frame1")};
    OptionButton Option1{this, QStringLiteral("Option1")};
    CheckBox Check1{this, QStringLiteral("Check1")};
    CommandButton Command1{this, QStringLiteral("Command1")};
    Label Label1{this, QStringLiteral("Label1")};
    QStringList log;
};

TEST_F(ControlsTest, MouseOnAControlInAFrameDoesNotReachTheFrame) {
    auto& f = Forms::get<FrameForm>();
    f.show();
    Control* const inside[] = {&f.Option1, &f.Check1, &f.Command1, &f.Label1};
    for (Control* c : inside) {
        f.log.clear();
        actions::hover(*c);
        // Exactly one entry is expected: a move that also reached the frame or the window would
        // add "Frame1" or "Form".
        EXPECT_EQ(f.log, QStringList{c->name()}) << "moving over " << c->name().toStdString();
        f.log.clear();
        actions::click(*c);
        // Checks for absence and not for an exact log, because a click may also log the control's
        // own mouse move.
        EXPECT_FALSE(f.log.contains(QStringLiteral("Frame1")))
            << "clicking " << c->name().toStdString();
        EXPECT_FALSE(f.log.contains(QStringLiteral("Form")))
            << "clicking " << c->name().toStdString();
    }
    f.log.clear();
    actions::hover(f.Frame1);
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Frame1")}) << "the frame itself still moves";
}

TEST_F(ControlsTest, LineTakesNoMouseEvents) {
    auto& f = form();
    f.Line1.setX1(0);
    f.Line1.setY1(0);
    f.Line1.setX2(1500);
    f.Line1.setY2(0);
    ASSERT_NE(f.Line1.widget(), nullptr);
    // Qt passes mouse events over a widget with this attribute to whatever lies beneath it, so a
    // line drawn across a control does not block clicks.
    EXPECT_TRUE(f.Line1.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(f.Line1.x2(), 1500.0f);
}

}  // namespace
