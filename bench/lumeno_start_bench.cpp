// lumeno with large data files: automatic login to the main window on a copy of the sample folder
// whose dictionary, current lesson copy, book 1 title list and last-user index are made large by
// this program (a 5 MB dictionary, a 4 MB lesson, 10,000 titles, a 1 MB index at full size),
// beside the start on the sample folder as generated and the bare read and decode of those four
// files, all in the same run. Goal: large start <= 2 x sample start + read and decode.
//
// The lesson chooser filling 10,000 titles, beside a plain QListWidget filled with the same
// titles. Goal: <= 2 x the plain list.
//
// Each figure is taken at 1/8, 1/4, 1/2 and the whole of those sizes (the argument, in eighths),
// so that doubling the sizes shows how the time grows. `--benchmark_filter` picks sizes:
// "/[124]$" leaves the full size out.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/offscreen.h"
#include "common/text_files.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/rtf.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace {

namespace files = platform::files;
using platform::forms::Forms;

// Full sizes.
constexpr qint64 kDictionaryBytes = 5'000'000;
constexpr qint64 kLessonBytes = 4'000'000;
constexpr int kTitles = 10'000;
constexpr qint64 kUserIndexBytes = 1'048'576;

const QString kDictionary = QStringLiteral("\\dkl.ocb");
const QString kTitleList = QStringLiteral("\\Title\\1.knt");
const QString kLessonCopy = QStringLiteral("\\user\\默认用户\\book\\1\\1.knt");

// Writes `text` as the file at `path` was written in the sample (RTF or plain).
void writeLike(const QString& path, const QString& text, bool rtf) {
    if (rtf) {
        files::writeRtfFile(path, text);
    } else {
        files::writeTextFile(path, text);
    }
}

bool isRtf(const QString& path) {
    QByteArray bytes;
    files::readBytes(path, &bytes);
    return files::looksLikeRtf(bytes);
}

// Repeats `unit` until `make(repeated)` gives at least `bytes` bytes (measured on a short run).
QString repeatedTo(const QString& head, const QString& unit, qint64 bytes, bool rtf) {
    QString probe = head;
    for (int i = 0; i < 100; ++i) {
        probe += unit;
    }
    const qint64 probeBytes =
        rtf ? files::plainTextToRtf(probe).size() : static_cast<qint64>(probe.toUtf8().size());
    const qint64 count = std::max<qint64>(1, bytes * 100 / std::max<qint64>(1, probeBytes));
    QString text = head;
    text.reserve(head.size() + unit.size() * count);
    for (qint64 i = 0; i < count; ++i) {
        text += unit;
    }
    return text;
}

// A program folder: the sample as generated, with automatic login on; with `eighths` > 0 the
// four files made large (that many eighths of the full sizes).
class ProgramFolder {
  public:
    explicit ProgramFolder(int eighths) {
        platform::testing::copyTree(QStringLiteral(SAMPLE_LUMENO_DIR), dir_.path());
        files::setProgramFolder(dir_.path());
        files::writeRtfFile(lumeno::kUserAutoFile, QStringLiteral("1"));
        if (eighths <= 0) {
            return;
        }
        // "$word[phonetic]n. meaning" entries, each opened by its "$" as the program writes them
        // (text before the first "$" is no entry: the reader would drop it and keep the file aside
        // as damaged at every start).
        QString entry;
        for (int i = 0; i < 20; ++i) {
            entry += QStringLiteral("word%1[wɜːd]n. 词语；单词；话$").arg(i);
        }
        writeLike(kDictionary,
                  repeatedTo(QStringLiteral("$"), entry, kDictionaryBytes * eighths / 8, true),
                  isRtf(kDictionary));
        // The sample lesson's sentences again and again.
        const QString lesson = common::readTextFile(kLessonCopy);
        const qsizetype first = lesson.indexOf(u'*');
        writeLike(kLessonCopy,
                  repeatedTo(lesson.left(first + 1), lesson.mid(first + 1),
                             kLessonBytes * eighths / 8, isRtf(kLessonCopy)),
                  isRtf(kLessonCopy));
        QString titles = QStringLiteral("^");
        for (int i = 1; i <= kTitles * eighths / 8; ++i) {
            titles += QStringLiteral("Lesson %1 标题 title of the lesson^").arg(i);
        }
        writeLike(kTitleList, titles, isRtf(kTitleList));
        files::writeRtfFile(lumeno::kUserIndexFile, QString(kUserIndexBytes * eighths / 8, u'0'));
    }
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

// Folders made once per size for the whole run.
ProgramFolder& folder(int eighths) {
    static std::map<int, std::unique_ptr<ProgramFolder>> folders;
    auto& f = folders[eighths];
    if (!f) {
        f = std::make_unique<ProgramFolder>(eighths);
    }
    files::setProgramFolder(f->path());
    return *f;
}

// The program's start to its main window, automatic login on.
void startToMainWindow(benchmark::State& state, int eighths) {
    folder(eighths);
    for (auto _ : state) {
        state.PauseTiming();
        Forms::reset();
        state.ResumeTiming();
        lumeno::StartLumeno();
        if (!Forms::exists<lumeno::Form6>() || !lumeno::form6().isVisible()) {
            state.SkipWithError("the main window did not open");
            break;
        }
    }
    Forms::reset();
}

void BM_SampleStart(benchmark::State& state) {
    startToMainWindow(state, 0);
}
BENCHMARK(BM_SampleStart)->Unit(benchmark::kMillisecond);

void BM_LargeStart(benchmark::State& state) {
    startToMainWindow(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LargeStart)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// The bare read and decode of the four large files.
void BM_ReadAndDecode(benchmark::State& state) {
    folder(static_cast<int>(state.range(0)));
    const QString paths[] = {kDictionary, kLessonCopy, kTitleList, lumeno::kUserIndexFile};
    qint64 bytes = 0;
    for (auto _ : state) {
        for (const QString& path : paths) {
            QByteArray data;
            files::readBytes(path, &data);
            QString text = files::textOfBytes(data);
            benchmark::DoNotOptimize(text);
            bytes += data.size();
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ReadAndDecode)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// The chooser's list filled from the title list of book 1, the window shown.
void BM_ChooserFill(benchmark::State& state) {
    folder(static_cast<int>(state.range(0)));
    Forms::reset();
    lumeno::StartLumeno();
    lumeno::Form7& chooser = lumeno::form7();
    chooser.show();
    for (auto _ : state) {
        chooser.FillLessonList();
    }
    state.counters["titles"] = chooser.List1.listCount();
    Forms::reset();
}
BENCHMARK(BM_ChooserFill)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// The same titles read and put into a plain, shown QListWidget.
void BM_PlainListFill(benchmark::State& state) {
    folder(static_cast<int>(state.range(0)));
    QListWidget list;
    list.resize(400, 300);
    list.show();
    for (auto _ : state) {
        const QString text = common::readTextFile(kTitleList);
        list.clear();
        qsizetype p = 0;
        while (true) {
            const qsizetype q = text.indexOf(u'^', p + 1);
            if (q < 0) {
                break;
            }
            list.addItem(text.mid(p + 1, q - p - 1));
            p = q;
        }
        list.setCurrentRow(0);
    }
    state.counters["titles"] = list.count();
}
BENCHMARK(BM_PlainListFill)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// Collects each benchmark's time per iteration for the goals printed at the end.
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
    double time(const std::string& name) const {
        const auto it = times.find(name);
        return it == times.end() ? -1 : it->second;
    }
    std::map<std::string, double> times;
};

void printGoals(const GoalReporter& reporter) {
    const double sample = reporter.time("BM_SampleStart");
    std::printf("\nsample start: %.1f ms\n", sample);
    for (int eighths : {1, 2, 4, 8}) {
        const std::string arg = "/" + std::to_string(eighths);
        const double large = reporter.time("BM_LargeStart" + arg);
        const double decode = reporter.time("BM_ReadAndDecode" + arg);
        if (large >= 0 && decode >= 0 && sample > 0) {
            std::printf("%d/8 size: start %.1f ms; goal <= 2 x %.1f + %.1f = %.1f ms: %.2f of it\n",
                        eighths, large, sample, decode, 2 * sample + decode,
                        large / (2 * sample + decode));
        }
        const double chooser = reporter.time("BM_ChooserFill" + arg);
        const double plain = reporter.time("BM_PlainListFill" + arg);
        if (chooser >= 0 && plain > 0) {
            std::printf(
                "%d/8 size: chooser %.1f ms beside a plain list %.1f ms: %.2fx (goal <= 2x)\n",
                eighths, chooser, plain, chooser / plain);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Deterministic and silent: the virtual clock, the simulated media engine, scripted dialogs.
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;
    Forms::setEndAction([] {});
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printGoals(reporter);
    benchmark::Shutdown();
    Forms::reset();
    Forms::setEndAction(nullptr);
    return 0;
}
