#include "lumeno/sentence/sentence_browse.h"

#include "lumeno/sentence/form1.h"
#include "lumeno/shell/study_windows.h"

namespace lumeno {

void RegisterSentenceBrowse() {
    StudyWindowServices services;
    services.window = []() -> platform::forms::Form& { return form1(); };
    // Only an open window is woken: a watcher that fires after the window closed must not load
    // it again unseen (its load would hide the main window).
    services.wakeAfterReadTimer = [] {
        if (form1().isLoaded()) {
            form1().WakeAfterRead();
        }
    };
    services.exitProcedure = [] { form1().ExitSen(); };
    services.restorePlace = [] { form1().move(form1().SenLastLeft, form1().SenLastTop); };
    services.sentenceEnded = [] { form1().CurrentReadSen = false; };
    // The menu item "切换至回忆模式" / "切换至浏览模式" does what a mouse-up on Image1 does.
    services.switchRecallMode = [] { form1().TurnEnglishSwitch(); };
    services.openEditor = [] { form1().OpenEditor(); };
    // Only a window on show can hold a typed note; none is made for the asking.
    services.keepTypedNote = [] {
        if (platform::forms::Forms::exists<Form1>() && form1().isLoaded()) {
            form1().KeepTypedNote();
        }
    };
    RegisterStudyWindow(kSentenceBrowse, std::move(services));
}

}  // namespace lumeno
