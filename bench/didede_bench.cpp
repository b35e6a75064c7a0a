// Didede lesson loading: a 1,000-sentence lesson file read, fixed up and split into the record
// store of the main window, and saved back, beside the bare read and GB18030 decode of the same
// file measured in the same run (the baseline the load is held against: at most 1.5 times it, for
// that lesson and for one of 40 sentences; the ratios are printed at the end). The current-sentence
// routine on a middle sentence of that lesson without its study bookkeeping beside the same call on
// a lesson of 10 sentences: a sentence change must not cost in proportion to the lesson (goal: at
// most 10 times; the ratio is printed at the end). The whole routine, whose bookkeeping saves the
// lesson, beside SaveData alone (goal: at most 1.5 times), and so the study count of a sentence
// with lists of 200,000 studied ids (goal: at most 1.5 times) and reverse dictation's score of a
// sentence (the same goal). The fix-ups and the split of lesson
// texts of 1,000 to 16,000 sentences show how they grow with the text: per sentence, the time
// should stay flat. The flowing text's underline (SetSenOrder) and listen-and-choose's fill of its
// options from 3,000 list entries, each beside the routine without its bookkeeping on the
// 1,000-sentence lesson (goal: at most half of it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_fixups.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "bench/smoke.h"
#include "common/records.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"
#include "platform/testing/simulated_media.h"

namespace {

const QString kCourse = QStringLiteral(u"基准课程");
constexpr int kLesson = 1;
const int kSentences = bench::sizeOr(1000, 40);
// A second lesson of the course, short.
constexpr int kShortLesson = 2;
constexpr int kShortSentences = 10;
// A third, as long as the first, whose records are longer or shorter than the first one's.
constexpr int kOtherLesson = 3;
// A fourth of 40 sentences, the length of a textbook lesson: its load held against its bare read.
constexpr int kTextbookLesson = 4;
constexpr int kTextbookSentences = 40;

// A lesson of kSentences records shaped like the shipped ones: about ten word tokens with their
// dictionary forms, punctuation, a contraction the fix-ups join, a Chinese translation, timings,
// and results in some fields. A lesson of another `variant` has a word more in every other record
// and a shorter Chinese line in the rest.
QString makeLesson(int sentences = kSentences, int variant = 0) {
    const QStringList words = {QStringLiteral("The"),    QStringLiteral("children"),
                               QStringLiteral("played"), QStringLiteral("in"),
                               QStringLiteral("the"),    QStringLiteral("garden"),
                               QStringLiteral("after"),  QStringLiteral("school"),
                               QStringLiteral("every"),  QStringLiteral("day")};
    QStringList records;
    for (int i = 1; i <= sentences; ++i) {
        QString english = QStringLiteral("^");
        for (const QString& w : words) {
            english += w + QLatin1Char('$') + w.toLower() +
                       (i % 7 == 0 ? QStringLiteral("$◆") : QStringLiteral("$")) +
                       QStringLiteral("$$$$^");
        }
        english += QStringLiteral("don$don$$$$$^'^t$t$$$$$^.^");
        const bool longer = variant != 0 && i % 2 == 0;
        const bool shorter = variant != 0 && !longer;
        if (longer) {
            english += QStringLiteral("again$again$$$$$^");
        }
        QString record = english +
                         (shorter ? QStringLiteral(u"#孩子们每天都玩耍。#")
                                  : QStringLiteral(u"#孩子们每天放学后都在花园里玩耍。#")) +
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

// Repetitions of each benchmark held against the bare read; they run interleaved with those of
// the others (see main), and the fastest is kept.
const int kRatioRepetitions = bench::runsOr1(5);

// The program folder with the lesson file, made once for the whole run.
struct Fixture {
    Fixture() {
        platform::files::setProgramFolder(dir.path());
        platform::files::makeFolder(QStringLiteral("\\Book\\") + kCourse);
        platform::files::makeFolder(QStringLiteral("\\setting\\studylist"));
        Didede::lessons::saveLessonFile(kCourse, kLesson, makeLesson());
        Didede::lessons::saveLessonFile(kCourse, kShortLesson, makeLesson(kShortSentences));
        Didede::lessons::saveLessonFile(kCourse, kOtherLesson, makeLesson(kSentences, 1));
        Didede::lessons::saveLessonFile(kCourse, kTextbookLesson, makeLesson(kTextbookSentences));
        lessonPath = Didede::lessons::lessonFilePath(kCourse, kLesson);
        textbookLessonPath = Didede::lessons::lessonFilePath(kCourse, kTextbookLesson);
    }
    QTemporaryDir dir;
    QString lessonPath;
    QString textbookLessonPath;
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
    const QString path =
        state.range(0) == kTextbookSentences ? fixture().textbookLessonPath : fixture().lessonPath;
    for (auto _ : state) {
        QByteArray bytes;
        platform::files::readBytes(path, &bytes);
        QString text = platform::files::decodeGb18030(bytes);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BareReadAndDecode)
    ->Arg(kSentences)
    ->Arg(kTextbookSentences)
    ->Repetitions(kRatioRepetitions)
    ->Unit(benchmark::kMillisecond);

// The parts of the load: the lesson file's plain text (path, read, RTF), then the fix-ups.
void BM_ReadLessonText(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        auto text = Didede::lessons::readLessonFile(kCourse, kLesson);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReadLessonText)->Repetitions(kRatioRepetitions)->Unit(benchmark::kMillisecond);

void BM_LessonFixUps(benchmark::State& state) {
    fixture();
    const QString text = Didede::lessons::readLessonFile(kCourse, kLesson).value_or(QString());
    for (auto _ : state) {
        QString copy = text;
        Didede::lessons::applyLessonFixUps(copy);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_LessonFixUps)->Repetitions(kRatioRepetitions)->Unit(benchmark::kMillisecond);

// The judgement that every value of the lesson as read is usable (the part of the load that keeps
// damage from spreading), beside the read above.
void BM_UsableLessonCheck(benchmark::State& state) {
    fixture();
    const QString text = Didede::lessons::readLessonFile(kCourse, kLesson).value_or(QString());
    for (auto _ : state) {
        bool damaged = false;
        QString usable = Didede::lessons::usableLesson(text, &damaged);
        benchmark::DoNotOptimize(usable);
        benchmark::DoNotOptimize(damaged);
    }
}
BENCHMARK(BM_UsableLessonCheck)->Repetitions(kRatioRepetitions)->Unit(benchmark::kMillisecond);

// The cutting of the fixed-up lesson text into its records in the normal form.
void BM_CutLessonRecords(benchmark::State& state) {
    fixture();
    QString text = Didede::lessons::readLessonFile(kCourse, kLesson).value_or(QString());
    Didede::lessons::applyLessonFixUps(text);
    for (auto _ : state) {
        Didede::lessons::CutLesson cut = Didede::lessons::cutLessonRecords(text);
        benchmark::DoNotOptimize(cut);
    }
}
BENCHMARK(BM_CutLessonRecords)->Repetitions(kRatioRepetitions)->Unit(benchmark::kMillisecond);

void BM_LoadAndSplitLesson(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    const bool textbook = state.range(0) == kTextbookSentences;
    f.LessonIndex = textbook ? kTextbookLesson : kLesson;
    f.OpenLessonRecords();
    for (auto _ : state) {
        f.OpenLessonRecords();
    }
    state.counters["sentences"] = f.AllSenCount.toVal();
    f.LessonIndex = kLesson;
    f.OpenLessonRecords();
}
BENCHMARK(BM_LoadAndSplitLesson)
    ->Arg(kSentences)
    ->Arg(kTextbookSentences)
    ->Repetitions(kRatioRepetitions)
    ->Unit(benchmark::kMillisecond);

// Two lessons of 1,000 sentences opened in turn, whose records differ in length: the time of one
// opening.
void BM_LoadAndSplitLessonsInTurn(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    int lesson = kLesson;
    for (auto _ : state) {
        lesson = lesson == kLesson ? kOtherLesson : kLesson;
        f.LessonIndex = lesson;
        f.OpenLessonRecords();
    }
    f.LessonIndex = kLesson;
    f.OpenLessonRecords();
}
BENCHMARK(BM_LoadAndSplitLessonsInTurn)
    ->Repetitions(kRatioRepetitions)
    ->Unit(benchmark::kMillisecond);

void BM_SaveLesson(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    for (auto _ : state) {
        f.SaveData();
    }
}
BENCHMARK(BM_SaveLesson)->Unit(benchmark::kMillisecond);

// The lesson `lesson` opened in the main window with its full-text word labels, page regions and
// underlines (one per token, then the sentence's boundary label), as the lesson loader lays them.
Didede::Form1& lessonWithWordLabels(int lesson) {
    Didede::Form1& f = openedForm();
    f.CurrentBook = kCourse;
    f.LessonIndex = lesson;
    f.OpenLessonRecords();
    int k = 0;
    const int count = static_cast<int>(f.AllSenCount.toVal());
    const auto addLabel = [&f](int index, const QString& caption) {
        f.AllWordTextLabel.load(index).setCaption(caption);
        f.AllWordLine.load(index).setVisible(false);
        f.PictureClickLabel.load(index).setVisible(!caption.startsWith(QLatin1Char('#')));
        f.PictureClickLine.load(index).setVisible(false);
    };
    for (int i = 1; i <= count; ++i) {
        const QString record = f.BasicLabel(i).caption();
        const QString english = Didede::lessons::recordField(record, 0);
        for (const QString& token : english.split(QLatin1Char('^'), Qt::SkipEmptyParts)) {
            addLabel(++k, token.section(QLatin1Char('$'), 0, 0));
        }
        addLabel(++k, record.mid(record.indexOf(QLatin1Char('#'))));
    }
    f.AllWordCount = k;
    // Underlined on the page too, as in a click-read course.
    f.CurrentBook = kCourse + QStringLiteral("点读版");
    f.om = 1;
    f.ModeIndex = 2;
    return f;
}

// ShowSentence without its study bookkeeping (which saves the whole lesson) on the middle
// sentence of a lesson of state.range(0) sentences.
void BM_ShowSentence(benchmark::State& state) {
    const int sentences = static_cast<int>(state.range(0));
    Didede::Form1& f = lessonWithWordLabels(sentences == kShortSentences ? kShortLesson : kLesson);
    const int middle = sentences / 2;
    // The first call makes the windows and players it touches.
    f.f = middle;
    f.ShowSentence();
    for (auto _ : state) {
        f.f = middle;
        f.ShowSentenceViews();
    }
    state.counters["sentences"] = f.AllSenCount.toVal();
    state.counters["word_labels"] = f.AllWordCount.toVal();
    f.CurrentBook = kCourse;
    f.LessonIndex = kLesson;
}
BENCHMARK(BM_ShowSentence)->Arg(kShortSentences)->Arg(kSentences)->Unit(benchmark::kMicrosecond);

// The flowing text's underline of the middle sentence of the 1,000-sentence lesson, as the
// sorted-order layout draws it, held against BM_ShowSentence/1000 (goal: at most 0.5 times).
void BM_SetSenOrder(benchmark::State& state) {
    Didede::Form1& f = lessonWithWordLabels(kLesson);
    f.f = kSentences / 2;
    f.ShowSentence();
    for (auto _ : state) {
        f.SetSenOrder();
    }
    f.CurrentBook = kCourse;
    f.LessonIndex = kLesson;
}
BENCHMARK(BM_SetSenOrder)->Unit(benchmark::kMicrosecond);

// Listen-and-choose's delayed fill of the three wrong options from an option list of 3,000
// entries (the sentence's own entry in its middle), on the 1,000-sentence lesson; held against
// BM_ShowSentence/1000 (goal: at most 0.5 times).
void BM_ChineseOptionsFill(benchmark::State& state) {
    Didede::Form1& f = lessonWithWordLabels(kLesson);
    const int middle = kSentences / 2;
    f.f = middle;
    f.ShowSentence();
    f.List5.clear();
    const QString own = f.ChineseTextLabel(middle).caption();
    for (int i = 0; i < 3000; ++i) {
        const QString chinese =
            i == 1500 ? own : QStringLiteral(u"第%1句的中文翻译").arg(i, 4, 10, QLatin1Char('0'));
        f.List5.addItem(
            QStringLiteral("[%1]%2*").arg(chinese.size(), 3, 10, QLatin1Char('0')).arg(chinese));
    }
    for (auto _ : state) {
        f.ChineseOptionsFill();
    }
    f.CurrentBook = kCourse;
    f.LessonIndex = kLesson;
}
BENCHMARK(BM_ChineseOptionsFill)->Unit(benchmark::kMicrosecond);

// The whole ShowSentence on the 1,000-sentence lesson, its study bookkeeping included: the
// studied mark, the save of the lesson and the recount of the pass. Held against SaveData alone
// (BM_SaveLesson) of the same lesson.
void BM_ShowSentenceAndSave(benchmark::State& state) {
    Didede::Form1& f = lessonWithWordLabels(kLesson);
    const int middle = kSentences / 2;
    f.f = middle;
    f.ShowSentence();
    for (auto _ : state) {
        f.f = middle;
        f.ShowSentence();
    }
    f.CurrentBook = kCourse;
    f.LessonIndex = kLesson;
}
BENCHMARK(BM_ShowSentenceAndSave)->Unit(benchmark::kMillisecond);

// Reverse dictation's score of a finished sentence in the test mode on the 1,000-sentence lesson:
// the record's fields, the save and the recount of the lesson's results. Held against SaveData
// alone (BM_SaveLesson) of the same lesson (goal: at most 1.5 times).
void BM_BackResults(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    f.CurrentBook = kCourse;
    f.LessonIndex = kLesson;
    f.ModeIndex = 11;
    Didede::form2().BackTestSet(1).setChecked(true);
    f.SetFraction = 60;
    f.f = kSentences / 2 + 1;
    for (auto _ : state) {
        f.S4 = QString();
        f.SenFractionLabel.setCaption(QStringLiteral("90"));
        f.BackResults();
    }
    Didede::form2().BackTestSet(1).setChecked(false);
    f.ModeIndex = 2;
}
BENCHMARK(BM_BackResults)->Unit(benchmark::kMillisecond);

// Sentence ordering's results panel on the 1,000-sentence lesson with every sentence passed, so
// that each one is counted into the lesson's figures. Held against SaveData alone
// (BM_SaveLesson) of the same lesson (goal: at most half of it).
void BM_OrderRes(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    f.CurrentBook = kCourse;
    f.LessonIndex = kLesson;
    const int count = static_cast<int>(f.AllSenCount.toVal());
    QStringList kept;
    for (int i = 1; i <= count; ++i) {
        kept << f.BasicLabel(i).caption();
        f.BasicLabel(i).setCaption(Didede::lessons::replaceRecordField(
            kept.last(), Didede::lessons::kOrderAccuracyField, QStringLiteral("90")));
    }
    f.f = kSentences / 2;
    for (auto _ : state) {
        f.OrderRes();
    }
    for (int i = 1; i <= count; ++i) {
        f.BasicLabel(i).setCaption(kept.at(i - 1));
    }
}
BENCHMARK(BM_OrderRes)->Unit(benchmark::kMillisecond);

// The study count of a sentence on the 1,000-sentence lesson with all-time and today's study
// lists of 200,000 ids each, the two counted sentences' ids last in both (every lookup scans the
// whole list): the two list lookups, the counters, the record's count and the save of the
// lesson. Two sentences in turn, so every call counts. Held against SaveData alone
// (BM_SaveLesson) of the same lesson.
void BM_SenStudyAdd(benchmark::State& state) {
    Didede::Form1& f = openedForm();
    f.CurrentBook = kCourse;
    f.LessonIndex = kLesson;
    f.NodeIndex = 7;
    QString list = QStringLiteral("*");
    for (int i = 0; i < 200'000; ++i) {
        list += QString::number(1'000'000 + i) + QLatin1Char('*');
    }
    list += QStringLiteral("7500*7501*");
    f.SenStudyData = list;
    f.SenStudyData2 = list;
    int turn = 0;
    for (auto _ : state) {
        const int sentence = 500 + turn;
        turn = 1 - turn;
        f.f = sentence;
        f.StartSenIndex = sentence;
        f.CurrentStudyId = QStringLiteral("7") + QString::number(sentence);
        f.SenStudyAdd();
    }
    state.SetLabel(f.SenStudyData.toText().size() == list.size() ? "ids found, lists kept"
                                                                 : "WRONG RESULT");
    f.SenStudyData = QStringLiteral("*");
    f.SenStudyData2 = QStringLiteral("*");
}
BENCHMARK(BM_SenStudyAdd)->Unit(benchmark::kMillisecond);

// Growth with the size of the lesson: the fix-ups and the cutting of every record of a lesson
// text held in memory, for 1,000 to 16,000 sentences.
void BM_FixUpAndCutGrowth(benchmark::State& state) {
    const QString lesson = makeLesson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QString text = lesson;
        Didede::lessons::applyLessonFixUps(text);
        const Didede::lessons::CutLesson cut = Didede::lessons::cutLessonRecords(text);
        qsizetype total = 0;
        for (const Didede::lessons::CutRecord& record : cut.records) {
            total += record.record.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FixUpAndCutGrowth)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Growth of the shared separator helpers with the text: counting the records of a lesson text,
// then reading the last record and a field of it (each a scan over the whole text).
void BM_SeparatorScanGrowth(benchmark::State& state) {
    const QString lesson = makeLesson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const int count = common::recordCount(lesson, u'*');
        const QString last = common::record(lesson, count, u'*');
        benchmark::DoNotOptimize(common::field(last, 2, u'#'));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SeparatorScanGrowth)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Collects each benchmark's time per iteration for the ratio printed at the end: the fastest of
// its repetitions, the one least disturbed by other work on the machine.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration) {
                // Named without the "/repeats:n" the repetitions add.
                std::string name = r.benchmark_name();
                name = name.substr(0, name.find("/repeats:"));
                keepFastest(&times, name, r.GetAdjustedRealTime());
                keepFastest(&cpuTimes, name, r.GetAdjustedCPUTime());
            }
        }
    }
    static void keepFastest(std::map<std::string, double>* times, const std::string& name,
                            double time) {
        const auto it = times->find(name);
        if (it == times->end() || time < it->second) {
            (*times)[name] = time;
        }
    }
    std::map<std::string, double> times;
    std::map<std::string, double> cpuTimes;
};

// The lesson load (`load`) or the bare read and decode (`read`) of the lesson of `sentences`,
// `runs` times, outside the benchmark library: callgrind counts the instructions of this function
// (its machine lacks the instruction the library's clock reads).
[[gnu::noinline]] void profiledRuns(const QByteArray& what, int sentences, int runs) {
    Didede::Form1& f = openedForm();
    f.LessonIndex = sentences == kTextbookSentences ? kTextbookLesson : kLesson;
    const QString path =
        sentences == kTextbookSentences ? fixture().textbookLessonPath : fixture().lessonPath;
    for (int i = 0; i < runs; ++i) {
        if (what == "load") {
            f.OpenLessonRecords();
        } else {
            QByteArray bytes;
            platform::files::readBytes(path, &bytes);
            QString text = platform::files::decodeGb18030(bytes);
            benchmark::DoNotOptimize(text);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // BENCH_PROFILE=load|read [BENCH_PROFILE_SENTENCES=1000|40]: for callgrind, see profiledRuns.
    if (const QByteArray what = qgetenv("BENCH_PROFILE"); !what.isEmpty()) {
        const int sentences = qEnvironmentVariableIntValue("BENCH_PROFILE_SENTENCES");
        // The simulated media engine: the media library loads code valgrind cannot run.
        static platform::testing::SimulatedMedia media;
        openedForm();
        profiledRuns(what, sentences == kTextbookSentences ? kTextbookSentences : kSentences, 20);
        return 0;
    }
    // The machine's speed drifts by up to twice from minute to minute: the repetitions of the
    // benchmarks a ratio compares run interleaved, so that both sides meet the same states of it,
    // unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(args.begin(), args.end(), [](const char* a) {
            return std::string(a).starts_with("--benchmark_enable_random_interleaving");
        })) {
        args.push_back(interleave);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string full = "/" + std::to_string(kSentences);
    const std::string textbook = "/" + std::to_string(kTextbookSentences);
    for (const std::string& size : {full, textbook}) {
        const double load = reporter.times["BM_LoadAndSplitLesson" + size];
        const double read = reporter.times["BM_BareReadAndDecode" + size];
        const double cpuLoad = reporter.cpuTimes["BM_LoadAndSplitLesson" + size];
        const double cpuRead = reporter.cpuTimes["BM_BareReadAndDecode" + size];
        if (load > 0 && read > 0 && cpuLoad > 0 && cpuRead > 0) {
            std::printf(
                "lesson of %s sentences: load and split %.3f ms against the bare read and decode "
                "%.3f ms wall (%.2fx), %.3f ms against %.3f ms CPU (%.2fx) (goal <= 1.5x)\n",
                size.c_str() + 1, load, read, load / read, cpuLoad, cpuRead, cpuLoad / cpuRead);
        }
    }
    const double base = reporter.times["BM_BareReadAndDecode" + full];
    const double cpuBase = reporter.cpuTimes["BM_BareReadAndDecode" + full];
    if (base > 0 && cpuBase > 0) {
        // CPU time too: on a loaded machine the wall-clock ratio is noisy.
        std::printf("\nagainst the bare read and decode (%.3f ms wall, %.3f ms CPU):\n", base,
                    cpuBase);
        for (const std::string& name :
             {"BM_LoadAndSplitLesson" + full, std::string("BM_LoadAndSplitLessonsInTurn"),
              std::string("BM_ReadLessonText"), std::string("BM_LessonFixUps"),
              std::string("BM_CutLessonRecords"), std::string("BM_SaveLesson")}) {
            if (reporter.times.count(name) != 0) {
                std::printf("  %-32s %6.2fx wall, %6.2fx CPU\n", name.c_str(),
                            reporter.times[name] / base, reporter.cpuTimes[name] / cpuBase);
            }
        }
    }
    const double shortShow = reporter.cpuTimes["BM_ShowSentence/10"];
    const double longShow = reporter.cpuTimes["BM_ShowSentence/1000"];
    if (shortShow > 0 && longShow > 0) {
        std::printf(
            "ShowSentence without its study bookkeeping, middle of 1,000 sentences against 10 "
            "sentences: %.1f us against %.1f us CPU, %.2fx (goal <= 10x)\n",
            longShow, shortShow, longShow / shortShow);
    }
    for (const char* name : {"BM_SetSenOrder", "BM_ChineseOptionsFill"}) {
        const double part = reporter.cpuTimes[name];
        if (part > 0 && longShow > 0) {
            std::printf(
                "%s, 1,000 sentences, against ShowSentence without its study bookkeeping: %.1f us "
                "against %.1f us CPU, %.2fx (goal <= 0.5x)\n",
                name, part, longShow, part / longShow);
        }
    }
    const double save = reporter.times["BM_SaveLesson"];
    const double cpuSave = reporter.cpuTimes["BM_SaveLesson"];
    const double show = reporter.times["BM_ShowSentenceAndSave"];
    const double cpuShow = reporter.cpuTimes["BM_ShowSentenceAndSave"];
    if (save > 0 && cpuSave > 0 && show > 0 && cpuShow > 0) {
        std::printf(
            "ShowSentence with its save, 1,000 sentences, against SaveData alone: %.3f ms against "
            "%.3f ms wall (%.2fx), %.3f ms against %.3f ms CPU (%.2fx) (goal <= 1.5x)\n",
            show, save, show / save, cpuShow, cpuSave, cpuShow / cpuSave);
    }
    const double back = reporter.times["BM_BackResults"];
    const double cpuBack = reporter.cpuTimes["BM_BackResults"];
    if (save > 0 && cpuSave > 0 && back > 0 && cpuBack > 0) {
        std::printf(
            "BackResults, 1,000 sentences, against SaveData alone: %.3f ms against %.3f ms wall "
            "(%.2fx), %.3f ms against %.3f ms CPU (%.2fx) (goal <= 1.5x)\n",
            back, save, back / save, cpuBack, cpuSave, cpuBack / cpuSave);
    }
    const double studyCount = reporter.times["BM_SenStudyAdd"];
    const double cpuCount = reporter.cpuTimes["BM_SenStudyAdd"];
    if (save > 0 && cpuSave > 0 && studyCount > 0 && cpuCount > 0) {
        std::printf(
            "SenStudyAdd with lists of 200,000 ids, 1,000 sentences, against SaveData alone: %.3f "
            "ms against %.3f ms wall (%.2fx), %.3f ms against %.3f ms CPU (%.2fx) (goal <= "
            "1.5x)\n",
            studyCount, save, studyCount / save, cpuCount, cpuSave, cpuCount / cpuSave);
    }
    for (const char* name : {"BM_FixUpAndCutGrowth", "BM_SeparatorScanGrowth"}) {
        const double small = reporter.cpuTimes[std::string(name) + "/1000"];
        const double large = reporter.cpuTimes[std::string(name) + "/16000"];
        if (small > 0 && large > 0) {
            std::printf(
                "%s, 16,000 against 1,000 sentences: %.1fx the CPU time for 16x the text "
                "(linear: 16x)\n",
                name, large / small);
        }
    }
    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
