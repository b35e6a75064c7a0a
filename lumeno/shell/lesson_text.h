// The lumeno lesson: a LessonText and its LessonSentence records, and the lesson files.
//
// A LessonText is "*", then each sentence record followed by "*". A record has eight fields
// separated by "#": English (a new word is followed directly by "☆"), Chinese, the dictation
// score history (groups of three digits, "000" when empty), the note, and the start and end second
// in the British and in the American recording. Lesson files hold the text as a minimal RTF
// document (plain text reads the same); the user's copies lie in "\user\<user>\book\<b>\<n>.knt",
// the masters in "\book\<b>\<n>.knt".
//
// Every scan stops at the end of the text, so a damaged text (no final "*", a record with fewer
// than seven "#") never hangs a reader: a last record without its closing "*" runs to the end of
// the text, and missing fields read as empty. Records are addressed by their position, never found
// again by their text.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace lumeno {

// The note field of a sentence without a note: one blank. A study window that rewrites a record
// writes this form (rewrittenRecord), and a page shows no note icon for it.
inline const QString kNoNote = QStringLiteral(" ");

// One sentence record, its fields as text.
struct LessonSentence {
    QString english;        // field 1, new words marked "☆"
    QString chinese;        // field 2
    QString scores;         // field 3, groups of three digits
    QString note;           // field 4
    QString britishStart;   // field 5, seconds as decimal text
    QString britishEnd;     // field 6
    QString americanStart;  // field 7
    QString americanEnd;    // field 8

    // Splits a record at its first seven "#" (field 8 runs to the end of the record).
    static LessonSentence fromRecord(const QString& record);
    // The record exactly as read: the eight fields joined by "#".
    QString record() const;
    // The record as a study window writes it back: one blank before the note (which is trimmed
    // first), and each time as a number in its shortest decimal form with "." ("12.50" → "12.5").
    QString rewrittenRecord() const;
    // The current score: the last group of three digits of the history ("000" when none).
    QString currentScore() const;
};

// A lesson's text with access to its records by position (1-based, as the windows count).
class LessonText {
  public:
    explicit LessonText(const QString& text = QString());

    // The text as held in memory and stored.
    const QString& text() const { return text_; }
    // The number of sentences: records each closed by a "*" after the first "*".
    int sentenceCount() const;
    // The record text of sentence `k` (1-based); empty when there is no such sentence.
    QString record(int k) const;
    // Sentence `k` split into its fields.
    LessonSentence sentence(int k) const { return LessonSentence::fromRecord(record(k)); }
    // Replaces the record of sentence `k` (only that one) by `record`; false when there is no
    // sentence `k`. A "*" inside `record` would break the format and is refused (false).
    bool replaceRecord(int k, const QString& record);
    // Sets the score history of every sentence to "000", record by record.
    void resetScores();
    // True when the text contains a new-word mark "☆".
    bool hasNewWords() const;

  private:
    QString text_;
};

// The user's copy of a lesson, below the program folder.
QString lessonUserPath(const QString& user, const QString& book, const QString& lesson);
// The master of a lesson, below the program folder.
QString lessonMasterPath(int book, int lesson);

// Reads a lesson file (RTF or plain) below the program folder; false and empty text when the file
// is missing or unreadable.
bool readLessonFile(const QString& relativePath, QString* text);
// Writes a lesson text as an RTF document; false when it could not be written (nothing is then
// changed on disk). A file read damaged, or holding more sentences than `text`, is first kept
// aside as "<name>.damaged" (common/text_files.h). Only a usable text is ever written (see
// isUsableLessonText; checked in test builds).
bool writeLessonFile(const QString& relativePath, const QString& text);

// The values a lesson can use. A text begins with "*" and each of its records has exactly eight
// fields (seven "#"); English is text that is not empty, Chinese and the note text; the score
// history one or more groups of three digits; each time a number of seconds from 0 to
// kLongestLessonSecond. No field holds a control character (other than line ends and tabs) or
// U+FFFD, a byte that was no text. Blanks and line ends after the final "*" are allowed (a copy
// saved by a text editor). A text with no record ("*") is usable.
inline constexpr double kLongestLessonSecond = 86400;
bool isUsableLessonText(const QString& text);

// A user's copy of a lesson made usable against its master (the book lesson it was copied from):
// a field outside its values keeps what can still be read of it (a number between stray
// characters put before or after it; a note without the characters a broken escape broke), else
// takes the master's field of the same sentence (a new user's copy holds exactly that), or,
// without one, the empty text, "000", a blank note or 0 seconds; a record
// without a usable English field is the master's record, or is dropped when the master has none;
// sentences the copy lost at its end come back from the master. A copy that is not usable and
// has no usable record at all (0 bytes, garbage) is the master as it is; a usable copy, "*"
// without a sentence included, is left as it is.
struct MendedLesson {
    QString text;
    bool damaged = false;     // the copy was not usable as it was
    bool fromMaster = false;  // nothing of the copy could be used: it is the master again
};
MendedLesson mendedLesson(const QString& copy, const QString& master);

}  // namespace lumeno
