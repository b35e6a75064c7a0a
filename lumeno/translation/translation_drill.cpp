#include "lumeno/translation/translation_drill.h"

#include "lumeno/shell/study_windows.h"
#include "lumeno/translation/form15.h"

namespace lumeno {

void RegisterTranslationDrill() {
    StudyWindowServices services;
    services.window = []() -> platform::forms::Form& { return form15(); };
    // A sentence of this window wakes no after-read timer: it plays once and stops.
    services.revealMode = [] { return int(form15().mode); };
    services.wheelStep = [] { form15().PointChange(); };
    services.keepPlace = [] {
        if (form15().isLoaded()) {
            form15().KeepPlace();
        }
    };
    RegisterStudyWindow(kTranslationDrill, std::move(services));
}

}  // namespace lumeno
