/*
 * Turns what a user does with mouse, keyboard and menus into calls for tests. Most actions find
 * the control's widget, translate button, shift and twip values into Qt's, and send the event
 * straight to that widget. For a control without a widget, many of them raise the control's own
 * events instead, in the order a widget would cause them. The on-screen clicks take another way,
 * through the top-level window, so that a covering control gets in the way as it would for a user.
 * Handlers run inside these calls and may destroy the widget, so sequences of events check that it
 * is still there before going on.
 */
#include "platform/testing/user_actions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/testing/screen_check.h"

namespace platform::testing {

namespace {

// The form is loaded before the widget is asked for, so an action can be the first thing a test
// does with a form. A null result sends the callers down their path without a widget.
QWidget* widgetOf(forms::Control& control) {
    if (forms::Form* form = control.form()) {
        form->load();
    }
    return control.widget();
}

// Takes twips and gives pixels. One negative coordinate is enough to mean the centre: (-1, 300)
// ignores the 300.
QPointF pointIn(QWidget* w, float x, float y) {
    if (x < 0 || y < 0) {
        return QPointF(w->width() / 2.0, w->height() / 2.0);
    }
    return QPointF(forms::twipsToPixels(x), forms::twipsToPixels(y));
}

Qt::MouseButton qtButton(int button) {
    switch (button) {
        case forms::vbRightButton:
            return Qt::RightButton;
        case forms::vbMiddleButton:
            return Qt::MiddleButton;
        // The left button, and also whatever value is not known here.
        default:
            return Qt::LeftButton;
    }
}

// Here the value is a mask, not one button: left and right together give both, and 0 gives none.
Qt::MouseButtons qtButtons(int buttons) {
    Qt::MouseButtons held;
    for (int b : {forms::vbLeftButton, forms::vbRightButton, forms::vbMiddleButton}) {
        if (buttons & b) {
            held |= qtButton(b);
        }
    }
    return held;
}

Qt::KeyboardModifiers qtModifiers(int shift) {
    Qt::KeyboardModifiers mods;
    if (shift & forms::vbShiftMask) {
        mods |= Qt::ShiftModifier;
    }
    if (shift & forms::vbCtrlMask) {
        mods |= Qt::ControlModifier;
    }
    if (shift & forms::vbAltMask) {
        mods |= Qt::AltModifier;
    }
    return mods;
}

void sendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    // Scroll areas take their mouse input on the viewport.
    QWidget* target = w;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        target = area->viewport();
    }
    QMouseEvent e(type, at, target->mapToGlobal(at), button, buttons, mods);
    // Sent, not posted: the handlers have run by the time this returns, and the widget may be
    // gone.
    QApplication::sendEvent(target, &e);
}

// The text a key produces (for KeyPress), as a keyboard would.
QString keyText(int keyCode, int shift) {
    // Letters and digits have consecutive codes, so the offset gives the character: vbKeyA + 2 is
    // "c", or "C" with shift. Shift does not change digits: with vbKey0 + 1 the text is "1" either
    // way.
    if (keyCode >= forms::vbKeyA && keyCode < forms::vbKeyA + 26) {
        const char base = (shift & forms::vbShiftMask) ? 'A' : 'a';
        return QString(QChar(base + (keyCode - forms::vbKeyA)));
    }
    if (keyCode >= forms::vbKey0 && keyCode < forms::vbKey0 + 10) {
        return QString(QChar('0' + (keyCode - forms::vbKey0)));
    }
    switch (keyCode) {
        case forms::vbKeyReturn:
            return QStringLiteral("\r");
        case forms::vbKeyBack:
            return QStringLiteral("\b");
        case forms::vbKeyEscape:
            return QStringLiteral("\x1b");
        case forms::vbKeySpace:
            return QStringLiteral(" ");
        case forms::vbKeyTab:
            return QStringLiteral("\t");
        default:
            // Keys such as the arrows produce no text, and without text sendKey() raises no
            // KeyPress on a control that has no widget.
            return QString();
    }
}

}  // namespace

void click(forms::Control& control, int button, int shift, float x, float y) {
    QWidget* w = widgetOf(control);
    if (!w) {
        // There is no widget size to take a centre from, so negative coordinates become 0 here. A
        // click event follows for the left button alone, as the others give just down and up.
        control.raiseMouseDown(button, shift, std::max(0.0f, x), std::max(0.0f, y));
        control.raiseMouseUp(button, shift, std::max(0.0f, x), std::max(0.0f, y));
        if (button == forms::vbLeftButton) {
            control.raiseClick();
        }
        return;
    }
    const QPointF at = pointIn(w, x, y);
    const Qt::MouseButton b = qtButton(button);
    const Qt::KeyboardModifiers mods = qtModifiers(shift);
    QPointer<QWidget> guard(w);
    // A press counts its own button among those held, while the release below holds none. Qt
    // reports real clicks this way.
    sendMouse(w, QEvent::MouseButtonPress, at, b, b, mods);
    if (guard) {
        sendMouse(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton, mods);
    }
}

namespace {

// A click through the window at the centre of `control`'s box; `meant` when the control itself is
// meant to take it (a test fails when another control covers that point).
void clickThroughWindow(forms::Control& control, int button, bool meant, float x = -1,
                        float y = -1) {
    QWidget* w = widgetOf(control);
    // Without a native window there is nothing to click through, so the event goes directly to the
    // control, and no check for covering controls is made.
    if (!w || !w->window()->windowHandle()) {
        click(control, button, 0, x, y);
        return;
    }
    // What the user clicks is what the screen shows: pending shows, raises and paints first.
    paintNow();
    QWidget* top = w->window();
    // In the window's coordinates, which both childAt() and the click below expect.
    const QPoint at =
        w->mapTo(top, x < 0 || y < 0 ? w->rect().center() : pointIn(w, x, y).toPoint());
    // A control drawn over this one takes the press, with its own handlers and its own focus: a
    // test that goes on as if this one had it would prove nothing about this one.
    QWidget* hit = top->childAt(at);
    // A hit on a child of the control's widget, such as a viewport, still counts as the control.
    if (meant && hit != w && !w->isAncestorOf(hit)) {
        const forms::Control* other = nullptr;
        // Climbs from the widget that was hit to the nearest one that belongs to a control, to
        // name it in the message. If none does, the message says "the window".
        for (QWidget* p = hit; p != nullptr && other == nullptr; p = p->parentWidget()) {
            other = forms::controlOfWidget(p);
        }
        ADD_FAILURE() << "the click on " << controlName(control).toStdString() << " lands on "
                      << (other ? controlName(*other).toStdString() : std::string("the window"))
                      << ", which covers it on screen";
    }
    // ADD_FAILURE() does not end the test, so the click is still sent and goes to whatever lies at
    // that point.
    QTest::mouseClick(top->windowHandle(), qtButton(button), {}, at);
}

}  // namespace

void clickOnScreen(forms::Control& control, int button) {
    clickThroughWindow(control, button, true);
}

// For clicks where it does not matter which control takes them, such as one beside an open popup:
// the test does not fail if another control covers the point.
void clickPlaceOnScreen(forms::Control& control, int button) {
    clickThroughWindow(control, button, false);
}

void clickOnScreenAt(forms::Control& control, float x, float y, int button) {
    clickThroughWindow(control, button, true, x, y);
}

// The full sequence is press, release, double-click, release. The first two come from click(), so
// a single click is seen before the double one.
void doubleClick(forms::Control& control) {
    click(control);
    // Looked up again after the click, whose handlers may have replaced or removed the widget.
    QWidget* w = widgetOf(control);
    if (!w) {
        // The second press shows up as the double-click itself, so there is no second MouseDown,
        // just the MouseUp after it.
        control.raiseDblClick();
        control.raiseMouseUp(forms::vbLeftButton, 0, 0, 0);
        return;
    }
    const QPointF at = pointIn(w, -1, -1);
    QPointer<QWidget> guard(w);
    sendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    if (guard) {
        sendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    }
}

void hover(forms::Control& control, float x, float y) {
    QWidget* w = widgetOf(control);
    if (!w) {
        control.raiseMouseMove(0, 0, std::max(0.0f, x), std::max(0.0f, y));
        return;
    }
    // No button is held, so this is plain pointing; moveMouse() is for moves with buttons down.
    sendMouse(w, QEvent::MouseMove, pointIn(w, x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

void leave(forms::Control& control) {
    QWidget* w = widgetOf(control);
    if (!w) {
        control.raiseMouseLeave();
        return;
    }
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

// Presses without releasing, so the test has to call releaseMouse() itself. Without a widget x and
// y are handed on as they are, negative values included, unlike in click().
void pressMouse(forms::Control& control, int button, int shift, float x, float y) {
    if (QWidget* w = widgetOf(control)) {
        sendMouse(w, QEvent::MouseButtonPress, pointIn(w, x, y), qtButton(button), qtButton(button),
                  qtModifiers(shift));
    } else {
        control.raiseMouseDown(button, shift, x, y);
    }
}

void moveMouse(forms::Control& control, int buttons, int shift, float x, float y) {
    if (QWidget* w = widgetOf(control)) {
        // A move is caused by no button, so the held ones go into the mask alone. `buttons` may
        // name several, where pressMouse() takes one.
        sendMouse(w, QEvent::MouseMove, pointIn(w, x, y), Qt::NoButton, qtButtons(buttons),
                  qtModifiers(shift));
    } else {
        control.raiseMouseMove(buttons, shift, x, y);
    }
}

void releaseMouse(forms::Control& control, int button, int shift, float x, float y) {
    if (QWidget* w = widgetOf(control)) {
        sendMouse(w, QEvent::MouseButtonRelease, pointIn(w, x, y), qtButton(button), Qt::NoButton,
                  qtModifiers(shift));
    } else {
        control.raiseMouseUp(button, shift, x, y);
    }
}

// x, y, dx and dy are in twips. With dx 1500 and 3 steps the pointer goes to 500, 1000 and 1500
// from the start. Without a widget nothing happens.
void drag(forms::Control& control, float x, float y, float dx, float dy, int steps, int button) {
    QWidget* w = widgetOf(control);
    if (w == nullptr) {
        return;
    }
    QPointer<QWidget> guard(w);
    const QPointF start = pointIn(w, x, y);
    // The path is laid out on the screen, because a control that follows the drag would carry its
    // own coordinates along.
    const QPointF screenStart = w->mapToGlobal(start);
    const Qt::MouseButton b = qtButton(button);
    sendMouse(w, QEvent::MouseButtonPress, start, b, b, Qt::NoModifier);
    QPointF at = start;
    // At least one move, which also keeps the division by `steps` below from dividing by 0.
    steps = std::max(steps, 1);
    // Offsets are counted from the start and not from the last step, so rounding to pixels does
    // not add up. The loop ends early if a handler destroys the widget.
    for (int i = 1; i <= steps && guard; ++i) {
        const QPointF screen = screenStart + QPointF(forms::twipsToPixels(dx * i / steps),
                                                     forms::twipsToPixels(dy * i / steps));
        // Where the pointer is now in the control, which may have moved since the last step.
        at = QPointF(w->mapFromGlobal(screen.toPoint()));
        sendMouse(w, QEvent::MouseMove, at, Qt::NoButton, b, Qt::NoModifier);
    }
    if (guard) {
        // Released at the place of the last move, so the drop does not shift the control further.
        sendMouse(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton, Qt::NoModifier);
    }
}

// By mouse this is press, request, release with the right button; by keyboard the request alone.
// Both use the centre of the control, and without a widget nothing happens.
void requestContextMenu(forms::Control& control, bool byKey) {
    QWidget* w = widgetOf(control);
    if (w == nullptr) {
        return;
    }
    const QPointF at = pointIn(w, -1, -1);
    QPointer<QWidget> guard(w);
    if (!byKey) {
        sendMouse(w, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton,
                  Qt::NoModifier);
    }
    if (guard) {
        // The request goes where the window system sends it: a scroll area's viewport for the
        // mouse, the focus proxy for the keyboard.
        QWidget* target = w;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w); area && !byKey) {
            target = area->viewport();
        } else if (byKey && w->focusProxy()) {
            target = w->focusProxy();
        }
        const QPoint local = at.toPoint();
        QContextMenuEvent request(byKey ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                  local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &request);
    }
    // The menu handler has run by now and may have destroyed the widget, in which case no release
    // is sent.
    if (guard && !byKey) {
        sendMouse(w, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    }
}

// Returns whether a menu was open, so a test can also use it to check that one had been shown.
// Hidden menus are passed over and do not count.
bool closeShownMenus() {
    bool any = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(top) != nullptr && top->isVisible()) {
            top->close();
            any = true;
        }
    }
    return any;
}

namespace {

void sendKey(forms::Control& control, int qtKey, const QString& text, Qt::KeyboardModifiers mods) {
    QWidget* w = widgetOf(control);
    if (!w) {
        int code = forms::keyCodeFromQt(qtKey);
        const int shift = forms::shiftMaskFromQt(mods);
        // A Qt key without a code of its own gives 0: KeyDown and KeyUp are left out, but its text
        // can still raise KeyPress.
        if (code) {
            control.raiseKeyDown(code, shift);
        }
        // KeyPress carries one character, so empty text raises none. It comes between KeyDown and
        // KeyUp, as it does for a real key.
        if (text.size() == 1) {
            int ascii = text.at(0).unicode();
            control.raiseKeyPress(ascii);
        }
        code = forms::keyCodeFromQt(qtKey);
        if (code) {
            control.raiseKeyUp(code, shift);
        }
        return;
    }
    // Keys go where the focus would be: an edit field inside a combo box takes them.
    if (w->focusProxy()) {
        w = w->focusProxy();
    }
    QPointer<QWidget> guard(w);
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(w, &press);
    // The press may have closed the form, as Enter or Escape often does; then there is nothing
    // left to take the release.
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QApplication::sendEvent(w, &release);
    }
}

}  // namespace

void typeText(forms::Control& control, const QString& text) {
    for (QChar ch : text) {
        int qtKey = 0;
        Qt::KeyboardModifiers mods;
        // The sum below works for the 26 ASCII letters: "B" becomes Key_A + 1 with shift. Letters
        // like "é", and signs like ",", keep key 0 and arrive through their text alone.
        if (ch.isLetter() && ch.unicode() < 128) {
            qtKey = Qt::Key_A + (ch.toUpper().unicode() - 'A');
            if (ch.isUpper()) {
                mods |= Qt::ShiftModifier;
            }
        } else if (ch.isDigit() && ch.unicode() < 128) {
            qtKey = Qt::Key_0 + (ch.unicode() - '0');
        } else if (ch == QLatin1Char(' ')) {
            qtKey = Qt::Key_Space;
        }
        sendKey(control, qtKey, QString(ch), mods);
    }
}

// Takes a forms key code, where typeText() takes characters, and so serves for keys such as Return
// and Escape too. The text is worked out from the code, so edit fields receive it as from a
// keyboard.
void pressKey(forms::Control& control, int keyCode, int shift) {
    sendKey(control, forms::qtKeyFromKeyCode(keyCode), keyText(keyCode, shift), qtModifiers(shift));
}

void turnWheel(forms::Control& control, int delta, bool horizontal, int shift, int buttons) {
    QWidget* w = widgetOf(control);
    if (w == nullptr) {
        return;
    }
    const QPointF at = pointIn(w, -1, -1);
    // In Qt's wheel units, eighths of a degree: one notch of a common mouse wheel is 120, and
    // positive values turn away from the user.
    const QPoint angle = horizontal ? QPoint(delta, 0) : QPoint(0, delta);
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), angle, qtButtons(buttons),
                      qtModifiers(shift), Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// A user can reach an item only through its parent menus, so one that is hidden or disabled at
// some level up the chain makes the pick fail. The result is then false and nothing has been
// chosen.
bool pickMenuItem(forms::Menu& item) {
    for (forms::Menu* m = &item; m; m = m->parentMenu()) {
        if (!m->isVisible() || !m->isEnabled()) {
            return false;
        }
    }
    item.choose();
    return true;
}

QString lastMessageText(const ScriptedDialogs& dialogs) {
    return dialogs.lastMessage().text;
}

}  // namespace platform::testing
