// The maintainers' lesson-file tools of the main window: the study data of a run of lessons
// cleared (c17), the mark "|" into the current record (C13) or the record before it (EnterLine),
// and the check for an "it's" the loader left in three tokens (c15). They run from the tool
// window; each works on the lesson open now and writes it to the file it was loaded from.
#include <QSet>

#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace Didede {

namespace {

constexpr int kLastClearedNode = 7001;

}  // namespace

void Form1::c17() {
    hide();
    // Lesson by lesson up to node 7001. A course that wraps round to a lesson cleared before, or a
    // move that is refused, ends the run too: without that the run could never end.
    QSet<int> cleared;
    for (;;) {
        ClearToData();
        const int before = static_cast<int>(NodeIndex.toVal());
        cleared.insert(before);
        IntoNextLesson();
        const int now = static_cast<int>(NodeIndex.toVal());
        if (now == kLastClearedNode) {
            ClearToData();
            break;
        }
        if (now == before || cleared.contains(now)) {
            break;
        }
    }
    platform::forms::MsgBox(QStringLiteral("dd"), platform::forms::vbOKOnly);
    show();
}

void Form1::C13() {
    const int n = static_cast<int>(f.toVal());
    BasicLabel(n).setCaption(
        lessons::replaceRecordField(BasicLabel(n).caption(), 6, QStringLiteral("|")));
    SaveData();
}

void Form1::EnterLine() {
    // The record in front of the current one, when it ends with seventeen "#", gains the mark
    // after the third of them, wherever the two follow each other in the lesson.
    const QString record = BasicLabel(static_cast<int>(f.toVal())).caption();
    if (!record.isEmpty()) {
        const QString hashes(17, QLatin1Char('#'));
        LessonData =
            platform::runtime::replace(LessonData.toText(), hashes + QLatin1Char('*') + record,
                                       QStringLiteral("###|##############*") + record);
    }
    TreeToNum();
    // The lesson goes back to the file it was read from.
    if (!loadedLessonBook_.isEmpty()) {
        lessons::saveLessonFile(loadedLessonBook_, loadedLessonIndex_, LessonData.toText());
    }
    SetFoc();
}

void Form1::c15() {
    const int count = static_cast<int>(platform::runtime::val(SenCountLabel.caption()));
    for (int i = 1; i <= count; ++i) {
        const QString record = BasicLabel(i).caption();
        if (record.contains(QStringLiteral("it$it$$$$$^'^s$s$$$$$")) ||
            record.contains(QStringLiteral("It$it$$$$$^'^s$s$$$$$"))) {
            platform::forms::MsgBox(QString::number(i), platform::forms::vbOKOnly);
        }
    }
}

}  // namespace Didede
