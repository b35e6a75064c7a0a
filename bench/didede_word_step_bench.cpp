// Didede's word study step: "下一词" (Command1_Click) on the word study panel, from the new word of
// sentence 1 to the next new word, in sentence 900 of a 1,000-sentence lesson (the walk over the
// full-text labels, the two underline walks, the current-sentence routine, the seek and pause on
// the simulated engine, the word's set-up and the panel's refresh) beside the current-sentence
// routine alone on sentence 900, measured in the same run. Goal: the step at most twice the
// routine alone.
//
// `didede_word_step_bench --only=step N` or `--only=show N` runs just one side N times after the
// opening, for instruction counts under callgrind (collect only around that side).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/didede_sound_session.h"
#include "bench/median_ms.h"
#include "bench/offscreen.h"
#include "bench/one_side.h"
#include "bench/smoke.h"

namespace {

const int kSentences = bench::sizeOr(1000, 40);
const int kTarget = kSentences * 9 / 10;
constexpr int kWords = 10;
// Labels per sentence: the words, the full stop and the boundary label.
constexpr int kLabels = kWords + 2;
// The new word of sentence 1 (its third word).
constexpr int kFirstNewWord = 3;

// Sentences of ten words; the third word of sentence 1 and of sentence kTarget is new.
QString makeLesson() {
    QStringList records;
    for (int i = 1; i <= kSentences; ++i) {
        const QString english = bench::wordSentence(kWords, [i](int w) {
            const bool isNew = w == 3 && (i == 1 || i == kTarget);
            return QStringLiteral("word%1$word%1$%2$$$$")
                .arg(w)
                .arg(isNew ? QStringLiteral("◆") : QString());
        });
        records << bench::sentenceRecord(english, i);
    }
    return Didede::lessons::joinRecords(records);
}

// The program folder with the first grade book holding the lesson and its sound, and the main
// window loaded on it in mode 6.
Didede::Form1& wordForm() {
    static Didede::Form1* form = [] {
        // Kept for the whole run: the form's sound and folder outlive every figure.
        auto* session = new bench::SoundSession;
        Didede::Form1& f =
            bench::openWithSound(*session, makeLesson(), kSentences * 3.5 + 10, false);
        f.ModeIndex = 6;
        f.TabModeIndex = 6;
        f.ModeSelect();
        return &f;
    }();
    return *form;
}

void step(Didede::Form1& f) {
    f.LessonWordIndex = kFirstNewWord;
    f.Command1_Click();
}

void showAlone(Didede::Form1& f) {
    f.f = kTarget;
    f.ShowSentence();
}

void BM_ShowSentenceAlone(benchmark::State& state) {
    Didede::Form1& f = wordForm();
    for (auto _ : state) {
        showAlone(f);
    }
}
BENCHMARK(BM_ShowSentenceAlone)->Unit(benchmark::kMicrosecond);

void BM_NextWordStep(benchmark::State& state) {
    Didede::Form1& f = wordForm();
    for (auto _ : state) {
        step(f);
    }
    state.counters["sentence"] = f.f.toVal();
}
BENCHMARK(BM_NextWordStep)->Unit(benchmark::kMicrosecond);

using bench::medianMs;

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);

    if (bench::runOnlyOneSide(
            argc, argv, "step", [] { step(wordForm()); }, "show", [] { showAlone(wordForm()); })) {
        std::printf(", sentence %g\n", wordForm().f.toVal());
        platform::forms::Forms::reset();
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The two figures side by side, from the same run.
    Didede::Form1& f = wordForm();
    const double show = medianMs(31, [&] { showAlone(f); });
    const double next = medianMs(31, [&] { step(f); });
    std::printf(
        "下一词 from sentence 1 to the new word of sentence %d of a %d-sentence lesson: %.3f ms "
        "(landed on sentence %g); ShowSentence alone: %.3f ms; ratio %.2f (goal <= 2)\n",
        kTarget, kSentences, next, f.f.toVal(), show, next / show);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
