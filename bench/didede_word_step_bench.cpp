// Didede's word study step: "下一词" (Command1_Click) on the word study panel, from the new word of
// sentence 1 to the next new word, in sentence 900 of a 1,000-sentence lesson (the walk over the
// full-text labels, the two underline walks, the current-sentence routine, the seek and pause on
// the simulated engine, the word's set-up and the panel's refresh) beside the current-sentence
// routine alone on sentence 900, measured in the same run. Goal: the step at most twice the
// routine alone.
//
// `didede_word_step_bench --only=step N` or `--only=show N` runs just one side N times after the
// opening, for instruction counts under callgrind (collect only around that side).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/median_ms.h"
#include "bench/smoke.h"
#include "platform/files/paths.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace {

const int kSentences = bench::sizeOr(1000, 40);
const int kTarget = kSentences * 9 / 10;
constexpr int kWords = 10;
// Labels per sentence: the words, the full stop and the boundary label.
constexpr int kLabels = kWords + 2;
// The new word of sentence 1 (its third word).
constexpr int kFirstNewWord = 3;

QString course() {
    return Didede::catalogue::gradeBookCourses().first();
}

// Sentences of ten words; the third word of sentence 1 and of sentence kTarget is new.
QString makeLesson() {
    QStringList records;
    for (int i = 1; i <= kSentences; ++i) {
        QString english = QStringLiteral("^");
        for (int w = 1; w <= kWords; ++w) {
            const bool isNew = w == 3 && (i == 1 || i == kTarget);
            english += QStringLiteral("word%1$word%1$%2$$$$^")
                           .arg(w)
                           .arg(isNew ? QStringLiteral("◆") : QString());
        }
        english += QStringLiteral(".^");
        records << english + QStringLiteral(u"#孩子们每天放学后都在花园里玩耍。#") +
                       QString::number(i * 3.5) + QLatin1Char('#') +
                       QString::number(i * 3.5 + 3.2) + QLatin1Char('#');
    }
    return Didede::lessons::joinRecords(records);
}

struct Session {
    QTemporaryDir dir;
    platform::testing::VirtualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    platform::testing::SimulatedMedia media;
    Didede::Form1* form = nullptr;
};

// The program folder with the first grade book holding the lesson and its sound, and the main
// window loaded on it in mode 6.
Didede::Form1& wordForm() {
    static Session* session = [] {
        auto* s = new Session;
        platform::files::setProgramFolder(s->dir.path());
        for (const QString& folder :
             {QStringLiteral("\\SETTING\\BookList"), QStringLiteral("\\setting\\studylist"),
              QStringLiteral("\\Book\\") + course(), QStringLiteral("\\Sound\\") + course()}) {
            platform::files::makeFolder(folder);
        }
        Didede::catalogue::saveBookListFile(
            course(), Didede::catalogue::buildBookList({QStringLiteral("Lesson 1")}));
        Didede::lessons::saveLessonFile(course(), 1, makeLesson());
        const QString sound = platform::files::resolve(QStringLiteral("\\Sound\\") + course() +
                                                       QStringLiteral("\\1.mp3"));
        s->media.setDuration(sound, kSentences * 3.5 + 10);
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        f.ModeIndex = 6;
        f.TabModeIndex = 6;
        f.ModeSelect();
        s->form = &f;
        return s;
    }();
    return *session->form;
}

void step(Didede::Form1& f) {
    f.LessonWordIndex = kFirstNewWord;
    f.Command1_Click();
}

void showAlone(Didede::Form1& f) {
    f.f = kTarget;
    f.ShowSentence();
}

void BM_ShowSentenceAlone(benchmark::State& state) {
    Didede::Form1& f = wordForm();
    for (auto _ : state) {
        showAlone(f);
    }
}
BENCHMARK(BM_ShowSentenceAlone)->Unit(benchmark::kMicrosecond);

void BM_NextWordStep(benchmark::State& state) {
    Didede::Form1& f = wordForm();
    for (auto _ : state) {
        step(f);
    }
    state.counters["sentence"] = f.f.toVal();
}
BENCHMARK(BM_NextWordStep)->Unit(benchmark::kMicrosecond);

using bench::medianMs;

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);

    // One side only, for an instruction count.
    if (argc >= 3 && std::strncmp(argv[1], "--only=", 7) == 0) {
        Didede::Form1& f = wordForm();
        const bool steps = std::strcmp(argv[1] + 7, "step") == 0;
        const int runs = std::max(1, std::atoi(argv[2]));
        for (int i = 0; i < runs; ++i) {
            steps ? step(f) : showAlone(f);
        }
        std::printf("%s x %d, sentence %g\n", steps ? "step" : "show", runs, f.f.toVal());
        platform::forms::Forms::reset();
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The two figures side by side, from the same run.
    Didede::Form1& f = wordForm();
    const double show = medianMs(31, [&] { showAlone(f); });
    const double next = medianMs(31, [&] { step(f); });
    std::printf(
        "下一词 from sentence 1 to the new word of sentence %d of a %d-sentence lesson: %.3f ms "
        "(landed on sentence %g); ShowSentence alone: %.3f ms; ratio %.2f (goal <= 2)\n",
        kTarget, kSentences, next, f.f.toVal(), show, next / show);

    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
