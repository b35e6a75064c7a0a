/*
 * Defines the phonetic chart call as a function that returns immediately.
 */
#include "lumeno/translation/form15_placeholders.h"

namespace lumeno {

void TranslationPhoneticChartPlaceholder() {}

}  // namespace lumeno
