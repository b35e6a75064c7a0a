// The dictation (with reverse dictation, whose scores it shares) and the word fill taken again:
// the dictation's scores are cleared from the lesson and the first sentence starts over; the word
// fill's marks leave every word token and, outside an exam, the lesson is opened again at its
// first word. Each shows its next pass.
#include "Didede/lessons/study_list.h"
#include "Didede/quizzes/pass_marks.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

void Form1::WriteReturn() {
    countFinishedPass(*this, lessons::kWritePasses, 36);
    WriteTotal = 0;
    Label1(306).setCaption(QString());
    Label1(307).setCaption(QString());
    Label1(316).setCaption(QStringLiteral("0"));
    IconImage(36).setVisible(false);
    ClearToResults();
    SenFrist();
    if (platform::runtime::equalsOrUnevaluable(ModeIndex, 4)) {
        WriteToRest();
    } else {
        BackToRest();
    }
    ShowPassLabel(lessons::kWritePasses, 296, 36);
}

void Form1::ResetTypedWordCount() {
    // The figure stands beside the test's own counts: it counts this test's typed words, not
    // every word typed since the program started.
    TypedWordCount = 0;
    Label1(298).setCaption(QStringLiteral("0"));
}

void Form1::WordReturn() {
    countFinishedPass(*this, lessons::kWordFillPasses, 34);
    ResetTypedWordCount();
    NewWordTotal = 0;
    ShowPassLabel(lessons::kWordFillPasses, 303, 34);
    StripResultMarks(QStringLiteral("（出错或查看提示）"), QStringLiteral("（拼写正确）"));
}

}  // namespace Didede
