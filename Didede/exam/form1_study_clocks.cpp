// The study and listening clocks: Timer25(20) adds a second of study time while the window is
// active (and in the mini window mode), Timer25(21) a second of listening while the player plays.
// Each keeps a total and today's part, shown as hh:mm:ss in the statistics panel; ticks are
// counted, so a second that has begun when a clock stops is not.
#include "Didede/exam/study_figures.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

void Form1::mbw() {
    StudyTime = StudyTime.toVal() + 1;
    Label1(66).setCaption(exam::studyTimeText(StudyTime.toVal()));
    TodayStudyTime = TodayStudyTime.toVal() + 1;
    Label1(203).setCaption(exam::studyTimeText(TodayStudyTime.toVal()));
}

void Form1::mbl() {
    SpokenTime = SpokenTime.toVal() + 1;
    Label1(145).setCaption(exam::studyTimeText(SpokenTime.toVal()));
    TodaySpokenTime = TodaySpokenTime.toVal() + 1;
    Label1(204).setCaption(exam::studyTimeText(TodaySpokenTime.toVal()));
}

void Form1::Form_GotFocus() {
    // The open statistics panel holds both clocks until its close button: the window becomes
    // active again as soon as the menu that opened the panel closes, and a clock running then
    // would move today's and the total time on under the learner's eyes while the average of
    // the same opening stays, seconds apart on the first day where the three are one figure.
    if (Picture7(46).isVisible()) {
        return;
    }
    Timer25(20).setEnabled(true);
}

void Form1::Form_LostFocus() {
    // The mini window leaves the main window inactive while the learner studies in it.
    if (!platform::runtime::equalsOrUnevaluable(ModeIndex, 12)) {
        Timer25(20).setEnabled(false);
    }
}

}  // namespace Didede
