// The order in which the program's top-level windows stand on the screen, and who gets the keys
// a window shown by itself receives. Every raise of a window goes through here, so that an open
// pop-up menu stays in front of the windows that want to come forward while it is open.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/form_window_p.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

using detail::FormWindow;
using detail::onOffscreenPlatform;

bool detail::onOffscreenPlatform() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

namespace {

// The program's windows as it asked the screen to stack them (back first), a pop-up menu standing
// where it opened while it is open, and the windows that wait to come forward until the last menu
// has closed.
struct WindowStack {
    struct Entry {
        QPointer<QWidget> window;
        QString menu;  // a pop-up menu open now, when `window` is null
    };
    std::vector<Entry> order;
    int menusOpen = 0;
    std::vector<QPointer<QWidget>> waiting;
    // The window that asked for the keyboard while a menu was open (the activation would close
    // the menu): it gets it once the menu has closed.
    QPointer<QWidget> activateAfter;
};

WindowStack& windowStack() {
    static WindowStack stack;
    return stack;
}

void forget(std::vector<QPointer<QWidget>>& list, const QWidget* window) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [window](const QPointer<QWidget>& w) { return !w || w == window; }),
               list.end());
}

void forget(std::vector<WindowStack::Entry>& list, const QWidget* window) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [window](const WindowStack::Entry& e) {
                                  return e.menu.isEmpty() && (!e.window || e.window == window);
                              }),
               list.end());
}

void putInFront(QWidget* window) {
    WindowStack& stack = windowStack();
    forget(stack.order, window);
    stack.order.push_back(WindowStack::Entry{window, {}});
    // The offscreen platform of tests cannot raise windows (and says so on every call).
    if (!onOffscreenPlatform()) {
        window->raise();
    }
}

// The window a window shown by itself belongs to, for the keys that reach it: its owner, or the
// owner's owner where that one was shown by itself too; without one, the largest window shown that
// takes the keyboard.
QWidget* keyboardOwnerOf(QWidget* window) {
    for (QWidget* w = window->parentWidget(); w; w = w->parentWidget()) {
        QWidget* top = w->window();
        auto* owner = dynamic_cast<FormWindow*>(top);
        if (!owner || !owner->form() || owner->form()->takesKeyboard()) {
            return top;
        }
        w = top;
    }
    QWidget* largest = nullptr;
    qint64 area = -1;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* candidate = dynamic_cast<FormWindow*>(w);
        if (!candidate || candidate == window || !candidate->isVisible() ||
            candidate->isMinimized() || !candidate->form() || !candidate->form()->takesKeyboard()) {
            continue;
        }
        const qint64 a = static_cast<qint64>(w->width()) * w->height();
        if (a > area) {
            area = a;
            largest = w;
        }
    }
    return largest;
}

// A window that holds the keyboard hands it to the window it belongs to as it closes: without a
// window manager nothing else does, and the next keys went nowhere until a click. Not when the
// keyboard is elsewhere, nor when the program has just asked for another window to have it (the
// display grants that later).
void handOn(QWidget* closing) {
    if (QApplication::activeWindow() != closing) {
        return;
    }
    if (QWidget* asked = detail::activationAsked();
        asked && asked != closing && asked->isVisible()) {
        return;
    }
    QWidget* heir = keyboardOwnerOf(closing);
    if (heir && heir->isVisible() && !heir->isMinimized()) {
        heir->activateWindow();
    }
}

// Keys the display hands to a window shown by itself go on to the window it belongs to: without
// a window manager, and with none of the program's windows holding the keyboard, a key goes to the
// window under the pointer, and a card that opened under the box being typed in took the letters.
class KeyRelay : public QObject {
  public:
    static void install() {
        static KeyRelay* relay = nullptr;
        if (!relay && qApp) {
            relay = new KeyRelay(qApp);
            qApp->installEventFilter(relay);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType()) {
            return false;
        }
        auto* window = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window());
        if (!window || !window->form() || window->form()->takesKeyboard()) {
            return false;
        }
        QWidget* owner = keyboardOwnerOf(window);
        if (!owner) {
            return false;
        }
        if (!onOffscreenPlatform() && !owner->isActiveWindow()) {
            owner->activateWindow();
        }
        QWidget* target = owner->focusWidget() ? owner->focusWidget() : owner;
        const auto* key = static_cast<QKeyEvent*>(event);
        QKeyEvent passed(type, key->key(), key->modifiers(), key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                         key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(target, &passed);
        return true;
    }

  private:
    using QObject::QObject;
};

}  // namespace

QPointer<QWidget>& detail::activationAsked() {
    static QPointer<QWidget> asked;
    return asked;
}

void detail::handKeyboardOn(QWidget* closing) {
    handOn(closing);
}

void detail::installKeyRelay() {
    KeyRelay::install();
}

void detail::activateOnceMenusClose(QWidget* window) {
    WindowStack& stack = windowStack();
    if (stack.menusOpen > 0) {
        stack.activateAfter = window;
    } else {
        window->activateWindow();
    }
}

void detail::raiseWindow(QWidget* window) {
    if (!window) {
        return;
    }
    WindowStack& stack = windowStack();
    if (stack.menusOpen > 0) {
        forget(stack.waiting, window);
        stack.waiting.emplace_back(window);
        // A window the display has just mapped stands on top of its siblings: the open menu goes
        // back in front of it.
        if (QWidget* popup = QApplication::activePopupWidget();
            popup && popup != window && !onOffscreenPlatform()) {
            popup->raise();
        }
        return;
    }
    putInFront(window);
}

void detail::lowerWindow(QWidget* window) {
    if (!window) {
        return;
    }
    WindowStack& stack = windowStack();
    forget(stack.order, window);
    forget(stack.waiting, window);
    stack.order.insert(stack.order.begin(), WindowStack::Entry{window, {}});
    if (!onOffscreenPlatform()) {
        window->lower();
    }
}

detail::MenuOpenScope::MenuOpenScope(const QString& name) {
    WindowStack& stack = windowStack();
    ++stack.menusOpen;
    stack.order.push_back(WindowStack::Entry{nullptr, name.isEmpty() ? QStringLiteral("?") : name});
}

detail::MenuOpenScope::~MenuOpenScope() {
    WindowStack& stack = windowStack();
    for (auto it = stack.order.rbegin(); it != stack.order.rend(); ++it) {
        if (!it->menu.isEmpty()) {
            stack.order.erase(std::next(it).base());
            break;
        }
    }
    if (--stack.menusOpen > 0) {
        return;
    }
    std::vector<QPointer<QWidget>> waiting;
    waiting.swap(stack.waiting);
    for (const QPointer<QWidget>& w : waiting) {
        if (w && w->isVisible()) {
            putInFront(w);
        }
    }
    if (QWidget* w = stack.activateAfter; w && w->isVisible() && !onOffscreenPlatform()) {
        w->activateWindow();
    }
    stack.activateAfter = nullptr;
}

QStringList windowStackingOrder() {
    QStringList names;
    for (const WindowStack::Entry& e : windowStack().order) {
        if (!e.menu.isEmpty()) {
            names.append(QStringLiteral("menu:") + e.menu);
            continue;
        }
        if (!e.window || !e.window->isVisible()) {
            continue;
        }
        auto* window = dynamic_cast<FormWindow*>(e.window.data());
        names.append(window && window->form() ? window->form()->name() : e.window->objectName());
    }
    return names;
}

}  // namespace platform::forms
