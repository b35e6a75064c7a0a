// The merge previews of the current sentence: the record merging it with the next sentence and
// the one merging it with the previous sentence, built at every sentence change for the two items
// of "合并句子". Only neighbours in the whole lesson are merged: a filtered view offers neither,
// and a damaged record (or neighbour) disables its direction, so a merge never writes a stale or
// broken text.
#include "Didede/lessons/merged_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

void Form1::BuildMergedRecords() {
    const int current = static_cast<int>(f.toVal());
    const int count = static_cast<int>(platform::runtime::val(SenCountLabel.caption()));
    const bool wholeLesson = platform::runtime::equalsOrUnevaluable(ShowLessonMode, 0);
    const QString record = BasicLabel(current).caption();

    std::optional<QString> next;
    if (wholeLesson && current != count && BasicLabel.isLoaded(current + 1)) {
        next = lessons::mergedRecord(record, BasicLabel(current + 1).caption());
    }
    form2().TwoSen(1).setEnabled(next.has_value());
    NextMergedRecord = next.value_or(QString());

    std::optional<QString> previous;
    if (wholeLesson && current != 1 && BasicLabel.isLoaded(current - 1)) {
        previous = lessons::mergedRecord(BasicLabel(current - 1).caption(), record);
    }
    form2().TwoSen(0).setEnabled(previous.has_value());
    LastMergedRecord = previous.value_or(QString());
}

}  // namespace Didede
