// The main window on a fresh program folder whose first lesson has its sound on the simulated
// engine (and, where asked, its first page), at a fixed virtual time: the set-up of the
// benchmarks that click, step and play.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>

#include "Didede/state/form1.h"
#include "bench/didede_course.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace bench {

struct SoundSession {
    QTemporaryDir dir;
    platform::testing::VirtualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    platform::testing::SimulatedMedia media;
};

// A page lesson's words each carry their rectangle on the page: word w of sentence i.
inline QString pageWord(int i, int w) {
    return QStringLiteral("word%1$word%1$$$$%2/%3/600/400$$")
        .arg(w)
        .arg(2300 + w * 800)
        .arg(1500 + (i % 12) * 500);
}

// A lesson of `sentences` records of `words` page words each, with Chinese and timings.
inline QString pageLesson(int sentences, int words) {
    QStringList records;
    for (int i = 1; i <= sentences; ++i) {
        records << sentenceRecord(wordSentence(words, [i](int w) { return pageWord(i, w); }), i);
    }
    return Didede::lessons::joinRecords(records);
}

// The first grade book holding `lesson` as its only lesson, its sound `seconds` long and, with
// `withPage`, a blank first page; the main window loaded on it (its start-up opens the lesson).
inline Didede::Form1& openWithSound(SoundSession& s, const QString& lesson, double seconds,
                                    bool withPage) {
    const QString pages = QStringLiteral("\\Image\\") + firstCourse() + QStringLiteral("\\0.9");
    QStringList folders{QStringLiteral("\\Sound\\") + firstCourse()};
    if (withPage) {
        folders << pages;
    }
    makeCourseFolder(s.dir.path(), {lesson}, folders);
    if (withPage) {
        QImage page(810, 567, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.save(platform::files::resolve(pages + QStringLiteral("\\无标题-1.jpg")), "JPG");
    }
    s.media.setDuration(lessonSound(), seconds);
    Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
    f.load();
    return f;
}

}  // namespace bench
