/*
 * Drives controls and windows with simulated input and property writes, then checks what came out:
 * the event log, a widget's pixel geometry, the keyboard focus or the painted pixels. Positions
 * are written in twips on the control and compared in pixels on its QWidget, and several tests
 * turn on when the one reaches the other: at once, on showing, or when the widget is asked for.
 * The tests on the shared fixture take its window from form() or a special one from Forms::get.
 * The plain tests at the end have no fixture and so unload or reset their windows themselves.
 */
#include "platform/forms/control.h"
#include "platform/forms/geometry_writes.h"

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/tab_stop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
using platform::forms::fixtures::GeometryEventCount;
namespace actions = platform::testing;

TEST_F(ControlsTest, FormWithKeyPreviewSeesTheKeyFirst) {
    auto& f = form();
    f.setKeyPreview(true);
    actions::pressKey(f.Text1, vbKeyReturn);
    // Stops the test if fewer than three entries came, because indexing the list below needs
    // entries 0 to 2 to exist.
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
    // value(0) gives an empty string on an empty log, so a lost key fails the comparison instead
    // of indexing out of range. The two numbers are the key code, 65 for A, and the shift state, 1
    // for Shift.
    EXPECT_EQ(f.log.value(0), QStringLiteral("Text1_KeyDown 65 1"));
}

TEST_F(ControlsTest, ClickOnAControlDoesNotReachTheWindow) {
    auto& f = form();
    f.onMouseDown([&](int, int, float, float) { f.log << QStringLiteral("Form_MouseDown"); });
    f.onClick([&] { f.log << QStringLiteral("Form_Click"); });
    actions::click(f.Label8(0));
    EXPECT_FALSE(f.log.contains(QStringLiteral("Form_MouseDown")));
    EXPECT_FALSE(f.log.contains(QStringLiteral("Form_Click")));
    // A click on the window's own ground proves that the handlers are connected. Without it the
    // two negative checks above would also pass if the window heard no clicks at all.
    actions::click(f);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Form_Click")));
}

TEST_F(ControlsTest, TheControlThePointerLeavesHearsIt) {
    auto& f = form();
    f.show();
    int left = 0;
    f.Text1.onMouseLeave([&] { ++left; });
    QEvent leave(QEvent::Leave);
    // sendEvent delivers synchronously and does not take ownership, so the event can live on the
    // stack and the count is final when the call returns.
    QCoreApplication::sendEvent(f.Text1.widget(), &leave);
    EXPECT_EQ(left, 1);
}

TEST_F(ControlsTest, TheArrayMemberThePointerLeavesHearsItByItsIndex) {
    auto& f = form();
    f.show();
    f.Label8.load(2).setVisible(true);
    QList<int> left;
    f.Label8.onMouseLeave([&](int index) { left << index; });
    actions::leave(f.Label8(2));
    actions::leave(f.Label8(0));
    // The members are left in the order 2, 0, against their index order, so the list shows that
    // each call carries the index of the member that was left.
    EXPECT_EQ(left, (QList<int>{2, 0}));
}

TEST_F(ControlsTest, PlaceAndSizeAControlAlreadyHasLeaveItsWidgetAlone) {
    auto& f = form();
    f.show();  // a hidden window's widgets get their moves and resizes when it shows
    Label& label = f.Label8.load(4);
    label.setAutoSize(false);
    label.move(300, 450, 1200, 600);
    label.setVisible(true);
    ASSERT_NE(label.widget(), nullptr);
    const QRect placed = label.widget()->geometry();
    // Counting starts only after the label has been placed and shown, so the events of that first
    // placement do not disturb the zero expected below.
    GeometryEventCount events(label.widget());
    struct Step {
        const char* name;
        std::function<void()> run;
    } unchanged[] = {
        {"width", [&] { label.setWidth(1200); }},
        {"height", [&] { label.setHeight(600); }},
        {"left", [&] { label.setLeft(300); }},
        {"top", [&] { label.setTop(450); }},
        {"move", [&] { label.move(300, 450); }},
        {"move and size", [&] { label.move(300, 450, 1200, 600); }},
    };
    // The count is not reset between steps: one step that reaches the widget makes the following
    // ones fail too, so the first name reported is the one to look at.
    for (const auto& step : unchanged) {
        step.run();
        EXPECT_EQ(events.count, 0) << step.name;
        EXPECT_EQ(label.widget()->geometry(), placed) << step.name;
    }
    // Real changes must still get through, or a control that ignored every write would pass. The
    // writes add up to left 315, top 465, width 1500 and height 615; the last one repeats left and
    // width and changes only top and height.
    label.setWidth(1500);
    label.move(315, 450);
    label.move(315, 465, 1500, 615);
    EXPECT_EQ(label.widget()->geometry(), QRect(twipsToPixels(315), twipsToPixels(465),
                                                twipsToPixels(1500), twipsToPixels(615)));
    EXPECT_GT(events.count, 0);
}

TEST_F(ControlsTest, WrappingLabelKeepsItsMeasuredHeightAtAnUnchangedWidth) {
    auto& f = form();
    Label& label = f.Label8.load(5);
    label.setWordWrap(true);
    // The width is kept narrow so that the eight characters have to wrap and the height comes from
    // measuring the text.
    label.setWidth(pixelsToTwips(20));
    label.setCaption(QStringLiteral("中文中文中文中文"));
    const float measured = label.height();
    // Writing back the width just read must neither drop the measured height nor put an older one
    // in its place.
    label.setWidth(label.width());
    EXPECT_EQ(label.height(), measured);
    label.setHeight(measured + 600);
    EXPECT_EQ(label.height(), measured) << "an auto-sized wrapping label measures its own height";
}

TEST_F(ControlsTest, WindowSizeSetAgainStillRunsResize) {
    auto& f = form();
    int resizes = 0;
    f.onResize([&] { ++resizes; });
    // Both values are the ones the window already has, yet each assignment must run Resize once,
    // giving 2. This is the opposite of the rule for controls, where an unchanged value stops
    // before the widget.
    f.setWidth(f.width());
    f.setHeight(f.height());
    EXPECT_EQ(resizes, 2) << "a window's size is always applied: the user may have changed it";
}

TEST_F(ControlsTest, GeometryWritesCountTheChangesThatReachAWidget) {
    auto& f = form();
    f.load();
    Label& label = f.Label8(0);
    // The counter is not tied to one control, so only the difference from this reading says
    // anything about the label.
    const quint64 start = geometryWrites();
    label.setLeft(label.left() + 15);
    // One call counts as one write however many of the four values it changes, which makes the
    // total 2 and not 5.
    label.move(30, 45, 600, 300);
    EXPECT_EQ(geometryWrites() - start, 2U);
    label.setLeft(30);  // unchanged: nothing reaches the widget
    EXPECT_EQ(geometryWrites() - start, 2U);
}

// A panel of controls: graphical ones (drawn without a window of their own) and a text box, in a
// picture box that can be hidden, and picture boxes made at run time as containers.
class PanelForm : public Form {
  public:
    PanelForm() : Form(QStringLiteral("PanelForm")) {
        move(0, 0, 9000, 7000);
        Picture1.move(120, 120, 6000, 4000);
        // The list type is spelled out because the four addresses have different types, from which
        // the loop could not deduce a common one.
        for (Control* c : std::initializer_list<Control*>{&Label1, &Image1, &Shape1, &Text1}) {
            c->move(60, 60, 900, 300);
            c->setContainer(&Picture1);
        }
        // Member 0 belongs to the window from the start; further boxes are loaded by the tests at
        // run time.
        Boxes.add(0).move(120, 4500, 3000, 1500);
    }
    PictureBox Picture1{this, QStringLiteral("Picture1")};
    Label Label1{this, QStringLiteral("Label1")};
    Image Image1{this, QStringLiteral("Image1")};
    Shape Shape1{this, QStringLiteral("Shape1")};
    TextBox Text1{this, QStringLiteral("Text1")};
    ControlArray<PictureBox> Boxes{this, QStringLiteral("Boxes")};
    Label Inner{this, QStringLiteral("Inner")};
};

// Works from the control's own properties and not from its widget, so comparing the result with a
// widget's geometry tells whether the widget has caught up.
QRect pixelRect(const Control& c) {
    return QRect(twipsToPixels(c.left()), twipsToPixels(c.top()), twipsToPixels(c.width()),
                 twipsToPixels(c.height()));
}

TEST_F(ControlsTest, ControlsInAHiddenPanelAreWhereTheLayoutPutThemWhenItShows) {
    auto& f = Forms::get<PanelForm>();
    f.show();
    Control* const controls[] = {&f.Label1, &f.Image1, &f.Shape1, &f.Text1};
    // The widgets are read directly: widget() would bring each up to date first.
    std::vector<QWidget*> widgets;
    // The pointers are collected while the panel is still visible and in the order of `controls`,
    // so index 3 below is the text box.
    for (Control* c : controls) {
        widgets.push_back(c->widget());
        ASSERT_NE(widgets.back(), nullptr) << c->name().toStdString();
    }
    for (int round = 1; round <= 2; ++round) {
        f.Picture1.setVisible(false);
        for (Control* c : controls) {
            // Round 1 ends at left 315 and top 150, round 2 at 615 and 300. As the places differ,
            // the second round cannot pass on geometry left over from the first.
            c->move(300.0f * round, 150.0f * round, 1200, 450);
            c->setLeft(c->left() + 15);
        }
        EXPECT_EQ(widgets[3]->geometry(), pixelRect(f.Text1))
            << "a text box is placed at once: its content depends on its size";
        // Showing the panel is the only step between the moves and the checks, so it has to bring
        // the waiting widgets to their latest place.
        f.Picture1.setVisible(true);
        for (size_t i = 0; i < widgets.size(); ++i) {
            EXPECT_EQ(widgets[i]->geometry(), pixelRect(*controls[i]))
                << controls[i]->name().toStdString() << " round " << round;
        }
    }
}

TEST_F(ControlsTest, AHiddenLabelTakesItsPlaceWhenShownOrAskedFor) {
    auto& f = Forms::get<PanelForm>();
    f.show();
    // Kept so that the geometry can be read without calling widget() again, which would itself
    // bring the label up to date and hide a missed placement.
    QWidget* w = f.Label1.widget();
    ASSERT_NE(w, nullptr);

    f.Label1.setVisible(false);
    f.Label1.move(600, 900, 1500, 600);
    f.Label1.setVisible(true);
    EXPECT_EQ(w->geometry(), pixelRect(f.Label1)) << "shown by its own flag";

    f.Picture1.setVisible(false);
    f.Label1.move(1200, 300, 900, 300);
    // Here widget() is called on purpose: the panel stays hidden, so asking is the only thing that
    // can place the label.
    EXPECT_EQ(f.Label1.widget()->geometry(), pixelRect(f.Label1)) << "its widget asked for";

    f.Label1.move(2400, 600, 900, 300);
    f.hide();
    // The panel's flag goes on while the window is hidden, so the label still does not appear. The
    // move after it must wait for f.show() and end at left 3000, top 600.
    f.Picture1.setVisible(true);
    f.Label1.setLeft(3000);
    f.show();
    EXPECT_EQ(w->geometry(), pixelRect(f.Label1)) << "shown with its window";
}

TEST_F(ControlsTest, AControlWhoseContainerWentKeepsWorkingWithoutAWidget) {
    auto& f = Forms::get<PanelForm>();
    f.show();
    PictureBox& box = f.Boxes.load(1);
    box.setVisible(true);
    f.Inner.setContainer(&box);
    f.Inner.setCaption(QStringLiteral("里面"));
    ASSERT_NE(f.Inner.widget(), nullptr);
    f.Boxes.unload(1);  // its widget goes later, with the label's inside it
    // Deferred deletions normally wait for the event loop, which this test does not return to.
    // Sending them here destroys the box's widget and, as its child, the label's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.Inner.widget(), nullptr);
    // With no widget left, these writes must still land in the control's own state, from which the
    // caption and the left of 300 are read back.
    f.Inner.move(300, 300, 600, 300);
    f.Inner.setCaption(QStringLiteral("还在"));
    f.Inner.setVisible(true);
    EXPECT_EQ(f.Inner.caption(), QStringLiteral("还在"));
    EXPECT_EQ(f.Inner.left(), 300.0f);
}

TEST_F(ControlsTest, MovesRepaintWithoutWalkingTheSiblingsOnceAWindowIsMade) {
    // Called only for its effect: making a window is what has to have set the environment
    // variable, so the returned form is not used.
    Forms::get<PanelForm>();
    // Qt's copying move walks every sibling above the widget; windows with thousands of sibling
    // controls repaint instead. What opaque siblings cover is still left out of a repaint: painted
    // alone, a changed control would cover the ones on top of it (screen_order_test.cpp).
    EXPECT_EQ(qgetenv("QT_NO_FAST_MOVE"), QByteArray("1"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_NO_SUBTRACTOPAQUESIBLINGS"));
}

// Two filled labels, one over the other, in a window of their own.
class OverlapForm : public Form {
  public:
    OverlapForm() : Form(QStringLiteral("OverlapForm")) {
        move(0, 0, 4800, 3600);
        for (Label* label : {&Under, &Over}) {
            label->move(300, 300, 1500, 900);
            label->setBackStyle(1);
        }
        Under.setBackColor(rgb(255, 0, 0));
        Over.setBackColor(rgb(0, 0, 255));
        // Under covers 300 to 1800 across and 300 to 1200 down; Over now covers 900 to 2400 and
        // 600 to 1500. They share 900 to 1800 by 600 to 1200, which holds the sampled point 1200,
        // 1000.
        Over.move(900, 600, 1500, 900);
    }
    // The order of these two members matters: Over is made second and therefore starts on top,
    // which the first check of the test relies on.
    Label Under{this, QStringLiteral("Under")};
    Label Over{this, QStringLiteral("Over")};
};

// What the screen shows at the middle of the overlap, after the event loop has painted.
QColor shownInTheOverlap(OverlapForm& f) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QWidget* window = f.widget();
    // Grabs from the screen and not from the widget, since rendering the widget afresh would paint
    // everything anew and hide a region that was never repainted.
    const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
    return screen.pixelColor(twipsToPixels(1200), twipsToPixels(1000));
}

TEST_F(ControlsTest, WhatARaiseOrAMoveUncoversIsPaintedOnTheScreen) {
    auto& f = Forms::get<OverlapForm>();
    f.show();
    ASSERT_EQ(shownInTheOverlap(f), QColor(0, 0, 255)) << "the label made later is on top";
    f.Under.zOrder(0);
    EXPECT_EQ(shownInTheOverlap(f), QColor(255, 0, 0)) << "raised over the other";
    f.Over.zOrder(0);
    EXPECT_EQ(shownInTheOverlap(f), QColor(0, 0, 255));
    // Over now spans 3000 to 4500, clear of the sampled 1200, so the red of Under has to be
    // painted there again.
    f.Over.setLeft(3000);
    EXPECT_EQ(shownInTheOverlap(f), QColor(255, 0, 0)) << "moved away, the one below shows";
}

}  // namespace

namespace platform::forms {
namespace {

class TwoButtonsForm : public Form {
  public:
    TwoButtonsForm() : Form(QStringLiteral("TwoButtonsForm")) {
        move(0, 0, 4000, 2000);
        Quit.move(120, 120, 1200, 375);
        Next.move(1500, 120, 1200, 375);
        // Quit is made before Next and would be the natural first stop for the focus, which makes
        // it the button to take the tab stop from.
        setTabStop(Quit, false);
        Quit.onClick([this] { log << QStringLiteral("Quit_Click"); });
    }
    CommandButton Quit{this, QStringLiteral("Quit")};
    CommandButton Next{this, QStringLiteral("Next")};
    QStringList log;
};

// A window with a ground colour of its own gives its controls its colours; a disabled button on
// it still draws its caption greyed, clearly lighter than the caption of an enabled one.
TEST(DisabledLook, AButtonOnAColouredWindowGreysItsCaptionWhenDisabled) {
    class ColouredForm : public Form {
      public:
        ColouredForm() : Form(QStringLiteral("ColouredForm")) {
            move(0, 0, 6000, 3000);
            setBackColor(rgb(64, 96, 128));
            Command1.move(300, 300, 1365, 435);
            Command1.setCaption(QStringLiteral("上一词"));
            Command2.move(2000, 300, 1365, 435);
            Command2.setCaption(QStringLiteral("上一词"));
        }
        CommandButton Command1{this, QStringLiteral("Command1")};
        CommandButton Command2{this, QStringLiteral("Command2")};
    } f;
    f.Command2.setEnabled(false);
    f.show();
    platform::testing::paintNow();
    // The darkest pixel of each button's face: its caption's ink.
    const auto darkest = [](Control& c) {
        const QImage image = platform::testing::shownPixels(c);
        // Starts at the lightest grey, so an image of 8 pixels or less in either direction, which
        // leaves nothing to scan, yields 255.
        int least = 255;
        // The 4 pixels skipped on each side keep the button's frame out, whose dark lines could
        // otherwise be taken for the caption.
        for (int y = 4; y < image.height() - 4; ++y) {
            for (int x = 4; x < image.width() - 4; ++x) {
                least = std::min(least, qGray(image.pixel(x, y)));
            }
        }
        return least;
    };
    const int enabled = darkest(f.Command1);
    const int disabled = darkest(f.Command2);
    // The window's ground has a grey value of (64*11 + 96*16 + 128*5) / 32 = 90, so a value under
    // 60 cannot be the ground and must come from something darker drawn on it.
    EXPECT_LT(enabled, 60) << "an enabled caption in the window's dark text";
    // The limit is relative to the enabled button: if its ink measures 20, the disabled one must
    // measure at least 81.
    EXPECT_GT(disabled, enabled + 60) << "a disabled caption greyed";
    // The window is a local object, so it is unloaded here while it is still whole.
    f.unload();
}

TEST(TabStop, AButtonWithoutItNeverTakesTheFocusButStillTakesClicks) {
    platform::testing::VirtualClock clock;
    TwoButtonsForm& f = Forms::get<TwoButtonsForm>();
    f.show();
    QWidget* quit = f.Quit.widget();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(tabStop(f.Quit));
    EXPECT_EQ(quit->focusPolicy(), Qt::NoFocus) << "not by Tab, not first, not by a click";
    EXPECT_EQ(f.Next.widget()->focusPolicy(), Qt::StrongFocus);
    // The click has to run the handler and yet leave the focus alone, so both the log and
    // hasFocus() are checked after it.
    platform::testing::click(f.Quit);
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Quit_Click")});
    EXPECT_FALSE(quit->hasFocus());
    // Given back, the button's own policy returns.
    setTabStop(f.Quit, true);
    EXPECT_EQ(quit->focusPolicy(), Qt::StrongFocus);
    Forms::reset();
}

// A box with an on-screen keypad under it: a panel of key labels, like a card's phonetic keys.
class KeypadForm : public Form {
  public:
    KeypadForm() : Form(QStringLiteral("KeypadForm")) {
        move(0, 0, 4000, 3000);
        Ground.move(0, 0, 4000, 3000);
        Box.setContainer(&Ground);
        Box.move(120, 120, 2000, 300);
        Pad.setContainer(&Ground);
        Pad.move(120, 600, 2000, 600);
        // The key sits in the pad and not directly on the ground, so the pad is the panel whose
        // focus behaviour decides what a click on the key does.
        Key.setContainer(&Pad);
        Key.move(120, 120, 400, 300);
        Key.setCaption(QStringLiteral("1"));
        Box.onLostFocus([this] { log << QStringLiteral("Box_LostFocus"); });
        Key.onClick([this] { log << QStringLiteral("Key_Click"); });
    }
    PictureBox Ground{this, QStringLiteral("Ground")};
    TextBox Box{this, QStringLiteral("Box")};
    PictureBox Pad{this, QStringLiteral("Pad")};
    Label Key{this, QStringLiteral("Key")};
    QStringList log;
};

// The keys take the click and leave the focus in the box; without the proxy the panel under the
// key takes the focus from the box, as a click on any panel does.
TEST(FocusProxy, AClickOnAKeypadLeavesTheFocusInTheBoxItTypesInto) {
    platform::testing::VirtualClock clock;
    // Both cases run the same steps, and the checks below use `proxied` itself as the expected
    // value: with the proxy the box keeps the focus and logs no LostFocus, without it both turn
    // round.
    for (const bool proxied : {true, false}) {
        SCOPED_TRACE(proxied);
        KeypadForm& f = Forms::get<KeypadForm>();
        if (proxied) {
            setFocusProxy(f.Pad, &f.Box);
        }
        f.show();
        // A widget has the keyboard focus only in the active window, so without this the assertion
        // on the box could fail before any click.
        QApplication::setActiveWindow(f.widget());
        f.Box.setFocus();
        ASSERT_TRUE(f.Box.widget()->hasFocus());
        platform::testing::clickOnScreen(f.Key);
        EXPECT_TRUE(f.log.contains(QStringLiteral("Key_Click")));
        EXPECT_EQ(f.Box.widget()->hasFocus(), proxied);
        EXPECT_EQ(f.log.contains(QStringLiteral("Box_LostFocus")), !proxied);
        // The link between pad and box is cleared while both still exist, before the reset. The
        // form is fetched again at the top of the loop, because the reference must not be used
        // after that.
        setFocusProxy(f.Pad, nullptr);
        Forms::reset();
    }
}

}  // namespace
}  // namespace platform::forms
