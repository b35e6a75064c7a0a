// Calls from the full-text window into windows that are not built yet. Each does nothing
// visible; it is replaced when that window lands.
#pragma once

namespace lumeno {

// Shows the phonetic chart lumeno::Form19 without owner and without waiting (not built yet).
void FullTextPhoneticChartPlaceholder();

}  // namespace lumeno
