// The registry of the program's windows, one of each class, and the end of the program.
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/move_gate.h"
#include "platform/forms/wheel_hook.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

namespace {

// A function-local static handed out by reference: it is built on first use, and setEndAction
// replaces it in place. Until then the action quits the Qt event loop.
std::function<void()>& endAction() {
    static std::function<void()> action = [] { QCoreApplication::quit(); };
    return action;
}

bool& endedFlag() {
    static bool ended = false;
    return ended;
}

}  // namespace

// ---- registry ----

std::map<std::type_index, std::unique_ptr<Form>>& Forms::instances() {
    static std::map<std::type_index, std::unique_ptr<Form>> map;
    return map;
}

// A snapshot of raw pointers in type_index order, not in order of creation. The map keeps
// ownership, so a pointer is good only until reset() destroys its form.
QList<Form*> Forms::all() {
    QList<Form*> list;
    for (auto& [type, form] : instances()) {
        list.append(form.get());
    }
    return list;
}

void Forms::end() {
    // Set before the windows go, so code that runs during their destruction already gets true from
    // hasEnded().
    endedFlag() = true;
    for (Form* f : all()) {
        f->destroyWithoutHandlers();
    }
    // Runs a copy, so an action that calls setEndAction does not replace the function it is
    // running in. An empty action is skipped.
    if (auto action = endAction()) {
        action();
    }
}

void Forms::setEndAction(std::function<void()> action) {
    endAction() = std::move(action);
}

bool Forms::hasEnded() {
    return endedFlag();
}

void Forms::reset() {
    auto& map = instances();
    for (auto& [type, form] : map) {
        WheelHook::remove(*form);
    }
    // Windows shown with an owner before their owner: the owner's widget would take theirs along.
    std::vector<Form*> order;
    std::vector<Form*> left;
    for (auto& [type, form] : map) {
        left.push_back(form.get());
    }
    while (!left.empty()) {
        // A form without a widget owns nothing, and only the direct parent widget counts.
        const auto owns = [&left](const Form* owner) {
            return owner->widget() && std::any_of(left.begin(), left.end(), [owner](const Form* f) {
                       return f != owner && f->widget() &&
                              f->widget()->parentWidget() == owner->widget();
                   });
        };
        const auto free = std::stable_partition(left.begin(), left.end(),
                                                [&owns](const Form* f) { return !owns(f); });
        if (free == left.begin()) {
            break;  // cannot happen: ownership has no cycles
        }
        order.insert(order.end(), left.begin(), free);
        left.erase(left.begin(), free);
    }
    order.insert(order.end(), left.begin(), left.end());
    for (Form* f : order) {
        f->destroyWithoutHandlers();
    }
    for (Form* f : order) {
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it->second.get() == f) {
                // Ownership leaves the map before the form is destroyed, so a destructor that
                // looks into the registry does not meet its own entry. The break is needed because
                // erase has made `it` invalid.
                std::unique_ptr<Form> gone = std::move(it->second);
                map.erase(it);
                gone.reset();
                break;
            }
        }
    }
    map.clear();
    // Widgets whose deletion was deferred go now, while the application still exists.
    detail::releaseHeldWidgets();
    // Deferred deletes otherwise wait for the event loop; a null receiver delivers those of all
    // objects at once.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    endedFlag() = false;
    detail::resetModalLoops();
    MoveGate::reset();
}

}  // namespace platform::forms
