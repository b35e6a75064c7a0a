// HeldWidgets: a scope in which control-array members made again keep their widgets aside.
//
// ControlArray::renew gives a member's widget every property of member 0 at once: hidden, at
// member 0's place, with its caption. A list that then sets each row's caption, place and
// visibility hides, moves and shows every widget again, although most rows end as they were.
// While a HeldWidgets lives, a member renewed keeps no widget: it is made and changed like a
// control without one, and when the (outermost) scope ends each widget set aside takes its member's
// properties in one go, writing only what differs from what it showed. Bringing a member to the
// front (zOrder) in the scope is asked of its widget as it would be without the scope, in the same
// order. A member unloaded in the scope gets its widget back first. What the controls hold is the
// same with and without the scope; only the toolkit's work differs.
#pragma once

namespace platform::forms {

class HeldWidgets {
  public:
    HeldWidgets();
    ~HeldWidgets();
    HeldWidgets(const HeldWidgets&) = delete;
    HeldWidgets& operator=(const HeldWidgets&) = delete;
};

}  // namespace platform::forms
