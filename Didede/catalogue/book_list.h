// The book list of a course: "^" title "^" title ... "^", the ordered titles of its lessons
// (for the notebook course, the names of its twenty notebooks). Title n is the text between the
// n-th and the (n+1)-th "^"; text after the last "^" is not a title.
//
// The one reader and writer of the format, used by the course tree, the study-list builder, the
// notebook rename, the tests and the sample generator. The rename changes exactly one title, and a
// typed title can never add a title: its "^" becomes the full-width form.
#pragma once

#include <QString>
#include <QStringList>

namespace Didede::catalogue {

// The relative path (program-folder form) of a course's book list:
// "\SETTING\BookList\<course>.dat".
QString bookListFilePath(const QString& course);

// The titles of a book-list text, in order.
QStringList bookListTitles(const QString& text);

// The number of lessons of a book-list text (its titles).
int bookListLessonCount(const QString& text);

// The book-list text of `titles`: "^" followed by each title and "^".
QString buildBookList(const QStringList& titles);

// `title` made safe to store as one title: "^" becomes "＾", line breaks become blanks.
QString safeBookListTitle(const QString& title);

// `text` with title n (1-based) replaced by `newTitle` (made safe first); every other title and
// any text after the last "^" stay as they were. Unchanged when there is no title n.
QString renameBookListTitle(const QString& text, int n, const QString& newTitle);

// The number of notebooks of a new learner, and the name notebook n has until it is renamed.
inline constexpr int kNewNotebookCount = 20;
QString newNotebookName(int n);

// True when a book-list text is whole: it opens and closes with "^" (line ends aside) and every
// title is readable (not empty, no undecodable byte, no control character).
bool isWholeBookList(const QString& text);

// True when a course's book-list text is whole: as isWholeBookList, except that a title may be
// empty (a lesson without a title; the notebook list names every notebook).
bool isWholeCourseList(const QString& text);

// The lessons of a self-built textbook: its list names them all from the start, "第1课" to
// "第100课", each one the learner can fill in its editor.
inline constexpr int kSelfBookLessonCount = 100;

// The title lesson n of a course has in a book list rebuilt without it.
QString newLessonTitle(int n);

// A course's book list rebuilt from a damaged one: `count` titles (at least as many as `damaged`
// has readable ones in place), title n the readable title n of `damaged` when that opens with "^"
// (a cut last title, with no closing "^", is none), else `known` title n when it is readable and
// no other title of the list (what another file, the study list, knows of the lesson), else
// newLessonTitle(n). Nothing ("") when that gives no title.
QString rebuiltBookList(const QString& damaged, int count, const QStringList& known = {});

// A grade book's list rebuilt from a damaged one, as rebuiltBookList rebuilds it, where it holds
// the entry `edition` (the book's animated edition, a course of its own) followed by the
// edition's lessons. The book's own lessons come first: `count` titles (at least as many as
// `damaged` has places before its entry, or readable titles when it lost it), taken from the
// titles before the entry of `damaged` and of `known`. Then, when the edition has lessons
// (`editionCount`, at least as many as `damaged` has readable titles after its entry), the entry
// and a title for each: the readable title of `damaged` after the entry, else that of `known`
// after the entry, else the first readable one of the `editionKnown` lists (what the edition's own
// files know), else newLessonTitle(n). A source that lost its entry is split where the other has
// it. Nothing ("") when that gives no title.
QString rebuiltGradeBookList(const QString& damaged, int count, const QStringList& known,
                             const QString& edition, int editionCount,
                             const QList<QStringList>& editionKnown);

// The notebook course's book list rebuilt from a damaged one: `count` titles (at least
// kNewNotebookCount), title n the readable title n of `damaged` when that opens with "^" (a cut
// last title, with no closing "^", is none), else `known` title n as rebuiltBookList takes it,
// else newNotebookName(n), the name a new learner's list gives it (notebook files hold entries
// only, no name).
QString rebuiltNotebookList(const QString& damaged, int count, const QStringList& known = {});

}  // namespace Didede::catalogue
