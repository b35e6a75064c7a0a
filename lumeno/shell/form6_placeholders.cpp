#include "lumeno/shell/form6_placeholders.h"

namespace lumeno {

void SetStudyMenuCheckedPlaceholder(const QString&, bool) {}

void SetMiniBarFontsPlaceholder(double, double, const QString&, const QString&) {}

}  // namespace lumeno
