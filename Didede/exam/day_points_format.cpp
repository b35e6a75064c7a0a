#include "Didede/exam/day_points_format.h"

#include <algorithm>

#include "platform/runtime/numbers.h"

namespace Didede::exam {

namespace {

const QString kDateForm = QStringLiteral("yyyy-MM-dd");

// True when `piece` holds a character of a day's entry: anything but blanks and the characters no
// text holds (bytes that were no text, control characters). A piece of nothing else held no day.
bool holdsEntryText(QStringView piece) {
    return std::any_of(piece.begin(), piece.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return !c.isSpace() && u != 0xFFFD && u >= 0x20 && !(u >= 0x7F && u <= 0x9F);
    });
}

}  // namespace

bool isDayPointsFigure(double points) {
    return points >= 0 && points <= kMaxDayPoints;
}

QList<DayPoints> parseDayPoints(const QString& text, int* passedOver, bool* damaged) {
    QList<DayPoints> days;
    int skipped = 0;
    bool whole = text.trimmed().isEmpty() || (text.trimmed().startsWith(QLatin1Char('*')) &&
                                              text.trimmed().endsWith(QLatin1Char('*')));
    const QList<QStringView> pieces = QStringView(text).split(QLatin1Char('*'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QStringView piece = pieces[i];
        if (piece.trimmed().isEmpty()) {
            continue;
        }
        // The text ends inside its last piece: a figure there may have lost its last digits.
        if (i + 1 == pieces.size()) {
            skipped += holdsEntryText(piece) ? 1 : 0;
            whole = false;
            continue;
        }
        const qsizetype dollar = piece.indexOf(QLatin1Char('$'));
        const QDate day =
            dollar < 0 ? QDate()
                       : QDate::fromString(piece.left(dollar).trimmed().toString(), kDateForm);
        const std::optional<double> points =
            dollar < 0 ? std::nullopt : platform::runtime::cDbl(piece.mid(dollar + 1).toString());
        if (!day.isValid() || !points || !isDayPointsFigure(*points)) {
            skipped += holdsEntryText(piece) ? 1 : 0;
            whole = false;
            continue;
        }
        const qsizetype before = days.size();
        days = withDay(days, {day, *points});
        // A day listed twice, or an entry written as the program never writes one.
        if (days.size() == before || piece != day.toString(kDateForm) + QLatin1Char('$') +
                                                  platform::runtime::cStr(*points)) {
            whole = false;
        }
    }
    if (passedOver) {
        *passedOver = skipped;
    }
    if (damaged) {
        *damaged = !whole;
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
