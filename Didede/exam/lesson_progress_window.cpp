/*
 * Turns the course's lesson entries into rows of text for the list window it extends. The first
 * showing and the refill after a double click both go through showProgress(), which fetches the
 * entries anew. Titles are gathered in the same loop as the rows, so a row's index also finds its
 * lesson.
 */
#include "Didede/exam/lesson_progress_window.h"

#include "Didede/exam/overview_rows.h"
#include "Didede/state/form1.h"

namespace Didede {

namespace {

// These heads and the cells built in showProgress() must keep the same order and number.
const QStringList kHeading = {QStringLiteral("序号"),     QStringLiteral("课文"),
                              QStringLiteral("已学"),     QStringLiteral("完成遍数"),
                              QStringLiteral("考试成绩"), QStringLiteral("首次学习")};

}  // namespace

LessonProgressWindow::LessonProgressWindow()
    : LessonListWindow(QStringLiteral("LessonProgressWindow"), QStringLiteral("课文学习进度")) {}

void LessonProgressWindow::showProgress(Form1& main) {
    const QList<overview::LessonEntry> lessons =
        main.CurrentBook.isEmpty() ? QList<overview::LessonEntry>() : overview::courseLessons(main);
    if (lessons.isEmpty()) {
        showNoLessons(QStringLiteral("尚未打开课程"),
                      QStringLiteral("请先在左侧课程列表中选择一课开始学习"));
        return;
    }
    QList<QStringList> rows;
    QStringList titles;
    bool studied = false;
    for (const overview::LessonEntry& e : lessons) {
        // One lesson with a first date is enough: with 1 of 3 studied the line says "共3课", with
        // none "本课程尚未学习".
        studied = studied || !e.firstDate.isEmpty();
        const QString passes = QString::number(e.passes) + QStringLiteral("遍");
        rows << QStringList{QString::number(e.number),
                            e.title,
                            overview::shareText(e.share),
                            passes,
                            e.examScore.isEmpty() ? QStringLiteral("-") : e.examScore,
                            e.firstDate.isEmpty() ? QStringLiteral("未学习") : e.firstDate};
        titles << e.title;
    }
    showLessons(
        main.CurrentBook + (studied ? QStringLiteral("：共") + QString::number(lessons.size()) +
                                          QStringLiteral("课（双击课文即可打开）")
                                    : QStringLiteral("：本课程尚未学习（双击课文即可打开）")),
        kHeading, rows, titles);
}

LessonProgressWindow& lessonProgressWindow() {
    return platform::forms::Forms::get<LessonProgressWindow>();
}

void showLessonProgress(Form1& main) {
    LessonProgressWindow& window = lessonProgressWindow();
    // Filled before it is shown, since the same window serves later calls and may still hold
    // another course's rows.
    window.showProgress(main);
    window.show(&main);
}

}  // namespace Didede
