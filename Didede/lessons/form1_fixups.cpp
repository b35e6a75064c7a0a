// The load-time fix-ups of the lesson text, applied right after the reading step.
#include "Didede/lessons/lesson_fixups.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::ApplyLessonFixUps() {
    QString text = LessonData.toText();
    lessons::applyLessonFixUps(text);
    LessonData = text;
}

}  // namespace Didede
