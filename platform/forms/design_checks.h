// Faults in a window's design that the platform refuses in debug builds (the checked build among
// them): a second handler for the same event of a control array, or a second design of the same
// array member (add(i) in the window's constructor for a member that exists), would silently undo
// what another part of the window set up, so the first one stays and the program stops with a
// message naming the array and the event or member.
// Release builds check nothing and keep the last handler and design, as the window runtime always
// did.
#pragma once

#include <QString>
#include <functional>

namespace platform::forms {

// True in builds that check a window's design.
#ifdef NDEBUG
inline constexpr bool kChecksDesign = false;
#else
inline constexpr bool kChecksDesign = true;
#endif

// Reports a design fault: stops the program with `message`, or hands it to the test hook when one
// is set. Only called in builds that check the design.
void reportDesignFault(const QString& message);

// Tests: while set, a design fault calls `hook` with its message instead of stopping the program
// (the change is still refused). An empty function restores the stop.
void setDesignFaultHookForTests(std::function<void(const QString&)> hook);

}  // namespace platform::forms
