#include "lumeno/fulltext/form2_placeholders.h"

namespace lumeno {

void FullTextPhoneticChartPlaceholder() {}

}  // namespace lumeno
