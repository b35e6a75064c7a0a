// Didede's layout pass: WinMax on a 1,000-sentence lesson with the window alternately 15090 and
// 19200 twips (× DpiRatio) wide, beside as many setGeometry calls on shown plain QLabels (two
// rectangles alternating, a label for each call) as the pass made geometry writes through the
// forms layer, measured in the same run. Goal: the pass at most twice the plain geometry calls.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/didede_course.h"
#include "bench/median_ms.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"
#include "platform/forms/geometry_writes.h"

namespace {

const int kSentences = bench::sizeOr(1000, 40);

// The main window shown with the lesson open (its start-up opens it).
Didede::Form1& openedForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        bench::makeCourseFolder(dir.path(), {bench::plainLesson(kSentences)});
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        f.show();
        return &f;
    }();
    return *form;
}

// One pass at the next of the two widths.
void passAtNextWidth(Didede::Form1& f) {
    static bool wide = false;
    wide = !wide;
    f.setWidth((wide ? 19200 : 15090) * f.DpiRatio);
    f.WinMax();
    // The program's event loop handles what the pass posted before the next one; without it the
    // queue grows from pass to pass and every removal from it gets slower.
    QCoreApplication::sendPostedEvents();
}

void BM_LayoutPass(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        passAtNextWidth(f);
    }
    state.counters["sentences"] = f.AllSenCount.toVal();
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMillisecond);

using bench::medianMs;

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The geometry writes of one pass, then both figures side by side from the same run.
    Didede::Form1& f = openedForm();
    passAtNextWidth(f);
    const quint64 before = platform::forms::geometryWrites();
    passAtNextWidth(f);
    const quint64 writes = platform::forms::geometryWrites() - before;
    const double pass = medianMs(20, [&] { passAtNextWidth(f); });

    // As many setGeometry calls on shown plain QLabels, each call moving its label to the other of
    // two rectangles. The pass writes each control once, so the goal's baseline gives each call a
    // label of its own, as many labels as writes; the same calls spread over 200 labels, each
    // moved some 35 times a round and so always in the processor's cache, are printed beside it.
    const auto plainCalls = [writes](int labelCount) {
        QWidget host;
        host.resize(1280, 1024);
        std::vector<std::unique_ptr<QLabel>> labels;
        for (int i = 0; i < labelCount; ++i) {
            labels.push_back(std::make_unique<QLabel>(QStringLiteral("label"), &host));
        }
        host.show();
        quint64 round = 0;
        return medianMs(20, [&] {
            ++round;
            for (quint64 i = 0; i < writes; ++i) {
                const bool second = (round + i / labels.size()) % 2 == 1;
                labels[i % labels.size()]->setGeometry(second ? QRect(10, 10, 100, 20)
                                                              : QRect(20, 30, 140, 24));
            }
            QCoreApplication::sendPostedEvents();
        });
    };
    const double plain = plainCalls(static_cast<int>(writes));
    const double plainHot = plainCalls(200);
    std::printf(
        "layout pass on a %d-sentence lesson: %.3f ms (%llu geometry writes); as many plain "
        "setGeometry calls, a label each: %.3f ms; ratio %.2f (goal <= 2)\n"
        "  the same calls over 200 labels: %.3f ms; ratio %.2f\n",
        kSentences, pass, static_cast<unsigned long long>(writes), plain, pass / plain, plainHot,
        pass / plainHot);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
