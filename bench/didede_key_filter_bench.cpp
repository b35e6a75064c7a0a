// Didede's key-sentence filter: "只显示重点句" (ShowKeySen) on a 1,000-sentence lesson with 100 key
// sentences (the whole lesson kept aside, the filtered lesson opened) beside the opening of the
// same lesson (LoadData), measured in the same run. Goal: the filter at most 1.5 times the opening.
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
#include "platform/testing/scripted_dialogs.h"

namespace {

const int kSentences = bench::sizeOr(1000, 40);
// Every tenth sentence is a key sentence.
constexpr int kKeyEvery = 10;

// A lesson of kSentences records of ten word tokens each, with Chinese and timings; every tenth
// carries the key mark.
QString makeLesson() {
    QStringList records;
    for (int i = 1; i <= kSentences; ++i) {
        const QString english = bench::wordSentence(10);
        QString record = bench::sentenceRecord(english, i);
        if (i % kKeyEvery == 0) {
            record += QStringLiteral("@#");
        }
        records << record;
    }
    return Didede::lessons::joinRecords(records);
}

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

platform::testing::ScriptedDialogs& dialogs() {
    static platform::testing::ScriptedDialogs answers;
    return answers;
}

// The whole lesson opened, as the program's event loop would leave it.
void openWhole(Didede::Form1& f) {
    f.ShowLessonMode = 0;
    f.LoadData();
    QCoreApplication::sendPostedEvents();
}

// The filter on the whole lesson, as the menu item runs it.
void filter(Didede::Form1& f) {
    f.ShowLessonMode = 1;
    f.ShowKeySen();
    QCoreApplication::sendPostedEvents();
}

void BM_LoadData(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        openWhole(f);
    }
    state.counters["sentences"] = f.AllSenCount.toVal();
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMillisecond);

void BM_ShowKeySen(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        state.PauseTiming();
        openWhole(f);
        state.ResumeTiming();
        filter(f);
    }
    state.counters["shown"] = f.AllSenCount.toVal();
}
BENCHMARK(BM_ShowKeySen)->Unit(benchmark::kMillisecond);

// The median of the filter's timings, each on the whole lesson opened just before (untimed).
double filterMedianMs(Didede::Form1& f) {
    std::vector<double> times;
    const int runs = bench::runsOr1(9);
    for (int i = 0; i < runs; ++i) {
        openWhole(f);
        QElapsedTimer timer;
        timer.start();
        filter(f);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    dialogs();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The two figures side by side, from the same run.
    Didede::Form1& f = openedForm();
    const double open = bench::medianMs(9, [&] { openWhole(f); });
    const double keys = filterMedianMs(f);
    std::printf(
        "key-sentence filter on a %d-sentence lesson with %d key sentences: %.2f ms; LoadData: "
        "%.2f ms; ratio %.2f (goal <= 1.5)\n",
        kSentences, kSentences / kKeyEvery, keys, open, keys / open);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
