// The fonts a page of runs takes from the main window's settings holders (the full-text page and
// the translation drill alike).
#pragma once

#include "platform/forms/controls.h"

namespace lumeno {

// Gives `label` the font size held by the main window's Label10(sizeIndex) and the font name held
// by Label10(nameIndex); a size that is empty or not a positive number, or an empty name, leaves
// the label's own.
void ApplyStoredPageFont(platform::forms::Label& label, int sizeIndex, int nameIndex);

}  // namespace lumeno
