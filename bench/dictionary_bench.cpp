// The word card's lookup in a 100,000-entry dictionary: the word with its ending rules, then the
// two-word and the three-word phrase search, for an exact hit near the end of the text, a form
// found at the fourth candidate of its rule, a capitalised word and a miss (five finds). Each is
// printed beside a bare QHash lookup of the same keys and beside the same lookup done by plain
// scans of the text, all in the same run; the index rebuild is printed beside a bare QHash build
// of the same headwords and one plain scan.
// Goal: every card lookup at most 0.1 ms.
#include <benchmark/benchmark.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <map>
#include <string>

#include "lumeno/dictionary/word_dictionary.h"

namespace {

using lumeno::FindThreeWordPhrase;
using lumeno::FindTwoWordPhrase;
using lumeno::WordEntry;
using platform::runtime::Compare;

constexpr int kEntries = 100'000;

// A headword made of letters only from a number ("wbacd"…), never one of the words looked up.
QString syntheticHeadword(int i) {
    QString word = QStringLiteral("w");
    do {
        word += QChar(u'a' + i % 26);
        i /= 26;
    } while (i > 0);
    return word;
}

// 100,000 entries; the words the card looks up stand among the last ten.
const QString& dictionary() {
    static const QString text = [] {
        const QString meanings[] = {
            QStringLiteral("n. 苹果；苹果树"),
            QStringLiteral("vt. 放弃；遗弃；vi. 投降"),
            QStringLiteral("adj. 能干的，有能力的"),
            QStringLiteral("adv. 大约；到处；四处"),
        };
        QList<lumeno::WordDictionaryEntry> entries;
        entries.reserve(kEntries);
        for (int i = 0; i < kEntries - 5; ++i) {
            entries.append({syntheticHeadword(i), QStringLiteral("'w3:d"), meanings[i % 4]});
        }
        entries.append({QStringLiteral("zebra"), QStringLiteral("'zi:br@"), meanings[0]});
        entries.append({QStringLiteral("stop"), QStringLiteral("stOp"), meanings[1]});
        entries.append({QStringLiteral("zoology"), QStringLiteral("z@u'Ol@dZi"), meanings[2]});
        entries.append({QStringLiteral("stop at"), QString(), QStringLiteral("停在")});
        entries.append({QStringLiteral("zebra at it"), QString(), QStringLiteral("短语")});
        return lumeno::WordDictionaryText(entries);
    }();
    return text;
}

struct Case {
    const char* name;
    const char* word;
};
// The word is clicked in "<word> at it.".
const Case kCases[] = {
    {"exact hit near the end", "zebra"},
    {"fourth candidate", "stopped"},
    {"capitalised", "Zoology"},
    {"miss", "blorped"},
};

// What the card does on a release: the lookup, then both phrase searches.
void cardLookup(const QString& word) {
    WordEntry entry;
    lumeno::FindWordEntry(dictionary(), word, &entry);
    const QString headword = entry.found() ? entry.headword() : word;
    const QString at = QStringLiteral("at");
    const QString it = QStringLiteral("it");
    const QString blank = QStringLiteral(" ");
    benchmark::DoNotOptimize(FindTwoWordPhrase(dictionary(), headword, blank, at));
    benchmark::DoNotOptimize(FindThreeWordPhrase(dictionary(), word, blank, at, blank, it));
    benchmark::DoNotOptimize(entry);
}

// The same by plain scans of the text.
void scannedLookup(const QString& word) {
    WordEntry entry;
    lumeno::FindWordEntryByScan(dictionary(), word, &entry);
    const QString headword = entry.found() ? entry.headword() : word;
    const Compare compare = lumeno::BeginsWithCapital(word) ? Compare::Text : Compare::Binary;
    benchmark::DoNotOptimize(
        lumeno::ScanForHeadword(dictionary(), headword + QStringLiteral(" at"), compare));
    benchmark::DoNotOptimize(
        lumeno::ScanForHeadword(dictionary(), word + QStringLiteral(" at it"), compare));
}

// Every headword with the position of its first entry, as a plain hash would hold them.
const QHash<QString, int>& bareHash() {
    static const QHash<QString, int> hash = [] {
        QHash<QString, int> h;
        const QStringList pieces = dictionary().split(QLatin1Char('$'));
        int position = 1;
        for (const QString& piece : pieces) {
            const QString headword = piece.left(piece.indexOf(QLatin1Char('[')));
            if (!h.contains(headword)) {
                h.insert(headword, position);
            }
            position += int(piece.size()) + 1;
        }
        return h;
    }();
    return hash;
}

void BM_CardLookup(benchmark::State& state) {
    const QString word = QString::fromUtf8(kCases[state.range(0)].word);
    cardLookup(word);  // the index is built once for the text, before timing
    for (auto _ : state) {
        cardLookup(word);
    }
    state.SetLabel(kCases[state.range(0)].name);
}
BENCHMARK(BM_CardLookup)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The baseline: a bare QHash lookup of the keys the card looks up (the word and its two phrases).
void BM_BareQHash(benchmark::State& state) {
    const QString word = QString::fromUtf8(kCases[state.range(0)].word);
    const QHash<QString, int>& hash = bareHash();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hash.value(word));
        benchmark::DoNotOptimize(hash.value(word + QStringLiteral(" at")));
        benchmark::DoNotOptimize(hash.value(word + QStringLiteral(" at it")));
    }
    state.SetLabel(kCases[state.range(0)].name);
}
BENCHMARK(BM_BareQHash)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The reference: the same lookup by plain scans of the whole text.
void BM_ScanLookup(benchmark::State& state) {
    const QString word = QString::fromUtf8(kCases[state.range(0)].word);
    for (auto _ : state) {
        scannedLookup(word);
    }
    state.SetLabel(kCases[state.range(0)].name);
}
BENCHMARK(BM_ScanLookup)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The index made again for a changed text, beside one plain scan of it (a key that is missing).
void BM_IndexRebuild(benchmark::State& state) {
    lumeno::WordDictionaryIndex index;
    for (auto _ : state) {
        index.rebuild(dictionary());
    }
}
BENCHMARK(BM_IndexRebuild)->Unit(benchmark::kMillisecond);

// Its baseline: a bare QHash of the same headwords, already split out of the text.
void BM_BareQHashBuild(benchmark::State& state) {
    QStringList headwords;
    for (const QString& piece : dictionary().split(QLatin1Char('$'))) {
        headwords.append(piece.left(piece.indexOf(QLatin1Char('['))));
    }
    for (auto _ : state) {
        QHash<QString, int> hash;
        hash.reserve(headwords.size());
        int position = 0;
        for (const QString& headword : headwords) {
            hash.insert(headword, ++position);
        }
        benchmark::DoNotOptimize(hash);
    }
}
BENCHMARK(BM_BareQHashBuild)->Unit(benchmark::kMillisecond);

void BM_OnePlainScan(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            lumeno::ScanForHeadword(dictionary(), QStringLiteral("blorped"), Compare::Binary));
    }
}
BENCHMARK(BM_OnePlainScan)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration) {
                // Nanoseconds per iteration, whatever the display unit.
                times[r.benchmark_name()] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
            }
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%d entries, %lld characters\n", kEntries,
                static_cast<long long>(dictionary().size()));
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        const double card = reporter.times["BM_CardLookup/" + n];
        const double hash = reporter.times["BM_BareQHash/" + n];
        const double scan = reporter.times["BM_ScanLookup/" + n];
        if (card > 0) {
            std::printf(
                "%-24s card lookup %8.2f us | bare QHash %6.2f us (%.1fx) | plain scans "
                "%8.1f us (goal <= 100 us)\n",
                kCases[i].name, card / 1e3, hash / 1e3, hash > 0 ? card / hash : 0.0, scan / 1e3);
        }
    }
    const double rebuild = reporter.times["BM_IndexRebuild"];
    const double scan = reporter.times["BM_OnePlainScan"];
    const double build = reporter.times["BM_BareQHashBuild"];
    if (rebuild > 0 && scan > 0 && build > 0) {
        std::printf(
            "index rebuild %.2f ms | bare QHash of the split headwords %.2f ms (%.1fx) | "
            "one plain scan %.2f ms\n",
            rebuild / 1e6, build / 1e6, rebuild / build, scan / 1e6);
    }
    benchmark::Shutdown();
    return 0;
}
