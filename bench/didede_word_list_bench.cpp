// Didede's new-word list on a 1,000-sentence lesson with 500 new words: LoadWordList and ListMode
// rebuilding every row beside laying the full text of that lesson out alone (ShowEnglishChinese,
// lesson order). Both figures come from the same run. Goal: the list at most 1.5 times the layout.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/didede_course.h"
#include "bench/median_ms.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"

namespace {

const int kSentences = bench::sizeOr(1000, 40);

// Ten words a sentence; every other sentence marks its third word new, each with a word of its own.
QStringList makeRecords() {
    QStringList records;
    for (int i = 1; i <= kSentences; ++i) {
        QStringList tokens;
        for (int w = 1; w <= 10; ++w) {
            if (w > 1) {
                tokens << QStringLiteral(" ");
            }
            const bool marked = i % 2 == 0 && w == 3;
            const QString word =
                marked ? QStringLiteral("new%1word").arg(i) : QStringLiteral("word%1").arg(w);
            tokens << word + QLatin1Char('$') + word.toLower() + QLatin1Char('$') +
                          (marked ? QStringLiteral("◆") : QString()) + QStringLiteral("$$$$");
        }
        tokens << QStringLiteral(".");
        records << Didede::lessons::normaliseRecord(bench::sentenceRecord(
            QLatin1Char('^') + tokens.join(QLatin1Char('^')) + QLatin1Char('^'), i));
    }
    return records;
}

Didede::Form1& openedForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        bench::makeCourseFolder(dir.path(), {Didede::lessons::joinRecords(makeRecords())});
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        // Half the words have an entry in the word data.
        QString data = QStringLiteral("$");
        for (int i = 2; i <= kSentences; i += 4) {
            data += QStringLiteral("new%1word[nju:]新的词$").arg(i);
        }
        f.WordData = data;
        f.ModeIndex = 1;
        f.AllChineseCheck = 1;
        f.om = 1;
        return &f;
    }();
    return *form;
}

void fillList(Didede::Form1& f) {
    f.LoadWordList();
    f.ListMode();
    QCoreApplication::sendPostedEvents();
}

void layOutText(Didede::Form1& f) {
    f.ShowEnglishChinese();
    QCoreApplication::sendPostedEvents();
}

void BM_LoadWordList(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        fillList(f);
    }
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

void BM_ShowEnglishChinese(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        layOutText(f);
    }
}
BENCHMARK(BM_ShowEnglishChinese)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    Didede::Form1& f = openedForm();
    const double list = bench::medianMs(7, [&] { fillList(f); });
    const double text = bench::medianMs(7, [&] { layOutText(f); });
    std::printf(
        "LoadWordList and ListMode, %d rows of %d sentences: %.2f ms; the full text laid out "
        "alone (ShowEnglishChinese): %.2f ms; ratio %.2f (goal <= 1.5)\n",
        static_cast<int>(f.WordListCount.toVal()), kSentences, list, text, list / text);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
