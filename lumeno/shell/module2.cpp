/*
 * Turns a wheel event into one step of the page that HelpIndex selects, reaching it through the
 * study-window registry.
 */
#include "lumeno/shell/module2.h"

#include "lumeno/shell/form6.h"
#include "lumeno/shell/study_windows.h"
#include "platform/forms/wheel_hook.h"

namespace lumeno::Module2 {

void WheelHookProc(int delta) {
    Form6& main = form6();
    // Set before the step, and even when no page steps; a delta of 0 counts as "+".
    main.MouseWheel = delta < 0 ? QStringLiteral("-") : QStringLiteral("+");
    const int number = main.HelpIndex == 1 ? kFullTextBrowse : kTranslationDrill;
    const StudyWindowServices* services = FindStudyWindow(number);
    // The null check must come first, and window() is called only if set.
    if (services == nullptr || !services->wheelStep || !services->window ||
        !services->window().isLoaded()) {
        return;
    }
    services->wheelStep();
}

void InstallWheelHook(platform::forms::Form& window) {
    platform::forms::WheelHook::install(window, [](int delta) { WheelHookProc(delta); });
}

void RemoveWheelHook(platform::forms::Form& window) {
    platform::forms::WheelHook::remove(window);
}

}  // namespace lumeno::Module2
