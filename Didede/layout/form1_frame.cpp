// The window frame: the caption strip panel, the tiles of the caption strip, the sides and the
// bottom, the corner pieces and the caption buttons, the left column's frame and the separator.
#include "Didede/state/form1.h"

namespace Didede {

void Form1::LayoutFrame() {}
void Form1::LayoutLeftColumnFrame() {}
void Form1::RaiseFrameEdges() {}
void Form1::LayoutSeparator() {}

}  // namespace Didede
