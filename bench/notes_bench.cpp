// One character typed into a 100 KB lesson note of the notes window (lumeno::Form20), the save of
// the whole note that the change makes included, beside an atomic write of the same RTF bytes
// alone, in the same run. Goal: typed character <= 3 x the bare write.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "lumeno/notes/form20.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "platform/files/paths.h"
#include "platform/files/rtf.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

namespace files = platform::files;

const QString kNote = QStringLiteral("\\Note\\1\\1\\0.rtf");
constexpr int kNoteCharacters = 50'000;  // two-byte characters: about 100 KB of text

double g_typedUs = 0, g_typedCpuUs = 0;
double g_writeUs = 0, g_writeCpuUs = 0;

// A note of Chinese explanations with English examples, some 100 KB.
QString largeNote() {
    QString text;
    int line = 0;
    while (text.size() < kNoteCharacters) {
        text += QStringLiteral("%1. 课堂笔记：my name is ... 用来介绍自己，is 不能省略。\r\n")
                    .arg(++line);
    }
    return text;
}

void BM_TypedCharacterInLargeNote(benchmark::State& state) {
    lumeno::Form20& notes = lumeno::form20();
    for (auto _ : state) {
        platform::testing::typeText(notes.RichTextBox1, QStringLiteral("x"));
    }
}

void BM_AtomicWriteOfTheSameRtf(benchmark::State& state) {
    const QByteArray rtf = files::plainTextToRtf(lumeno::form20().RichTextBox1.text());
    for (auto _ : state) {
        benchmark::DoNotOptimize(files::writeBytes(kNote, rtf));
    }
}

// Keeps each benchmark's mean time per iteration for the comparison printed at the end.
class Recorder : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Single runs only (repetitions give their mean as an aggregate, skipped here: the
            // last single run of each stands for it).
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) {
                continue;
            }
            const double wallUs =
                1e6 * run.real_accumulated_time / static_cast<double>(run.iterations);
            const double cpuUs =
                1e6 * run.cpu_accumulated_time / static_cast<double>(run.iterations);
            if (run.benchmark_name().find("Typed") != std::string::npos) {
                g_typedUs = wallUs;
                g_typedCpuUs = cpuUs;
            } else {
                g_writeUs = wallUs;
                g_writeCpuUs = cpuUs;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BM_TypedCharacterInLargeNote)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtomicWriteOfTheSameRtf)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        return 1;
    }
    files::setProgramFolder(dir.path());
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    files::makeFolder(QStringLiteral("\\Note\\1\\1"));
    if (!files::writeRtfFile(kNote, largeNote())) {
        return 1;
    }
    // The notes open on that lesson, maximised, so the main window stays unloaded.
    lumeno::Form6& main = lumeno::form6();
    main.CurrentBook = platform::runtime::Variant(QStringLiteral("1"));
    main.CurrentLesson = platform::runtime::Variant(QStringLiteral("1"));
    lumeno::form18().WinMax.setChecked(true);
    lumeno::form20().show();
    std::printf("note: %lld bytes\n", static_cast<long long>(files::fileLength(kNote)));

    benchmark::Initialize(&argc, argv);
    Recorder reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (g_writeUs > 0 && g_writeCpuUs > 0) {
        std::printf(
            "typed character with save: %.0f us (CPU %.0f us); atomic write of the same "
            "RTF: %.0f us (CPU %.0f us); ratio %.2f (CPU %.2f), goal <= 3\n",
            g_typedUs, g_typedCpuUs, g_writeUs, g_writeCpuUs, g_typedUs / g_writeUs,
            g_typedCpuUs / g_writeCpuUs);
    }
    if (!dialogs.messages().isEmpty()) {
        std::printf("a save failed: %s\n", qPrintable(dialogs.messages().first().text));
    }
    platform::forms::Forms::reset();
    files::setProgramFolder(QString());
    return 0;
}
