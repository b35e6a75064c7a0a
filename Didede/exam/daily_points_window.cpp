#include "Didede/exam/daily_points_window.h"

#include <algorithm>
#include <cmath>

#include "Didede/exam/day_points.h"
#include "Didede/exam/overview_rows.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

const QStringList kHeading = {QStringLiteral("日期"), QStringLiteral("积分")};

}  // namespace

DailyPointsWindow::DailyPointsWindow() : Form(QStringLiteral("DailyPointsWindow")) {
    setCaption(QStringLiteral("每日积分"));
    overview::prepareWindow(*this);
    move(0, 0, 5400, 5400);
    Label1.move(120, 120, 5040, 600);
    Label1.setWordWrap(true);
    Label2.move(180, 780, 4980, 300);
    Label2.setFont({overview::kRowFont, 9});
    List1.move(120, 1080, 5040, 3300);
    List1.setFont({overview::kRowFont, 9});
    Command2.setCaption(QStringLiteral(u"关闭"));
    Command2.move(3960, 4500, 1200, 375);
    Command2.onClick([this] { unload(); });
}

void DailyPointsWindow::showPoints(Form1& main, bool fromPanel) {
    using platform::runtime::cStr;
    const exam::PointFigures figures =
        fromPanel ? exam::panelFigures(main) : exam::pointFigures(main);
    const QDate today = platform::runtime::date();
    QString lostCopy;
    bool nothingRead = false;
    exam::recordDayPoints({today, figures.today}, &lostCopy, &nothingRead);
    if (!lostCopy.isEmpty()) {
        platform::forms::MsgBox(
            (nothingRead
                 ? QStringLiteral(u"每日积分记录已损坏，读不出内容，已重新开始。原文件已另存为：\n")
                 : QStringLiteral(
                       u"每日积分记录已损坏，有的日子的积分读不出，已略去。原文件已另存为：\n")) +
                lostCopy,
            platform::forms::vbInformation, QStringLiteral(u"提示"));
    }
    QList<exam::DayPoints> days = exam::readDayPoints();
    // The file may not be writable: today's figure is shown all the same.
    days = exam::withDay(days, {today, figures.today});
    std::stable_sort(
        days.begin(), days.end(),
        [](const exam::DayPoints& a, const exam::DayPoints& b) { return a.day > b.day; });

    // The header agrees with the days listed under it. The counters may know fewer points or
    // days than the list (days kept from before the counters began): then the total is what the
    // days listed add up to, and the average shares it over the days of use, which are at least
    // the days from the first day listed to today. Otherwise the figures are the counters'.
    double listed = 0;
    QDate first = today;
    for (const exam::DayPoints& d : days) {
        listed += d.points;
        first = std::min(first, d.day);
    }
    const double span = static_cast<double>(first.daysTo(today) + 1);
    const bool listKnowsMore = listed > figures.total || span > main.StudyDate.toVal();
    const double total = std::max(figures.total, listed);
    const double average = listKnowsMore
                               ? std::floor(total / std::max(main.StudyDate.toVal(), span))
                               : figures.average;
    // One line, each figure set apart from the caption of the next.
    Label1.setCaption(QStringLiteral("今日积分：%1    每日平均：%2    积分合计：%3")
                          .arg(cStr(figures.today), cStr(average), cStr(total)));
    List1.clear();
    QList<QStringList> rows;
    for (const exam::DayPoints& d : days) {
        rows << QStringList{d.day.toString(QStringLiteral("yyyy-MM-dd")), cStr(d.points)};
    }
    const QList<int> widths = overview::widths(kHeading, rows);
    Label2.setCaption(overview::row(kHeading, widths));
    for (const QStringList& r : rows) {
        List1.addItem(overview::row(r, widths));
    }
    if (figures.total == 0) {
        List1.addItem(QStringLiteral("还没有积分：学习句子和单词即可获得积分"));
    }
}

DailyPointsWindow& dailyPointsWindow() {
    return platform::forms::Forms::get<DailyPointsWindow>();
}

void showDailyPoints(Form1& main, bool owned, bool fromPanel) {
    DailyPointsWindow& window = dailyPointsWindow();
    window.showPoints(main, fromPanel);
    window.show(owned ? &main : nullptr);
}

}  // namespace Didede
