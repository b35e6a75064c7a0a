/*
 * Keeps one table of callbacks keyed by window number, through which the main window reaches study
 * windows without naming their classes. A lookup gives null for an unregistered number, and a
 * control search goes through the window object that the entry supplies.
 */
#include "lumeno/shell/study_windows.h"

#include <map>

#include "platform/forms/form.h"

namespace lumeno {

namespace {

std::map<int, StudyWindowServices>& registry() {
    static std::map<int, StudyWindowServices> windows;
    return windows;
}

}  // namespace

void RegisterStudyWindow(int number, StudyWindowServices services) {
    registry()[number] = std::move(services);
}

void UnregisterStudyWindows() {
    registry().clear();
}

const StudyWindowServices* FindStudyWindow(int number) {
    const auto found = registry().find(number);
    // Map entries stay in place when others are added, so the pointer holds until
    // UnregisterStudyWindows clears the table.
    return found == registry().end() ? nullptr : &found->second;
}

platform::forms::Control* StudyWindowControl(int number, const QString& name, int index) {
    const StudyWindowServices* services = FindStudyWindow(number);
    if (!services || !services->window) {
        return nullptr;
    }
    for (platform::forms::Control* control : services->window().controls()) {
        if (control->name() == name && control->index() == index) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace lumeno
