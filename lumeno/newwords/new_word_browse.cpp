#include "lumeno/newwords/new_word_browse.h"

#include "lumeno/newwords/form12.h"
#include "lumeno/shell/study_windows.h"

namespace lumeno {

void RegisterNewWordBrowse() {
    StudyWindowServices services;
    services.window = []() -> platform::forms::Form& { return form12(); };
    // Only an open window is woken: a watcher that fires after it closed must not load it again.
    services.wakeAfterReadTimer = [] {
        if (form12().isLoaded()) {
            form12().WakeAfterRead();
        }
    };
    services.exitProcedure = [] { form12().ExitKey(); };
    services.restorePlace = [] { form12().move(form12().KeyLastLeft, form12().KeyLastTop); };
    services.switchWordPlayMode = [] { form12().SetWordRead(); };
    services.chooseNewWordColour = [] { form12().Command3_Click(); };
    services.meaningText = [] { return form12().nys; };
    RegisterStudyWindow(kNewWordBrowse, std::move(services));
}

}  // namespace lumeno
