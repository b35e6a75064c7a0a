/*
 * Writes the sample notes and one teaching video, using two path builders that give backslash
 * paths starting at the program folder. Folders are made for the lessons that have sentences, then
 * the note files go into the folder of book 1 lesson 1. Both writers report failure through
 * `error`, which must not be null.
 */
#include "sample/lesson_notes.h"

#include "common/text_files.h"
#include "platform/files/paths.h"
#include "sample/content.h"
#include "sample/sample_files.h"
#include "sample/teaching_video.h"

namespace sample {

// Tabs other than 0 and 1 all get the third text, so no number is rejected.
QString lessonNote(int tab) {
    switch (tab) {
        case 0:
            return QStringLiteral(
                "自学导读\r\n"
                "本课学习初次见面时怎样介绍自己、询问对方的名字。先听两遍录音，"
                "再对照译文读一读，找出安娜和汤姆各自说了哪几句话。");
        case 1:
            return QStringLiteral(
                "课堂笔记\r\n"
                "1. my name is ... 用来说自己的名字，is 不能省略。\r\n"
                "2. What is your name? 是问名字的常用句，回答时可以只说名字。\r\n"
                "3. new student 中 new 放在名词前面，表示“新来的”。");
        default:
            return QStringLiteral(
                "习惯用语\r\n"
                "Nice to meet you. 很高兴认识你。第一次见面时说，"
                "对方常回答 Nice to meet you, too.");
    }
}

QString noteFolderPath(int book, int lesson) {
    return QStringLiteral("\\Note\\%1\\%2").arg(book).arg(lesson);
}

QString teachingVideoPath(int book, int lesson) {
    return QStringLiteral("\\Video\\%1\\%2.rm").arg(book).arg(lesson);
}

// Stops at the first failure and leaves what was already made in place.
bool writeLessonNotes(QString* error) {
    for (const LumenoBook& book : lumenoBooks()) {
        for (const Lesson& lesson : book.lessons) {
            if (lesson.sentences.empty()) {
                continue;
            }
            const QString folder = noteFolderPath(book.number, lesson.number);
            if (!platform::files::makeFolder(folder)) {
                *error = QStringLiteral("cannot make %1").arg(folder);
                return false;
            }
        }
    }
    // This loop makes no folder itself; it counts on the loop above, which skips a lesson without
    // sentences.
    for (int tab = 0; tab < 3; ++tab) {
        const QString path = noteFolderPath(1, 1) + QStringLiteral("\\%1.rtf").arg(tab);
        if (!common::writeRtfFile(path, lessonNote(tab))) {
            *error = QStringLiteral("cannot write the lesson note %1").arg(path);
            return false;
        }
    }
    return true;
}

bool writeTeachingVideos(QString* error) {
    TeachingVideo video;
    video.title = QStringLiteral("Lesson 1 A new friend");
    // The notes hand their backslash path straight to the helpers; the video's path goes through
    // preparedRealPath first.
    return writeTeachingVideo(preparedRealPath(teachingVideoPath(1, 1)), video, error);
}

}  // namespace sample
