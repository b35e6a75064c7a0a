#include "lumeno/shell/study_windows.h"

#include <map>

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
    return found == registry().end() ? nullptr : &found->second;
}

void ShowTipsWindowPlaceholder(platform::forms::Form*) {}

}  // namespace lumeno
