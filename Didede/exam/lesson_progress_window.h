// Didede::LessonProgressWindow, "课文学习进度": a modeless window, owned by the main window, that
// lists the lessons of the current course with what the course's study list records of each (the
// share of its sentences studied, its completed study passes, its last exam and the date it was
// first studied); a double click on a lesson opens it. It reads the list afresh at each opening
// and writes nothing.
#pragma once

#include <QStringList>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class LessonProgressWindow : public platform::forms::Form {
  public:
    LessonProgressWindow();

    // Fills the window from the main window's current course.
    void showProgress(Form1& main);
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
LessonProgressWindow& lessonProgressWindow();

// Shows the window over the main window with the current course's lessons.
void showLessonProgress(Form1& main);

}  // namespace Didede
