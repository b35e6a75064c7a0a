// Private to platform/forms: the Qt widgets behind the controls. Each forwards the user's mouse,
// key and focus events to its control, which raises the program's events.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/keys.h"

namespace platform::forms {
class Form;
}

namespace platform::forms::detail {

// Depth of event dispatch from widgets and of the platform's modal loops (message boxes, dialogs,
// pop-up menus): while > 0, widgets being destroyed are held, and deleted once it is back at 0.
int& dispatchDepth();

// Deletes `widget` (already cut from its control) once no handler of a control and no modal loop
// of the platform runs: a handler may unload its own control or window, or a timer may do it while
// a pop-up menu opened from a press handler is still open, and the widget must outlive the event
// that is being delivered to it. Deletion goes through the event loop even when nothing runs.
void deleteWhenIdle(QWidget* widget);
// Hands the held widgets to the event loop for deletion (the dispatch depth came back to 0).
void releaseHeldWidgets();

struct DispatchGuard {
    DispatchGuard() { ++dispatchDepth(); }
    ~DispatchGuard() {
        if (--dispatchDepth() == 0) {
            releaseHeldWidgets();
        }
    }
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;
};

// While a modal dialog or pop-up menu of the platform waits for the user (QtDialogs): deletions
// wait, and a session's end closes it before the saves run.
class ModalScope {
  public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    // True once the session's end closed the modal loops: a new one answers at once, as a
    // cancel would, instead of waiting for a user who is gone.
    static bool refused();

  private:
    DispatchGuard guard_;
};

// Brings the pop-up menus open now in step with their items: a caption, an enabled state, a tick
// or a visibility the program changed while the learner looks at the menu shows at once (the
// timers go on while a menu is open).
void followOpenMenus();
// Forgets a session's end in the modal loops (Forms::reset, for tests).
void resetModalLoops();
// True while a modal dialog or pop-up menu of the Qt dialogs waits for the user.
bool isModalLoopRunning();
// Closes every modal dialog and pop-up menu that waits for the user, as Escape would, and makes
// later ones answer at once as a cancel would (the session is ending); `then` runs from the event
// loop once the last of them has returned, or at once when none runs.
void endModalLoops(std::function<void()> then);

// Brings a top-level window of the program to the front, unless a pop-up menu is open: then it
// waits and comes forward when the last menu closed (nothing stands over an open menu). Every
// raise of a window goes through here, also on the offscreen platform of tests, which only notes
// the order (windowStackingOrder).
void raiseWindow(QWidget* window);
// Sends a top-level window to the back of the program's windows.
void lowerWindow(QWidget* window);
// While a pop-up menu of the platform is open (the menu named `name`, shown by the Dialogs
// service, scripted or real); the raises that waited follow when the last one closes.
class MenuOpenScope {
  public:
    explicit MenuOpenScope(const QString& name);
    ~MenuOpenScope();
    MenuOpenScope(const MenuOpenScope&) = delete;
    MenuOpenScope& operator=(const MenuOpenScope&) = delete;
};
// While a modal dialog of the platform is open: when it closes, the keyboard goes back to the
// control that held it before (its window active again), if that control can still take it.
class KeyboardReturn {
  public:
    KeyboardReturn();
    ~KeyboardReturn();
    KeyboardReturn(const KeyboardReturn&) = delete;
    KeyboardReturn& operator=(const KeyboardReturn&) = delete;

  private:
    QPointer<QWidget> focus_;
};

// True while `form` runs its own close or unload (its QueryUnload and Unload handlers and its
// teardown): a session's end that arrives then, from an event loop the handlers turn, leaves the
// close in progress to finish the saves and end the program, instead of unloading the window a
// second time beneath its own handlers.
bool isClosing(const Form* form);

int buttonFromQt(Qt::MouseButton button);
int buttonsFromQt(Qt::MouseButtons buttons);

// How a widget turns a press and release into events.
enum class ClickKind {
    Plain,   // MouseDown; MouseUp then Click
    Toggle,  // MouseDown; the value changes (Click) then MouseUp
    None,    // MouseDown and MouseUp only (the widget raises Click itself)
};

// The link from a widget to its control.
class WidgetLink {
  public:
    // A widget that goes while still linked (its parent's widget was deleted) leaves its control
    // without a widget.
    virtual ~WidgetLink() {
        if (control_) {
            control_->widget_ = nullptr;
            if (holding()) {
                setAsideWidgetGone(control_);
            }
        }
    }
    explicit WidgetLink(Control* control) : control_(control) {}
    WidgetLink(const WidgetLink&) = delete;
    WidgetLink& operator=(const WidgetLink&) = delete;
    Control* control() const { return control_; }
    // Cuts the link (the control let go of the widget; it is being deleted).
    void detach() { control_ = nullptr; }
    ClickKind clickKind = ClickKind::Plain;
    // A push button's: the second press and release of a double click is a Click as well (every
    // click on a button is one), not only a DblClick as on a label or a picture.
    bool clickOnDoubleClick = false;
    // Called for ClickKind::Toggle on a left-button release inside the widget.
    std::function<void()> onToggle;
    // Keys not passed on to the widget itself (the control swallows them).
    bool swallowKeys = false;
    // True while Qt handles a mouse release (a button's clicked signal then came from the mouse).
    bool inMouseRelease = false;
    // A mouse button went down on the widget and has not come up on it yet.
    bool buttonHeld = false;
    // The control is drawn without a window of its own (a label, image, shape or line): the
    // widget lies beneath the windowed controls of its container.
    bool graphical = false;

    // The widgets of array members set aside while a HeldWidgets scope lives (control_array.cpp).
    // What a widget set aside shows.
    using Shown = Control::Common;
    // True while a scope lives.
    static bool holding();
    // Takes `member`'s widget from it until the scope ends; the widget shows `shown`.
    static void setAside(Control* member, const Shown& shown);
    // The widget set aside from `member`, nullptr when none is.
    static QWidget* setAsideWidget(const Control* member);
    // The widget set aside from `member` is being deleted (its parent went).
    static void setAsideWidgetGone(const Control* member);
    // Gives `member` its widget back now, as it is: the member is about to go, and the widget with
    // it.
    static void giveBack(Control* member);
    // The scope ends: every member set aside gets its widget back, with its properties.
    static void giveAllBack();
    // Gives `member` (without a widget) `widget`, which shows `shown`, and the member's properties.
    static void retake(Control* member, QWidget* widget, const Shown& shown);

  private:
    Control* control_;
};

// The link of a widget made by a control (nullptr for other widgets).
WidgetLink* linkOf(QObject* widget);

// Stacking (stacking.cpp). Graphical controls lie beneath the windowed controls of their
// container; within each layer, later made or later raised is on top.
// True for the widget of a graphical control.
bool isGraphicalWidget(const QObject* object);
// A control's widget was made in or moved to its parent, last of the children: a graphical one is
// put beneath the windowed siblings when the gathered z-order applies.
void noteNewChild(QWidget* widget);
// Applies the gathered raises without putting new graphical widgets beneath the windowed ones yet
// (that keeps the order within each layer, so it can wait): a loop making thousands of labels
// then costs no walk over the siblings at each one.
void applyPendingRaises();
// A widget just made: when raises wait, it is raised after them (it was made after they were
// asked).
void raiseAfterWaiting(QWidget* widget);
// Stacks freshly made widgets (children of any parents), given in design order: in each parent
// the graphical ones first in design order, then the windowed ones in design order.
void stackInDesignOrder(const std::vector<QWidget*>& widgets);

// Adds event forwarding to a Qt widget class.
template <class Base>
class Hooked : public Base, public WidgetLink {
  public:
    template <class... Args>
    explicit Hooked(Control* control, Args&&... args)
        : Base(std::forward<Args>(args)...), WidgetLink(control) {
        this->setMouseTracking(true);
    }

  protected:
    void showEvent(QShowEvent* e) override {
        if (control()) {
            control()->widgetShowing();
        }
        Base::showEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        DispatchGuard guard;
        buttonHeld = true;
        Base::mousePressEvent(e);
        if (control() && !inDoubleClick_) {
            pressed_ = e->button();
            control()->raiseMouseDown(buttonFromQt(e->button()), shiftMaskFromQt(e->modifiers()),
                                      x(e), y(e));
        }
        // The control takes the press: it does not travel on to the window behind it.
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        DispatchGuard guard;
        buttonHeld = false;
        inMouseRelease = true;
        Base::mouseReleaseEvent(e);
        inMouseRelease = false;
        const bool inside = this->rect().contains(e->position().toPoint());
        const int button = buttonFromQt(e->button());
        const int shift = shiftMaskFromQt(e->modifiers());
        if (clickKind == ClickKind::Toggle && e->button() == Qt::LeftButton && inside && onToggle &&
            control()) {
            onToggle();
        }
        if (control()) {
            control()->raiseMouseUp(button, shift, x(e), y(e));
        }
        if (clickKind == ClickKind::Plain && e->button() == Qt::LeftButton && inside &&
            (!doubled_ || clickOnDoubleClick) && control()) {
            control()->raiseClick();
        }
        doubled_ = false;
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        DispatchGuard guard;
        // Qt's default turns the second press into a press; the original sent no MouseDown.
        inDoubleClick_ = true;
        buttonHeld = true;
        Base::mouseDoubleClickEvent(e);
        inDoubleClick_ = false;
        if (control() && e->button() == Qt::LeftButton) {
            doubled_ = true;
            control()->raiseDblClick();
        }
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        DispatchGuard guard;
        Base::mouseMoveEvent(e);
        if (control()) {
            control()->raiseMouseMove(buttonsFromQt(e->buttons()), shiftMaskFromQt(e->modifiers()),
                                      x(e), y(e));
        }
        e->accept();
    }
    void leaveEvent(QEvent* e) override {
        DispatchGuard guard;
        Base::leaveEvent(e);
        if (control()) {
            control()->raiseMouseLeave();
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        DispatchGuard guard;
        Base::focusInEvent(e);
        if (control()) {
            control()->raiseGotFocus();
        }
    }
    void focusOutEvent(QFocusEvent* e) override {
        DispatchGuard guard;
        Base::focusOutEvent(e);
        if (control()) {
            control()->raiseLostFocus();
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        DispatchGuard guard;
        if (!control()) {
            Base::keyPressEvent(e);
            return;
        }
        int code = keyCodeFromQt(e->key(), e->modifiers() & Qt::KeypadModifier);
        // A modifier key counts as held in its own KeyDown.
        const int shift = shiftMaskFromQt(e->modifiers()) | modifierBit(code);
        if (code != 0) {
            control()->raiseKeyDown(code, shift);
        }
        if (!control()) {
            e->accept();
            return;
        }
        const QString text = e->text();
        if (text.size() == 1) {
            int ascii = text.at(0).unicode();
            control()->raiseKeyPress(ascii);
            if (ascii == 0) {
                e->accept();
                return;
            }
            if (ascii != text.at(0).unicode()) {
                QKeyEvent replaced(e->type(), e->key(), e->modifiers(),
                                   QString(QChar(static_cast<char16_t>(ascii))), e->isAutoRepeat());
                Base::keyPressEvent(&replaced);
                e->accept();
                return;
            }
        }
        if (!swallowKeys) {
            Base::keyPressEvent(e);
        }
        // The key belongs to this control alone: it does not travel on to the window.
        e->accept();
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        DispatchGuard guard;
        // X11 auto-repeat sends a release before each repeated press: a held key sends none.
        if (e->isAutoRepeat()) {
            return;
        }
        Base::keyReleaseEvent(e);
        int code = keyCodeFromQt(e->key(), e->modifiers() & Qt::KeypadModifier);
        if (control() && code != 0) {
            control()->raiseKeyUp(code, shiftMaskFromQt(e->modifiers()) & ~modifierBit(code));
        }
        e->accept();
    }

  private:
    static int modifierBit(int keyCode) {
        return keyCode == vbKeyShift     ? vbShiftMask
               : keyCode == vbKeyControl ? vbCtrlMask
               : keyCode == vbKeyMenu    ? vbAltMask
                                         : 0;
    }
    static float x(QMouseEvent* e) { return pixelsToTwips(e->position().x()); }
    static float y(QMouseEvent* e) { return pixelsToTwips(e->position().y()); }
    Qt::MouseButton pressed_ = Qt::NoButton;
    bool doubled_ = false;
    bool inDoubleClick_ = false;
};

}  // namespace platform::forms::detail
