// Calls from the sentence browse window into windows that are not built yet: the phonetic chart.
// Each does nothing visible; it is replaced when that window lands.
#pragma once

namespace lumeno {

// Shows the phonetic chart lumeno::Form19 without owner and without waiting (not built yet).
void ShowPhoneticChartPlaceholder();

}  // namespace lumeno
