// The study day: the counters of the statistics panel brought back at start, the day-change test
// against the date stored at the last exit, the first day of use and the number of study days.
#include "Didede/state/form1.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

// A stored counter read as a number (its leading decimal number, 0 without one), as label text.
QString counterText(const QString& stored) {
    return QString::number(platform::runtime::val(stored), 'g', 15);
}

}  // namespace

bool Form1::IsNewStudyDay() {
    return LastDate.toText() != Label1(207).caption();
}

void Form1::RestoreStudyCounters() {
    // The all-time word studies and the study day stored at the last exit.
    if (const auto v = SetFileValue(79); v && !v->isEmpty()) {
        Label1(172).setCaption(counterText(*v));
    }
    if (const auto v = SetFileValue(80)) {
        Label1(207).setCaption(*v);
    }
    // A new study day starts the day's lists and counters from zero; the same day takes
    // them back.
    if (IsNewStudyDay()) {
        SenStudyData2 = QStringLiteral("*");
        Label1(282).setCaption(QStringLiteral("0"));
        WordStudyData2 = QStringLiteral("*");
        Label1(286).setCaption(QStringLiteral("0"));
        for (int i : {201, 202, 200, 199}) {
            Label1(i).setCaption(QStringLiteral("0"));
        }
        TodayStudyTime = 0;
        Label1(204).setCaption(QStringLiteral("0"));
        TodayWordCount = 0;
        TodaySenCount = 0;
    } else {
        const struct {
            int label, value;
        } counters[] = {{201, 81}, {202, 82}, {200, 83}, {199, 84}};
        for (const auto& c : counters) {
            if (const auto v = SetFileValue(c.value)) {
                Label1(c.label).setCaption(counterText(*v));
            }
        }
        if (const auto v = SetFileValue(85)) {
            TodayStudyTime = platform::runtime::val(*v);
        }
        if (const auto v = SetFileValue(86); v && !v->isEmpty()) {
            TodaySpokenTime = platform::runtime::val(*v);
        }
        TodayWordCount = platform::runtime::val(TM43.toText());
        TodaySenCount = platform::runtime::val(TM44.toText());
    }
    // The first day of use; a missing or empty value counts as "0", so a first start records
    // today as its first day.
    QString first = SetFileValue(87).value_or(QString());
    if (first.isEmpty()) {
        first = QStringLiteral("0");
    }
    first.replace(QLatin1Char('-'), QLatin1Char('/'));
    if (first == QStringLiteral("0")) {
        first = CurrentTime.toText();
    }
    const qsizetype blank = first.indexOf(QLatin1Char(' '));
    FristDay = blank >= 0 ? first.left(blank) : first;
    // The study days, both ends counted; unset when the first day is no date.
    const auto from = platform::runtime::readDateText(FristDay.toText());
    const auto to = platform::runtime::readDateText(CurrentTime.toText());
    if (from && to) {
        StudyDate = platform::runtime::dateDiffDays(*from, *to) + 1;
    }
}

}  // namespace Didede
