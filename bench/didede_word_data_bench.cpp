// Didede's user word dictionary and word study records:
// - FindCurrentWord's lookup in a WordData of 100,000 entries (a word among the last ten, a miss):
//   the entry found, cut out and split as the card fills, beside a bare QHash lookup of the same
//   key, in the same run. Goal: at most 0.1 ms a lookup, as lumeno's card lookup.
// - WordStudyAdd on a WordStudyData of 20,000 records (two words among the last records in turn,
//   so every call counts), beside one indexOf of its key "*" + word + "$" over the same text.
//   Goal: at most 3 times the baseline.
// - The word card's word-form search FindWinWord for "studied" in the same 100,000 entries with
//   "stud" as the only stem that has an entry, so all four candidates are looked up, beside the
//   same four keys looked up in a bare QHash, in the same run. Goal: at most 0.1 ms a search.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "Didede/dictionary/word_data.h"
#include "Didede/state/form1.h"
#include "common/headwords.h"
#include "platform/files/paths.h"

namespace {

constexpr int kEntries = 100'000;
constexpr int kRecords = 20'000;

// A word of letters only from a number ("wbacd"…).
QString syntheticWord(int i) {
    QString word = QStringLiteral("w");
    do {
        word += QChar(u'a' + i % 26);
        i /= 26;
    } while (i > 0);
    return word;
}

const QString kHit = syntheticWord(kEntries - 4);
const QString kMiss = QStringLiteral("blorped");

const QString& wordData() {
    static const QString text = [] {
        QString data;
        for (int i = 0; i < kEntries; ++i) {
            data += QLatin1Char('$') + syntheticWord(i) + QStringLiteral("[w3:d]n. 单词；话");
        }
        return data + QLatin1Char('$');
    }();
    return text;
}

const QHash<QString, int>& bareHash() {
    static const QHash<QString, int> hash = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kEntries; ++i) {
            h.insert(syntheticWord(i).toLower(), i);
        }
        return h;
    }();
    return hash;
}

// What FindCurrentWord does with the text: find the entry ignoring case, cut it out, split it.
void lookUp(const QString& word) {
    const int at = Didede::dictionary::findWordDataEntry(wordData(), word);
    if (at > 0) {
        const QString entry = Didede::dictionary::wordDataEntryAt(wordData(), at);
        benchmark::DoNotOptimize(common::SplitEntry(QStringView(entry).mid(1)));
    }
    benchmark::DoNotOptimize(at);
}

void BM_FindCurrentWordLookup(benchmark::State& state) {
    const QString& word = state.range(0) == 0 ? kHit : kMiss;
    lookUp(word);  // the index is built once for the text, before timing
    for (auto _ : state) {
        lookUp(word);
    }
    state.SetLabel(state.range(0) == 0 ? "among the last ten" : "miss");
}
BENCHMARK(BM_FindCurrentWordLookup)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_BareQHash(benchmark::State& state) {
    const QString& word = state.range(0) == 0 ? kHit : kMiss;
    const QHash<QString, int>& hash = bareHash();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hash.value(word.toLower(), -1));
    }
    state.SetLabel(state.range(0) == 0 ? "among the last ten" : "miss");
}
BENCHMARK(BM_BareQHash)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// The main window on an empty program folder with 20,000 study records.
Didede::Form1& studyForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        platform::files::setProgramFolder(dir.path());
        platform::files::makeFolder(QStringLiteral("\\SETTING"));
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        QString data = QStringLiteral("*");
        for (int i = 0; i < kRecords; ++i) {
            data += syntheticWord(i) + QStringLiteral("$3$◆$code\\1$$$$*");
        }
        f.WordStudyData = data;
        f.ModeIndex = 1;
        f.WordPassNum = 10;
        return &f;
    }();
    return *form;
}

void BM_WordStudyAdd(benchmark::State& state) {
    Didede::Form1& f = studyForm();
    const QString words[] = {syntheticWord(kRecords - 3), syntheticWord(kRecords - 7)};
    int turn = 0;
    for (auto _ : state) {
        f.CurrentWord = words[turn];
        turn = 1 - turn;
        f.WordStudyAdd();
    }
}
BENCHMARK(BM_WordStudyAdd)->Unit(benchmark::kMicrosecond);

void BM_OneIndexOfTheKey(benchmark::State& state) {
    const QString text = studyForm().WordStudyData.toText();
    const QString keys[] = {QLatin1Char('*') + syntheticWord(kRecords - 3) + QLatin1Char('$'),
                            QLatin1Char('*') + syntheticWord(kRecords - 7) + QLatin1Char('$')};
    int turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.indexOf(keys[turn]));
        turn = 1 - turn;
    }
}
BENCHMARK(BM_OneIndexOfTheKey)->Unit(benchmark::kMicrosecond);

// The window's word data: the 100,000 entries and, last, the entry of "stud".
Didede::Form1& wordFormForm() {
    Didede::Form1& f = studyForm();
    static const bool once = [&f] {
        f.WordData = wordData() + QStringLiteral("stud[stʌd]n. 饰钉$");
        return true;
    }();
    (void)once;
    return f;
}

void BM_FindWinWord(benchmark::State& state) {
    Didede::Form1& f = wordFormForm();
    const QString word = QStringLiteral("studied");
    f.InflectWord = word;
    f.FindWinWord();  // the index is built once for the text, before timing
    for (auto _ : state) {
        f.InflectWord = word;
        f.FindWinWord();
        benchmark::DoNotOptimize(f.WordDataPos.toVal());
    }
    state.SetLabel(f.InflectBase.toText() == QStringLiteral("stud") ? "hit on the fourth"
                                                                    : "WRONG RESULT");
}
BENCHMARK(BM_FindWinWord)->Unit(benchmark::kMicrosecond);

void BM_BareQHashFourKeys(benchmark::State& state) {
    QHash<QString, int> hash = bareHash();
    hash.insert(QStringLiteral("stud"), kEntries);
    const QString keys[] = {QStringLiteral("studi"), QStringLiteral("studie"),
                            QStringLiteral("study"), QStringLiteral("stud")};
    for (auto _ : state) {
        int found = -1;
        for (const QString& key : keys) {
            found = hash.value(key.toLower(), -1);
            if (found >= 0) {
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_BareQHashFourKeys)->Unit(benchmark::kMicrosecond);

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
    const char* names[] = {"among the last ten", "miss"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        const double lookup = reporter.times["BM_FindCurrentWordLookup/" + n];
        const double hash = reporter.times["BM_BareQHash/" + n];
        if (lookup > 0 && hash > 0) {
            std::printf(
                "FindCurrentWord, %-20s %8.3f us | bare QHash %6.3f us (%.1fx) | goal "
                "<= 100 us\n",
                names[i], lookup / 1e3, hash / 1e3, lookup / hash);
        }
    }
    const double study = reporter.times["BM_WordStudyAdd"];
    const double key = reporter.times["BM_OneIndexOfTheKey"];
    if (study > 0 && key > 0) {
        std::printf(
            "WordStudyAdd on %d records %8.2f us | one indexOf of its key %8.2f us "
            "(%.2fx, goal <= 3x)\n",
            kRecords, study / 1e3, key / 1e3, study / key);
    }
    const double forms = reporter.times["BM_FindWinWord"];
    const double four = reporter.times["BM_BareQHashFourKeys"];
    if (forms > 0 && four > 0) {
        std::printf(
            "FindWinWord \"studied\", 4 candidates %8.3f us | bare QHash, same 4 keys %6.3f us "
            "(%.1fx) | goal <= 100 us\n",
            forms / 1e3, four / 1e3, forms / four);
    }
    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
