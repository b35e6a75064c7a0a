// The load-time fix-ups of a lesson text: a fixed, ordered table of literal find-and-replace
// rows that every opening of a lesson applies to the whole text before it is split into records
// (full-width punctuation tokens to ASCII, a currency sign exchanged, doubled new-word marks
// reduced, contractions stored as three tokens joined, some word tokens corrected).
//
// Matching is exact and case-sensitive; each row replaces every occurrence from left to right
// without overlap and without searching its own replacement again, and works on the result of
// the row before.
#pragma once

#include <QString>

namespace Didede::lessons {

// Number of rows of the table.
inline constexpr int kFixUpRowCount = 117;

// One row of the table: the find text and its replacement.
struct FixUp {
    QString find;
    QString replace;
};

// Row n of the table, n = 1 to kFixUpRowCount; an empty row outside that range.
FixUp fixUpRow(int n);

// Applies every row of the table to `lesson`, in order.
void applyLessonFixUps(QString& lesson);

}  // namespace Didede::lessons
