/*
 * Accepts the window's calls and leaves its state alone, except for one timer.
 */
#include "lumeno/fulltext/form2_placeholders.h"

#include "lumeno/fulltext/form2.h"

namespace lumeno {

void PlaySentencePlaceholder(Form2&) {}

void AfterReadPlaceholder(Form2& window) {
    // Left enabled, the timer would tick again.
    window.Timer6.setEnabled(false);
}

void PageMousePlaceholder(Form2&, const QString&, int, int, int, float, float) {}

}  // namespace lumeno
