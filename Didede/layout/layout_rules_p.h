// Helpers of the layout rules of the mode panels, the sentence block and the floating panels.
#pragma once

#include <initializer_list>
#include <optional>

#include "platform/forms/control.h"
#include "platform/runtime/numbers.h"

namespace Didede::layout {

// True when every control a rule reads or sets is loaded. A rule over a missing array member
// changes nothing: it is never computed from the stand-in's zeros.
inline bool loaded(std::initializer_list<const platform::forms::Control*> controls) {
    for (const platform::forms::Control* c : controls) {
        if (c == nullptr || c->isInert()) {
            return false;
        }
    }
    return true;
}

// a \ 2: the whole number nearest to a (halves to even), halved, the remainder dropped.
inline float wholeHalf(float a) {
    return static_cast<float>(platform::runtime::intDiv(a, 2).value_or(0));
}

inline float bottomOf(const platform::forms::Control& c) {
    return c.top() + c.height();
}

}  // namespace Didede::layout
