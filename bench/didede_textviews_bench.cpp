// Didede's text views on a 1,000-sentence lesson with every array grown: the opening's sentence
// loop filling the rows and full-text word labels (two lessons in turn, so every caption changes)
// beside setting as many captions and colours on plain Qt labels; and SetEnglishMode laying the
// text out in both row styles beside placing and showing as many plain Qt labels; and the length
// order (LessonShowOrder with om 3) beside laying the full text out in lesson order
// (ShowEnglishChinese). All figures come from the same run. Goal: each at most twice its baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/didede_course.h"
#include "bench/median_ms.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"

namespace {

const int kSentences = bench::sizeOr(1000, 40);

// A lesson of kSentences records: ten words with blanks between them and a full stop, a Chinese
// line, timings, a note on every fifth and a new word in every seventh; `variant` changes every
// word, so that a second lesson changes every caption.
QStringList makeRecords(int variant) {
    QStringList records;
    for (int i = 1; i <= kSentences; ++i) {
        QStringList tokens;
        for (int w = 1; w <= 10; ++w) {
            if (w > 1) {
                tokens << QStringLiteral(" ");
            }
            tokens << QStringLiteral("%1word%2$word%2$%3$$$$")
                          .arg(variant == 0 ? QStringLiteral("a") : QStringLiteral("b"))
                          .arg(w)
                          .arg(i % 7 == 0 && w == 3 ? QStringLiteral("◆") : QString());
        }
        tokens << QStringLiteral(".");
        QString record = Didede::lessons::normaliseRecord(bench::sentenceRecord(
            QLatin1Char('^') + tokens.join(QLatin1Char('^')) + QLatin1Char('^'), i));
        if (i % 5 == 0) {
            record = Didede::lessons::replaceRecordField(record, Didede::lessons::kNoteField,
                                                         QStringLiteral("note"));
        }
        records << record;
    }
    return records;
}

// The main window loaded on a program folder whose first grade book holds the lesson: its start-up
// opens the lesson once, so every control exists.
Didede::Form1& openedForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        bench::makeCourseFolder(dir.path(), {Didede::lessons::joinRecords(makeRecords(0))});
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        return &f;
    }();
    return *form;
}

// What the event loop does after the timed step: the work Qt and the window runtime left for it
// (the stacking the step asked for, repaint requests …) is counted on both sides.
void runPostedEvents() {
    QCoreApplication::sendPostedEvents();
}

// The sentence loop's text-view blocks over the record store holding `records`.
void fillRows(Didede::Form1& f, const QStringList& records) {
    for (int i = 1; i <= kSentences; ++i) {
        f.BasicLabel(i).setCaption(records[i - 1]);
    }
    for (int i = 1; i <= kSentences; ++i) {
        f.SentenceRowsFirstHalf(i);
        f.FullTextWordLabels(i);
        f.SentenceRowsSecondHalf(i);
    }
    runPostedEvents();
}

void setEnglishMode(Didede::Form1& f, int style) {
    f.AllChineseCheck = style;
    f.SetEnglishMode();
    runPostedEvents();
}

// Plain Qt labels standing in for the opening's labels: one per full-text label and the six
// labels and boxes of each sentence the rows fill, in a window of their own.
struct PlainLabels {
    QWidget window;
    std::vector<QLabel*> labels;
    explicit PlainLabels(int count) {
        for (int i = 0; i < count; ++i) {
            labels.push_back(new QLabel(&window));
        }
    }
};

int rowLabelCount(Didede::Form1& f) {
    return static_cast<int>(f.AllWordCount.toVal()) + 6 * kSentences;
}

// As many captions and colours as the loop sets, each label sized to its text as auto-size does.
void setPlainCaptions(PlainLabels& plain, int variant) {
    const QString prefix = variant == 0 ? QStringLiteral("a") : QStringLiteral("b");
    int i = 0;
    for (QLabel* label : plain.labels) {
        label->setText(prefix + QString::number(i++ % 10));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(2, 2, 2));
        label->setPalette(palette);
        label->adjustSize();
    }
    runPostedEvents();
}

// As many labels as the layout places, moved and shown.
void placePlainLabels(PlainLabels& plain, int shift) {
    int i = 0;
    for (QLabel* label : plain.labels) {
        label->move(34 + (i * 37 + shift) % 500, 9 + i / 12);
        label->show();
        ++i;
    }
    runPostedEvents();
}

using bench::medianMs;

void BM_SentenceLoopRowsAndLabels(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    const QStringList lessons[] = {makeRecords(0), makeRecords(1)};
    int turn = 0;
    for (auto _ : state) {
        fillRows(f, lessons[turn++ % 2]);
    }
}
BENCHMARK(BM_SentenceLoopRowsAndLabels)->Unit(benchmark::kMillisecond);

void BM_SetEnglishMode(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    int turn = 0;
    for (auto _ : state) {
        setEnglishMode(f, turn++ % 2);
    }
}
BENCHMARK(BM_SetEnglishMode)->Unit(benchmark::kMillisecond);

// The text laid out again in the style it already has (argument 1: English and Chinese rows,
// 0: English-only rows), as the printed figures below time it.
void BM_SetEnglishModeAgain(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    const int style = static_cast<int>(state.range(0));
    setEnglishMode(f, style);
    for (auto _ : state) {
        setEnglishMode(f, style);
    }
}
BENCHMARK(BM_SetEnglishModeAgain)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The rows stacked again in the length order, the first sentence of the order made current.
void showLengthOrder(Didede::Form1& f) {
    f.AllChineseCheck = 1;
    f.om = 3;
    f.LessonShowOrder();
    runPostedEvents();
}

// The full text laid out in lesson order, English and Chinese rows.
void showEnglishChinese(Didede::Form1& f) {
    f.AllChineseCheck = 1;
    f.om = 1;
    f.ShowEnglishChinese();
    runPostedEvents();
}

void BM_LessonShowOrderByLength(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        showLengthOrder(f);
    }
}
BENCHMARK(BM_LessonShowOrderByLength)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The figures side by side, from the same run.
    Didede::Form1& f = openedForm();
    const QStringList lessons[] = {makeRecords(0), makeRecords(1)};
    PlainLabels plain(rowLabelCount(f));
    const double loop = medianMs(7, [&](int run) { fillRows(f, lessons[run % 2]); });
    const double captions = medianMs(7, [&](int run) { setPlainCaptions(plain, run % 2); });
    std::printf(
        "sentence loop, rows and word labels of %d sentences (%d labels): %.2f ms; as many plain "
        "Qt captions and colours: %.2f ms; ratio %.2f (goal <= 2)\n",
        kSentences, rowLabelCount(f), loop, captions, loop / captions);
    const double place = medianMs(7, [&](int run) { placePlainLabels(plain, run); });
    for (int style : {1, 0}) {
        const double relay = medianMs(7, [&](int) { setEnglishMode(f, style); });
        std::printf(
            "SetEnglishMode, %s: %.2f ms; placing and showing as many plain Qt labels: %.2f ms; "
            "ratio %.2f (goal <= 2)\n",
            style == 1 ? "English and Chinese rows" : "English-only rows", relay, place,
            relay / place);
    }

    const double order = medianMs(7, [&](int) { showLengthOrder(f); });
    const double lessonOrder = medianMs(7, [&](int) { showEnglishChinese(f); });
    std::printf(
        "LessonShowOrder, length order of %d sentences: %.2f ms; ShowEnglishChinese in lesson "
        "order: %.2f ms; ratio %.2f (goal <= 2)\n",
        kSentences, order, lessonOrder, order / lessonOrder);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
