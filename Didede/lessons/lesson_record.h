// The lesson text of Didede and its two nested forms: the lesson ("*" record "*" record ... "*"),
// the sentence record ("#"-separated fields, 17 in the normal form, "@#" appended for a key
// sentence) and the word token of a record's English field ("^"-delimited, "$"-separated
// subfields).
//
// These are the one reader and writer of the format: the main window, the tests, the benchmarks
// and the sample-content generator all use them. Every function is a pure text operation; every
// scan stops at the end of the text, so a damaged or truncated lesson never hangs a caller, and a
// field, token or record that is not there reads as empty.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

namespace Didede::lessons {

// Number of fields of a record in the normal form (fields 0 to 16, each followed by "#").
inline constexpr int kRecordFieldCount = 17;

// Field numbers of a sentence record.
enum RecordField : int {
    kEnglishField = 0,
    kChineseField = 1,
    kStartField = 2,
    kEndField = 3,
    kNoteField = 4,
    kDictationScoreField = 5,
    kPictureBreakField = 6,
    kSpeakerField = 11,
    kOrderAccuracyField = 12,
    kStudyCountField = 13,
    kStudiedMarkField = 14,
    kListenChoiceField = 15,
    kCoursewareField = 16,
};

// Subfield numbers of a word token.
enum TokenSubfield : int {
    kTokenSurface = 0,
    kTokenDictionaryForm = 1,
    kTokenNewWordMark = 2,
    kTokenSpellingResult = 3,
    kTokenChoiceResult = 4,
    kTokenPageRectangle = 5,
    kTokenUnderline = 6,
};

// The relative path (program-folder form, backslashes) of lesson `lesson` of course `course`:
// "\Book\<course>\<n>.dat", the number without leading zeros.
QString lessonFilePath(const QString& course, int lesson);

// Number of records of a lesson text: the number of "*" minus one, never below 0.
int recordCount(const QString& lesson);

// The records of a lesson text in order: record i is the text between the i-th and the (i+1)-th
// "*". Text before the first and after the last "*" is not a record.
QStringList splitRecords(const QString& lesson);

// The lesson text of `records`: "*" followed by each record and "*".
QString joinRecords(const QStringList& records);

// Field k of a record: the text between its k-th and (k+1)-th "#" (field 0: before the first).
// A field the record does not have reads as empty, and so does text after the last "#" (every
// field of a record is closed by its "#").
QString recordField(const QString& record, int k);

// The record with field k replaced by `value`: the text up to and including the k-th "#", the
// value, and the text from the (k+1)-th "#" on; missing fields before it are added empty.
QString replaceRecordField(const QString& record, int k, const QString& value);

// True when the record is a key sentence: its last two characters are "@#".
bool isKeySentence(const QString& record);

// True when the record carries no timing ("#0#0#" anywhere, as self-built textbooks store it).
bool isUntimed(const QString& record);

// The record brought to the normal form at load: a record without a run of 14 "#" gets 13 "#"
// appended (14 when it does not end in "#", the first closing its last field); when it also holds
// an "@", every "@" is removed first and "@#" appended after the "#". A record that has such a
// run is returned unchanged, and so is every record this returns: a normal record never grows.
QString normaliseRecord(const QString& record);

// Where one record of a lesson text lies and where its fields end, as the one pass of cutLesson
// finds them.
struct RecordPlaces {
    qsizetype begin = 0;  // its first character
    qsizetype end = 0;    // the "*" that closes it
    // 0-based positions (in the lesson) of its first 16 "#"; -1 for a "#" it does not have.
    std::array<qsizetype, 16> hashes{};
    bool hasRunOf14 = false;  // holds 14 "#" in a row (the normal form)
    bool hasKeyMark = false;  // holds an "@"
};

// A lesson text cut into its records in one pass, as the sentence loop takes them: the record
// scan starts after the leading "*" (the first character), and record i runs up to the i-th "*"
// after it.
struct LessonCut {
    QString lesson;                     // the text the places point into
    std::vector<RecordPlaces> records;  // in order
    int stars = 0;                      // the number of "*" in the whole text
};

// Cuts `lesson` into its records: one pass over the text, whatever its length.
LessonCut cutLesson(const QString& lesson);

// A record as the split hands it over: in its normal form (as normaliseRecord makes it), with the
// places of its first 16 "#", so that its fields are read without searching it again.
struct CutRecord {
    QString record;
    // 1-based positions of the first 16 "#" of `record`; 0 for a "#" it does not have.
    std::array<int, 16> hashPos{};

    // Field k (0 to 15) of the record, as recordField reads it.
    QString field(int k) const;
    // The same in place, valid while `record` is unchanged.
    QStringView fieldView(int k) const;
};

// Record `places` of `cut` in its normal form.
CutRecord cutRecord(const LessonCut& cut, const RecordPlaces& places);

// Every record of a lesson text in its normal form, as the sentence loop takes them, and the
// number of "*" in the text: what cutLesson and cutRecord give for each record, made in the same
// one pass, each record as soon as the pass has closed it.
struct CutLesson {
    std::vector<CutRecord> records;  // in order
    int stars = 0;                   // the number of "*" in the whole text
};
CutLesson cutLessonRecords(const QString& lesson);
// The same into `records`, which ends with one element per record, and the number of "*". The
// records it already holds are written over where their memory is unshared and large enough (as
// Label::exchangeCaption hands captions back), so that a lesson opened again needs no new memory
// for its records.
int cutLessonRecords(const QString& lesson, std::vector<CutRecord>* records);

// The word tokens of an English field ("^" token "^" ... "^"): token n is the text between the
// n-th and the (n+1)-th "^".
QStringList wordTokens(const QString& englishField);

// Subfield k of a word token ("$"-separated); empty when the token has no such subfield.
QString tokenSubfield(const QString& token, int k);

// `text` made safe to store in a record field: every separator of the lesson format ("*", "#",
// "^", "$", "@") becomes its full-width form, so that typed text can never add a record, a field,
// a token or a key mark.
QString safeRecordText(const QString& text);

// The usable values of a lesson, field by field: no field holds a control character (tabs and
// line ends aside) or an undecodable byte, the times (fields 2 and 3) are seconds from 0 to
// kLongestLessonSeconds, written with digits and at most one "." (what the player seeks to), or
// empty (no timing: a blank record brought to the normal form); and each word token's
// place on the page (its subfield kTokenPageRectangle) is empty or four whole numbers between "/".
inline constexpr double kLongestLessonSeconds = 86400;
// True when field k of a record may hold `value`.
bool isUsableFieldValue(int k, QStringView value);
// The usable part of a lesson text. A text with content but no record a sentence can be read
// from (one with a "#" and no unusable character: random bytes, another kind of file) gives ""
// (the empty lesson); a record that holds such characters beside a sentence's shape (its first
// four fields closed, its English a token list, its times numbers) is one. Otherwise every record
// stays in its place, brought into the usable values: a time that is no such number is the number
// its digits still give whole between stray characters (blanks or characters outside ASCII before
// or after it), else takes a new record's ("0"); a page rectangle keeps its four numbers, the
// characters put among them left out, else is empty; a text field loses its bytes that were no text
// (U+FFFD: the one character a broken escape broke) and its control characters, the rest of it
// kept, and a record without a "#" that holds them (garbage) is dropped; so is text before the
// first "*". A record cut off by the end of the file keeps its readable part: its closed fields,
// its English up to its last whole word token, its Chinese up to the cut, and a new record's times
// where they were cut or missing (nothing when no whole word is left; line ends aside: an
// editor's). `damaged` is set when anything was changed; the text is then returned mended, else as
// it is. `lost` (when given) is set when what was changed held the learner's data: a record or a
// cut record dropped with text in it, a time replaced, a text field with a byte that could not be
// read (a character of it is lost), or nothing readable at all. Left-out characters that no text
// holds lose nothing.
QString usableLesson(const QString& lesson, bool* damaged, bool* lost = nullptr);

// The study figures of a lesson as the study list keeps them: the share of records studied at
// least once (field 13 of 1 or more) in percent, and the average study count of those records.
struct StudyFigures {
    QString share;    // count / records x 100, shortest decimal text (up to 15 digits)
    QString average;  // sum / count cut to one decimal, ".0" removed; "0" when nothing studied
};

// Computes the study figures over `records` (the record store), taking `recordTotal` (the
// sentence count of the lesson) as the divisor of the share.
StudyFigures studyFigures(const QStringList& records, int recordTotal);

}  // namespace Didede::lessons
