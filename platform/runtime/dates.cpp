#include "platform/runtime/dates.h"

#include <QRegularExpression>
#include <cstring>

#include "platform/runtime/clock.h"

namespace platform::runtime {

namespace {

// The generator of Rnd: a 24-bit linear congruential sequence, as the original used. One per
// program, like the original's; Randomize reseeds it.
quint32 g_rndState = 0x50000;

}  // namespace

QDate date() {
    return Clock::current().now().date();
}

QDateTime now() {
    return Clock::current().now();
}

QTime time() {
    return Clock::current().now().time();
}

QDate dateAddDays(const QDate& date, int days) {
    return date.addDays(days);
}

int dateDiffDays(const QDate& from, const QDate& to) {
    return static_cast<int>(from.daysTo(to));
}

QString shortDateText(const QDate& date) {
    if (!date.isValid()) {
        return {};
    }
    return QStringLiteral("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}

QString timeText(const QTime& time) {
    if (!time.isValid()) {
        return {};
    }
    return QStringLiteral("%1:%2:%3")
        .arg(time.hour())
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

QString dateTimeText(const QDateTime& when) {
    const QString day = shortDateText(when.date());
    const QTime t = when.time();
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0) {
        return day;
    }
    return day + QLatin1Char(' ') + timeText(t);
}

std::optional<QDate> readDateText(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(
            "^\\s*(\\d{1,4})\\s*[/\\-.]\\s*(\\d{1,2})\\s*[/\\-.]\\s*(\\d{1,2})(\\s.*)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid()) {
        return std::nullopt;
    }
    return d;
}

bool isDate(const QString& text) {
    return readDateText(text).has_value();
}

double timer() {
    const QTime t = time();
    return t.msecsSinceStartOfDay() / 1000.0;
}

void randomize() {
    randomize(timer());
}

void randomize(double seed) {
    // Fold the bits of the seed into the middle of the state, as the original's Randomize does,
    // so that different seeds give different sequences and the same seed the same one.
    quint64 bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    const quint32 high = static_cast<quint32>(bits >> 32);
    const quint32 folded = (high ^ (high >> 16)) & 0xFFFF;
    g_rndState = ((folded << 8) | (static_cast<quint32>(bits) & 0xFF)) & 0xFFFFFF;
    // Mix the low word in too, so that seeds differing only there still differ.
    g_rndState ^= (static_cast<quint32>(bits) >> 8) & 0xFFFFFF;
}

double rnd() {
    g_rndState = (g_rndState * 1140671485u + 12820163u) & 0xFFFFFF;
    return g_rndState / 16777216.0;
}

}  // namespace platform::runtime
