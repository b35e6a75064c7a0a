#include "Didede/exam/day_points_format.h"

#include "platform/runtime/numbers.h"

namespace Didede::exam {

namespace {

const QString kDateForm = QStringLiteral("yyyy-MM-dd");

}  // namespace

bool isDayPointsFigure(double points) {
    return points >= 0 && points <= kMaxDayPoints;
}

QList<DayPoints> parseDayPoints(const QString& text, int* passedOver) {
    QList<DayPoints> days;
    int skipped = 0;
    for (const QString& piece : text.split(QLatin1Char('*'), Qt::SkipEmptyParts)) {
        if (piece.trimmed().isEmpty()) {
            continue;
        }
        const qsizetype dollar = piece.indexOf(QLatin1Char('$'));
        const QDate day =
            dollar < 0 ? QDate() : QDate::fromString(piece.left(dollar).trimmed(), kDateForm);
        const std::optional<double> points =
            dollar < 0 ? std::nullopt : platform::runtime::cDbl(piece.mid(dollar + 1));
        if (!day.isValid() || !points || !isDayPointsFigure(*points)) {
            ++skipped;
            continue;
        }
        days = withDay(days, {day, *points});
    }
    if (passedOver) {
        *passedOver = skipped;
    }
    return days;
}

QString dayPointsText(const QList<DayPoints>& days) {
    QString text = QStringLiteral("*");
    for (const DayPoints& d : days) {
        text += d.day.toString(kDateForm) + QLatin1Char('$') + platform::runtime::cStr(d.points) +
                QLatin1Char('*');
    }
    return text;
}

QList<DayPoints> withDay(QList<DayPoints> days, const DayPoints& today) {
    for (DayPoints& d : days) {
        if (d.day == today.day) {
            d.points = today.points;
            return days;
        }
    }
    days.append(today);
    return days;
}

int dayPointsPieces(QStringView text) {
    int n = 0;
    for (const QStringView piece : text.split(u'*', Qt::SkipEmptyParts)) {
        if (!piece.trimmed().isEmpty()) {
            ++n;
        }
    }
    return n;
}

}  // namespace Didede::exam
