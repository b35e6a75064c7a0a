// The score window as a learner reads it: the results of the lesson shown, as its file keeps
// them, after a restart as before it; another lesson shows its own; the row marked is the test
// just finished, the exam's at the exam's end.
#include "Didede/exam/score_window.h"

#include <QApplication>
#include <QCoreApplication>

#include "Didede/dictionary/word_data.h"
#include "Didede/quizzes/quizzes_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;

class ScoreWindowRows : public QuizTest {
  protected:
    // A sentence of one new word with its kept fill and choice marks, its dictation score and
    // its ordering accuracy.
    static QString record(int n, const QString& fill, const QString& choice,
                          const QString& dictation, const QString& order) {
        const QString word = u"Word%1"_s.arg(n);
        QString r = lessons::normaliseRecord(u"^"_s + word + u"$"_s + word.toLower() + u"$"_s +
                                             dictionary::kNewWordMark + u"$"_s + fill + u"$"_s +
                                             choice + u"$$^#中文%1#%1.5#%1.9#"_s.arg(n));
        r = lessons::replaceRecordField(r, lessons::kDictationScoreField, dictation);
        return lessons::replaceRecordField(r, lessons::kOrderAccuracyField, order);
    }
    // Lesson 2 of the first course with two sentences whose tests other than listen-and-choose
    // have been taken, open in listen-and-choose at sentence 1.
    Form1& taken() {
        writeAllCourses(2, 3);
        writeLesson(course(1), 2,
                    lessons::joinRecords(
                        {record(1, u"（拼写正确）"_s, u"（选择正确）"_s, u"80"_s, u"100"_s),
                         record(2, u"（出错或查看提示）"_s, u"（选择正确）"_s, u"90"_s, u"80"_s)}));
        Form1& f = opened();
        clickNode(f, 3);
        f.ModeIndex = 8;
        f.TM27 = u"2"_s;
        f.ModeSelect();
        f.SoundChineseModePicture.setVisible(true);
        return f;
    }
    void answer(Form1& f, int n, bool right) {
        showSentence(f, n);
        clock_.advance(100);
        if (!right) {
            f.Label8(2).setCaption(u"别的句子"_s);
        }
        click(f.Label8(right ? 1 : 2));
    }
    static QStringList rows() {
        QStringList shown;
        for (int i = 0; i < scoreWindow().List1.listCount(); ++i) {
            shown << scoreWindow().List1.list(i);
        }
        return shown;
    }
};

TEST_F(ScoreWindowRows, EveryTestsKeptScoreIsReadAfterARestartAndBelongsToItsLesson) {
    Form1& f = taken();
    answer(f, 1, true);
    answer(f, 2, false);
    // Ordering scores a lesson whose every sentence has passed: one of two is no score yet.
    const QStringList atTheEnd = {u"   排序：-"_s,       u"   听写：085"_s, u"   句子填空：050"_s,
                                  u"   词义选择：100"_s, u"▶ 听译：050"_s,  u"   考试：-"_s};
    ASSERT_TRUE(scoreWindow().isVisible());
    EXPECT_EQ(rows(), atTheEnd);

    // A restart: a new window reads the files.
    platform::forms::Forms::reset();
    Form1& again = opened();
    clickNode(again, 3);
    again.ShowResults();
    QStringList unmarked = atTheEnd;
    unmarked[4] = u"   听译：050"_s;
    EXPECT_EQ(rows(), unmarked);

    // Another lesson, never tested, shows none of these.
    scoreWindow().unload();
    clickNode(again, 2);
    again.ShowResults();
    EXPECT_EQ(rows(), (QStringList{u"   排序：-"_s, u"   听写：-"_s, u"   句子填空：-"_s,
                                   u"   词义选择：-"_s, u"   听译：-"_s, u"   考试：-"_s}));

    // Back at the tested lesson, its results again.
    scoreWindow().unload();
    clickNode(again, 3);
    again.ShowResults();
    EXPECT_EQ(rows(), unmarked);
}

TEST_F(ScoreWindowRows, APassNotYetCompleteHasNoScore) {
    Form1& f = taken();
    answer(f, 1, true);
    f.ShowResults();
    EXPECT_EQ(rows().value(4), u"   听译：-"_s);
}

TEST_F(ScoreWindowRows, TheExamsEndMarksTheExamAndListenAndChooseMarksItsOwnRow) {
    Form1& f = taken();
    // Listen-and-choose's end inside an exam marks its own row.
    f.Picture7(89).setVisible(true);
    f.ChineseLesson = u"075"_s;
    scoreWindow().load();
    scoreWindow().wd5();
    EXPECT_EQ(rows().value(4), u"▶ 听译：075"_s);
    EXPECT_FALSE(rows().value(5).startsWith(u"▶"_s));
    // The exam's end: its bar gone, its score shown and marked.
    f.Picture7(89).setVisible(false);
    f.TestNum = 64;
    f.SaveTestLesson();
    EXPECT_EQ(rows().value(5), u"▶ 考试：064"_s);
    EXPECT_FALSE(rows().value(4).startsWith(u"▶"_s));
}

// The row the window shows as chosen is the test just finished, for each test's end, also once
// the window has the keyboard; the lesson's results without a test just finished choose none.
TEST_F(ScoreWindowRows, TheChosenRowIsTheTestJustFinished) {
    const struct {
        const char* test;
        void (ScoreWindow::*end)();
        int row;
    } cases[] = {
        {"ordering", &ScoreWindow::wd1, 0},          {"dictation", &ScoreWindow::wd2, 1},
        {"word fill", &ScoreWindow::wd3, 2},         {"meaning choice", &ScoreWindow::wd4, 3},
        {"listen and choose", &ScoreWindow::wd5, 4},
    };
    Form1& f = taken();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.test);
        ScoreWindow& window = scoreWindow();
        window.show(&f);
        (window.*c.end)();
        ASSERT_TRUE(rows().value(c.row).startsWith(u"▶"_s));
        window.List1.setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.List1.listIndex(), c.row);
        window.unload();
    }
    ScoreWindow& window = scoreWindow();
    window.show(&f);
    window.showLessonScores();
    EXPECT_EQ(window.List1.listIndex(), -1);
    window.unload();
}

// Closed by Space or Esc, as the learner closes it, the window gives the keyboard back to the
// main window, window manager or not: the next keys reach the study panel without a click.
TEST_F(ScoreWindowRows, ClosedByItsKeysItGivesTheKeyboardBackToTheMainWindow) {
    Form1& f = taken();
    f.show();
    for (const int key : {platform::forms::vbKeySpace, platform::forms::vbKeyEscape}) {
        SCOPED_TRACE(key);
        QApplication::setActiveWindow(f.widget());
        f.ShowResults();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), scoreWindow().widget());
        platform::testing::pressKey(scoreWindow(), key);
        QCoreApplication::processEvents();
        EXPECT_FALSE(scoreWindow().isLoaded());
        EXPECT_EQ(QApplication::activeWindow(), f.widget());
    }
}

}  // namespace
}  // namespace Didede
