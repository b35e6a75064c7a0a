#include "Didede/exam/lesson_progress_window.h"

#include "Didede/exam/overview_rows.h"
#include "Didede/state/form1.h"

namespace Didede {

namespace {

const QStringList kHeading = {QStringLiteral("序号"),     QStringLiteral("课文"),
                              QStringLiteral("已学"),     QStringLiteral("完成遍数"),
                              QStringLiteral("考试成绩"), QStringLiteral("首次学习")};

}  // namespace

LessonProgressWindow::LessonProgressWindow() : Form(QStringLiteral("LessonProgressWindow")) {
    setCaption(QStringLiteral("课文学习进度"));
    overview::prepareWindow(*this);
    move(0, 0, 9600, 6000);
    Label1.move(120, 120, 9240, 300);
    Label2.move(180, 480, 9180, 300);
    Label2.setFont({overview::kRowFont, 9});
    List1.move(120, 780, 9240, 4680);
    List1.setFont({overview::kRowFont, 9});
    List1.onDblClick([this] { List1_DblClick(); });
}

void LessonProgressWindow::showProgress(Form1& main) {
    List1.clear();
    titles_.clear();
    const QList<overview::LessonEntry> lessons =
        main.CurrentBook.isEmpty() ? QList<overview::LessonEntry>() : overview::courseLessons(main);
    QList<QStringList> rows;
    bool studied = false;
    for (const overview::LessonEntry& e : lessons) {
        studied = studied || !e.firstDate.isEmpty();
        const QString passes = QString::number(e.passes) + QStringLiteral("遍");
        rows << QStringList{QString::number(e.number),
                            e.title,
                            overview::shareText(e.share),
                            passes,
                            e.examScore.isEmpty() ? QStringLiteral("-") : e.examScore,
                            e.firstDate.isEmpty() ? QStringLiteral("未学习") : e.firstDate};
    }
    const QList<int> widths = overview::widths(kHeading, rows);
    if (lessons.isEmpty()) {
        Label1.setCaption(QStringLiteral("尚未打开课程"));
        Label2.setCaption(QString());
        List1.addItem(QStringLiteral("请先在左侧课程列表中选择一课开始学习"));
        titles_ << QString();
        return;
    }
    Label1.setCaption(main.CurrentBook + QStringLiteral("：共") + QString::number(lessons.size()) +
                      QStringLiteral("课（双击课文即可打开）"));
    Label2.setCaption(overview::row(kHeading, widths));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        List1.addItem(overview::row(rows[i], widths));
        titles_ << lessons[i].title;
    }
    if (!studied) {
        Label1.setCaption(main.CurrentBook +
                          QStringLiteral("：本课程尚未学习（双击课文即可打开）"));
    }
}

void LessonProgressWindow::List1_DblClick() {
    const int chosen = List1.listIndex();
    if (chosen < 0 || chosen >= titles_.size() || titles_.at(chosen).isEmpty()) {
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    if (overview::openCourseLesson(main, titles_.at(chosen))) {
        // The lesson opened has its first date now: the list as it stands.
        showProgress(main);
        List1.setListIndex(chosen);
    }
}

LessonProgressWindow& lessonProgressWindow() {
    return platform::forms::Forms::get<LessonProgressWindow>();
}

void showLessonProgress(Form1& main) {
    LessonProgressWindow& window = lessonProgressWindow();
    window.showProgress(main);
    window.show(&main);
}

}  // namespace Didede
