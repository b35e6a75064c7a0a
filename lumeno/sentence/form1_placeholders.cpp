#include "lumeno/sentence/form1_placeholders.h"

namespace lumeno {

void WordLabelClickPlaceholder(Form1&, int) {}

}  // namespace lumeno
