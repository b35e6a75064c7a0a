// Didede::LessonProgressWindow, "课文学习进度": a modeless window, owned by the main window, that
// lists the lessons of the current course with what the course's study list records of each (the
// share of its sentences studied, its completed study passes, its last exam and the date it was
// first studied); a double click on a lesson opens it. It reads the list afresh at each opening
// and writes nothing.
#pragma once

#include "Didede/exam/lesson_list_window.h"

namespace Didede {

class LessonProgressWindow : public LessonListWindow {
  public:
    LessonProgressWindow();

    // Fills the window from the main window's current course.
    void showProgress(Form1& main);

  protected:
    void fill(Form1& main) override { showProgress(main); }
    // The lessons keep their course order: the same row.
    int rowAfterOpening(int chosen, const QString&) const override { return chosen; }
};

// The window, made on first use.
LessonProgressWindow& lessonProgressWindow();

// Shows the window over the main window with the current course's lessons.
void showLessonProgress(Form1& main);

}  // namespace Didede
