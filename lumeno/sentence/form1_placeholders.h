// Calls from the sentence browse window into features that are not built yet: the word card.
// Each does nothing visible; it is replaced when that feature lands.
#pragma once

namespace lumeno {

class Form1;

// A click on word label `index` (the word card; not built yet).
void WordLabelClickPlaceholder(Form1& window, int index);

}  // namespace lumeno
