// The video courses of the catalogue and the course-dependent sound settings: which courses open a
// video (".wmv") instead of a recording, the film list the start-up keeps in MovieName, and the
// default sentence volume of a course.
//
// The course titles live here and nowhere else; every test of a course name against them is exact
// and case-sensitive, with no trimming.
#pragma once

#include <QString>
#include <QStringList>

namespace Didede::catalogue {

// The fixed film list: thirty film course names, each written "[电影]" + title + " ".
QString movieNameList();

// The course whose even lessons below 297 are videos and whose other lessons are recordings (the
// daily-phrases course).
QString mixedVideoCourse();

// The six courses that are videos whatever the lesson (four outside video courses, two films).
QStringList fixedVideoCourses();

// The four video editions of the adult textbook series.
QStringList seriesVideoEditions();

// The situational-dialogue course (the first of the six fixed video courses).
QString situationalDialogueCourse();

// The video-course test of a course name and a lesson number. True when the course is one of the
// six fixed video courses, ends in "动画版", occurs anywhere inside `movieName`, is one of the four
// series video editions, or is the mixed course with an even lesson number below 297. Reads no
// state and cannot fail.
bool isVideoCourse(const QString& course, double lesson, const QString& movieName);

// The video-course test of a notebook sentence's source course and lesson: isVideoCourse's test
// without its "动画版" rule, or a source course beginning with the sitcom's title. Reads no state.
bool isVideoNoteSource(const QString& course, double lesson, const QString& movieName);

// The lesson opening's own test of a course whose lessons are videos (".wmv") and are never
// fetched: one of the six fixed video courses, a name ending in "册动画版", or a name occurring
// inside `movieName`. The series video editions are not among them: their lessons are recordings
// and are fetched when missing.
bool opensVideoFiles(const QString& course, const QString& movieName);

// The tree node of a course's video version in the full catalogue: three film-soundtrack courses
// by their whole name, the four volumes of the adult series by the volume's name at the start of
// the course name; 4 (the first lesson of the first video course) for any other course. Later
// rows win.
int videoVersionNode(const QString& course);
// The category roots that stay expanded after the switch to a video version.
QStringList videoSwitchExpandedRoots();

// The sitcom course: its titles begin with these three characters, and one video holds three
// lessons.
QString sitcomCoursePrefix();
bool isSitcomCourse(const QString& course);
// The number of the sitcom video that holds a lesson: lessons 1 to 3 → 1, 4 to 6 → 2, ...
int sitcomVideoNumber(int lesson);

// The default volume of the sentence player for a course and lesson (used while the user has not
// set volumes of his own): 50 for three courses, 70 for four spoken-English courses (and, when
// `animatedEditions` is set, for a name ending in "册动画版"), 30 for the even lessons below 73 of
// the mixed course, 100 for every other course and lesson. The first matching row decides.
int courseSentenceVolume(const QString& course, double lesson, bool animatedEditions);

// The volume of the word player whenever the course defaults are in force.
inline constexpr int kCourseWordVolume = 70;

}  // namespace Didede::catalogue
