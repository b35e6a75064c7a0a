// Calls from the translation window into parts of lumeno that are not built yet. Each does
// nothing visible.
#pragma once

namespace lumeno {

// A click on the card's phonetic shows the phonetic chart (not built yet).
void TranslationPhoneticChartPlaceholder();

}  // namespace lumeno
