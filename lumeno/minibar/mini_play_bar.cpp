/*
 * Fills a StudyWindowServices record with callbacks and registers it under kMiniPlayBar. Each
 * callback asks form3() for the bar when it runs, so registering does not touch the window.
 */
#include "lumeno/minibar/mini_play_bar.h"

#include "lumeno/minibar/form3.h"
#include "lumeno/shell/study_windows.h"

namespace lumeno {

void RegisterMiniPlayBar() {
    StudyWindowServices services;
    services.window = []() -> platform::forms::Form& { return form3(); };
    // Only an open bar is woken: a watcher that fires after it closed must not load it again.
    services.wakeAfterReadTimer = [] {
        if (form3().isLoaded()) {
            form3().WakeAfterRead();
        }
    };
    services.exitProcedure = [] { form3().Command3_Click(); };
    // Place and fonts come from the bar's Last fields, so these must hold their values before this
    // runs.
    services.restorePlace = [] {
        Form3& bar = form3();
        bar.move(bar.LastLeft, bar.LastTop);
        bar.ApplyLastFonts();
    };
    // Only stores the four values; restorePlace is what calls ApplyLastFonts.
    services.rememberFonts = [](float englishSize, float chineseSize, const QString& englishName,
                                const QString& chineseName) {
        Form3& bar = form3();
        bar.LastFontSize = englishSize;
        bar.LastChineseSize = chineseSize;
        bar.LastFontName = englishName;
        bar.LastChineseName = chineseName;
    };
    RegisterStudyWindow(kMiniPlayBar, std::move(services));
}

}  // namespace lumeno
