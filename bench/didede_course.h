// The program folder most of Didede's benchmarks open, made fresh in a temporary folder: the first
// grade book with its lessons, and the word-token sentences those lessons are made of.
#pragma once

#include <QString>
#include <QStringList>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "platform/files/paths.h"

namespace bench {

// The course the benchmarks' lessons stand in: the first grade book.
inline QString firstCourse() {
    return Didede::catalogue::gradeBookCourses().first();
}

// Word w's token as the word-token lessons write it: the word, its lower case and empty fields.
inline QString plainWord(int w) {
    return QStringLiteral("word%1$word%1$$$$$").arg(w);
}

// The English field of a sentence of `words` word tokens and a full stop; `token(w)` is word w's
// token.
template <class Token>
QString wordSentence(int words, Token token) {
    QString english = QStringLiteral("^");
    for (int w = 1; w <= words; ++w) {
        english += token(w);
        english += QLatin1Char('^');
    }
    return english + QStringLiteral(".^");
}

inline QString wordSentence(int words) {
    return wordSentence(words, plainWord);
}

// Sentence i's record: its English field, a Chinese line and its timings in the lesson's sound,
// one sentence every 3.5 seconds, each 3.2 seconds long.
inline QString sentenceRecord(
    const QString& english, int i,
    const QString& chinese = QStringLiteral(u"孩子们每天放学后都在花园里玩耍。")) {
    return english + QLatin1Char('#') + chinese + QLatin1Char('#') + QString::number(i * 3.5) +
           QLatin1Char('#') + QString::number(i * 3.5 + 3.2) + QLatin1Char('#');
}

// A lesson of `sentences` records of ten plain word tokens each, with Chinese and timings.
inline QString plainLesson(int sentences) {
    QStringList records;
    for (int i = 1; i <= sentences; ++i) {
        records << sentenceRecord(wordSentence(10), i);
    }
    return Didede::lessons::joinRecords(records);
}

// Makes `dir` the program folder: the first grade book holding `lessons` as "Lesson 1",
// "Lesson 2" …, the folders the main window's start-up reads, and `moreFolders` (paths inside the
// program folder, as "\\Sound\\" + firstCourse()). Whether every file was written.
inline bool makeCourseFolder(const QString& dir, const QStringList& lessons,
                             const QStringList& moreFolders = {}) {
    platform::files::setProgramFolder(dir);
    QStringList folders{QStringLiteral("\\SETTING\\BookList"),
                        QStringLiteral("\\setting\\studylist"),
                        QStringLiteral("\\Book\\") + firstCourse()};
    for (const QString& folder : folders + moreFolders) {
        platform::files::makeFolder(folder);
    }
    QStringList titles;
    bool written = true;
    for (int n = 1; n <= lessons.size(); ++n) {
        titles << QStringLiteral("Lesson %1").arg(n);
        written = Didede::lessons::saveLessonFile(firstCourse(), n, lessons[n - 1]) && written;
    }
    return Didede::catalogue::saveBookListFile(firstCourse(),
                                               Didede::catalogue::buildBookList(titles)) &&
           written;
}

// The path of lesson n's sound in the first grade book.
inline QString lessonSound(int n = 1) {
    return platform::files::resolve(QStringLiteral("\\Sound\\") + firstCourse() +
                                    QStringLiteral("\\%1.mp3").arg(n));
}

}  // namespace bench
