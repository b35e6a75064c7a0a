// Didede lesson opening: reopening a 1,000-sentence lesson through the course tree's path
// (LoadData: the study list, the whole opening sequence with its control arrays already grown,
// the pass counters and the window state) beside the record load alone (read, fix-ups, split into
// the record store) measured in the same run. Goal: the opening at most twice the record load.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/didede_course.h"
#include "bench/median_ms.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"

namespace {

// A smoke run only shows that each step runs to its end: a short lesson.
const int kSentences = bench::sizeOr(1000, 40);

// A lesson of kSentences records of ten word tokens each, with Chinese, timings and some results.
QString makeLesson() {
    QStringList records;
    for (int i = 1; i <= kSentences; ++i) {
        const QString english = bench::wordSentence(10, [i](int w) {
            return QStringLiteral("word%1$word%1$%2$$$$")
                .arg(w)
                .arg(i % 7 == 0 && w == 3 ? QStringLiteral("◆") : QString());
        });
        QString record = bench::sentenceRecord(english, i);
        if (i % 3 == 0) {
            record = Didede::lessons::replaceRecordField(Didede::lessons::normaliseRecord(record),
                                                         5, QStringLiteral("85"));
        }
        records << record;
    }
    return Didede::lessons::joinRecords(records);
}

// The program folder with the first grade book holding the lesson as its only title, and the
// main window loaded on it: its start-up opens the lesson once, so every control set exists.
Didede::Form1& openedForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        bench::makeCourseFolder(dir.path(), {makeLesson()});
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        return &f;
    }();
    return *form;
}

void reopen(Didede::Form1& f) {
    f.NodeIndex = 2;
    f.TreeToNum();
    f.StartSenIndex = 1;
    f.LoadData();
    // The program's event loop handles what the opening posted before the next one; without it
    // the queue grows from opening to opening and every widget removed searches all of it.
    QCoreApplication::sendPostedEvents();
}

void BM_RecordLoadAlone(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        f.OpenLessonRecords();
    }
    state.counters["sentences"] = f.AllSenCount.toVal();
}
BENCHMARK(BM_RecordLoadAlone)->Unit(benchmark::kMillisecond);

void BM_ReopenLesson(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        reopen(f);
    }
    state.counters["sentences"] = f.AllSenCount.toVal();
}
BENCHMARK(BM_ReopenLesson)->Unit(benchmark::kMillisecond);

using bench::medianMs;

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The two figures side by side, from the same run.
    Didede::Form1& f = openedForm();
    const double records = medianMs(9, [&] { f.OpenLessonRecords(); });
    const double opening = medianMs(9, [&] { reopen(f); });
    std::printf(
        "reopening a %d-sentence lesson: %.2f ms; record load alone: %.2f ms; "
        "ratio %.2f (goal <= 2)\n",
        kSentences, opening, records, opening / records);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
