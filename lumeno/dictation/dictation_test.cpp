#include "lumeno/dictation/dictation_test.h"

#include "lumeno/dictation/form13.h"
#include "lumeno/shell/study_windows.h"

namespace lumeno {

void RegisterDictationTest() {
    StudyWindowServices services;
    services.window = []() -> platform::forms::Form& { return form13(); };
    // Only an open window is woken: a watcher that fires after the window closed must not load it
    // again unseen (its load would hide the main window).
    services.wakeAfterReadTimer = [] {
        if (form13().isLoaded()) {
            form13().WakeAfterRead();
        }
    };
    services.exitProcedure = [] {
        if (form13().isLoaded()) {
            form13().ExitWrite();
        }
    };
    services.restorePlace = [] { form13().move(form13().WriteLastLeft, form13().WriteLastTop); };
    services.clearScores = [] { form13().ClearAll(); };
    RegisterStudyWindow(kDictationTest, std::move(services));
}

}  // namespace lumeno
