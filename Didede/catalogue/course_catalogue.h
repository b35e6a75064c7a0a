// The course catalogue of Didede: the eight click-to-read grade books in tree order, the fixed
// list of course names by which a tree node counts as a course node, and the scans of a book list
// that the tree and the lesson count use.
//
// Every scan stops at the end of its text: a damaged or truncated list never hangs the program.
#pragma once

#include <QString>
#include <QStringList>

namespace Didede::catalogue {

// The notebook course.
inline constexpr char16_t kNotebookCourse[] = u"我的笔记本";

// The eight grade books, grade three to six, first term before second: "三年级上册点读版" ...
// "六年级下册点读版".
QStringList gradeBookCourses();

// The animated edition of a grade book ("三年级上册点读版" gives "三年级上册动画版"): its list
// holds the edition's entry and lessons after its own. Empty for any other course.
QString animatedEditionOf(const QString& course);

// The fixed course-name list of the window design: every name between two "$" (the grade books,
// their animated editions and the notebook course), ending with "$".
QString courseNameList();

// The flowing-text course list of the window design: the courses whose full text shows as flowing
// paragraphs while the Chinese sentences are hidden, each name between two "$", some separated by
// line breaks. A course counts as listed when its name occurs anywhere in it.
QString flowingTextCourseList();
// The course whose even lessons the flowing text lays out with speakers (its odd lessons are
// plain paragraphs); it is on the flowing-text list.
inline constexpr char16_t kEvenLessonSpeakerCourse[] = u"英语对话与短文";
// The two first-volume editions of the Kestrane series, laid out with speakers in every lesson.
inline constexpr char16_t kSpeakerCourseBritish[] = u"Kestrane第一册英音版";
inline constexpr char16_t kSpeakerCourseAmerican[] = u"Kestrane第一册美音版";

// The four courses of the full catalogue, besides the Kestrane series, whose lessons link to a
// video edition: the sound-track editions of three films and the audio edition of a video course.
QStringList videoEditionCourses();

// The lesson nodes a book list gives, as the tree adds them: each text between one "^" and the
// next, from the first character on. `complete` is false when the list is empty or no "^" ends
// it as its last character; the titles found before that point are kept.
struct LessonNodeTitles {
    QStringList titles;
    bool complete = false;
};
LessonNodeTitles lessonNodeTitles(const QString& bookList);

// The number of lessons of a book list by the count the lesson opening uses: one per "^" after
// the first character, up to the final one. An empty text counts as one lesson; a list without
// its final "^" counts the titles found.
int bookListTitleCount(const QString& bookList);

}  // namespace Didede::catalogue
