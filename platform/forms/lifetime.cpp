// When widgets may go: held while a handler or a modal loop of the platform runs, and the modal
// loops that a session's end closes first.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/session_end.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

namespace {

std::vector<QPointer<QWidget>>& held() {
    static std::vector<QPointer<QWidget>> widgets;
    return widgets;
}

int& modalDepth() {
    static int depth = 0;
    return depth;
}

struct ModalEnd {
    bool refusing = false;
    std::function<void()> then;
};

ModalEnd& modalEnd() {
    static ModalEnd state;
    return state;
}

void runLater(std::function<void()> f) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
    } else {
        f();
    }
}

}  // namespace

namespace detail {

void deleteWhenIdle(QWidget* widget) {
    if (dispatchDepth() > 0) {
        held().emplace_back(widget);
        return;
    }
    widget->deleteLater();
}

void releaseHeldWidgets() {
    std::vector<QPointer<QWidget>> widgets;
    widgets.swap(held());
    for (const QPointer<QWidget>& w : widgets) {
        if (w) {
            w->deleteLater();
        }
    }
}

ModalScope::ModalScope() {
    ++modalDepth();
}

ModalScope::~ModalScope() {
    if (--modalDepth() == 0 && modalEnd().then) {
        // Runs from the event loop, once the code that opened the dialog has gone on.
        std::function<void()> then;
        then.swap(modalEnd().then);
        runLater(std::move(then));
    }
}

bool ModalScope::refused() {
    return modalEnd().refusing;
}

void resetModalLoops() {
    modalEnd() = ModalEnd{};
}

bool isModalLoopRunning() {
    return modalDepth() > 0;
}

void endModalLoops(std::function<void()> then) {
    modalEnd().refusing = true;
    if (modalDepth() == 0) {
        if (then) {
            then();
        }
        return;
    }
    modalEnd().then = std::move(then);
    // The innermost first: a pop-up menu above a dialog, then the dialogs.
    for (int i = 0; i < 64; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) {
            break;
        }
        popup->close();
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) {
            dialog->reject();
        }
    }
}

}  // namespace detail

void destroyWindows() {
    Forms::reset();
}

}  // namespace platform::forms
