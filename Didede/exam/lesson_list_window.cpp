/*
 * Keeps two lists in step, the rows on screen and titles_, so that a double click can turn a row
 * number into a lesson title. showNoLessons() and showLessons() replace both together. The double
 * click opens the lesson through overview::openCourseLesson, has the derived class fill the window
 * again and takes the row to select from rowAfterOpening().
 */
#include "Didede/exam/lesson_list_window.h"

#include "Didede/exam/overview_rows.h"
#include "Didede/state/form1.h"

namespace Didede {

LessonListWindow::LessonListWindow(const QString& name, const QString& caption) : Form(name) {
    setCaption(caption);
    overview::prepareWindow(*this);
    move(0, 0, 9600, 6000);
    Label1.move(120, 120, 9240, 300);
    Label2.move(180, 480, 9180, 300);
    Label2.setFont({overview::kRowFont, 9});
    List1.move(120, 780, 9240, 4200);
    List1.setFont({overview::kRowFont, 9});
    List1.onDblClick([this] { List1_DblClick(); });
    Command2.setCaption(QStringLiteral(u"关闭"));
    Command2.move(8160, 5100, 1200, 375);
    Command2.onClick([this] { unload(); });
}

void LessonListWindow::showNoLessons(const QString& line, const QString& row) {
    List1.clear();
    titles_.clear();
    Label1.setCaption(line);
    Label2.setCaption(QString());
    List1.addItem(row);
    // The empty title pairs with the single message row, so a double click on it opens nothing.
    titles_ << QString();
}

void LessonListWindow::showLessons(const QString& line, const QStringList& heading,
                                   const QList<QStringList>& rows, const QStringList& titles) {
    List1.clear();
    titles_ = titles;
    const QList<int> widths = overview::widths(heading, rows);
    Label1.setCaption(line);
    Label2.setCaption(overview::row(heading, widths));
    for (const QStringList& r : rows) {
        List1.addItem(overview::row(r, widths));
    }
}

void LessonListWindow::List1_DblClick() {
    const int chosen = List1.listIndex();
    if (chosen < 0 || chosen >= titles_.size() || titles_.at(chosen).isEmpty()) {
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    // A copy, because fill() replaces titles_ before the title is needed again.
    const QString title = titles_.at(chosen);
    if (overview::openCourseLesson(main, title)) {
        // The lesson opened is studied now: the list as it stands.
        fill(main);
        // Refilling cleared the list and the selection with it.
        List1.setListIndex(rowAfterOpening(chosen, title));
    }
}

}  // namespace Didede
