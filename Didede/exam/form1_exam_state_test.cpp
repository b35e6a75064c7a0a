// The exam state as the learner meets it (the tab cover refuses a mode change while the exam bar
// shows) and the score window driven by its callers in any order.
#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/exam/score_window.h"
#include "Didede/menus/form4.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class ExamState : public CatalogueTest {};

TEST_F(ExamState, TheTabCoverRefusesAModeChangeOnlyWhileTheExamRuns) {
    for (const bool exam : {false, true}) {
        SCOPED_TRACE(exam ? "exam" : "no exam");
        Form1& f = opened();
        f.ModeIndex = 2;
        f.Picture7(89).setVisible(exam);
        dialogs.clearRecords();
        f.Image1_Click();
        if (exam) {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(
                dialogs.messages()[0].text,
                u"考试模式中不能切换界面，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"_s);
            EXPECT_EQ(dialogs.messages()[0].title, u"提示"_s);
        } else {
            EXPECT_TRUE(dialogs.messages().isEmpty());
        }
        EXPECT_EQ(f.ModeIndex.toVal(), 2);
        platform::forms::Forms::reset();
    }
}

TEST_F(ExamState, TheExamBarAndItsLeaveLabelAndTheKeptSettingsHolder) {
    Form1& f = opened();
    EXPECT_EQ(f.Label1(377).caption(), u"考试模式"_s);
    EXPECT_EQ(f.Label1(386).caption(), u"×"_s);
    EXPECT_EQ(f.Label1(377).container(), &f.Picture7(89));
    EXPECT_EQ(f.Label1(387).caption(), u"0"_s);
}

TEST_F(ExamState, TheTabHighlightFollowsTheModesTab) {
    Form1& f = opened();
    f.ModeIndex = 10;
    f.PlaceTabHighlight();
    EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(10).left() - 30 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15 * f.DpiRatio);
}

TEST_F(ExamState, TheScoreWindowTakesItsCallsInAnyOrder) {
    Form1& f = opened();
    f.Label1(13).setCaption(u"Unit 1 Hello"_s);
    f.Label1(306).setCaption(u"087"_s);
    f.OrderLesson = u"085"_s;
    f.TestNum = 64.7;
    ScoreWindow& w = scoreWindow();
    // Unloading a window that is not loaded does nothing; a load alone keeps it hidden.
    w.unload();
    w.load();
    EXPECT_FALSE(w.isVisible());
    w.wd2();
    EXPECT_EQ(w.Label2.caption(), u"Unit 1 Hello"_s);
    // The marked row shows the score just set; the others what the lesson keeps (nothing here).
    EXPECT_EQ(w.List1.list(0), u"   排序：-"_s);
    EXPECT_EQ(w.List1.list(1), u"▶ 听写：087"_s);
    EXPECT_EQ(w.List1.list(2), u"   句子填空：-"_s);
    EXPECT_EQ(w.List1.list(5), u"   考试：-"_s);
    w.Label1.setCaption(w.Label1.caption() + u"（空格关闭）"_s);
    w.unload();
    EXPECT_FALSE(w.isLoaded());
    w.wd1();
    EXPECT_EQ(w.List1.list(0), u"▶ 排序：085"_s);
    f.ShowResults();
    EXPECT_TRUE(w.isVisible());
    // Shown from a menu: the lesson's scores, no row marked.
    EXPECT_EQ(w.List1.list(0), u"   排序：-"_s);
    EXPECT_EQ(w.List1.list(1), u"   听写：-"_s);
    // Space closes it.
    platform::testing::pressKey(w, 32);
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(ExamState, TheScoreListModesListTheCoursesExamScores) {
    Form1& f = opened();
    f.Label1(13).setCaption(u"第2课"_s);
    QString one = lessons::newStudyListEntry(u"第1课"_s);
    QString two = lessons::newStudyListEntry(u"第2课"_s);
    f.StudyListData = u"*"_s + one + u"*"_s + two + u"*"_s;
    f.StudyListData =
        lessons::setStudyListField(f.StudyListData, u"第1课"_s, lessons::kExamScore, u"80"_s);
    f.StudyListData =
        lessons::setStudyListField(f.StudyListData, u"第1课"_s, lessons::kExamNumber, u"3"_s);
    f.StudyListData =
        lessons::setStudyListField(f.StudyListData, u"第2课"_s, lessons::kExamScore, u"95"_s);
    Form4& menus = platform::forms::Forms::get<Form4>();
    ScoreWindow& w = scoreWindow();
    // Each choice of the exam scores' menu lists the scores its own way.
    const struct {
        int choice;
        QStringList rows;
    } modes[] = {
        {0, {u"第1课：80（2次考试）"_s, u"第2课：95（0次考试）"_s}},
        {1,
         {u"第1课："_s + QString(16, QChar(0x2588)) + u" 80"_s,
          u"第2课："_s + QString(19, QChar(0x2588)) + u" 95"_s}},
        {2, {u"第2课："_s + QString(19, QChar(0x2588)) + u" 95"_s}},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.choice);
        menus.BookStudyList_Click(m.choice);
        EXPECT_EQ(w.Label15.caption(), u"显示模式%1"_s.arg(m.choice + 1));
        QStringList rows;
        for (int i = 0; i < w.List1.listCount(); ++i) {
            rows << w.List1.list(i);
        }
        EXPECT_EQ(rows, m.rows);
    }
    menus.BookStudyList_Click(0);
    EXPECT_EQ(w.Label8.caption(), u"列表中的分数为本册每课和每次的考试得分"_s);
    menus.StudyWin_Click(2);
    EXPECT_EQ(w.Label15.caption(), u"显示模式3"_s);
    // The twin menu leaves the line under the mode name.
    EXPECT_EQ(w.Label8.caption(), u"列表中的分数为本册每课和每次的考试得分"_s);
    ASSERT_EQ(w.List1.listCount(), 1);
    EXPECT_TRUE(w.List1.list(0).endsWith(u" 95"_s));
    EXPECT_EQ(f.TM61.toText(), u"2"_s);
}

}  // namespace
}  // namespace Didede
