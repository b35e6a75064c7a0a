// Private to this folder's tests: a window with one of each control the control tests drive, and
// a log of the events they raised.
#pragma once

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/virtual_clock.h"

namespace platform::forms::fixtures {

// Counts the moves and resizes a widget receives.
class GeometryEventCount : public QObject {
  public:
    explicit GeometryEventCount(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

  protected:
    // Position and size count apart: one change of both on a shown widget arrives as a Move and a
    // Resize and adds 2. Returning false passes each event on to the widget, so watching does not
    // alter what it does.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize) {
            ++count;
        }
        return false;
    }
};

// A window with one of each control the tests drive, and a log of the events they raised.
class ControlsForm : public Form {
  public:
    ControlsForm() : Form(QStringLiteral("ControlsForm")) {
        // Positions and sizes are in twips. The design is set before the handlers below are
        // attached, so calls such as setMax() find no handler that could log.
        move(0, 0, 9000, 7000);
        Check1.move(120, 120, 1500, 300);
        Option1.move(120, 500, 1500, 300);
        Option2.move(120, 900, 1500, 300);
        Text1.move(2000, 120, 2000, 300);
        Label8.add(0).move(120, 2000, 900, 300);
        Label8(0).setCaption(QStringLiteral("模板"));
        Label8(0).setFontName(QStringLiteral("Arial"));
        Label8(0).setFontSize(12);
        Label8(0).setForeColor(rgb(255, 0, 0));
        Label8(0).setMousePointer(99);
        Label8(0).setAutoSize(true);
        List1.move(5000, 120, 2000, 2000);
        List1.setSorted(true);
        HScroll1.move(120, 4000, 3000, 255);
        HScroll1.setMax(100);

        Check1.onClick([this] { log << QStringLiteral("Check1_Click %1").arg(Check1.value()); });
        // The value is logged along with the button to show what a handler sees on release, that
        // is, whether the click has changed the value by then.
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
        onKeyDown([this](int& keyCode, int shift) {
            log << QStringLiteral("Form_KeyDown %1").arg(keyCode);
            if (keyCode == vbKeyF2) {
                // The code is logged before it is cleared, so the log shows F2 although the caller
                // gets 0 back through the reference.
                keyCode = 0;
            }
        });
        // One handler serves the whole array and gets the member's index first: button 1 on member
        // 0 logs "Label8_MouseDown 0 1". Builds that check the design refuse a second handler for
        // an array event, so a test cannot replace these.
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
    int changeDepth = 0;

  private:
    // Logs before it trims, so an outer change stands ahead of the one it causes. changeDepth
    // allows three nested trims: where setText() raises Change at once, "hi!!!!!" is cut at depths
    // 0, 1 and 2 and stays "hi!!".
    void Text1_Change() {
        log << QStringLiteral("Text1_Change %1").arg(Text1.text());
        // Re-entering: the handler trims a trailing "!" by setting the text again.
        if (Text1.text().endsWith(QLatin1Char('!')) && changeDepth < 3) {
            ++changeDepth;
            Text1.setText(Text1.text().chopped(1));
            --changeDepth;
        }
    }
    // The key is logged as it arrived, then changed through the reference: 'x' logs 120 and goes
    // back as 121, '#' logs 35 and goes back as 0.
    void Text1_KeyPress(int& keyAscii) {
        log << QStringLiteral("Text1_KeyPress %1").arg(keyAscii);
        if (keyAscii == '#') {
            keyAscii = 0;  // swallowed
        } else if (keyAscii == 'x') {
            keyAscii = 'y';  // replaced
        }
    }
};

// A test that does not call form() runs without a ControlsForm. The reset is in TearDown, which
// gtest runs before it destroys the fixture, so clock and dialogs still exist during it.
class ControlsTest : public ::testing::Test {
  protected:
    void TearDown() override { Forms::reset(); }
    ControlsForm& form() { return Forms::get<ControlsForm>(); }
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
};

}  // namespace platform::forms::fixtures
