/*
 * Defines the font hand-over with an empty body that ignores its arguments.
 */
#include "lumeno/shell/form6_placeholders.h"

namespace lumeno {

void SetMiniBarFontsPlaceholder(double, double, const QString&, const QString&) {}

}  // namespace lumeno
