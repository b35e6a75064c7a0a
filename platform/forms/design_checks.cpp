/*
 * Passes a design fault to the hook a test has set, or ends the program through qFatal when the
 * shared hook is empty, as it is at the start.
 */
#include "platform/forms/design_checks.h"

#include <QtGlobal>

namespace platform::forms {

namespace {

std::function<void(const QString&)>& hook() {
    static std::function<void(const QString&)> h;
    return h;
}

}  // namespace

void reportDesignFault(const QString& message) {
    if (hook()) {
        hook()(message);
        return;
    }
    qFatal("Window design fault: %s", qPrintable(message));
}

void setDesignFaultHookForTests(std::function<void(const QString&)> h) {
    hook() = std::move(h);
}

}  // namespace platform::forms
