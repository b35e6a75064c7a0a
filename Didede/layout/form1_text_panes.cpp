// The two text panes (the full text and the covered text): viewports and canvases, the wrap width
// of the covered text, the scroll bars and bottom rows, the viewport frames, the option button,
// the first sentence row of the full text and the new-word list's widths.
#include "Didede/state/form1.h"

namespace Didede {

void Form1::LayoutTextPaneViewports() {}
void Form1::LayoutTextPaneWrapAndScrollBars() {}
void Form1::LayoutTextPaneFrames() {}
void Form1::LayoutOptionButton() {}
void Form1::LayoutFirstFullTextRow() {}
void Form1::LayoutWordListWidths() {}

}  // namespace Didede
