#include "platform/forms/wheel_hook.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace platform::forms {

namespace {

// Sees every event of the application while at least one window holds a procedure, and takes
// the vertical wheel events over those windows.
class WheelFilter : public QObject {
  public:
    std::map<const Form*, WheelHook::Procedure> procedures;
    // The controls whose own wheel is kept, per window.
    std::map<const Form*, std::vector<QPointer<QWidget>>> passThrough;

    bool passesThrough(const Form* form, const QWidget* widget) const {
        const auto found = passThrough.find(form);
        if (found == passThrough.end()) {
            return false;
        }
        for (const QPointer<QWidget>& kept : found->second) {
            if (kept && (kept == widget || kept->isAncestorOf(widget))) {
                return true;
            }
        }
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || procedures.empty()) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) {
            return false;
        }
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        // A horizontal wheel (tilt) is not the hook's message.
        if (delta.y() == 0 || std::abs(delta.x()) > std::abs(delta.y())) {
            return false;
        }
        const QWidget* top = widget->window();
        for (const auto& [form, procedure] : procedures) {
            if (form->isLoaded() && form->widget() == top) {
                if (passesThrough(form, widget)) {
                    return false;
                }
                // A copy: the procedure may remove itself.
                const WheelHook::Procedure call = procedure;
                call(delta.y());
                return true;
            }
        }
        return false;
    }
};

// Owned by the application object, so it goes when the application goes. The guard itself is
// never destroyed: a window removing its hook late still finds it (empty).
QPointer<WheelFilter>& filter() {
    static auto* instance = new QPointer<WheelFilter>;
    return *instance;
}

// The filter, made and put on the application on first use.
WheelFilter* madeFilter() {
    QPointer<WheelFilter>& f = filter();
    if (f.isNull()) {
        f = new WheelFilter;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            f->setParent(app);
            app->installEventFilter(f);
        }
    }
    return f.data();
}

}  // namespace

void WheelHook::install(Form& window, Procedure procedure) {
    WheelFilter* f = madeFilter();
    f->procedures[&window] = std::move(procedure);
}

void WheelHook::remove(Form& window) {
    if (WheelFilter* f = filter().data()) {
        f->procedures.erase(&window);
    }
}

void WheelHook::passThrough(Form& window, Control& control) {
    WheelFilter* f = madeFilter();
    if (QWidget* widget = control.widget()) {
        f->passThrough[&window].emplace_back(widget);
    }
}

bool WheelHook::isInstalled(const Form& window) {
    const WheelFilter* f = filter().data();
    return f != nullptr && f->procedures.count(&window) != 0;
}

}  // namespace platform::forms
