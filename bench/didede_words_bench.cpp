// Didede's sentence word layout: SetSenWords on a 40-token sentence (words, blanks, punctuation
// and a new word; two sentences in turn, so every caption changes) with the sixteen word arrays
// grown to 60 members, beside setting caption, geometry, colours and visibility on as many plain
// Qt labels as the layout fills (fourteen per token besides the master label), in the same run.
// Goal: at most twice the baseline.
//
// For instruction counts, which do not depend on the machine's load, run one side alone under
// callgrind: `didede_words_bench --side=layout|plain [--runs=N]` runs only that side, in the
// functions layoutRuns and plainRuns (collect with --toggle-collect=*layoutRuns* or *plainRuns*).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"
#include "platform/files/paths.h"

namespace {

constexpr int kTokens = 40;
constexpr int kMembers = 60;
constexpr int kLabelsPerToken = 14;

// A record of kTokens tokens: words with blanks between them, a comma, a full stop and one new
// word; `variant` changes every word.
QString makeRecord(int variant, int tokens = kTokens) {
    QStringList list;
    for (int t = 1; list.size() < tokens - 1; ++t) {
        if (t > 1) {
            list << QStringLiteral(" ");
        }
        if (t == 5) {
            list << QStringLiteral(",");
            continue;
        }
        list << QStringLiteral("%1word%2$word%2$%3$$$$")
                    .arg(variant == 0 ? QStringLiteral("a") : QStringLiteral("Bb"))
                    .arg(t)
                    .arg(t == 3 ? QStringLiteral("◆") : QString());
    }
    while (list.size() > tokens - 1) {
        list.removeLast();
    }
    list << QStringLiteral(".");
    return Didede::lessons::normaliseRecord(QLatin1Char('^') + list.join(QLatin1Char('^')) +
                                            QStringLiteral(u"^#句子#1#2#"));
}

// The main window loaded on an empty program folder, with two 40-token sentences and a longer
// third, every array grown to kMembers members as the layout of that third sentence grows them.
Didede::Form1& laidOutForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        platform::files::setProgramFolder(dir.path());
        platform::files::makeFolder(QStringLiteral("\\SETTING"));
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        const QString records[] = {makeRecord(0), makeRecord(1), makeRecord(0, kMembers - 1)};
        for (int i = 1; i <= 3; ++i) {
            f.BasicLabel.load(i).setCaption(records[i - 1]);
            f.EnglishTextLabel.load(i);
        }
        f.GrowSentenceWordArrays(kMembers);
        f.ModeIndex = 2;
        f.ShowKeyMode = 1;
        f.WordColor = platform::forms::rgb(200, 0, 0);
        return &f;
    }();
    return *form;
}

void layout(Didede::Form1& f, int run) {
    f.f = 1 + run % 2;
    f.SetSenWords();
}

// Plain Qt labels standing in for the layout's: fourteen per token, in a window of their own.
struct PlainLabels {
    QWidget window;
    std::vector<QLabel*> labels;
    PlainLabels() {
        for (int i = 0; i < kTokens * kLabelsPerToken; ++i) {
            labels.push_back(new QLabel(&window));
        }
    }
};

// Caption, geometry, colours and visibility on every plain label.
void setPlain(PlainLabels& plain, int run) {
    const QString prefix = run % 2 == 0 ? QStringLiteral("a") : QStringLiteral("Bb");
    int i = 0;
    for (QLabel* label : plain.labels) {
        const int token = i / kLabelsPerToken;
        label->setText(prefix + QString::number(token));
        label->setGeometry(26 + token * 40 % 560, 40 + token / 14 * 30, 38, 27);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(2, 2, 2));
        palette.setColor(QPalette::Window, QColor(250, 250, 250));
        label->setPalette(palette);
        label->setVisible(true);
        ++i;
    }
}

__attribute__((noinline)) void layoutRuns(Didede::Form1& f, int runs) {
    for (int run = 0; run < runs; ++run) {
        layout(f, run);
    }
}

__attribute__((noinline)) void plainRuns(PlainLabels& plain, int runs) {
    for (int run = 0; run < runs; ++run) {
        setPlain(plain, run);
    }
}

template <class Step>
double medianUs(int runs, Step step) {
    runs = bench::runsOr1(runs);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void BM_SetSenWords(benchmark::State& state) {
    Didede::Form1& f = laidOutForm();
    int run = 0;
    for (auto _ : state) {
        layout(f, run++);
    }
    state.counters["tokens"] = f.SenWordCount.toVal();
}
BENCHMARK(BM_SetSenWords)->Unit(benchmark::kMicrosecond);

void BM_PlainLabels(benchmark::State& state) {
    PlainLabels plain;
    int run = 0;
    for (auto _ : state) {
        setPlain(plain, run++);
    }
}
BENCHMARK(BM_PlainLabels)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    // One side alone, for an instruction count.
    const char* side = nullptr;
    int runs = bench::runsOr1(20);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--side=", 7) == 0) {
            side = argv[i] + 7;
        } else if (std::strncmp(argv[i], "--runs=", 7) == 0) {
            runs = std::max(1, std::atoi(argv[i] + 7));
        }
    }
    if (side) {
        if (std::strcmp(side, "layout") == 0) {
            Didede::Form1& f = laidOutForm();
            layout(f, 1);  // the first call shows the members
            layoutRuns(f, runs);
        } else {
            PlainLabels plain;
            setPlain(plain, 1);
            plainRuns(plain, runs);
        }
        platform::forms::Forms::reset();
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The figures side by side, from the same run.
    Didede::Form1& f = laidOutForm();
    PlainLabels plain;
    const double words = medianUs(31, [&](int run) { layout(f, run); });
    const double labels = medianUs(31, [&](int run) { setPlain(plain, run); });
    std::printf(
        "SetSenWords, %d tokens, arrays of %d members: %.1f us; caption, geometry, colours and "
        "visibility on %d plain Qt labels: %.1f us; ratio %.2f (goal <= 2)\n",
        kTokens, kMembers, words, kTokens * kLabelsPerToken, labels, words / labels);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
