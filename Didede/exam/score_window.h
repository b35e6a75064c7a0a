// Didede::ScoreWindow, the small score window: the lesson's title and one row per lesson score of
// its tests (ordering, dictation, word fill, meaning choice, listen-and-choose, exam), each worked
// out from what the lesson shown keeps when the window fills it, "-" where the test has no score
// yet; the row of the test just finished is marked and shows the score its test has just set. The
// score-list modes list the course's last exam score and the number of exams of each lesson. Space
// and Escape close it.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class ScoreWindow : public platform::forms::Form {
  public:
    ScoreWindow();

    // The result of a test's pass (or of the exam), its row marked: wd1 ordering, wd2 dictation,
    // wd3 word fill, wd4 meaning choice, wd5 listen-and-choose; wd5(ExamEnd{}) the exam's end and
    // its "保存成绩到列表", which share the operation with listen-and-choose.
    struct ExamEnd {};
    void wd1();
    void wd2();
    void wd3();
    void wd4();
    void wd5();
    void wd5(ExamEnd);
    // The lesson's scores with no row marked (the "查看成绩" items).
    void showLessonScores();
    // The score list of the course: mode 1 a list of every lesson's last exam score and exams
    // taken, mode 2 bars of the last scores, mode 3 the current lesson's last score.
    void Command4_Click();
    void Command3_Click();
    void Command5_Click();

    // The caption callers extend ("（空格关闭）"), the mode name and the line under it.
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label15{this, QStringLiteral("Label15")};
    platform::forms::Label Label8{this, QStringLiteral("Label8")};
    // The title of the lesson and the rows.
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    // "关闭", as Space and Escape.
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};

  private:
    void showScores(int marked);
    void showScoreList(int mode);
    void Form_KeyDown(int& keyCode, int shift);
};

// The window, made on first use (and loaded hidden when a control is touched).
ScoreWindow& scoreWindow();

}  // namespace Didede
