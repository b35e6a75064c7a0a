// The original language's string functions on QString, with its 1-based character positions.
//
// Positions and lengths count UTF-16 code units, like the original strings. Out-of-range
// arguments never crash: they give the empty text or 0, which is what program code sees when the
// original skipped a failing statement. Text compare ignores letter case; binary compare is exact.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::runtime {

// How two texts are compared: exactly, or without regard to letter case.
enum class Compare { Binary, Text };

// InStr: 1-based position of `find` in `text` at or after `start`; 0 when absent or start < 1.
int inStr(int start, const QString& text, const QString& find, Compare compare = Compare::Binary);
// InStr from the first character.
int inStr(const QString& text, const QString& find, Compare compare = Compare::Binary);
// InStrRev: 1-based position of the last `find` that ends at or before `start` (-1 = the end).
int inStrRev(const QString& text, const QString& find, int start = -1,
             Compare compare = Compare::Binary);
// Mid: `length` characters from the 1-based `start` (-1 = to the end); empty when out of range.
QString mid(const QString& text, int start, int length = -1);
// Left: the first `length` characters (all of them when longer; empty when negative).
QString left(const QString& text, int length);
// Right: the last `length` characters (all of them when longer; empty when negative).
QString right(const QString& text, int length);
// Len: the number of characters.
int len(const QString& text);
// Replace: the text from `start` on with `count` (-1 = all) occurrences of `find` replaced; like
// the original, the part before `start` is dropped.
QString replace(const QString& text, const QString& find, const QString& with, int start = 1,
                int count = -1, Compare compare = Compare::Binary);
// Trim: the text without leading and trailing blanks (U+0020 only, like the original).
QString trim(const QString& text);
// LTrim: without leading blanks.
QString lTrim(const QString& text);
// RTrim: without trailing blanks.
QString rTrim(const QString& text);
// LCase: lower case.
QString lCase(const QString& text);
// UCase: upper case.
QString uCase(const QString& text);
// StrComp: -1, 0 or 1 as `a` sorts before, equal to or after `b`.
int strComp(const QString& a, const QString& b, Compare compare = Compare::Binary);
// Split: the pieces between `delimiter`s; an empty text gives an empty list, an empty delimiter the
// whole text; `limit` (-1 = no limit) caps the number of pieces, the last taking the rest.
QStringList split(const QString& text, const QString& delimiter = QStringLiteral(" "),
                  int limit = -1, Compare compare = Compare::Binary);
// Join: the pieces with `delimiter` between them.
QString join(const QStringList& pieces, const QString& delimiter = QStringLiteral(" "));
// Chr: the character of an ANSI (GB18030 double-byte) code; codes above 255 are lead and trail
// byte, negative codes are taken as 16-bit (as Asc returns them). An invalid code gives "?".
QString chr(int code);
// ChrW: the character of a UTF-16 code unit.
QString chrW(int code);
// Asc: the ANSI code of the first character: ASCII as is, a Chinese character as its GB code
// read as a signed 16-bit number (so "啊" gives -20319). 0 for the empty text; 63 ("?") for a
// character the double-byte code page lacks.
int asc(const QString& text);
// AscW: the UTF-16 code unit of the first character (0 for the empty text).
int ascW(const QString& text);
// Space: `count` blanks.
QString space(int count);
// String(count, ch): `count` copies of `ch`.
QString stringOf(int count, QChar ch);
// String(count, text): `count` copies of the first character of `text` (empty when it is empty).
QString stringOf(int count, const QString& text);

}  // namespace platform::runtime
