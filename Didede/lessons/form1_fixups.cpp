// The load-time fix-ups of the lesson text, applied right after the reading step.
#include "Didede/lessons/lesson_fixups.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::ApplyLessonFixUps() {
    QString text = LessonData.toText();
    const bool pending = pendingRecordNote_ &&
                         text.constData() == pendingRecordNote_->text.constData() &&
                         text.size() == pendingRecordNote_->text.size();
    lessons::applyLessonFixUps(text);
    LessonData = text;
    // No row holds a "*": the fixed text has the records of the text as read.
    if (pending) {
        pendingRecordNote_->text = text;
    }
}

}  // namespace Didede
