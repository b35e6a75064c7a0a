// The free spelling box of a page (full-text browse, the translation drill) over a reopening of
// its window: a size switch or another layout unloads the window and loads it again, which puts
// every control back to its design and so closes the box and empties it. What the learner typed
// is theirs: it is taken before the unload and given back after the new layout, the box open
// again with the same text, the caret where it was and the keyboard in it.
#pragma once

#include <QString>

#include "platform/forms/control.h"
#include "platform/forms/text_box.h"

namespace lumeno {

struct KeptSpelling {
    bool open = false;  // the box was shown
    QString text;
    int selStart = 0;  // the caret, and the selection from it
    int selLength = 0;
};

// The box `panel` holding the text box `box`, as the learner left it.
KeptSpelling KeepSpelling(const platform::forms::Control& panel,
                          const platform::forms::TextBox& box);
// The kept box back: its text and caret as they were, and shown if it was open (a box the learner
// had closed stays closed, its text there for the next opening, as without the reopening). The
// keyboard focus is the caller's to give once the window's load is done.
void RestoreSpelling(const KeptSpelling& kept, platform::forms::Control& panel,
                     platform::forms::TextBox& box);

}  // namespace lumeno
