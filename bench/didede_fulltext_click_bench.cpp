// Didede's full text: a left click (press, release and click) on a word of sentence 500 of a
// 1,000-sentence lesson in mode 1 (the hold timer armed and stopped, the underline walks, the
// current-sentence routine, the seek and play on the simulated engine and the end watcher
// switched on) beside the current-sentence routine alone on that sentence, measured in the same
// run. Goal: the click at most twice the routine alone.
//
// `didede_fulltext_click_bench --only=release N` or `--only=show N` runs just one side N times
// after the opening, for instruction counts under callgrind (collect only around that side).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "Didede/state/form1.h"
#include "bench/didede_sound_session.h"
#include "bench/median_ms.h"
#include "bench/offscreen.h"
#include "bench/one_side.h"
#include "bench/smoke.h"

namespace {

const int kSentences = bench::sizeOr(1000, 40);
constexpr int kWords = 10;
// Labels per sentence: the words, the full stop and the boundary label.
constexpr int kLabels = kWords + 2;
const int kSentence = kSentences / 2;
// The fourth word of sentence 500.
const int kClicked = (kSentence - 1) * kLabels + 4;

// The program folder with the first grade book holding the page lesson, its page and its sound,
// and the main window loaded on it in the full text.
Didede::Form1& pageForm() {
    static Didede::Form1* form = [] {
        // Kept for the whole run: the form's sound and folder outlive every figure.
        auto* session = new bench::SoundSession;
        Didede::Form1& f = bench::openWithSound(*session, bench::pageLesson(kSentences, kWords),
                                                kSentences * 3.5 + 10, true);
        f.ModeIndex = 1;
        f.AllReadCount = 1;
        return &f;
    }();
    return *form;
}

void release(Didede::Form1& f) {
    f.AllWordTextLabel_MouseDown(kClicked, 1, 0, 0, 0);
    f.AllWordTextLabel_MouseUp(kClicked, 1, 0, 0, 0);
    f.AllWordTextLabel_Click(kClicked);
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

void BM_FullTextClick(benchmark::State& state) {
    Didede::Form1& f = pageForm();
    for (auto _ : state) {
        release(f);
    }
    state.counters["sentence"] = f.f.toVal();
}
BENCHMARK(BM_FullTextClick)->Unit(benchmark::kMicrosecond);

using bench::medianMs;

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);

    if (bench::runOnlyOneSide(
            argc, argv, "release", [] { release(pageForm()); }, "show",
            [] { showAlone(pageForm()); })) {
        std::printf(", sentence %g\n", pageForm().f.toVal());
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
        "click on a word of sentence %d of a %d-sentence lesson in the full text: %.3f ms; "
        "ShowSentence "
        "alone: %.3f ms; ratio %.2f (goal <= 2)\n",
        kSentence, kSentences, click, show, click / show);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
