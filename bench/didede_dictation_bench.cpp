// Didede's dictation: a passed sentence kept (KeepSentenceScore: the record's fields, the save,
// the lesson's results counted again from every record) on sentence 500 of a 1,000-sentence
// lesson beside the lesson's save (SaveData) alone; the word fill's stored result (CurrentWordSave:
// the mark into the token, the copy, the save, the test panel's figures) on the last word of the
// same lesson beside SaveData alone; and the wrong-word count (WrongWordList) on a store of 1,000
// words beside the plain save of the same text, measured in the same run. Goal: each at most 1.5
// times its baseline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/didede_course.h"
#include "bench/median_ms.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"
#include "common/text_files.h"
#include "platform/testing/scripted_dialogs.h"

namespace {

const int kSentences = bench::sizeOr(1000, 40);
const int kWrongWords = bench::sizeOr(1000, 40);

// Ten word tokens a sentence; every other sentence has a dictation score of 80.
QString makeLesson() {
    QStringList records;
    for (int i = 1; i <= kSentences; ++i) {
        records << bench::sentenceRecord(bench::wordSentence(10), i) + QLatin1Char('#') +
                       (i % 2 == 0 ? QStringLiteral("80") : QString()) + QLatin1Char('#');
    }
    return Didede::lessons::joinRecords(records);
}

QString makeStore() {
    QString store = QStringLiteral("$");
    for (int i = 0; i < kWrongWords; ++i) {
        store += QStringLiteral("[3]wrongword%1$").arg(i);
    }
    return store;
}

Didede::Form1& openedForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        bench::makeCourseFolder(dir.path(), {makeLesson()});
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        f.ShowLessonMode = 0;
        f.LoadData();
        QCoreApplication::sendPostedEvents();
        f.f = kSentences / 2;
        return &f;
    }();
    return *form;
}

platform::testing::ScriptedDialogs& dialogs() {
    static platform::testing::ScriptedDialogs answers;
    return answers;
}

void pass(Didede::Form1& f) {
    f.S4 = QString();
    f.SenFractionLabel.setCaption(QStringLiteral("90"));
    f.KeepSentenceScore();
}

// The last word of the last sentence stored as a word fill result, from its unstored state.
void storeLastWord(Didede::Form1& f, const QString& record) {
    f.f = kSentences;
    f.BasicLabel(kSentences).setCaption(record);
    f.SenWordIndex = 10;
    f.WordCueUsed = false;
    f.Label1(219).setCaption(QStringLiteral("（未拼写）"));
    f.Label1(310).setCaption(QStringLiteral("0"));
    f.Label1(314).setCaption(QStringLiteral("0"));
    f.WordCountLabel.setCaption(QString::number(kSentences * 10));
    f.CurrentWordSave();
}

void countWrong(Didede::Form1& f) {
    f.WrongWordRichTextBox.setText(makeStore());
    f.WordLemma = QStringLiteral("wrongword%1").arg(kWrongWords / 2);
    f.WrongWordList();
}

void plainSave(Didede::Form1& f) {
    f.WrongWordRichTextBox.setText(makeStore());
    common::writeTextFile(Didede::lessons::wrongWordFilePath(bench::firstCourse(), 1),
                          f.WrongWordRichTextBox.text());
}

void BM_SaveData(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        f.SaveData();
    }
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond);

void BM_KeepSentenceScore(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        pass(f);
    }
}
BENCHMARK(BM_KeepSentenceScore)->Unit(benchmark::kMillisecond);

void BM_CurrentWordSave(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    const QString record = f.BasicLabel(kSentences).caption();
    for (auto _ : state) {
        storeLastWord(f, record);
    }
    f.BasicLabel(kSentences).setCaption(record);
}
BENCHMARK(BM_CurrentWordSave)->Unit(benchmark::kMillisecond);

void BM_WrongWordList(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        countWrong(f);
    }
}
BENCHMARK(BM_WrongWordList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    dialogs();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    Didede::Form1& f = openedForm();
    const double save = bench::medianMs(9, [&] { f.SaveData(); });
    const double passed = bench::medianMs(9, [&] { pass(f); });
    std::printf(
        "dictation pass on sentence %d of a %d-sentence lesson: %.2f ms; SaveData: %.2f ms; "
        "ratio %.2f (goal <= 1.5)\n",
        kSentences / 2, kSentences, passed, save, passed / save);
    const QString last = f.BasicLabel(kSentences).caption();
    const double stored = bench::medianMs(9, [&] { storeLastWord(f, last); });
    f.BasicLabel(kSentences).setCaption(last);
    std::printf(
        "word fill result on the last word of a %d-sentence lesson: %.2f ms; SaveData: %.2f ms; "
        "ratio %.2f (goal <= 1.5)\n",
        kSentences, stored, save, stored / save);
    const double plain = bench::medianMs(9, [&] { plainSave(f); });
    const double counted = bench::medianMs(9, [&] { countWrong(f); });
    std::printf(
        "WrongWordList on a %d-word store: %.2f ms; plain save: %.2f ms; ratio %.2f (goal <= "
        "1.5)\n",
        kWrongWords, counted, plain, counted / plain);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
