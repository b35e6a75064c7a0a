// What the study-overview windows share: rows of columns lined up in a face whose Chinese
// characters are two Latin letters wide (新宋体), the lessons of the current course as its study
// list holds them, and a lesson of the current course opened as a click on its tree node opens it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::forms {
class Form;
}

namespace Didede {

class Form1;

namespace overview {

// The face the rows are drawn in: a Latin letter is half as wide as a Chinese character.
inline const QString kRowFont = QStringLiteral("新宋体");

// The width of `text` in half-width cells: 1 for a character below U+1100, else 2.
int cells(const QString& text);
// The columns of a row, each padded with blanks to its width in cells and joined by two blanks;
// the last column is not padded.
QString row(const QStringList& columns, const QList<int>& widths);
// The widths in cells that fit the widest text of each column over `rows` (and `heading`).
QList<int> widths(const QStringList& heading, const QList<QStringList>& rows);

// What every overview window does: it opens over the middle of the main window each time it loads,
// and Escape closes it.
void prepareWindow(platform::forms::Form& window);

// One lesson of the current course's study list.
struct LessonEntry {
    int number = 0;  // its place in the list, from 1
    QString title;
    QString share;          // share of its sentences studied, in percent as saved ("" never saved)
    int passes = 0;         // completed study passes
    bool passDone = false;  // the present pass is complete and counted
    QString firstDate;      // the date the lesson was first opened ("" never)
    QString examScore;      // the score of its last saved exam ("" none)
    QString examState;      // the state of its last saved exam
};
// The lessons of the course whose study list `f` holds now, in list order.
QList<LessonEntry> courseLessons(Form1& f);
// The share as the learner reads it: "50%", "33.3%", "-" when never saved.
QString shareText(const QString& share);

// Opens lesson `title` of the current course at its first sentence, as a click on its node in the
// course tree does (an exam refuses it there). False when the tree has no such lesson.
bool openCourseLesson(Form1& f, const QString& title);

}  // namespace overview
}  // namespace Didede
