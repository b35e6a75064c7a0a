// Opening the full-text window on a 200-sentence lesson in layout 2 (the page laid out: runs, end
// labels, numbers, icons, note icons, Chinese labels and underlines), beside creating, auto-sizing
// and placing as many bare QLabels and line widgets in the same run. Goal: at most 3 times the
// bare cost.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/smoke.h"
#include "lumeno/fulltext/form2.h"
#include "lumeno/fulltext/full_text_browse.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace {

using platform::forms::Forms;

const int kSentences = bench::sizeOr(200, 20);

// Milliseconds per iteration of each side, for the comparison printed at the end.
double g_pageMs = 0;
double g_bareMs = 0;
int g_labels = 0;
int g_lines = 0;

QString lesson() {
    QString text = QStringLiteral("*");
    for (int k = 1; k <= kSentences; ++k) {
        text += QStringLiteral(
                    "Sentence %1 tells a short story☆ about the weather, the town and its people.#"
                    "第%1句讲了一个关于天气、小镇和镇上人们的小故事。#000# #%2#%3#%2#%3*")
                    .arg(k)
                    .arg(k * 10)
                    .arg(k * 10 + 8);
    }
    return text;
}

bool copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target)) {
            return false;
        }
    }
    return true;
}

void BM_FullTextLayout2(benchmark::State& state) {
    QTemporaryDir dir;
    copyTree(QStringLiteral(SAMPLE_LUMENO_DIR), dir.path());
    platform::files::setProgramFolder(dir.path());
    platform::files::writeRtfFile(lumeno::kUserAutoFile, QStringLiteral("1"));
    Forms::reset();
    lumeno::RegisterFullTextBrowse();
    lumeno::StartLumeno();
    if (!Forms::exists<lumeno::Form6>() || !lumeno::form6().isVisible()) {
        state.SkipWithError("the main window did not open");
        return;
    }
    lumeno::Form6& main = lumeno::form6();
    main.kewen = lesson();
    main.Label10(0).setCaption(QStringLiteral("2"));
    main.Label10(12).setCaption(QStringLiteral("True"));
    QElapsedTimer timer;
    qint64 ns = 0;
    for (auto _ : state) {
        timer.start();
        lumeno::form2().show();
        QApplication::processEvents();
        ns += timer.nsecsElapsed();
        state.PauseTiming();
        lumeno::Form2& window = lumeno::form2();
        g_labels = window.Label1.count() + window.Label2.count() + window.Label4.count() +
                   window.Image8.count() + window.Image3.count();
        g_lines = window.Line5.count();
        window.ExitAll();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    g_pageMs = static_cast<double>(ns) / 1e6 / static_cast<double>(state.iterations());
    Forms::reset();
}
BENCHMARK(BM_FullTextLayout2)->Unit(benchmark::kMillisecond);

// Baseline: as many bare labels, auto-sized and placed, and bare line widgets on a bare window.
void BM_BareLabelsAndLines(benchmark::State& state) {
    QElapsedTimer timer;
    qint64 ns = 0;
    const int labels = g_labels > 0 ? g_labels : kSentences * 40;
    const int lines = g_lines > 0 ? g_lines : kSentences * 30;
    for (auto _ : state) {
        timer.start();
        auto window = std::make_unique<QWidget>();
        window->resize(800, 600);
        window->show();
        int x = 0;
        for (int i = 0; i < labels; ++i) {
            auto* label = new QLabel(window.get());
            label->setText(i % 2 ? QStringLiteral(" ") : QStringLiteral("story"));
            label->adjustSize();
            label->move(x % 700, (i / 20) * 20);
            x += label->width();
            label->show();
        }
        for (int i = 0; i < lines; ++i) {
            auto* line = new QFrame(window.get());
            line->setFrameShape(QFrame::HLine);
            line->setGeometry((i % 20) * 35, (i / 20) * 20 + 18, 30, 1);
            line->hide();
        }
        QApplication::processEvents();
        ns += timer.nsecsElapsed();
        benchmark::DoNotOptimize(window->children().size());
    }
    g_bareMs = static_cast<double>(ns) / 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareLabelsAndLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;
    Forms::setEndAction([] {});
    benchmark::RunSpecifiedBenchmarks();
    if (g_pageMs > 0 && g_bareMs > 0) {
        std::printf(
            "full-text page, %d sentences in layout 2 (%d labels and icons, %d lines): "
            "%.1f ms; bare labels and lines: %.1f ms; ratio %.2f (goal <= 3)\n",
            kSentences, g_labels, g_lines, g_pageMs, g_bareMs, g_pageMs / g_bareMs);
    }
    benchmark::Shutdown();
    Forms::reset();
    Forms::setEndAction(nullptr);
    return 0;
}
