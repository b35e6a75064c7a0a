// The closing steps of the current-sentence routine: the notices placed under the texts just
// filled, the merge previews, the last mode hooks and the per-sentence lists of the dictation
// tests reset; then, last of all, the study bookkeeping. Showing a sentence, in any mode, marks it
// studied and saves the lesson; its study count follows 10 ms later (Timer25(46)).
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

void Form1::CloseSentenceSteps() {
    const float r = DpiRatio;

    // The word panel's counter follows word fill's; the notices under their texts.
    Label1(147).setCaption(Label1(49).caption());
    Picture7(5).setTop(SenChineseLabel.top() + SenChineseLabel.height() + 180 * r);
    Picture7(31).setTop(RichTextBox2.height() + WriteText.top() + 140 * r);

    BuildMergedRecords();

    // The last mode hooks.
    if (equalsOrUnevaluable(ModeIndex, 5)) {
        xdp();
    }
    ModeShape(31).setVisible(false);
    OrderRes();
    OrderAccuracy = 0;
    if (equalsOrUnevaluable(ModeIndex, 8)) {
        ClickModeRest();
    }
    Picture7(57).setTop(ClickWordChineseLabel.top() + ClickWordChineseLabel.height() + 150 * r);
    Picture7(57).setVisible(false);
    SetUseNum();

    // No word written or found yet in the new sentence.
    Label1(89).setCaption(QStringLiteral("*"));
    Label1(153).setCaption(QStringLiteral("*"));

    // The score panel under the Chinese, below the completion notice while that shows.
    const bool dictation = equalsOrUnevaluable(ModeIndex, 4);
    const bool notice = dictation ? Picture7(5).isVisible() : Picture7(2).isVisible();
    const int k = dictation ? (notice ? 590 : 210) : (notice ? 1025 : 645);
    Picture7(27).setTop(SenModePicture.top() + SenChineseLabel.top() + SenChineseLabel.height() +
                        k * r);
    // Reverse dictation's input area stands under its Chinese line: the strip goes below it.
    if (equalsOrUnevaluable(ModeIndex, 11)) {
        PlaceBackNotice();
    }
}

void Form1::StudyBookkeeping() {
    CurrentStudyId = NodeIndex.toText() + StartSenIndex.toText();
    Timer25(46).setEnabled(true);
    StudySave();
    StudyWin();
    SetNumForm();
    ChineseSelect();
}

}  // namespace Didede
