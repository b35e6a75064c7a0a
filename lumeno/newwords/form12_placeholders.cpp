/*
 * Gives the phonetic chart call an empty body, so callers link.
 */
#include "lumeno/newwords/form12_placeholders.h"

namespace lumeno {

void ShowPhoneticChartPlaceholder() {}

}  // namespace lumeno
