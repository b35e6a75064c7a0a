// Didede's start with a long settings line: the main window's load on a copy of the sample folder
// whose "\SETTING\SetFile.dat" is the line the program itself saves there, with its numeric
// values given leading zeros until the line is 208 KB at full size, beside the start on the
// sample folder as generated and with the line as saved, in the same run. Goal: <= 1.5 x the
// sample start. The argument is the line's size in eighths of 208 KB, so that doubling it shows
// how the start grows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "Didede/startup/setfile_format.h"
#include "Didede/startup/settings_files.h"
#include "Didede/state/form1.h"
#include "bench/offscreen.h"
#include "platform/files/paths.h"
#include "platform/forms/form.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace {

namespace files = platform::files;
using platform::forms::Forms;

constexpr qsizetype kLongLineChars = 208 * 1024;

// The line the program saves after a first start on the sample folder.
QString savedLine() {
    QTemporaryDir dir;
    platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), dir.path());
    files::setProgramFolder(dir.path());
    Forms::reset();
    Didede::Form1& f = Forms::get<Didede::Form1>();
    f.load();
    f.SetDat();
    Forms::reset();
    return Didede::startup::readSetFile().value_or(QString());
}

// `line` with its numeric values given leading zeros until it is about `chars` long.
QString lengthened(const QString& line, qsizetype chars) {
    QStringList values = line.split(u'/');
    values.removeLast();  // after the last "/"
    int numeric = 0;
    for (const QString& v : values) {
        bool ok = false;
        v.toDouble(&ok);
        numeric += ok ? 1 : 0;
    }
    const qsizetype width = numeric > 0 ? (chars - line.size()) / numeric : 0;
    QString out;
    for (const QString& v : values) {
        bool ok = false;
        v.toDouble(&ok);
        out += (ok && !v.startsWith(u'-') ? QString(width, u'0') + v : v) + u'/';
    }
    return out;
}

// A program folder: the sample as generated; with `eighths` >= 0 a settings file holding the
// saved line, lengthened to that many eighths of 208 KB.
class ProgramFolder {
  public:
    ProgramFolder(int eighths, const QString& line) {
        platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), dir_.path());
        files::setProgramFolder(dir_.path());
        if (eighths >= 0) {
            Didede::startup::saveSetFile(
                eighths == 0 ? line : lengthened(line, kLongLineChars * eighths / 8));
        }
    }
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

void useFolder(int eighths) {
    static const QString line = savedLine();
    static std::map<int, std::unique_ptr<ProgramFolder>> folders;
    auto& f = folders[eighths];
    if (!f) {
        f = std::make_unique<ProgramFolder>(eighths, line);
    }
    files::setProgramFolder(f->path());
}

void start(benchmark::State& state, int eighths) {
    useFolder(eighths);
    for (auto _ : state) {
        state.PauseTiming();
        Forms::reset();
        state.ResumeTiming();
        Forms::get<Didede::Form1>().load();
    }
    state.counters["line chars"] =
        static_cast<double>(Didede::startup::readSetFile().value_or(QString()).size());
    Forms::reset();
}

// The sample folder as generated (no settings file: a first start).
void BM_SampleStart(benchmark::State& state) {
    start(state, -1);
}
BENCHMARK(BM_SampleStart)->Unit(benchmark::kMillisecond);

void BM_StartWithSettingsLine(benchmark::State& state) {
    start(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_StartWithSettingsLine)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

class GoalReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto sample = reporter.times.find("BM_SampleStart");
    if (sample != reporter.times.end() && sample->second > 0) {
        std::printf("\nsample start: %.1f ms\n", sample->second);
        for (int eighths : {0, 1, 2, 4, 8}) {
            const auto it =
                reporter.times.find("BM_StartWithSettingsLine/" + std::to_string(eighths));
            if (it != reporter.times.end()) {
                std::printf(
                    "line of %d/8 x 208 KB: start %.1f ms, %.2fx the sample start "
                    "(goal <= 1.5x at 8/8)\n",
                    eighths, it->second, it->second / sample->second);
            }
        }
    }
    benchmark::Shutdown();
    Forms::reset();
    return 0;
}
