// The dictation test's word-complete display over a 5 MB dictionary-like text: the lookup of a
// capitalised inflected word ("Played", found through "play" ignoring case) and the two phrase
// lookups that follow it, beside one case-sensitive search of the whole text for a key it does
// not hold, measured in the same run. Goal: the display at most 12 times the baseline. A second
// figure gives the first display after the dictionary text changed, which rebuilds the lookup's
// index.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <cstdio>
#include <map>

#include "lumeno/drills/drill_rules.h"

namespace {

QString g_dictionary;
const QStringList kCells = {QStringLiteral("Played"), QStringLiteral(" "), QStringLiteral("it"),
                            QStringLiteral(" "), QStringLiteral("again")};

// About 5 MB of entries "$" headword "[" phonetic "]" meaning, the words sought near its end.
void setUp() {
    QString text;
    text.reserve(5'200'000);
    for (int i = 0; text.size() < 5'000'000; ++i) {
        text += QStringLiteral("$word%1[wɜːd]n. 单词，第%1个词的解释").arg(i);
    }
    text += QStringLiteral("$play[pleɪ]v. 玩，播放$play it[pleɪ ɪt]演奏它$");
    g_dictionary = text;
    // The program looks words up in the dictionary it loaded at start: the lookup's index is
    // built by the first lookup, as the program's first word would build it.
    lumeno::drills::WordLookup warm;
    lumeno::drills::FindWordEntry(warm, QStringLiteral("warm"), g_dictionary);
}

void BM_BaselineAbsentKeySearch(benchmark::State& state) {
    const QString key = QStringLiteral("$absentkey[");
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_dictionary.indexOf(key, 0, Qt::CaseSensitive));
    }
}
BENCHMARK(BM_BaselineAbsentKeySearch)->Unit(benchmark::kMicrosecond);

// What the display looks up: the word, then the phrase starting at it twice.
void wordCompleteLookups(const QString& dictionary) {
    lumeno::drills::WordLookup lookup;
    lumeno::drills::FindWordEntry(lookup, kCells[0], dictionary);
    benchmark::DoNotOptimize(lumeno::drills::FindPhrase(dictionary, lookup.LookupWord, kCells));
    benchmark::DoNotOptimize(lumeno::drills::FindPhrase(dictionary, lookup.LookupWord, kCells));
    if (lookup.LookupWord != QStringLiteral("play")) {
        std::fprintf(stderr, "the lookup missed\n");
    }
}

void BM_WordCompleteDisplay(benchmark::State& state) {
    for (auto _ : state) {
        wordCompleteLookups(g_dictionary);
    }
}
BENCHMARK(BM_WordCompleteDisplay)->Unit(benchmark::kMicrosecond);

void BM_FirstDisplayAfterAChange(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QString changed = g_dictionary;
        changed[1] = QLatin1Char('W');  // a new text: the lookup's index is built again
        state.ResumeTiming();
        wordCompleteLookups(changed);
    }
}
BENCHMARK(BM_FirstDisplayAfterAChange)->Unit(benchmark::kMillisecond);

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
    const double base = reporter.times["BM_BaselineAbsentKeySearch"];
    const double cpuBase = reporter.cpuTimes["BM_BaselineAbsentKeySearch"];
    if (base > 0 && cpuBase > 0) {
        std::printf("\ndictionary: %lld characters\n", static_cast<long long>(g_dictionary.size()));
        std::printf(
            "word-complete display / absent-key search: %.3fx wall, %.3fx CPU (goal <= 12x)\n",
            reporter.times["BM_WordCompleteDisplay"] / base,
            reporter.cpuTimes["BM_WordCompleteDisplay"] / cpuBase);
        // The first figure is in microseconds, the rebuild in milliseconds.
        std::printf("first display after a change / absent-key search: %.2fx wall\n",
                    reporter.times["BM_FirstDisplayAfterAChange"] * 1000 / base);
    }
    benchmark::Shutdown();
    return 0;
}
