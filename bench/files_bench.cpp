// Reading a 5 MB dictionary-like GB18030 file as plain text and as RTF through platform/files,
// beside a bare QFile read plus QStringDecoder("GB18030") decode of the same bytes in the same
// run. Goal: plain at most 1.5 times the baseline, RTF at most 3 times.
//
// A settings file of 79 keys in 10 sections grown to 5 MB by a section of other keys: every key
// read (as a window's load reads them) and every key written in one write, beside the bare read
// and decode of that file.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/files/rtf.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"

namespace {

QTemporaryDir* g_dir = nullptr;

const QString kSettings = QStringLiteral("\\set.ini");
constexpr int kSettingsKeys = 79;

// About 5 MB of "$word[phonetic]meaning" entries, mixed English and Chinese, CR LF line ends.
QString dictionaryText() {
    const QString meanings[] = {
        QStringLiteral("n. 苹果；苹果树"),
        QStringLiteral("vt. 放弃；遗弃；vi. 投降"),
        QStringLiteral("adj. 能干的，有能力的；有才干的"),
        QStringLiteral("adv. 大约；到处；四处"),
        QStringLiteral("prep. 在…之上；关于；超过"),
        QStringLiteral("n. 学习；研究；书房"),
    };
    QString text;
    text.reserve(3'000'000);
    int i = 0;
    while (true) {
        QString entry = QStringLiteral("$word%1[ˈwɜːd%2]%3；例句：This is sentence %1.\r\n")
                            .arg(i)
                            .arg(i % 97)
                            .arg(meanings[i % 6]);
        text += entry;
        ++i;
        if (i % 1000 == 0 && platform::files::encodeGb18030(text).size() >= 5'000'000) {
            break;
        }
    }
    return text;
}

void setUp() {
    g_dir = new QTemporaryDir;
    platform::files::setProgramFolder(g_dir->path());
    const QString text = dictionaryText();
    platform::files::writeTextFile(QStringLiteral("\\dkl.ocb"), text);
    platform::files::writeRtfFile(QStringLiteral("\\dkl.rtf"), text);
    // The settings file: the 79 keys first, then the padding section.
    QList<platform::files::ProfileEntry> keys;
    for (int i = 0; i < kSettingsKeys; ++i) {
        keys.append({QStringLiteral("节%1").arg(i % 10), QStringLiteral("键%1").arg(i),
                     QString::number(i)});
    }
    QString profile = platform::files::profile_text::withValues(QString(), keys);
    profile += QStringLiteral("[其他]\r\n");
    for (int i = 0; profile.size() < 5'000'000; ++i) {
        profile +=
            QStringLiteral("其他键%1=一个很长的值 a long value of another program %1\r\n").arg(i);
    }
    platform::files::writeTextFile(kSettings, profile);
    // A word-sound folder with 5,000 files, for existence tests of words that have no sound.
    platform::files::makeFolder(QStringLiteral("\\Word\\a"));
    for (int i = 0; i < 5000; ++i) {
        QFile f(g_dir->path() + QStringLiteral("/Word/a/word%1.wav").arg(i));
        f.open(QIODevice::WriteOnly);
    }
}

// The bare test: one stat of the exact path.
void BM_BaselineExistsMissing(benchmark::State& state) {
    const QString path = g_dir->path() + QStringLiteral("/Word/a/nosuchword.wav");
    for (auto _ : state) {
        benchmark::DoNotOptimize(QFileInfo::exists(path));
    }
}
BENCHMARK(BM_BaselineExistsMissing)->Unit(benchmark::kMicrosecond);

// The same test through the case-insensitive resolver (a miss must look at the folder's names).
void BM_FileExistsMissing(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            platform::files::fileExists(QStringLiteral("\\word\\A\\NoSuchWord.wav")));
    }
}
BENCHMARK(BM_FileExistsMissing)->Unit(benchmark::kMicrosecond);

void BM_BaselineQFileDecode(benchmark::State& state) {
    const QString path = g_dir->path() + QStringLiteral("/dkl.ocb");
    qint64 bytes = 0;
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray data = f.readAll();
        QStringDecoder decoder("GB18030");
        QString text = decoder.decode(data);
        benchmark::DoNotOptimize(text);
        bytes += data.size();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_BaselineQFileDecode)->Unit(benchmark::kMillisecond);

void BM_ReadPlain(benchmark::State& state) {
    QString text;
    for (auto _ : state) {
        platform::files::readTextFile(QStringLiteral("\\DKL.OCB"), &text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReadPlain)->Unit(benchmark::kMillisecond);

void BM_ReadRtf(benchmark::State& state) {
    QString text;
    for (auto _ : state) {
        platform::files::readTextFile(QStringLiteral("\\dkl.rtf"), &text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

void BM_BaselineSettingsDecode(benchmark::State& state) {
    for (auto _ : state) {
        QByteArray bytes;
        platform::files::readBytes(kSettings, &bytes);
        QString text = platform::files::decodeGb18030(bytes);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BaselineSettingsDecode)->Unit(benchmark::kMillisecond);

// Every key read once, as a window's load does, starting from a file not read before.
void BM_ReadAllSettings(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Forgets what was read: the same as a new start of the program.
        platform::files::setProgramFolder(platform::files::programFolder());
        state.ResumeTiming();
        for (int i = 0; i < kSettingsKeys; ++i) {
            benchmark::DoNotOptimize(platform::files::readProfileString(
                kSettings, QStringLiteral("节%1").arg(i % 10), QStringLiteral("键%1").arg(i)));
        }
    }
}
BENCHMARK(BM_ReadAllSettings)->Unit(benchmark::kMillisecond);

// Every key written with one write, as the exit does.
void BM_WriteAllSettings(benchmark::State& state) {
    QList<platform::files::ProfileEntry> keys;
    for (int i = 0; i < kSettingsKeys; ++i) {
        keys.append({QStringLiteral("节%1").arg(i % 10), QStringLiteral("键%1").arg(i),
                     QString::number(i * 2)});
    }
    for (auto _ : state) {
        platform::files::writeProfileStrings(kSettings, keys);
    }
}
BENCHMARK(BM_WriteAllSettings)->Unit(benchmark::kMillisecond);

// Collects each benchmark's time per iteration for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration) {
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
                cpuTimes[r.benchmark_name()] = r.GetAdjustedCPUTime();
            }
        }
    }
    std::map<std::string, double> times;
    std::map<std::string, double> cpuTimes;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    setUp();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double base = reporter.times["BM_BaselineQFileDecode"];
    if (base > 0) {
        std::printf(
            "\nfile size: plain %lld bytes, RTF %lld bytes\n",
            static_cast<long long>(platform::files::fileLength(QStringLiteral("\\dkl.ocb"))),
            static_cast<long long>(platform::files::fileLength(QStringLiteral("\\dkl.rtf"))));
        // CPU time too: on a loaded machine the wall-clock ratio is noisy.
        const double cpuBase = reporter.cpuTimes["BM_BaselineQFileDecode"];
        std::printf("plain read / baseline: %.2fx wall, %.2fx CPU (goal <= 1.5x)\n",
                    reporter.times["BM_ReadPlain"] / base,
                    reporter.cpuTimes["BM_ReadPlain"] / cpuBase);
        std::printf("RTF read   / baseline: %.2fx wall, %.2fx CPU (goal <= 3x)\n",
                    reporter.times["BM_ReadRtf"] / base, reporter.cpuTimes["BM_ReadRtf"] / cpuBase);
    }
    const double settingsBase = reporter.times["BM_BaselineSettingsDecode"];
    if (settingsBase > 0) {
        std::printf(
            "5 MB settings file: 79 keys read %.2fx, 79 keys written %.2fx the bare read "
            "and decode (%.1f ms)\n",
            reporter.times["BM_ReadAllSettings"] / settingsBase,
            reporter.times["BM_WriteAllSettings"] / settingsBase, settingsBase);
    }
    const double exists = reporter.times["BM_BaselineExistsMissing"];
    if (exists > 0) {
        std::printf("missing-file test in a 5,000-file folder / bare stat: %.2fx\n",
                    reporter.times["BM_FileExistsMissing"] / exists);
    }
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
