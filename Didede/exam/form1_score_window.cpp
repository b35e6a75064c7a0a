// The score window from the main window: shown by the "查看成绩" items and the dictation's
// results, and switched between its score-list modes by the display-mode menus.
#include "Didede/exam/score_window.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::ShowResults() {
    ScoreWindow& window = scoreWindow();
    window.showLessonScores();
    window.show(this);
}

void Form1::ScoreWindowDisplayMode(int mode, const QString& modeName, const QString& explanation) {
    ScoreWindow& window = scoreWindow();
    switch (mode) {
        case 1:
            window.Command4_Click();
            break;
        case 2:
            window.Command3_Click();
            break;
        case 3:
            window.Command5_Click();
            break;
        default:
            return;
    }
    window.Label15.setCaption(modeName);
    // Only the exam scores' menu explains its mode; the other keeps the line as it was.
    if (!explanation.isEmpty()) {
        window.Label8.setCaption(explanation);
    }
}

}  // namespace Didede
