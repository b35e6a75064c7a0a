// Didede's word levels: SetWordLevel with the ten lists of 10,000 words each (star lists and class
// lists), for a word in the last list and for a miss, beside ten case-insensitive searches of the
// same key "$" + word + "$" in the same ten texts, in the same run. SetWordLevel also writes the
// marks of the six places and lays the level window out. Goal: at most twice the baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"

namespace {

constexpr int kWords = 10'000;

// A word of letters only from a number and its list ("laabc"…), so every list is different.
QString syntheticWord(int list, int i) {
    QString word = QChar(u'a' + list);
    do {
        word += QChar(u'a' + i % 26);
        i /= 26;
    } while (i > 0);
    return word;
}

QString makeList(int list) {
    QString text = QStringLiteral("$");
    for (int i = 0; i < kWords; ++i) {
        text += syntheticWord(list, i) + QLatin1Char('$');
    }
    return text;
}

// The hit: the last word of the last class list, in capitals; the miss: in no list.
const QString kHit = syntheticWord(9, kWords - 1).toUpper();
const QString kMiss = QStringLiteral("blorped");

Didede::Form1& levelForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        platform::files::setProgramFolder(dir.path());
        platform::files::makeFolder(QStringLiteral("\\SETTING"));
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        Didede::Form4& l = Didede::form4();
        QString* const lists[] = {&l.WordLevel3, &l.WordLevel2, &l.WordLevel1, &l.WordSort1,
                                  &l.WordSort2,  &l.WordSort3,  &l.WordSort4,  &l.WordSort5,
                                  &l.WordSort6,  &l.WordSort7};
        for (int i = 0; i < 10; ++i) {
            *lists[i] = makeList(i);
        }
        return &f;
    }();
    return *form;
}

void BM_SetWordLevel(benchmark::State& state) {
    Didede::Form1& f = levelForm();
    f.WordLemma = state.range(0) == 0 ? kHit : kMiss;
    for (auto _ : state) {
        f.SetWordLevel();
    }
    state.SetLabel(state.range(0) == 0 ? "in the last list" : "miss");
}
BENCHMARK(BM_SetWordLevel)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_TenSearches(benchmark::State& state) {
    levelForm();
    Didede::Form4& l = Didede::form4();
    const QString* const lists[] = {&l.WordLevel3, &l.WordLevel2, &l.WordLevel1, &l.WordSort1,
                                    &l.WordSort2,  &l.WordSort3,  &l.WordSort4,  &l.WordSort5,
                                    &l.WordSort6,  &l.WordSort7};
    const QString key = QLatin1Char('$') + (state.range(0) == 0 ? kHit : kMiss) + QLatin1Char('$');
    for (auto _ : state) {
        for (const QString* list : lists) {
            benchmark::DoNotOptimize(list->contains(key, Qt::CaseInsensitive));
        }
    }
    state.SetLabel(state.range(0) == 0 ? "in the last list" : "miss");
}
BENCHMARK(BM_TenSearches)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

class Reporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration) {
                times[r.benchmark_name()] =
                    r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
            }
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* names[] = {"in the last list", "miss"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        const double level = reporter.times["BM_SetWordLevel/" + n];
        const double searches = reporter.times["BM_TenSearches/" + n];
        if (level > 0 && searches > 0) {
            std::printf(
                "SetWordLevel, ten lists of %d words, %-16s %8.1f us | ten searches %8.1f us "
                "(%.2fx, goal <= 2x)\n",
                kWords, names[i], level / 1e3, searches / 1e3, level / searches);
        }
    }
    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
