// The correspondence between the two editions of each grade book: the click-to-read edition
// (textbook pages studied sentence by sentence) and the animated edition (short cartoons of parts
// of those pages). For every book one table leads from a cartoon to the page and the sentence
// where its content begins, and one from a page and the sentence the learner is on to the cartoon
// that covers it.
//
// The tables hold lesson numbers, not tree nodes: the switch resolves them against the course tree
// when it runs, so content with other lesson counts keeps working.
#pragma once

#include <QString>

#include <optional>

namespace Didede::editions {

// The eight grade books, 0 (grade three, first term) to 7 (grade six, second term).
inline constexpr int kGradeBookCount = 8;

// The course names of book `book`: "三年级上册点读版" and "三年级上册动画版" ...
QString clickReadCourse(int book);
QString animatedCourse(int book);
// The book whose click-to-read (animated) course is exactly `course`; nothing for any other name.
std::optional<int> bookOfClickReadCourse(const QString& course);
std::optional<int> bookOfAnimatedCourse(const QString& course);

// Where cartoon `animatedLesson` of `book` begins: click-to-read lesson `page` at sentence
// `sentence`. Nothing when the table has no row for that cartoon.
struct PageStart {
    int page = 0;
    int sentence = 0;
};
std::optional<PageStart> pageStartOf(int book, int animatedLesson);

// The cartoon of `book` that covers click-to-read lesson `pageLesson` while the learner is on
// sentence `sentence`: the rows of the table tested in order, the last one that applies winning.
// Nothing when no row applies.
std::optional<int> animatedLessonOf(int book, int pageLesson, double sentence);

}  // namespace Didede::editions
