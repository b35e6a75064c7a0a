/*
 * Copies the box's state into a plain value before the window unloads and writes it back after the
 * load, with the selection held inside the text.
 */
#include "lumeno/fulltext/kept_spelling.h"

#include <algorithm>

namespace lumeno {

KeptSpelling KeepSpelling(const platform::forms::Control& panel,
                          const platform::forms::TextBox& box) {
    KeptSpelling kept;
    kept.open = panel.isVisible();
    kept.text = box.text();
    kept.selStart = box.selStart();
    kept.selLength = box.selLength();
    return kept;
}

void RestoreSpelling(const KeptSpelling& kept, platform::forms::Control& panel,
                     platform::forms::TextBox& box) {
    box.setText(kept.text);
    const int length = int(kept.text.size());
    const int start = std::clamp(kept.selStart, 0, length);
    box.setSelStart(start);
    // With 5 characters, a start of 4 and a length of 3 select only 1.
    box.setSelLength(std::clamp(kept.selLength, 0, length - start));
    if (kept.open) {
        panel.setVisible(true);
    }
}

}  // namespace lumeno
