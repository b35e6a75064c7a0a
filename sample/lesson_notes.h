// The sample lesson notes and teaching video of lumeno: three notes for book 1 lesson 1
// ("\Note\1\1\0.rtf" to "2.rtf"), an empty note folder for every other lesson with sentences, and
// the teaching video "\Video\1\1.rm". Book 1 lesson 3 has no video.
#pragma once

#include <QString>

namespace sample {

// The three notes of book 1 lesson 1, tab by tab (自学导读, 课堂笔记, 习惯用语).
QString lessonNote(int tab);
// The note folder of a lesson, "\Note\<book>\<lesson>".
QString noteFolderPath(int book, int lesson);
// The teaching video of a lesson, "\Video\<book>\<lesson>.rm".
QString teachingVideoPath(int book, int lesson);

// Writes the notes and note folders below the program folder in force; false, with the reason in
// `error`, when a write fails.
bool writeLessonNotes(QString* error);
// Writes the teaching video of book 1 lesson 1; false, with the reason in `error`, when it cannot
// be encoded or written.
bool writeTeachingVideos(QString* error);

}  // namespace sample
