/*
 * Converts and compares values whose type is known only at run time. The conversions look at the
 * type tag and read the field that belongs to it; where a value cannot be read as asked, the
 * optional ones return nullopt. Comparing tries texts first, then a date against a date text, then
 * numbers. The equality helpers build on that result and either pass on the undecidable case or
 * count it as true.
 */
#include "platform/runtime/variant.h"

#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

namespace platform::runtime {

namespace {

// The original's date serial: days since 1899-12-30, time of day as fraction.
double dateSerial(const QDateTime& when) {
    static const QDate epoch(1899, 12, 30);
    const double days = static_cast<double>(epoch.daysTo(when.date()));
    const double fraction = when.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the time is subtracted, so that the digits after the point still give the
    // time of day: 1899-12-29 06:00 is -1.25, and 1899-12-31 06:00 is 1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

int sign(double d) {
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

}  // namespace

QString Variant::toText() const {
    switch (type_) {
        case Type::Empty:
            return {};
        case Type::Number:
            return cStr(number_);
        case Type::Text:
            return text_;
        case Type::Date:
            return dateTimeText(date_);
        case Type::Flag:
            return flag_ ? QStringLiteral("True") : QStringLiteral("False");
    }
    // Reached only when the tag holds none of the listed types.
    return {};
}

std::optional<double> Variant::toNumber() const {
    switch (type_) {
        case Type::Empty:
            return 0.0;
        case Type::Number:
            return number_;
        case Type::Text:
            return cDbl(text_);
        case Type::Date:
            return dateSerial(date_);
        case Type::Flag:
            // True is -1, so a True flag compares equal to the number -1.
            return flag_ ? -1.0 : 0.0;
    }
    return std::nullopt;
}

double Variant::toVal() const {
    // Only texts need the lenient reading: "12ab" gives 12 here but nullopt from toNumber.
    if (type_ == Type::Text) {
        return val(text_);
    }
    return toNumber().value_or(0.0);
}

std::optional<bool> Variant::toFlag() const {
    if (type_ == Type::Flag) {
        return flag_;
    }
    // The two words are tried first because they do not read as numbers; other texts fall through,
    // so "0" becomes false and "maybe" gives nullopt.
    if (type_ == Type::Text) {
        const QString t = text_.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            return false;
        }
    }
    const auto n = toNumber();
    if (!n) {
        return std::nullopt;
    }
    return *n != 0;
}

std::optional<QDateTime> Variant::toDate() const {
    if (type_ == Type::Date) {
        return date_;
    }
    if (type_ == Type::Text) {
        // A date read from text stands for the start of that day. Numbers are not turned into
        // dates here.
        if (auto d = readDateText(text_)) {
            return d->startOfDay();
        }
    }
    return std::nullopt;
}

std::optional<int> compare(const Variant& a, const Variant& b) {
    using Type = Variant::Type;
    const Type ta = a.type_;
    const Type tb = b.type_;
    // Text against text (an empty value counts as the empty text there): exact comparison.
    if ((ta == Type::Text || ta == Type::Empty) && (tb == Type::Text || tb == Type::Empty)) {
        if (ta == Type::Empty && tb == Type::Empty) {
            return 0;
        }
        // An empty value still has its default empty text_, so the field can be compared without
        // checking the type. It therefore sorts before "0".
        const int c = QString::compare(a.text_, b.text_, Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // A date against a text that reads as a date compares as dates.
    if (ta == Type::Date && tb == Type::Text) {
        // A text that is no date falls through to the numeric comparison, where the date counts as
        // its serial; 2024-01-05 is 45296 there.
        if (auto d = b.toDate()) {
            return sign(dateSerial(a.date_) - dateSerial(*d));
        }
    }
    if (tb == Type::Date && ta == Type::Text) {
        if (auto d = a.toDate()) {
            return sign(dateSerial(*d) - dateSerial(b.date_));
        }
    }
    // Otherwise both as numbers; a text that does not read as one cannot be compared.
    const auto na = a.toNumber();
    const auto nb = b.toNumber();
    // An empty text stops here against 0, because it does not read as a number, while an empty
    // Variant counts as 0 and compares equal.
    if (!na || !nb) {
        return std::nullopt;
    }
    return sign(*na - *nb);
}

std::optional<bool> isEqual(const Variant& a, const Variant& b) {
    const auto c = compare(a, b);
    if (!c) {
        return std::nullopt;
    }
    return *c == 0;
}

bool equalsOrUnevaluable(const Variant& a, const Variant& b) {
    return isEqual(a, b).value_or(true);
}

// Not the opposite of equalsOrUnevaluable: for "x" against 1 both return true, so one cannot be
// replaced by negating the other.
bool differsOrUnevaluable(const Variant& a, const Variant& b) {
    const auto e = isEqual(a, b);
    return e ? !*e : true;
}

}  // namespace platform::runtime
