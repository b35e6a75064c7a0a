// The read counts and after-read intervals at start: for each of the nine modes that repeat
// their sentence, the number of readings and the interval code come back from the settings file,
// and the mode's read-count list ticks the item of its count. The intervals take effect when the
// first sentence is shown; nothing here sets a timer or ticks an interval item.
#include "Didede/menus/form2.h"
#include "Didede/startup/restored_values_p.h"

namespace Didede {

using namespace Didede::startup;

namespace {

// The counts the eight items of every read-count list stand for, items 0 to 7.
constexpr double kListCounts[] = {0, 1, 2, 3, 5, 8, 10, 20};

}  // namespace

void Form1::RestoreReadCountsAtStart() {
    Form2& m = form2();
    const struct {
        int countValue;
        Variant* readCount;
        Form2::MenuArray* list;
        int intervalValue;
        Variant* intervalCode;
    } pairs[] = {
        {10, &SenReadCount, &m.SenModeReadSet, 11, &Timer3Interval},
        {12, &WriteReadCount, &m.WriteModeReadSet, 13, &Timer4Interval},
        {14, &AllReadCount, &m.AllModeReadSet, 15, &Timer5Interval},
        {16, &ClickReadCount, &m.ClickModeReadSet, 17, &Timer6Interval},
        {18, &PenReadCount, &m.PenModeReadSet, 19, &Timer7Interval},
        {36, &OrderReadCount, &m.OrderModeReadSet, 37, &Timer9Interval},
        {38, &BackReadCount, &m.BackModeReadSet, 39, &Timer10Interval},
        {43, &MiniReadCount, &m.MiniModeReadSet, 44, &Timer12Interval},
        {70, &RecordReadCount, &m.RecordModeReadSet, 71, &RecordInterval},
    };
    for (const auto& p : pairs) {
        // The leading number of the value, 0 for a text that does not begin with one (the empty
        // text too), so the exit writes a number back; a value the file cannot deliver leaves
        // the count unset, which every comparison takes as 0.
        if (const auto v = SetFileValue(p.countValue)) {
            *p.readCount = platform::runtime::val(*v);
        }
        // The item of the count, when it is one the list offers; nothing is unticked.
        for (int item = 0; item < 8; ++item) {
            if (platform::runtime::isEqual(*p.readCount, kListCounts[item]).value_or(false)) {
                (*p.list)(item).setChecked(true);
            }
        }
        // The interval code as it stands.
        takeNumber(*this, p.intervalValue, *p.intervalCode);
    }
    // The mini window's lesson-end choice.
    takeNumber(*this, 49, MiniNextLesson);
}

}  // namespace Didede
