// What the lesson-editing windows share: the checks of what a learner typed, the sentence a
// window was opened on (so that it never writes into another lesson or over a sentence that has
// changed since), the English field rebuilt from typed text, and the new-word marks of a word
// throughout the lesson. Each window writes through Form1::SaveLessonRecords.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace Didede {

class Form1;

namespace lessonedit {

// Shows an information message titled "提示".
void tell(const QString& text);

// The message for a typed text that holds "*" or "#" (they would cut or shift the record);
// nothing when the text can be stored.
std::optional<QString> refusedText(const QString& typed, const QString& fieldName);
// A typed text as a record field: one line, the format's other separators made full-width.
QString fieldText(const QString& typed);

// Seconds typed into a time box: a number of 0 or more; nothing otherwise.
std::optional<double> typedSeconds(const QString& typed);
// Seconds as a record stores them: the shortest decimal text with at most three decimals.
QString secondsText(double seconds);
// The message for a start and end that cannot be stored: the start not before the end, or the
// end past the sound's length (`soundLength` 0: unknown, not checked); nothing when they fit.
std::optional<QString> refusedTimes(double start, double end, double soundLength);

// The sentence as the tokens of an English field spell it.
QString englishText(const QString& englishField);
// The English field of `typed`: `oldField` itself when the text is unchanged; otherwise each word
// token anew, the old token of the same word (in order) kept with its marks and results.
QString englishFieldFor(const QString& typed, const QString& oldField);
// True when a token is a word (it has a dictionary form).
bool isWordToken(const QString& token);
// A word token's dictionary form in lower case (its surface when it has none).
QString wordForm(const QString& token);
// True when a word token carries the new-word mark.
bool isMarkedToken(const QString& token);

// The record with every token of the word `form` (by dictionary form or surface, ignoring case)
// marked as a new word or unmarked; `changed` counts the tokens changed, `found` those of the
// word.
QString recordWithWordMarked(const QString& record, const QString& form, bool mark, int* changed,
                             int* found);

// The lesson and sentence a window was opened on, with the record as it was then.
struct OpenedSentence {
    QString book;
    int lesson = 0;
    int sentence = 0;
    QString record;
};
// The current sentence of the main window's lesson; nothing without a lesson or sentence.
std::optional<OpenedSentence> currentSentence(Form1& main);
// True while the main window still holds that lesson with that sentence unchanged at its place.
bool stillCurrent(Form1& main, const OpenedSentence& opened);
// True while the main window holds lesson `lesson` of `book`.
bool sameLesson(Form1& main, const QString& book, int lesson);

// The refusals that hold for every sentence edit: a lesson that could not be read, a filtered
// view (it holds only some records), a click-to-read edition course. True (and the message
// shown) when the edit is refused.
bool refuseSentenceEdit(Form1& main);

}  // namespace lessonedit
}  // namespace Didede
