/*
 * Lets an outside script watch and drive a program's start through environment variables and lines
 * on standard output. An event filter on the application waits for the first real window, prints
 * its title, and then either ends the process or hands a list of actions to a runner. The runner
 * takes one action at a time and goes on through the event loop, so that the events an action
 * caused are handled before the next begins. An action that cannot be carried out stops the run,
 * and the closing "probe: done" is then not printed.
 */
#include "platform/forms/launch_probe.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

namespace platform::forms {

namespace {

void say(const QString& line) {
    const QByteArray text = line.toUtf8();
    std::printf("%s\n", text.constData());
    // Flushed line by line: output to a pipe is buffered, and std::_Exit ends the process without
    // writing out what is still held.
    std::fflush(stdout);
}

// The largest visible top-level window (the main window of a program).
QWidget* largestWindow() {
    QWidget* best = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Popups and tool tips are top-level widgets too, so they are left out. Of two windows
        // with equal area the first one found stays; with no visible window the result is null.
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
            (!best || w->width() * w->height() > best->width() * best->height())) {
            best = w;
        }
    }
    return best;
}

// The control FORM.CONTROL or FORM.CONTROL(INDEX) of a window made so far.
Control* findControl(const QString& path) {
    // "Main.Exit(3)" yields "Main", "Exit" and "3". Without the brackets the third group is empty,
    // and only a control with a negative index, one outside an array, matches.
    static const QRegularExpression pattern(QStringLiteral("^(\\w+)\\.(\\w+)(?:\\((\\d+)\\))?$"));
    const QRegularExpressionMatch m = pattern.match(path);
    if (!m.hasMatch()) {
        return nullptr;
    }
    for (Form* form : Forms::all()) {
        if (form->name() != m.captured(1)) {
            continue;
        }
        for (Control* c : form->controls()) {
            if (c->name() == m.captured(2) &&
                (m.captured(3).isEmpty() ? c->index() < 0 : c->index() == m.captured(3).toInt())) {
                return c;
            }
        }
    }
    return nullptr;
}

void sendMouse(QWidget* target, QEvent::Type type) {
    QWidget* top = target->window();
    QWindow* handle = top->windowHandle();
    if (!handle) {
        return;
    }
    const QPoint centre = target->rect().center();
    // Sent to the window rather than the widget, so Qt does its usual dispatch by position. A
    // release names the left button as the one that changed but reports no button as still held.
    QMouseEvent e(type, target->mapTo(top, centre), target->mapToGlobal(centre), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &e);
}

// Runs the actions in order, each taken off the front of the list. Most finish through a zero
// timer that reports the action and calls next() again; click, close and term report by themselves
// and only schedule next().
class ActionProbe : public QObject {
  public:
    ActionProbe(QObject* parent, QStringList actions) : QObject(parent), actions_(actions) {}

    void next() {
        if (actions_.isEmpty()) {
            say(QStringLiteral("probe: done"));
            return;
        }
        const QString action = actions_.takeFirst().trimmed();
        const QString verb = action.section(QLatin1Char(':'), 0, 0);
        // Takes everything after the first colon, so "type:a:b" types "a:b". The action was
        // trimmed before, so spaces at its end are not typed.
        const QString arg = action.section(QLatin1Char(':'), 1);
        if (verb == QLatin1String("wait")) {
            QTimer::singleShot(arg.toInt(), this, [this, action] { done(action); });
            return;
        }
        if (verb == QLatin1String("waitmodal")) {
            // One look at once and then up to 1000 more, 20 ms apart: about 20 seconds before the
            // action fails.
            waitModal(action, 1000);
            return;
        }
        if (verb == QLatin1String("key")) {
            const QKeySequence seq = QKeySequence::fromString(arg);
            // A modal dialog takes the keyboard; the window system may report its focus a turn
            // of the event loop after the dialog opened.
            QWidget* modal = QApplication::activeModalWidget();
            QWindow* window = modal ? modal->windowHandle() : QGuiApplication::focusWindow();
            if (!window && largestWindow()) {
                window = largestWindow()->windowHandle();
            }
            if (seq.isEmpty() || !window) {
                fail(action);
                return;
            }
            // Only the first combination of a sequence is sent: "Ctrl+K, Ctrl+C" presses Ctrl+K.
            const QKeyCombination key = seq[0];
            QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
            QCoreApplication::sendEvent(window, &press);
            QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
            QCoreApplication::sendEvent(window, &release);
        } else if (verb == QLatin1String("type")) {
            QWindow* window = QGuiApplication::focusWindow();
            if (!window) {
                fail(action);
                return;
            }
            for (const QChar ch : arg) {
                // Carries the character as text with key code 0, the reverse of the "key" action,
                // whose events have a code and no text.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(window, &press);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
                QCoreApplication::sendEvent(window, &release);
            }
        } else if (verb == QLatin1String("click")) {
            Control* control = findControl(arg);
            QWidget* target = control ? control->widget() : nullptr;
            if (!target) {
                fail(action);
                return;
            }
            sendMouse(target, QEvent::MouseButtonPress);
            // Handling the press may have changed the control's widget; the release goes out only
            // if it still has the same one.
            if (control->widget() == target) {
                sendMouse(target, QEvent::MouseButtonRelease);
            }
            // Announced once the click has been handled: a click that ends the program (an exit
            // button) ends it before the event loop turns again.
            say(QStringLiteral("probe: ") + action);
            QTimer::singleShot(0, this, [this] { next(); });
            return;
        } else if (verb == QLatin1String("close")) {
            QWidget* main = largestWindow();
            QWindow* handle = main ? main->windowHandle() : nullptr;
            if (!handle) {
                fail(action);
                return;
            }
            // Announced first: the program may end before this returns.
            say(QStringLiteral("probe: ") + action);
            // The platform window delivers this as the window system's own close event, as
            // the window manager's close button does.
            handle->close();
            QTimer::singleShot(0, this, [this] { next(); });
            return;
        } else if (verb == QLatin1String("term")) {
            say(QStringLiteral("probe: ") + action);
            // Under the default handling the process ends here. The step after it matters only
            // when the program has a handler for the signal that returns.
            std::raise(SIGTERM);
            QTimer::singleShot(0, this, [this] { next(); });
            return;
        } else {
            fail(action);
            return;
        }
        // The next action once the events this one caused have been handled.
        QTimer::singleShot(0, this, [this, action] { done(action); });
    }

  private:
    void done(const QString& action) {
        say(QStringLiteral("probe: ") + action);
        next();
    }
    // Does not call next(), so the actions left in the list are not run.
    void fail(const QString& action) { say(QStringLiteral("probe: cannot ") + action); }
    void waitModal(const QString& action, int triesLeft) {
        if (QApplication::activeModalWidget() != nullptr) {
            // The dialog is looked for before the count is checked, so one that appears just
            // before the last try still counts.
            done(action);
        } else if (triesLeft == 0) {
            fail(action);
        } else {
            QTimer::singleShot(20, this,
                               [this, action, triesLeft] { waitModal(action, triesLeft - 1); });
        }
    }
    QStringList actions_;
};

// Sits on the application object and so sees the events of its objects before they do. It acts
// once, on the first window shown, and passes events on unchanged.
class FirstWindowProbe : public QObject {
  public:
    FirstWindowProbe(QObject* parent, bool quit, QStringList actions)
        : QObject(parent), quit_(quit), actions_(std::move(actions)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The flag is tested first, since events keep coming through here long after the first
        // window.
        if (!done_ && event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // Child widgets get show events as well; only a window of its own that is no popup or
            // tool tip counts as the first.
            if (widget != nullptr && widget->isWindow() && !(widget->windowType() == Qt::Popup) &&
                !(widget->windowType() == Qt::ToolTip)) {
                done_ = true;
                say(QStringLiteral("first window shown: ") + widget->windowTitle());
                if (quit_) {
                    // End once the show has been processed, without the exit path's saves: a
                    // probe run must leave the program folder exactly as it found it.
                    QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
                } else {
                    auto* probe = new ActionProbe(qApp, actions_);
                    // Put off by a turn of the event loop, because the filter runs before the
                    // window has handled its own show event.
                    QTimer::singleShot(0, probe, [probe] { probe->next(); });
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool done_ = false;
    bool quit_;
    QStringList actions_;
};

}  // namespace

// Must run once the application object exists and before the first window shows. Quitting takes
// effect only for the value "1" and wins over a list of actions. "wait:500;click:Main.Exit" gives
// two actions, and empty parts, such as after a closing semicolon, are dropped.
void installLaunchProbe() {
    const bool quit = qEnvironmentVariable("FORMS_QUIT_AFTER_FIRST_WINDOW") == QLatin1String("1");
    const QStringList actions =
        qEnvironmentVariable("FORMS_PROBE_ACTIONS").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // With neither variable set no filter is installed, and the program runs as usual.
    if (!quit && actions.isEmpty()) {
        return;
    }
    qApp->installEventFilter(new FirstWindowProbe(qApp, quit, actions));
}

}  // namespace platform::forms
