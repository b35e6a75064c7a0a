// Didede::CourseReviewWindow, "课程复习": a modeless window, owned by the main window, that lists
// the lessons of the current course studied before, the one studied longest ago first, each with
// the days since; a double click opens the lesson to study it again. The study list keeps one date
// of each lesson, the day it was first studied, and the order rests on it. It reads the list afresh
// at each opening and writes nothing.
#pragma once

#include "Didede/exam/lesson_list_window.h"

namespace Didede {

class CourseReviewWindow : public LessonListWindow {
  public:
    CourseReviewWindow();

    // Fills the window from the main window's current course.
    void showReview(Form1& main);

  protected:
    void fill(Form1& main) override { showReview(main); }
    // The lesson opened keeps its row wherever the new order puts it.
    int rowAfterOpening(int chosen, const QString& title) const override;
};

// The window, made on first use.
CourseReviewWindow& courseReviewWindow();

// Shows the window over the main window with the current course's studied lessons.
void showCourseReview(Form1& main);

}  // namespace Didede
