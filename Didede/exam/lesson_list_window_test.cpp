// The lesson lists of the study overview after a double click: the lesson opened stays the chosen
// row of the list filled again, in the review's order and in the course's.
#include "Didede/exam/course_review_window.h"
#include "Didede/exam/lesson_progress_window.h"
#include "Didede/menus/menu_choice_fixture.h"
#include "platform/runtime/dates.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class LessonLists : public MenuChoiceTest {
  protected:
    static QString title(int n) { return course(1) + u" 第%1课"_s.arg(n); }
};

TEST_F(LessonLists, TheLessonOpenedByADoubleClickStaysChosen) {
    writeAllCourses(3, 2);
    // Lesson 3 studied ten days ago, lesson 1 four days ago, lesson 2 never.
    const QDate today = platform::runtime::date();
    QString list = lessons::buildStudyList({title(1), title(2), title(3)});
    list = lessons::setStudyListField(list, title(3), lessons::kStudyFirstDate,
                                      platform::runtime::shortDateText(today.addDays(-10)));
    list = lessons::setStudyListField(list, title(1), lessons::kStudyFirstDate,
                                      platform::runtime::shortDateText(today.addDays(-4)));
    writeRtf(lessons::studyListFilePath(course(1)), list);
    Form1& f = opened();
    clickNode(f, 1 + 3);
    f.ModeIndex = 1;
    f.ModeSelect();

    form2().LessonFace_Click(2);
    CourseReviewWindow& review = courseReviewWindow();
    ASSERT_TRUE(review.isVisible());
    ASSERT_EQ(review.List1.listCount(), 2);
    review.List1.setListIndex(1);
    review.List1.raiseDblClick();
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
    ASSERT_EQ(review.List1.listIndex(), 1);
    EXPECT_TRUE(review.List1.list(1).contains(title(1)));

    showLessonProgress(f);
    LessonProgressWindow& progress = lessonProgressWindow();
    ASSERT_EQ(progress.List1.listCount(), 3);
    progress.List1.setListIndex(2);
    progress.List1.raiseDblClick();
    EXPECT_EQ(f.LessonIndex.toVal(), 3);
    ASSERT_EQ(progress.List1.listIndex(), 2);
    EXPECT_TRUE(progress.List1.list(2).contains(title(3)));
}

}  // namespace
}  // namespace Didede
