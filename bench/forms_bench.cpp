// Loading a window with a 2,000-member label array and showing it, beside plain QLabel creation of
// the same count in the same run (the goal is at most twice the plain cost).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <memory>

#include "bench/offscreen.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace {

constexpr int kLabels = 2000;

// A window whose label array is grown at run time, as word lists and page texts are.
class ArrayForm : public platform::forms::Form {
  public:
    ArrayForm() : Form(QStringLiteral("ArrayForm")) {
        move(0, 0, 15000, 12000);
        Label8.add(0).move(0, 0, 600, 240);
        Label8(0).setCaption(QStringLiteral("词"));
    }
    platform::forms::ControlArray<platform::forms::Label> Label8{this, QStringLiteral("Label8")};
};

void BM_FormLabelArray(benchmark::State& state) {
    for (auto _ : state) {
        auto form = std::make_unique<ArrayForm>();
        form->show();
        for (int i = 1; i < kLabels; ++i) {
            platform::forms::Label& label = form->Label8.load(i);
            label.move(static_cast<float>((i % 20) * 700), static_cast<float>((i / 20) * 120));
            label.setCaption(QStringLiteral("word%1").arg(i));
            label.setVisible(true);
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(form->Label8.count());
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_FormLabelArray)->Unit(benchmark::kMillisecond);

// Baseline: the same labels as bare QLabels on a bare window.
void BM_PlainQLabels(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(1000, 800);
        window->show();
        for (int i = 0; i < kLabels; ++i) {
            auto* label = new QLabel(window.get());
            label->setGeometry((i % 20) * 47, (i / 20) * 8, 40, 16);
            label->setText(QStringLiteral("word%1").arg(i));
            label->show();
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->children().size());
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_PlainQLabels)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
