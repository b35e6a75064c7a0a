#include "lumeno/fillin/fill_in_drill.h"

#include "lumeno/fillin/form8.h"
#include "lumeno/shell/study_windows.h"

namespace lumeno {

void RegisterFillInDrill() {
    StudyWindowServices services;
    services.window = []() -> platform::forms::Form& { return form8(); };
    // Only an open window is woken: a watcher that fires after the window closed must not load it
    // again unseen (its load would hide the main window).
    services.wakeAfterReadTimer = [] {
        if (form8().isLoaded()) {
            form8().WakeAfterRead();
        }
    };
    services.exitProcedure = [] {
        if (form8().isLoaded()) {
            form8().ExitWord();
        }
    };
    services.restorePlace = [] { form8().move(form8().WordLastLeft, form8().WordLastTop); };
    RegisterStudyWindow(kFillInDrill, std::move(services));
}

}  // namespace lumeno
