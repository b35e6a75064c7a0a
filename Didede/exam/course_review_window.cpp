/*
 * Turns the current course's lessons into a review list: those with a first-study date are kept,
 * sorted by it and formatted as text rows for the base window. When none remain, a message takes
 * the place of the list. Rows and titles are built in the same loop, so one index fits both.
 */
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

CourseReviewWindow::CourseReviewWindow()
    : LessonListWindow(QStringLiteral("CourseReviewWindow"), QStringLiteral("课程复习")) {}

void CourseReviewWindow::showReview(Form1& main) {
    struct Studied {
        overview::LessonEntry entry;
        // Empty when the stored text cannot be read as a date; the lesson is still listed, with
        // "-" for the days since.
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
        // Both must hold a value before either is dereferenced. Two unreadable dates compare as
        // equal, which keeps the ordering valid for the sort.
        if (a.date && b.date) {
            return *a.date < *b.date;
        }
        return a.date.has_value() && !b.date.has_value();
    });
    const QDate today = platform::runtime::date();
    QList<QStringList> rows;
    QStringList titles;
    for (const Studied& s : studied) {
        // Studied on 1 March and opened on 4 March gives 3天; a date after today would count
        // negative and is shown as 0天.
        const QString since = s.date ? QString::number(std::max<qint64>(0, s.date->daysTo(today))) +
                                           QStringLiteral("天")
                                     : QStringLiteral("-");
        rows << QStringList{s.entry.firstDate, since, s.entry.title,
                            overview::shareText(s.entry.share),
                            QString::number(s.entry.passes) + QStringLiteral("遍")};
        titles << s.entry.title;
    }
    if (rows.isEmpty()) {
        // Two cases end here: no course open, or a course with no lesson dated yet.
        showNoLessons(main.CurrentBook.isEmpty()
                          ? QStringLiteral("尚未打开课程")
                          : main.CurrentBook + QStringLiteral("：本课程尚未学习，没有可复习的课文"),
                      QStringLiteral("学过的课文会按学习日期列在这里，最早学习的在前"));
        return;
    }
    showLessons(main.CurrentBook + QStringLiteral("：已学") + QString::number(rows.size()) +
                    QStringLiteral("课，最早学习的在前（双击课文即可复习）"),
                kHeading, rows, titles);
}

int CourseReviewWindow::rowAfterOpening(int, const QString& title) const {
    // Looked up by title because re-sorting can move the row; -1 when the title is not listed, the
    // first match if it occurs twice.
    return static_cast<int>(titles_.indexOf(title));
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
