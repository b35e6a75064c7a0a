// Opening the translation window on a 200-sentence lesson in mode 5 (the sentence rows laid out,
// then every word, Chinese line and cover turned into grey blocks), beside the full-text window's
// layout 2 on the same lesson and beside creating, auto-sizing and placing as many bare QLabels
// and line widgets, all in the same run. Goal: at most 3 times the bare cost.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/lumeno_full_text.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"
#include "lumeno/translation/form15.h"
#include "lumeno/translation/translation_drill.h"
#include "platform/forms/form.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace {

using platform::forms::Forms;

const int kSentences = bench::sizeOr(200, 20);

// Each side's figures, for the comparison printed at the end.
double g_drillMs = 0;
bench::FullTextPage g_page;
double g_bareMs = 0;
int g_drillLabels = 0;

// Starts lumeno on a copy of the sample folder with the lesson current; false when the main window
// did not open.
bool startOnLesson(const QTemporaryDir& dir) {
    return bench::startLumenoOnLesson(dir, QStringLiteral(SAMPLE_LUMENO_DIR),
                                      bench::storyLesson(kSentences),
                                      [] { lumeno::RegisterTranslationDrill(); });
}

void BM_TranslationMode5(benchmark::State& state) {
    QTemporaryDir dir;
    if (!startOnLesson(dir)) {
        state.SkipWithError("the main window did not open");
        return;
    }
    lumeno::Form6& main = lumeno::form6();
    main.pim = 5;
    QElapsedTimer timer;
    qint64 ns = 0;
    for (auto _ : state) {
        timer.start();
        lumeno::form15().show();
        QApplication::processEvents();
        ns += timer.nsecsElapsed();
        state.PauseTiming();
        lumeno::Form15& window = lumeno::form15();
        g_drillLabels = window.Label1.count() + window.Label2.count() + window.wil.count() +
                        window.Image8.count();
        window.Command7_Click(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    g_drillMs = static_cast<double>(ns) / 1e6 / static_cast<double>(state.iterations());
    Forms::reset();
}
BENCHMARK(BM_TranslationMode5)->Unit(benchmark::kMillisecond);

void BM_FullTextLayout2(benchmark::State& state) {
    QTemporaryDir dir;
    if (!startOnLesson(dir)) {
        state.SkipWithError("the main window did not open");
        return;
    }
    bench::openFullTextLayout2(state, g_page);
}
BENCHMARK(BM_FullTextLayout2)->Unit(benchmark::kMillisecond);

// Baseline: as many bare labels, auto-sized and placed, and bare line widgets on a bare window.
void BM_BareLabelsAndLines(benchmark::State& state) {
    g_bareMs =
        bench::showBareLabelsAndLines(state, g_page.labels > 0 ? g_page.labels : kSentences * 40,
                                      g_page.lines > 0 ? g_page.lines : kSentences * 30);
}
BENCHMARK(BM_BareLabelsAndLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;
    Forms::setEndAction([] {});
    benchmark::RunSpecifiedBenchmarks();
    if (g_drillMs > 0 && g_page.ms > 0 && g_bareMs > 0) {
        std::printf(
            "translation page, %d sentences in mode 5 (%d labels, covers and icons): %.1f ms; "
            "full-text page in layout 2: %.1f ms; bare labels and lines (%d labels, %d lines): "
            "%.1f ms; ratio to bare %.2f (goal <= 3), to the full-text page %.2f\n",
            kSentences, g_drillLabels, g_drillMs, g_page.ms, g_page.labels, g_page.lines, g_bareMs,
            g_drillMs / g_bareMs, g_drillMs / g_page.ms);
    }
    benchmark::Shutdown();
    Forms::reset();
    Forms::setEndAction(nullptr);
    return 0;
}
