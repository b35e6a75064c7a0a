// The translation drill as the main window reaches it: "互译", ww (reload), the settings menu's
// items and the wheel hook go through its entry in the study-window table.
#pragma once

namespace lumeno {

// Registers lumeno::Form15 as study window 8 (kTranslationDrill).
void RegisterTranslationDrill();

}  // namespace lumeno
