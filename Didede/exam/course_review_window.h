// Didede::CourseReviewWindow, "课程复习": a modeless window, owned by the main window, that lists
// the lessons of the current course studied before, the one studied longest ago first, each with
// the days since; a double click opens the lesson to study it again. The study list keeps one date
// of each lesson, the day it was first studied, and the order rests on it. It reads the list afresh
// at each opening and writes nothing.
#pragma once

#include <QStringList>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class CourseReviewWindow : public platform::forms::Form {
  public:
    CourseReviewWindow();

    // Fills the window from the main window's current course.
    void showReview(Form1& main);
    // Opens the chosen lesson in the main window.
    void List1_DblClick();

    // The course and what a double click does; the column heads; the lessons.
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};

  private:
    QStringList titles_;  // the title of each row of the list ("" for a row that is no lesson)
};

// The window, made on first use.
CourseReviewWindow& courseReviewWindow();

// Shows the window over the main window with the current course's studied lessons.
void showCourseReview(Form1& main);

}  // namespace Didede
