// Didede lesson loading: a 1,000-sentence lesson file read, fixed up and split into the record
// store of the main window, and saved back, beside the bare read and GB18030 decode of the same
// file measured in the same run (the baseline the load is held against: at most 3 times it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_fixups.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"

namespace {

const QString kCourse = QStringLiteral(u"基准课程");
constexpr int kLesson = 1;
constexpr int kSentences = 1000;

// A lesson of kSentences records shaped like the shipped ones: about ten word tokens with their
// dictionary forms, punctuation, a contraction the fix-ups join, a Chinese translation, timings,
// and results in some fields.
QString makeLesson() {
    const QStringList words = {QStringLiteral("The"),    QStringLiteral("children"),
                               QStringLiteral("played"), QStringLiteral("in"),
                               QStringLiteral("the"),    QStringLiteral("garden"),
                               QStringLiteral("after"),  QStringLiteral("school"),
                               QStringLiteral("every"),  QStringLiteral("day")};
    QStringList records;
    for (int i = 1; i <= kSentences; ++i) {
        QString english = QStringLiteral("^");
        for (const QString& w : words) {
            english += w + QLatin1Char('$') + w.toLower() +
                       (i % 7 == 0 ? QStringLiteral("$◆") : QStringLiteral("$")) +
                       QStringLiteral("$$$$^");
        }
        english += QStringLiteral("don$don$$$$$^'^t$t$$$$$^.^");
        QString record = english + QStringLiteral(u"#孩子们每天放学后都在花园里玩耍。#") +
                         QString::number(i * 3.5) + QLatin1Char('#') +
                         QString::number(i * 3.5 + 3.2) + QLatin1Char('#');
        if (i % 3 == 0) {
            record = Didede::lessons::normaliseRecord(record);
            record = Didede::lessons::replaceRecordField(record, 5, QStringLiteral("85"));
            record = Didede::lessons::replaceRecordField(record, 13, QStringLiteral("2"));
        }
        if (i % 10 == 0) {
            record += QLatin1Char('@');
        }
        records << record;
    }
    return Didede::lessons::joinRecords(records);
}

// The program folder with the lesson file, made once for the whole run.
struct Fixture {
    Fixture() {
        platform::files::setProgramFolder(dir.path());
        platform::files::makeFolder(QStringLiteral("\\Book\\") + kCourse);
        platform::files::makeFolder(QStringLiteral("\\setting\\studylist"));
        Didede::lessons::saveLessonFile(kCourse, kLesson, makeLesson());
        lessonPath = Didede::lessons::lessonFilePath(kCourse, kLesson);
    }
    QTemporaryDir dir;
    QString lessonPath;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The main window with the lesson opened once, so the timed runs reuse its control sets as every
// later opening of a lesson of that size does.
Didede::Form1& openedForm() {
    static Didede::Form1* form = [] {
        fixture();
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        f.CurrentBook = kCourse;
        f.LessonIndex = kLesson;
        f.Label1(13).setCaption(QStringLiteral("Lesson 1"));
        f.OpenLessonRecords();
        return &f;
    }();
    return *form;
}

void BM_BareReadAndDecode(benchmark::State& state) {
    const QString path = fixture().lessonPath;
    for (auto _ : state) {
        QByteArray bytes;
        platform::files::readBytes(path, &bytes);
        QString text = platform::files::decodeGb18030(bytes);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BareReadAndDecode)->Unit(benchmark::kMillisecond);

// The parts of the load: the lesson file's plain text (path, read, RTF), then the fix-ups.
void BM_ReadLessonText(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        auto text = Didede::lessons::readLessonFile(kCourse, kLesson);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReadLessonText)->Unit(benchmark::kMillisecond);

void BM_LessonFixUps(benchmark::State& state) {
    fixture();
    const QString text = Didede::lessons::readLessonFile(kCourse, kLesson).value_or(QString());
    for (auto _ : state) {
        QString copy = text;
        Didede::lessons::applyLessonFixUps(copy);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_LessonFixUps)->Unit(benchmark::kMillisecond);

void BM_LoadAndSplitLesson(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        f.OpenLessonRecords();
    }
    state.counters["sentences"] = f.AllSenCount.toVal();
}
BENCHMARK(BM_LoadAndSplitLesson)->Unit(benchmark::kMillisecond);

void BM_SaveLesson(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        f.SaveData();
    }
}
BENCHMARK(BM_SaveLesson)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
