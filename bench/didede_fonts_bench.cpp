// Didede's sentence-view font change: the English font chosen from "单句模式字体设置" on a
// 1,000-sentence lesson (every word panel's template and member written, word study's heading
// laid out, the lesson reloaded) beside the reload alone (LoadData) on the same lesson, measured
// in the same run. Goal: the font change at most 1.2 times the reload.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "bench/didede_course.h"
#include "bench/median_ms.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"
#include "platform/testing/scripted_dialogs.h"

namespace {

// A smoke run only shows that each step runs to its end: a short lesson.
const int kSentences = bench::sizeOr(1000, 40);

// The main window loaded on the lesson (its start-up opens it, so every control set exists).
Didede::Form1& openedForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        bench::makeCourseFolder(dir.path(), {bench::plainLesson(kSentences)});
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

// Both steps leave the event queue empty, as the program's event loop would.
void reload(Didede::Form1& f) {
    f.LoadData();
    QCoreApplication::sendPostedEvents();
}

// The English font item, answered with Arial at 18 or 20 points by turns, so each run changes it.
void englishFont(int run) {
    platform::forms::FontChoice font;
    font.name = QStringLiteral("Arial");
    font.size = run % 2 == 0 ? 20.0f : 18.0f;
    dialogs().queueFont(font);
    Didede::form2().SenSize_Click(0);
    QCoreApplication::sendPostedEvents();
}

void BM_ReloadAlone(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        reload(f);
    }
    state.counters["sentences"] = f.AllSenCount.toVal();
}
BENCHMARK(BM_ReloadAlone)->Unit(benchmark::kMillisecond);

void BM_SentenceEnglishFont(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    int run = 0;
    for (auto _ : state) {
        englishFont(run++);
    }
    state.counters["sentences"] = f.AllSenCount.toVal();
}
BENCHMARK(BM_SentenceEnglishFont)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    dialogs();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The two figures side by side, from the same run.
    Didede::Form1& f = openedForm();
    const double alone = bench::medianMs(9, [&] { reload(f); });
    const double font = bench::medianMs(9, [](int run) { englishFont(run); });
    std::printf(
        "sentence English font on a %d-sentence lesson: %.2f ms; reload alone: %.2f ms; "
        "ratio %.2f (goal <= 1.2)\n",
        kSentences, font, alone, font / alone);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
