// Didede lesson opening, its closing steps: the dictation summary, the choice options of
// listen-and-choose read from the current lesson and the five following ones (seven lessons of
// 1,000 sentences in the course), the sentence order and the menus, beside reading the same six
// lesson files with the lesson reader alone, measured in the same run. Goal: the closing steps at
// most twice the plain reading.
//
// `didede_closing_bench --side=closing|read --runs=N` runs only that side N times after the
// set-up, with the instruction counting of callgrind switched on around the timed part when it
// runs under `valgrind --tool=callgrind --collect-atstart=no`.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define DIDEDE_COUNT_ON() CALLGRIND_TOGGLE_COLLECT
#define DIDEDE_COUNT_OFF() CALLGRIND_TOGGLE_COLLECT
#else
#define DIDEDE_COUNT_ON()
#define DIDEDE_COUNT_OFF()
#endif

#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/didede_course.h"
#include "bench/median_ms.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"
#include "platform/media/mpv_library.h"

namespace {

const int kSentences = bench::sizeOr(1000, 40);
constexpr int kLessons = 7;

// Lesson n: kSentences records of ten word tokens, with translations of different lengths and
// some test results.
QString makeLesson(int n) {
    QStringList records;
    for (int i = 1; i <= kSentences; ++i) {
        QString english = QStringLiteral("^");
        for (int w = 1; w <= 10; ++w) {
            english += QStringLiteral("word%1$word%1$$$$$^").arg(w);
        }
        const QString chinese = QStringLiteral(u"第%1课第%2句：孩子们每天放学后都在花园里玩耍")
                                    .arg(n)
                                    .arg(i)
                                    .left(8 + (i * 7) % 20);
        QString record =
            Didede::lessons::normaliseRecord(bench::sentenceRecord(english, i, chinese));
        if (i % 3 == 0) {
            record = Didede::lessons::replaceRecordField(record, 5, QStringLiteral("85"));
            record = Didede::lessons::replaceRecordField(record, 15, QStringLiteral("（正确）"));
        }
        records << record;
    }
    return Didede::lessons::joinRecords(records);
}

// The program folder with the course's seven lessons, and the main window loaded on lesson 1.
Didede::Form1& openedForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        QStringList lessons;
        for (int n = 1; n <= kLessons; ++n) {
            lessons << makeLesson(n);
        }
        bench::makeCourseFolder(dir.path(), lessons);
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        f.NodeIndex = 2;
        f.TreeToNum();
        f.StartSenIndex = 1;
        f.LoadData();
        // The z-order the opening asked for (the sentence rows and the closing's markers) is
        // applied here, as the event loop applies it after the opening, so that the timed runs
        // measure the closing steps alone.
        QElapsedTimer timer;
        timer.start();
        platform::forms::applyPendingZOrder();
        std::printf("z-order of the opening applied once: %.2f ms\n",
                    static_cast<double>(timer.nsecsElapsed()) / 1e6);
        return &f;
    }();
    return *form;
}

// The plain reading of the six files the choice options read.
qsizetype readSixLessons() {
    qsizetype size = 0;
    for (int n = 1; n <= 6; ++n) {
        size += Didede::lessons::readLessonFile(bench::firstCourse(), n).value_or(QString()).size();
    }
    return size;
}

// The closing steps with the z-order changes they ask for, which the event loop applies right
// after them.
void closingSteps(Didede::Form1& f) {
    f.ClosingSteps();
    platform::forms::applyPendingZOrder();
}

void BM_ReadSixLessonsAlone(benchmark::State& state) {
    openedForm();
    for (auto _ : state) {
        benchmark::DoNotOptimize(readSixLessons());
    }
}
BENCHMARK(BM_ReadSixLessonsAlone)->Unit(benchmark::kMillisecond);

void BM_ClosingSteps(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        closingSteps(f);
    }
    state.counters["choices"] = f.List5.listCount();
}
BENCHMARK(BM_ClosingSteps)->Unit(benchmark::kMillisecond);

using bench::medianMs;

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);

    // One side only, for counting its instructions.
    const char* side = nullptr;
    int runs = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--side=", 7) == 0) {
            side = argv[i] + 7;
        } else if (std::strncmp(argv[i], "--runs=", 7) == 0) {
            runs = std::max(1, std::atoi(argv[i] + 7));
        }
    }
    if (side) {
        // No sound library: valgrind stops at an instruction one of libmpv's dependencies runs
        // when it is loaded, and the counted steps play nothing.
        platform::media::setMpvLibraryName(QStringLiteral("no-sound-while-counting"));
        Didede::Form1& f = openedForm();
        const bool closing = std::strcmp(side, "closing") == 0;
        DIDEDE_COUNT_ON();
        for (int i = 0; i < runs; ++i) {
            if (closing) {
                closingSteps(f);
            } else {
                benchmark::DoNotOptimize(readSixLessons());
            }
        }
        DIDEDE_COUNT_OFF();
        std::printf("%s x%d done (%d choices)\n", side, runs, f.List5.listCount());
        platform::forms::Forms::reset();
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The two figures side by side, from the same run.
    Didede::Form1& f = openedForm();
    const double reading = medianMs(9, [] { readSixLessons(); });
    const double closing = medianMs(9, [&] { closingSteps(f); });
    std::printf(
        "closing steps on a course of %d lessons of %d sentences: %.2f ms; reading the six "
        "lessons alone: %.2f ms; ratio %.2f (goal <= 2)\n",
        kLessons, kSentences, closing, reading, closing / reading);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
