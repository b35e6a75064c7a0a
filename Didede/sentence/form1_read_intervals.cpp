// The after-read intervals, set near the end of the current-sentence routine: the length of the
// sentence into ReadInterval, then for each of the nine study modes with an after-read timer the
// Interval its code gives and the tick of the code's item in the mode's interval menu. The
// sentence-length codes depend on the sentence, so every call works them out again; no timer is
// started or stopped here.
#include "Didede/menus/form2.h"
#include "Didede/sentence/read_intervals.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::SetReadIntervals() {
    // The length in ms, capped at 20 s; times that are no numbers keep the last length.
    const std::optional<double> start = S1.toNumber();
    const std::optional<double> end = S2.toNumber();
    if (start && end) {
        const double length = Option3.value() ? *end - *start : (*end - *start) * 1000;
        ReadInterval = length > 20000 ? 20000.0 : length;
    }
    const double length = ReadInterval.toVal();

    // Each mode's code, its timer and its menu; a code outside the table changes nothing, and
    // the other items of the menu keep their ticks.
    Form2& menus = form2();
    const struct {
        const Variant& code;
        platform::forms::Timer& timer;
        Form2::MenuArray& menu;
    } rows[] = {
        {Timer12Interval, Timer12, menus.MiniReadTimeSet},
        {RecordInterval, Timer25(12), menus.RecordReadTimeSet},
        {Timer10Interval, Timer10, menus.BackReadTimeSet},
        {Timer9Interval, Timer9, menus.OrderReadTimeSet},
        {Timer4Interval, Timer4, menus.WriteReadTimeSet},
        {Timer6Interval, Timer6, menus.ClickReadTimeSet},
        {Timer3Interval, Timer3, menus.SenReadTimeSet},
        {Timer5Interval, Timer5, menus.AllReadTimeSet},
        {Timer7Interval, Timer7, menus.PenReadTimeSet},
    };
    for (const auto& row : rows) {
        const std::optional<double> code = row.code.toNumber();
        const std::optional<int> item = code ? intervalMenuItem(*code) : std::nullopt;
        if (!item) {
            continue;
        }
        row.menu(*item).setChecked(true);
        row.timer.setInterval(afterReadInterval(*item, length));
    }
}

}  // namespace Didede
