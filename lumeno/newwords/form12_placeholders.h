// Procedures of windows the new-word browse calls but that are not built yet. Each does nothing
// visible until its window exists.
#pragma once

namespace lumeno {

// Shows the phonetic chart window (lumeno::Form19) modeless.
void ShowPhoneticChartPlaceholder();

}  // namespace lumeno
