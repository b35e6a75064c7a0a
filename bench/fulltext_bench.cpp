// Opening the full-text window on a 200-sentence lesson in layout 2 (the page laid out: runs, end
// labels, numbers, icons, note icons, Chinese labels and underlines), beside creating, auto-sizing
// and placing as many bare QLabels and line widgets in the same run. Goal: at most 3 times the
// bare cost.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/lumeno_full_text.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"
#include "platform/forms/form.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace {

using platform::forms::Forms;

const int kSentences = bench::sizeOr(200, 20);

// Each side's figures, for the comparison printed at the end.
bench::FullTextPage g_page;
double g_bareMs = 0;

void BM_FullTextLayout2(benchmark::State& state) {
    QTemporaryDir dir;
    if (!bench::startLumenoOnLesson(dir, QStringLiteral(SAMPLE_LUMENO_DIR),
                                    bench::storyLesson(kSentences), [] {})) {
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
    if (g_page.ms > 0 && g_bareMs > 0) {
        std::printf(
            "full-text page, %d sentences in layout 2 (%d labels and icons, %d lines): "
            "%.1f ms; bare labels and lines: %.1f ms; ratio %.2f (goal <= 3)\n",
            kSentences, g_page.labels, g_page.lines, g_page.ms, g_bareMs, g_page.ms / g_bareMs);
    }
    benchmark::Shutdown();
    Forms::reset();
    Forms::setEndAction(nullptr);
    return 0;
}
