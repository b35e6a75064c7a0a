// The after-read interval codes of the study modes: the fourteen codes that the interval menus
// offer, nine fixed pauses and five multiples of the current sentence's length, and the timer
// Interval each gives. One table for the current-sentence routine and the interval menus alike.
#pragma once

#include <optional>

namespace Didede {

// The item (0 to 13) of every interval menu that stands for `code`: 10, 1000, 2000, 3000, 5000,
// 10000, 20000, 30000, 60000, then 70000 to 110000 for 0.5, 1, 1.5, 2 and 3 sentence lengths.
// Codes compare by value (1000.0 is 1000); nullopt for a code not in the table.
std::optional<int> intervalMenuItem(double code);

// The code of interval menu item `item` (0 to 13), the value the interval menus store.
int intervalCode(int item);

// The timer Interval in ms of menu item `item` (0 to 13) for a sentence of `readInterval` ms:
// the fixed milliseconds, or the multiple of the length rounded half to even. A multiple that
// comes out 0 or negative (a sentence without length) is 10 ms, so the mode never stalls; one
// above the timers' range is the largest Interval a timer takes.
int afterReadInterval(int item, double readInterval);

}  // namespace Didede
