// Didede::LessonListWindow, what the study-overview lists of the current course's lessons share: a
// modeless window, owned by the main window, with a line about the course, the column heads and
// the lessons one a row; a double click on a lesson opens it in the main window and the list is
// filled again. Each list says which lessons it shows, in which order and with which columns.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class LessonListWindow : public platform::forms::Form {
  public:
    // Opens the chosen lesson in the main window.
    void List1_DblClick();

    // The course and what a double click does; the column heads; the lessons.
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    // "关闭", under the list: closes the window as Esc does.
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};

  protected:
    LessonListWindow(const QString& name, const QString& caption);

    // Fills the window from the main window's current course.
    virtual void fill(Form1& main) = 0;
    // The row selected once the lesson of row `chosen`, `title`, was opened and the list filled
    // again.
    virtual int rowAfterOpening(int chosen, const QString& title) const = 0;

    // A list without lessons: the line above it and its one row.
    void showNoLessons(const QString& line, const QString& row);
    // The lessons' rows under their column heads, each row's lesson title in `titles`.
    void showLessons(const QString& line, const QStringList& heading,
                     const QList<QStringList>& rows, const QStringList& titles);

    QStringList titles_;  // the title of each row of the list ("" for a row that is no lesson)
};

}  // namespace Didede
