#include "lumeno/fulltext/full_text_browse.h"

#include "lumeno/fulltext/form2.h"
#include "lumeno/shell/study_windows.h"

namespace lumeno {

void RegisterFullTextBrowse() {
    StudyWindowServices services;
    services.window = []() -> platform::forms::Form& { return form2(); };
    // Only an open window is woken: a watcher that fires after it closed must not load it unseen.
    services.wakeAfterReadTimer = [] {
        if (form2().isLoaded()) {
            form2().Timer6.setEnabled(true);
        }
    };
    services.exitProcedure = [] { form2().ExitAll(); };
    services.restorePlace = [] { form2().move(form2().AllLastLeft, form2().AllLastTop); };
    services.toggleSentenceNumbers = [] { form2().Command12_Click(); };
    services.wheelStep = [] { form2().WheelChange(); };
    services.keepPlace = [] {
        if (form2().isLoaded()) {
            form2().KeepPlace();
        }
    };
    // The page reaches kewen only when the window unloads; the saves at the run's end come
    // before that. Only a window on show holds a page; none is made for the asking.
    services.keepTypedNote = [] {
        if (platform::forms::Forms::exists<Form2>() && form2().isLoaded()) {
            form2().HandBackPage();
        }
    };
    RegisterStudyWindow(kFullTextBrowse, std::move(services));
}

}  // namespace lumeno
