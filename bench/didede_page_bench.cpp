// Didede's page click-to-read: a left release on a word of sentence 500 of a 1,000-sentence page
// lesson in mode 13 (the underline walks, the current-sentence routine, the seek and play on the
// simulated engine and the end watcher switched on) beside the current-sentence routine alone on
// that sentence, measured in the same run. Goal: the release at most twice the routine alone.
//
// `didede_page_bench --only=release N` or `--only=show N` runs just one side N times after the
// opening, for instruction counts under callgrind (collect only around that side).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/median_ms.h"
#include "bench/smoke.h"
#include "platform/files/paths.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace {

const int kSentences = bench::sizeOr(1000, 40);
constexpr int kWords = 10;
// Labels per sentence: the words, the full stop and the boundary label.
constexpr int kLabels = kWords + 2;
const int kSentence = kSentences / 2;
// The fourth word of sentence 500.
const int kClicked = (kSentence - 1) * kLabels + 4;

QString course() {
    return Didede::catalogue::gradeBookCourses().first();
}

// A page lesson: every word carries its rectangle on the page.
QString makeLesson() {
    QStringList records;
    for (int i = 1; i <= kSentences; ++i) {
        QString english = QStringLiteral("^");
        for (int w = 1; w <= kWords; ++w) {
            english += QStringLiteral("word%1$word%1$$$$%2/%3/600/400$$^")
                           .arg(w)
                           .arg(2300 + w * 800)
                           .arg(1500 + (i % 12) * 500);
        }
        english += QStringLiteral(".^");
        records << english + QStringLiteral(u"#孩子们每天放学后都在花园里玩耍。#") +
                       QString::number(i * 3.5) + QLatin1Char('#') +
                       QString::number(i * 3.5 + 3.2) + QLatin1Char('#');
    }
    return Didede::lessons::joinRecords(records);
}

struct Session {
    QTemporaryDir dir;
    platform::testing::VirtualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    platform::testing::SimulatedMedia media;
    Didede::Form1* form = nullptr;
};

// The program folder with the first grade book holding the page lesson, its page and its sound,
// and the main window loaded on it in mode 13.
Didede::Form1& pageForm() {
    static Session* session = [] {
        auto* s = new Session;
        platform::files::setProgramFolder(s->dir.path());
        for (const QString& folder :
             {QStringLiteral("\\SETTING\\BookList"), QStringLiteral("\\setting\\studylist"),
              QStringLiteral("\\Book\\") + course(), QStringLiteral("\\Sound\\") + course(),
              QStringLiteral("\\Image\\") + course() + QStringLiteral("\\0.9")}) {
            platform::files::makeFolder(folder);
        }
        Didede::catalogue::saveBookListFile(
            course(), Didede::catalogue::buildBookList({QStringLiteral("Lesson 1")}));
        Didede::lessons::saveLessonFile(course(), 1, makeLesson());
        QImage page(810, 567, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.save(platform::files::resolve(QStringLiteral("\\Image\\") + course() +
                                           QStringLiteral("\\0.9\\无标题-1.jpg")),
                  "JPG");
        const QString sound = platform::files::resolve(QStringLiteral("\\Sound\\") + course() +
                                                       QStringLiteral("\\1.mp3"));
        s->media.setDuration(sound, kSentences * 3.5 + 10);
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        f.ModeIndex = 13;
        f.AllReadCount = 1;
        s->form = &f;
        return s;
    }();
    return *session->form;
}

void release(Didede::Form1& f) {
    f.PictureClickLabel_MouseUp(kClicked, 1, 0, 0, 0);
}

void showAlone(Didede::Form1& f) {
    f.f = kSentence;
    f.ShowSentence();
}

void BM_ShowSentenceAlone(benchmark::State& state) {
    Didede::Form1& f = pageForm();
    for (auto _ : state) {
        showAlone(f);
    }
}
BENCHMARK(BM_ShowSentenceAlone)->Unit(benchmark::kMicrosecond);

void BM_PageRelease(benchmark::State& state) {
    Didede::Form1& f = pageForm();
    for (auto _ : state) {
        release(f);
    }
    state.counters["sentence"] = f.f.toVal();
}
BENCHMARK(BM_PageRelease)->Unit(benchmark::kMicrosecond);

using bench::medianMs;

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);

    // One side only, for an instruction count.
    if (argc >= 3 && std::strncmp(argv[1], "--only=", 7) == 0) {
        Didede::Form1& f = pageForm();
        const bool releases = std::strcmp(argv[1] + 7, "release") == 0;
        const int runs = std::max(1, std::atoi(argv[2]));
        for (int i = 0; i < runs; ++i) {
            releases ? release(f) : showAlone(f);
        }
        std::printf("%s x %d, sentence %g\n", releases ? "release" : "show", runs, f.f.toVal());
        platform::forms::Forms::reset();
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The two figures side by side, from the same run.
    Didede::Form1& f = pageForm();
    const double show = medianMs(31, [&] { showAlone(f); });
    const double click = medianMs(31, [&] { release(f); });
    std::printf(
        "release on a word of sentence %d of a %d-sentence page lesson: %.3f ms; ShowSentence "
        "alone: %.3f ms; ratio %.2f (goal <= 2)\n",
        kSentence, kSentences, click, show, click / show);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
