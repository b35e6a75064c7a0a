// Helpers for the separator-text data formats shared by both programs: records between "*"
// (or another record separator), fields between "#" (or another field separator), and the
// protection of user-typed text against breaking those formats.
//
// Record texts start with the separator ("*rec1*rec2*"); record n is the text after the n-th
// separator up to the next one (or to the end of a damaged text that lacks it). Fields are the
// pieces between separators of one record ("f1#f2#f3"). Positions are 1-based. Every scan stops
// at the end of the text, so damaged or truncated data never hangs, and records are rewritten,
// moved and removed by position, never found again by searching their old text.
#pragma once

#include <QString>
#include <QStringView>

namespace common {

// The value without the stray characters put before or after it: every character outside
// printable ASCII (a raw byte read as a character of its own, a blank, a byte that was no text)
// taken off both ends, so that a number whose digits are still whole reads as that number.
QStringView withoutStrayEnds(QStringView value);

// How many times `separator` occurs in `text`.
int countSeparators(QStringView text, QChar separator);
// The 0-based index of the n-th (1-based) `separator` at or after `from`; -1 when there is none.
qsizetype nthSeparator(QStringView text, QChar separator, int n, qsizetype from = 0);

// The number of records of a record text: the pieces after each separator, a final empty piece
// (after the closing separator) not counted ("*a*b*" has 2, "*a**b*" 3, "*a*b" 2, "" 0).
int recordCount(QStringView text, QChar separator = u'*');
// Record n (1-based) of a record text; "" when it does not exist.
QString record(QStringView text, int n, QChar separator = u'*');
// The text with record n replaced by `value`; the text unchanged and `ok` false when record n
// does not exist.
QString replaceRecord(QStringView text, int n, QStringView value, QChar separator = u'*',
                      bool* ok = nullptr);
// The text without record n (and its separator); unchanged and `ok` false when it does not exist.
QString removeRecord(QStringView text, int n, QChar separator = u'*', bool* ok = nullptr);
// The text with `value` inserted as record n (n = recordCount + 1 appends); unchanged and `ok`
// false when n is out of range.
QString insertRecord(QStringView text, int n, QStringView value, QChar separator = u'*',
                     bool* ok = nullptr);
// The text with record `from` moved to position `to` (both 1-based); unchanged and `ok` false
// when either is out of range.
QString moveRecord(QStringView text, int from, int to, QChar separator = u'*', bool* ok = nullptr);

// The readable part of a record text that opens and closes with `separator` ("$a$b$"): the text
// itself when it does and every non-empty piece passes `readable`; otherwise the readable pieces in
// that form again ("" when none is readable), with `damaged` set. Nothing but the unreadable
// pieces is lost, so a save of the result keeps every record the text held.
QString readableRecords(QStringView text, QChar separator, bool (*readable)(QStringView),
                        bool* damaged);

// The number of fields of a record (one more than its separators; 0 for the empty text).
int fieldCount(QStringView record, QChar separator = u'#');
// Field n (1-based) of a record; "" when it does not exist.
QString field(QStringView record, int n, QChar separator = u'#');
// The record with field n set to `value`; missing fields up to n are added empty.
QString replaceField(QStringView record, int n, QStringView value, QChar separator = u'#');

// Whether a text may hold line ends and tabs (a sentence, a note) or not (a title, a name).
enum class LineEnds { Allowed, Refused };

// True when `text` holds a character no stored text holds: U+FFFD (a byte that was no text) or a
// control character (U+0000-U+001F, U+007F-U+009F), where tab, CR and LF count as usable when
// `lineEnds` allows them. The one rule every reader and writer of both programs judges text by.
bool holdsUnusableCharacter(QStringView text, LineEnds lineEnds);

// The first character from `p` on that is `a` or `b` or one no stored text holds (see
// holdsUnusableCharacter), `end` when there is none. Sixteen characters at a time: the records of
// a lesson of megabytes are judged in one pass at every opening.
const QChar* findStopOrUnusable(const QChar* p, const QChar* end, char16_t a, char16_t b,
                                LineEnds lineEnds);

// True when `text` can stand as one value of a separator format as it is: none of the characters
// of `separators`, no control character and no U+FFFD (a byte that was no text).
bool isStorableValue(QStringView text, QStringView separators);

// User-typed text made safe for a separator format: each character of `separators` that occurs
// in it is replaced by its full-width form ("*"→"＊", "#"→"＃", "^"→"＾", "$"→"＄", "@"→"＠",
// "~"→"～", "/"→"／", "["→"［", "]"→"］"); other characters are kept.
QString protectSeparators(const QString& text, QStringView separators);
// The full-width form of a separator character (the character itself when it has none).
QChar fullWidthOf(QChar separator);

}  // namespace common
