// Making and loading Didede's two menu holders (every entry, the notebook names, the radio marks),
// beside making the same number of plain Qt menu actions in nested menus in the same run (the
// goal is at most twice the plain cost).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "bench/offscreen.h"
#include "platform/files/paths.h"

namespace {

using Menu = platform::forms::Menu;

int countEntries(Menu& menu) {
    int n = 1;
    for (Menu* entry : menu.items()) {
        n += countEntries(*entry);
    }
    return n;
}

// Every menu entry of both holders, top-level menus included.
int holderEntries() {
    Didede::Form2& m = Didede::form2();
    Didede::Form4& h = Didede::form4();
    int n = 0;
    for (Menu* top : {&m.RecordSet,  &m.MiniSet,      &m.BackSet,     &m.OrderSet,
                      &m.RightMenu,  &m.Yl,           &m.WriteSet,    &m.ClickSet,
                      &m.SenModeSet, &m.AllModeSet,   &m.PenModeSet,  &m.CurrentWordModeSet,
                      &m.WordMenu,   &m.VideoModeSet, &m.WordListSet, &h.ModeWin,
                      &h.TestList,   &h.WordCueMenu,  &h.VideoWin,    &h.MoreSoftware}) {
        n += countEntries(*top);
    }
    platform::forms::Forms::reset();
    return n;
}

void BM_DidedeMenuHolders(benchmark::State& state) {
    for (auto _ : state) {
        platform::forms::Forms::reset();
        Didede::Form2& m = Didede::form2();
        Didede::Form4& h = Didede::form4();
        benchmark::DoNotOptimize(m.radioMarkCalls());
        benchmark::DoNotOptimize(h.StudyWin(0).radioMark());
    }
    platform::forms::Forms::reset();
}
BENCHMARK(BM_DidedeMenuHolders)->Unit(benchmark::kMicrosecond);

// Baseline: as many checkable QActions with captions, twenty to a QMenu.
void BM_PlainQtMenuActions(benchmark::State& state) {
    const int actions = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto bar = std::make_unique<QMenu>();
        QMenu* current = bar.get();
        for (int i = 0; i < actions; ++i) {
            if (i % 20 == 19) {
                current = bar->addMenu(QStringLiteral("菜单%1").arg(i));
                continue;
            }
            QAction* a = current->addAction(QStringLiteral("项目%1").arg(i));
            a->setCheckable(true);
            a->setChecked(i % 3 == 0);
        }
        benchmark::DoNotOptimize(bar->actions().size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    platform::files::setProgramFolder(folder.path());
    const int entries = holderEntries();
    benchmark::RegisterBenchmark("BM_PlainQtMenuActions", BM_PlainQtMenuActions)
        ->Arg(entries)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
