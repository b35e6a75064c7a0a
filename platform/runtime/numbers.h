// Number reading, conversion, rounding and number text with the original language's rules.
//
// Two readings of text exist: the lenient leading-number read `val` (never fails, 0 when no
// number starts the text) and the strict conversions `cDbl`, `cLng`, `cInt`, `cSng`, which report
// a text that is not a number as failure so the caller can take the failure branch. Number text
// always uses "." as the decimal separator whatever the locale.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace platform::runtime {

// Val: the number at the start of the text; blanks, tabs and line feeds anywhere are ignored,
// "&H1F" and "&O17" read as hexadecimal and octal; 0 when no number starts the text.
double val(const QString& text);
// CDbl on text: the whole text (blanks around it allowed) as a number; nullopt when it is not one.
std::optional<double> cDbl(const QString& text);
// CSng on text: like cDbl, rounded to single precision; nullopt when not a number or out of range.
std::optional<float> cSng(const QString& text);
// CLng on text: the number rounded half to even; nullopt when not a number or outside 32 bits.
std::optional<qint32> cLng(const QString& text);
// CLng on a number: rounded half to even; nullopt outside 32 bits.
std::optional<qint32> cLng(double value);
// CInt on text: the number rounded half to even; nullopt when not a number or outside 16 bits.
std::optional<qint16> cInt(const QString& text);
// CInt on a number: rounded half to even; nullopt outside 16 bits.
std::optional<qint16> cInt(double value);
// True when cDbl would succeed (the original IsNumeric on text).
bool isNumeric(const QString& text);
// Rounds half to even (banker's rounding), as CInt, CLng and integer division do.
double roundHalfEven(double value);
// Round(value, digits): rounded half to even at `digits` decimals (Round(2.675, 2) = 2.68, as
// the decimal text reads). Not named round, which would clash with the C library's.
double roundHalfEven(double value, int digits);
// A time in seconds as whole milliseconds, rounded as the decimal text of the seconds reads
// (1.005 s is 1005 ms, although 1.005 * 1000 is 1004.9999... in binary), an exact half to even
// (1.0005 s is 1000 ms, 1.0015 s is 1002 ms). Every position or span in seconds that a player,
// device or comparison takes in milliseconds goes through here. Not finite gives 0.
qint64 wholeMilliseconds(double seconds);
// Int: the largest whole number not above the value (Int(-2.5) = -3).
double intOf(double value);
// Fix: the whole part, toward zero (Fix(-2.5) = -2).
double fix(double value);
// Integer division `a \ b`: both rounded half to even, then divided toward zero; nullopt when the
// divisor rounds to 0.
std::optional<qint64> intDiv(double a, double b);
// Mod: remainder after rounding both half to even, with the dividend's sign; nullopt for divisor 0.
std::optional<qint64> mod(double a, double b);
// CStr of a number: at most 15 significant digits, no trailing zeros, "." as decimal point, an
// exponent as "1E+20" / "1E-05" like the original (CStr(0.5) = "0.5", CStr(5) = "5").
QString cStr(double value);
// Str: like cStr with a leading blank for a number that is not negative (Str(5) = " 5").
QString str(double value);
// The text of a single-precision number: at most 7 significant digits (CStr of a Single).
QString singleText(float value);
// Hex: upper-case hexadecimal text of the number rounded half to even (negative as 32 bits).
QString hex(qint64 value);

}  // namespace platform::runtime
