// Helpers of the layout rules of the mode panels, the sentence block and the floating panels.
#pragma once

#include <algorithm>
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

// Moves a switch (its picture and its label) left until a gap separates its label from the
// counter beside it on the same row; a switch clear of the counter stays.
inline void keepLeftOf(platform::forms::Control& picture, platform::forms::Control& label,
                       const platform::forms::Control& counter, float gap) {
    if (!loaded({&picture, &label, &counter}) || !counter.isVisible()) {
        return;
    }
    const float over = label.left() + label.width() + gap - counter.left();
    if (over > 0) {
        picture.setLeft(picture.left() - over);
        label.setLeft(label.left() - over);
    }
}

// Shrinks a box of a panel so that it ends `margin` inside the panel's frame (a shape in the same
// panel) on the right and at the bottom; a box already inside stays as it is.
inline void keepWithin(platform::forms::Control& box, const platform::forms::Control& frame,
                       float margin) {
    if (!loaded({&box, &frame}) || box.container() != frame.container()) {
        return;
    }
    const float right = frame.left() + frame.width() - margin;
    const float bottom = frame.top() + frame.height() - margin;
    if (box.left() + box.width() > right && right > box.left()) {
        box.setWidth(right - box.left());
    }
    if (box.top() + box.height() > bottom && bottom > box.top()) {
        box.setHeight(bottom - box.top());
    }
}

// The button bars along the feet of the sentence-panel family: designed at 7650 in panels 8510
// high, above the hint rows, which follow the feet.
constexpr float kBarFromFoot = 8510 - 7650;

// The height of an inner area of a panel `panelHeight` high, from `top` down to the rule's margin
// at the foot (`footMargin`), but ending 60 above the button bar: an area down to the hint row
// would cover the panel's buttons.
inline float heightAboveButtonBar(float panelHeight, float top, float footMargin, float r) {
    return std::min(panelHeight - top - footMargin * r,
                    panelHeight - kBarFromFoot * r - 60 * r - top);
}

}  // namespace Didede::layout
