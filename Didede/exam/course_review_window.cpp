#include "Didede/exam/course_review_window.h"

#include <algorithm>
#include <optional>

#include "Didede/exam/overview_rows.h"
#include "Didede/state/form1.h"
#include "platform/runtime/dates.h"

namespace Didede {

namespace {

const QStringList kHeading = {QStringLiteral("学习日期"), QStringLiteral("距今"),
                              QStringLiteral("课文"), QStringLiteral("已学"),
                              QStringLiteral("完成遍数")};

}  // namespace

CourseReviewWindow::CourseReviewWindow() : Form(QStringLiteral("CourseReviewWindow")) {
    setCaption(QStringLiteral("课程复习"));
    overview::prepareWindow(*this);
    move(0, 0, 9600, 6000);
    Label1.move(120, 120, 9240, 300);
    Label2.move(180, 480, 9180, 300);
    Label2.setFont({overview::kRowFont, 9});
    List1.move(120, 780, 9240, 4680);
    List1.setFont({overview::kRowFont, 9});
    List1.onDblClick([this] { List1_DblClick(); });
}

void CourseReviewWindow::showReview(Form1& main) {
    List1.clear();
    titles_.clear();
    struct Studied {
        overview::LessonEntry entry;
        std::optional<QDate> date;
    };
    QList<Studied> studied;
    if (!main.CurrentBook.isEmpty()) {
        for (const overview::LessonEntry& e : overview::courseLessons(main)) {
            if (!e.firstDate.isEmpty()) {
                studied.append({e, platform::runtime::readDateText(e.firstDate)});
            }
        }
    }
    // Oldest first; a date that cannot be read goes last, lessons of one day in course order.
    std::stable_sort(studied.begin(), studied.end(), [](const Studied& a, const Studied& b) {
        if (a.date && b.date) {
            return *a.date < *b.date;
        }
        return a.date.has_value() && !b.date.has_value();
    });
    const QDate today = platform::runtime::date();
    QList<QStringList> rows;
    for (const Studied& s : studied) {
        const QString since = s.date ? QString::number(std::max<qint64>(0, s.date->daysTo(today))) +
                                           QStringLiteral("天")
                                     : QStringLiteral("-");
        rows << QStringList{s.entry.firstDate, since, s.entry.title,
                            overview::shareText(s.entry.share),
                            QString::number(s.entry.passes) + QStringLiteral("遍")};
        titles_ << s.entry.title;
    }
    if (rows.isEmpty()) {
        Label1.setCaption(main.CurrentBook.isEmpty()
                              ? QStringLiteral("尚未打开课程")
                              : main.CurrentBook +
                                    QStringLiteral("：本课程尚未学习，没有可复习的课文"));
        Label2.setCaption(QString());
        List1.addItem(QStringLiteral("学过的课文会按学习日期列在这里，最早学习的在前"));
        titles_ << QString();
        return;
    }
    const QList<int> widths = overview::widths(kHeading, rows);
    Label1.setCaption(main.CurrentBook + QStringLiteral("：已学") + QString::number(rows.size()) +
                      QStringLiteral("课，最早学习的在前（双击课文即可复习）"));
    Label2.setCaption(overview::row(kHeading, widths));
    for (const QStringList& r : rows) {
        List1.addItem(overview::row(r, widths));
    }
}

void CourseReviewWindow::List1_DblClick() {
    const int chosen = List1.listIndex();
    if (chosen < 0 || chosen >= titles_.size() || titles_.at(chosen).isEmpty()) {
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    if (overview::openCourseLesson(main, titles_.at(chosen))) {
        // Studied again: the list as it stands.
        const QString title = titles_.at(chosen);
        showReview(main);
        List1.setListIndex(static_cast<int>(titles_.indexOf(title)));
    }
}

CourseReviewWindow& courseReviewWindow() {
    return platform::forms::Forms::get<CourseReviewWindow>();
}

void showCourseReview(Form1& main) {
    CourseReviewWindow& window = courseReviewWindow();
    window.showReview(main);
    window.show(&main);
}

}  // namespace Didede
