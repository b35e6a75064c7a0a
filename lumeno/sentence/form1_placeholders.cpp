/*
 * Gives the phonetic chart call an empty body, so its callers still link.
 */
#include "lumeno/sentence/form1_placeholders.h"

namespace lumeno {

void ShowPhoneticChartPlaceholder() {}

}  // namespace lumeno
