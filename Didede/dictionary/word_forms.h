// The word card's text rules, as pure functions shared by the card, the tests and the benchmark:
// the parts of a phrase headword, the candidate base forms of an inflected word, and the name of
// the form in which a word stood in its sentence.
#pragma once

#include <QString>
#include <QStringList>

namespace Didede::dictionary {

// The parts of a phrase: split at its dashes when it holds a "-", else at its blanks; at most
// three parts, the third holding the rest with its separators ("a b c d" gives "a", "b", "c d").
// Empty when the headword holds neither a blank nor a "-".
QStringList phraseParts(const QString& headword);

// The stems FindWinWord tries for `word`, in order: by the first of the endings "ing", "er",
// "est", "s", "ed" that the word ends in (letter case counting), the candidates of that ending's
// row, leaving out a cut longer than the word. Empty when no ending applies.
QStringList baseFormCandidates(const QString& word);

// The name of the form `written` (the word as it stood) for the word-form line: the tests "d",
// "s" (by the meaning's parts of speech), "ing", "er", "est" on the word's end or before a blank,
// in that order, the last that holds giving the name; "" when none holds.
QString wordFormName(const QString& written, const QString& meaning);

}  // namespace Didede::dictionary
