// The lesson score (the whole-number average of every sentence's latest score), its message, the
// clearing of every score history, and the progress curve of the current sentence.
#include "lumeno/dictation/form13.h"
#include "lumeno/drills/drill_cells.h"
#include "lumeno/drills/drill_rules.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "platform/forms/dialogs.h"

namespace lumeno {

void Form13::SumLessonScore() {
    // With no record the division is skipped and the label keeps its text.
    if (const std::optional<int> score = drills::LessonScore(form6().kewen, SentenceCount)) {
        Label18.setCaption(QString::number(*score));
    }
}

void Form13::ClearAll() {
    // Every record's field 3 becomes "000" at its own place; nothing is redrawn here, the caller
    // reopens the window.
    LessonText lesson(form6().kewen);
    lesson.resetScores();
    form6().kewen = lesson.text();
}

void Form13::DrawProgressCurve() {
    const QString latest = drills::DrawCurve(Picture1, Shape1, Line2, Label8, RecordScore, k);
    const QString shown = latest.isEmpty() ? QStringLiteral("0") : latest;
    Label9.setCaption(shown);
    Label11(15).setCaption(shown);
}

void Form13::Command11_Click() {
    form6().StopSentenceSound();
    platform::forms::MsgBox(
        QStringLiteral("本课成绩为：") + Label18.caption() + QStringLiteral("分"),
        platform::forms::vbInformation, QStringLiteral("本课成绩"));
    Text1.setFocus();
}

}  // namespace lumeno
