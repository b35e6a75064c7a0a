// Merging the current sentence with its neighbour: the two records become one (built from the
// records as they stand at the moment of the merge), the new lesson text is written from the
// records in memory (never by searching the old texts in the stored file, so two equal records
// or a file older than memory cannot lose a sentence) and the lesson is opened again. A lesson
// file that cannot be written leaves memory and file as they were and says so.
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/merged_record.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

const QString kTitle = QStringLiteral("提示");

}  // namespace

bool Form1::MergeWithNext(int first) {
    // Only the whole lesson's neighbours merge (a filtered view offers neither item).
    if (!platform::runtime::equalsOrUnevaluable(ShowLessonMode, 0) || WholeLessonCopiesHeld()) {
        return false;
    }
    const int count = static_cast<int>(AllSenCount.toVal());
    if (first < 1 || first >= count || !BasicLabel.isLoaded(first + 1)) {
        return false;
    }
    const std::optional<QString> merged =
        lessons::mergedRecord(BasicLabel(first).caption(), BasicLabel(first + 1).caption());
    if (!merged) {
        return false;  // a damaged record is never merged
    }
    QStringList records;
    for (int i = 1; i <= count; ++i) {
        if (i == first) {
            records.append(*merged);
        } else if (i != first + 1) {
            records.append(BasicLabel(i).caption());
        }
    }
    const QString text = lessons::joinRecords(records);
    if (loadedLessonBook_.isEmpty() ||
        !lessons::saveLessonFile(loadedLessonBook_, loadedLessonIndex_, text)) {
        platform::forms::MsgBox(QStringLiteral("课文保存失败"), platform::forms::vbExclamation,
                                kTitle);
        return false;
    }
    LessonRichTextBox.setText(text);
    LessonData = text;
    return true;
}

void Form1::NextSaveAdd() {
    if (!MergeWithNext(static_cast<int>(f.toVal()))) {
        return;
    }
    // The merged sentence stays current at its place.
    LoadData();
    platform::forms::MsgBox(QStringLiteral("句子合并完成！"), platform::forms::vbInformation,
                            kTitle);
}

void Form1::LastSaveAdd() {
    const int previous = static_cast<int>(f.toVal()) - 1;
    if (!MergeWithNext(previous)) {
        return;
    }
    // The merged sentence took the previous sentence's place. The reload may already have gone
    // elsewhere (the last sentence's number no longer exists after the merge), so the place is
    // the one the merge began from.
    LoadData();
    f = previous;
    ShowSentence();
    platform::forms::MsgBox(QStringLiteral("句子合并完成！"), platform::forms::vbInformation,
                            kTitle);
}

}  // namespace Didede
