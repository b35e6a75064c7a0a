// Variant: the value type of most shared variables. It is empty until first assigned and then
// holds a number, a text, a date or a flag, whichever was assigned last.
//
// Comparisons follow the original language: empty equals 0 and the empty text but not "0"; a
// text against a text compares exactly; against a number a text compares as a number when it
// reads as one ("2", " 2"), and otherwise the comparison cannot be evaluated. compare() reports
// that case as nullopt so the caller takes the branch the program prescribes (under the
// original's skip-the-failing-statement convention a failed test counts as met).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace platform::runtime {

class Variant {
  public:
    // What a Variant holds.
    enum class Type { Empty, Number, Text, Date, Flag };

    // An empty Variant.
    Variant() = default;
    // A number.
    Variant(int value) : type_(Type::Number), number_(value) {}
    // A number.
    Variant(long value) : type_(Type::Number), number_(static_cast<double>(value)) {}
    // A number.
    Variant(long long value) : type_(Type::Number), number_(static_cast<double>(value)) {}
    // A number.
    Variant(double value) : type_(Type::Number), number_(value) {}
    // A text.
    Variant(const QString& text) : type_(Type::Text), text_(text) {}
    // A text (UTF-8 literal).
    Variant(const char* text) : type_(Type::Text), text_(QString::fromUtf8(text)) {}
    // A date (midnight).
    Variant(const QDate& date) : type_(Type::Date), date_(date.startOfDay()) {}
    // A date and time.
    Variant(const QDateTime& when) : type_(Type::Date), date_(when) {}
    // A True/False flag.
    Variant(bool value) : type_(Type::Flag), flag_(value) {}
    // A True/False flag (spelled out).
    static Variant flag(bool value) { return Variant(value); }

    // What the Variant holds now.
    Type type() const { return type_; }
    // True until something is assigned.
    bool isEmpty() const { return type_ == Type::Empty; }
    // True when it holds a number.
    bool isNumber() const { return type_ == Type::Number; }
    // True when it holds a text.
    bool isText() const { return type_ == Type::Text; }

    // CStr: the value as text (number as cStr, flag "True"/"False", date as the short-date text,
    // empty as "").
    QString toText() const;
    // The value as a number, strictly (CDbl): empty is 0, a flag is -1 or 0, a date its day count
    // since 1899-12-30 with the time as fraction, a text only when it reads as a number.
    std::optional<double> toNumber() const;
    // Val of the value: the leading number of its text (0 when there is none); never fails.
    double toVal() const;
    // CBool: a number is true when not 0, a text "True"/"False" or a number text; nullopt else.
    std::optional<bool> toFlag() const;
    // The value as a date when it holds one or a text that reads as a date.
    std::optional<QDateTime> toDate() const;

    // Compares as the original does: -1, 0 or 1, or nullopt when it cannot be evaluated.
    friend std::optional<int> compare(const Variant& a, const Variant& b);

  private:
    Type type_ = Type::Empty;
    double number_ = 0;
    bool flag_ = false;
    QString text_;
    QDateTime date_;
};

// Compares two values by the original's rules: -1, 0 or 1; nullopt when a text that is not a
// number meets a number (the comparison cannot be evaluated).
std::optional<int> compare(const Variant& a, const Variant& b);
// a = b by the original's rules; nullopt when it cannot be evaluated.
std::optional<bool> isEqual(const Variant& a, const Variant& b);
// The test "a = b" as the program runs it: true when equal, and also when the comparison cannot
// be evaluated (the failing test is skipped and the guarded statements run).
bool equalsOrUnevaluable(const Variant& a, const Variant& b);
// The test "a <> b" as the program runs it: true when unequal or when it cannot be evaluated.
bool differsOrUnevaluable(const Variant& a, const Variant& b);

}  // namespace platform::runtime
