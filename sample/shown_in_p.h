// What the screen tests of the sample's panels ask of a control's visibility: whether it shows
// inside a given container, which its own flag alone does not say.
#pragma once

#include "platform/forms/control.h"

namespace sample_tests {

// `c` inside `panel` and shown with every container up to it.
inline bool shownIn(const platform::forms::Control& c, const platform::forms::Control& panel) {
    if (!c.isVisible()) {
        return false;
    }
    for (const platform::forms::Control* p = c.container(); p; p = p->container()) {
        if (p == &panel) {
            return true;
        }
        if (!p->isVisible()) {
            return false;
        }
    }
    return false;
}

}  // namespace sample_tests
