// The study list of a course: "*" entry "*" entry ... "*", one entry per lesson of 21
// "#"-separated fields (title, share studied, average study count, first study date, pass marks
// of the tests and study passes, exam number, exam state, exam score), made from a fixed template
// when a course is first opened.
//
// An entry is found by its exact title as its first field, and a change replaces that one entry
// and nothing else, so a title that begins another title, or two entries with the same text, can
// never be confused. All scans stop at the end of the text.
#pragma once

#include <QString>
#include <QStringList>

#include <QStringView>

#include <optional>

namespace Didede::lessons {

// Field numbers of a study-list entry.
enum StudyListField : int {
    kStudyTitle = 0,
    kStudyShare = 1,
    kStudyAverage = 2,
    kStudyFirstDate = 3,
    kOrderPasses = 5,
    kWritePasses = 6,
    kWordFillPasses = 7,
    kStudyPasses = 8,
    kStudyPassCounted = 9,
    kSelectPasses = 10,
    kChoicePasses = 12,
    kExamNumber = 14,
    kExamState = 15,
    kExamScore = 16,
};

// The relative path (program-folder form) of a course's study list:
// "\setting\studylist\<course>.dat".
QString studyListFilePath(const QString& course);

// The text that follows a title in a new entry: 11 "#", the seven circled digits, 9 "#".
QString studyListTemplate();

// A new entry for the lesson titled `title`.
QString newStudyListEntry(const QString& title);

// A new study list with one new entry per title, in order.
QString buildStudyList(const QStringList& titles);

// `list` with an entry for the lesson titled `title` when it is one of the course's lesson titles
// `lessons` and has none: a new one, placed as the builder would place it, after the entry of the
// nearest lesson before it that has one, else first. Every other entry stays as it was; `list`
// itself when the lesson has its entry or is not one of `lessons`.
QString withNewStudyListEntry(const QString& list, const QStringList& lessons,
                              const QString& title);

// `text` with every CR LF pair removed, as every reader of a study list takes it.
QString withoutLineBreaks(const QString& text);

// Where an entry stands in a study-list text: its first character (0-based) and its length.
struct StudyListEntryPos {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The first entry whose first field is exactly `title`; nothing when there is none.
std::optional<StudyListEntryPos> findStudyListEntry(const QString& list, const QString& title);

// The text of the entry at `pos`.
QString studyListEntryText(const QString& list, const StudyListEntryPos& pos);

// Field k of an entry text (the text between its k-th and (k+1)-th "#"; the last field is the text
// after the last "#"); empty when missing.
QString studyListField(const QString& entry, int k);

// `list` with the entry at `pos` replaced by `entry`; every other entry stays as it was.
QString replaceStudyListEntry(const QString& list, const StudyListEntryPos& pos,
                              const QString& entry);

// `list` with field k of the entry titled `title` set to `value`; the list unchanged when no
// entry has that title.
QString setStudyListField(const QString& list, const QString& title, int k, const QString& value);

// The number of fields an entry has (its title, 19 figures and marks, and the exam score).
inline constexpr int kStudyListFieldCount = 21;

// True when `text` can stand as a value of an entry: no control character and no character that
// stood for undecodable bytes (nor a separator of the list). A title must also not be empty.
bool isUsableStudyListValue(QStringView text);

// The usable part of a study list ("*" entry "*" ... "*", line breaks already removed): `text`
// itself when it opens and closes with "*" and every entry is well-formed (a usable title, at
// most kStudyListFieldCount fields, each a usable value); otherwise, with `damaged` set, "*"
// followed by each entry that has a usable title and "*", each field kept where it is usable and
// else as a new entry holds it, fields past the last dropped, and the last field of an entry the
// text ends inside (a cut entry) taken as a new entry holds it. The empty text when no entry is
// usable. `titles` (when given) gets the titles kept, in order.
QString usableStudyList(const QString& text, bool* damaged, QStringList* titles = nullptr);

// The pass marks of a test's field: the number of "$" among all characters but the last.
int countPassMarks(const QString& field);

// The completed study passes of field 8: the number of "□" in the whole field.
int countStudyPassMarks(const QString& field);

// The entry with the study figures of the lesson: the title, the share, the average, and the old
// entry from its third "#" on (fields 3 to 20 unchanged).
QString entryWithStudyFigures(const QString& entry, const QString& title, const QString& share,
                              const QString& average);

}  // namespace Didede::lessons
