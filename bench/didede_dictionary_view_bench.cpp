// Didede's dictionary view: FindDic on a 2 MB entry file whose word's block, 200 lines with every
// kind of element, stands near its end, beside loading the same file into the view alone, in the
// same run. Goal: FindDic at most twice the load.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"

namespace {

const QString kWord = QStringLiteral("apple");
const QString kFile = QStringLiteral("\\Dic\\a\\apple.txt");
constexpr qsizetype kFileChars = 2 * 1024 * 1024;

QString element(const char* tag, const QString& value) {
    const QString name = QString::fromUtf8(tag);
    return QLatin1Char('<') + name + QStringLiteral("><![CDATA[") + value +
           QStringLiteral("]]></") + name + QStringLiteral(">\r\n");
}

// A block of `word`: headword, phonetic, then items of six lines up to `lines` lines.
QString block(const QString& word, int lines) {
    QString text = QStringLiteral("<单词块>\r\n") + element("单词", word) +
                   element("单词原型", word) + element("词典音标", QStringLiteral("'Qpl")) +
                   QStringLiteral("<基本词义>\r\n");
    for (int n = 4; n + 8 <= lines; n += 8) {
        text += QStringLiteral("<单词项>\r\n") + element("单词词性", QStringLiteral("n.")) +
                element("解释项", QStringLiteral("苹果；苹果树(&I{%1})").arg(n)) +
                QStringLiteral("<例句>\r\n") +
                element("例句原型", QStringLiteral("I like apples, %1 of them.").arg(n)) +
                element("例句解释", QStringLiteral("我喜欢苹果，%1个。").arg(n)) +
                QStringLiteral("</例句>\r\n</单词项>\r\n");
    }
    return text + QStringLiteral("</基本词义>\r\n<词性变化>\r\n复数 apples\r\n</词性变化>\r\n") +
           QStringLiteral("</单词块>\r\n");
}

// The main window on a program folder holding the 2 MB file: other words' blocks, the word's
// block of 200 lines, two more blocks after it.
Didede::Form1& viewForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        platform::files::setProgramFolder(dir.path());
        platform::files::makeFolder(QStringLiteral("\\SETTING"));
        platform::files::makeFolder(QStringLiteral("\\Dic\\a"));
        const QString own = block(kWord, 200);
        const QString tail =
            block(QStringLiteral("apples"), 40) + block(QStringLiteral("appl"), 40);
        QString text;
        for (int i = 0; text.size() + own.size() + tail.size() < kFileChars; ++i) {
            text += block(QStringLiteral("apple%1").arg(i), 40);
        }
        text += own + tail;
        common::writeTextFile(kFile, text);
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        Didede::form2().WordLate(0).setChecked(true);
        return &f;
    }();
    return *form;
}

void BM_FindDic(benchmark::State& state) {
    Didede::Form1& f = viewForm();
    for (auto _ : state) {
        f.CurrentDic = kWord;
        f.FindDic();
    }
    state.SetLabel(f.RichTextBox5.text().startsWith(QStringLiteral("\r\napple\r\n"))
                       ? "the word's block"
                       : "WRONG RESULT");
}
BENCHMARK(BM_FindDic)->Unit(benchmark::kMillisecond);

void BM_LoadFileAlone(benchmark::State& state) {
    Didede::Form1& f = viewForm();
    const QString real = platform::files::resolve(kFile);
    f.RichTextBox5.setVisible(false);
    for (auto _ : state) {
        // As in use, the view holds another text when the file comes.
        f.RichTextBox5.setText(QString());
        benchmark::DoNotOptimize(f.RichTextBox5.loadFile(real));
    }
}
BENCHMARK(BM_LoadFileAlone)->Unit(benchmark::kMillisecond);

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
    const double find = reporter.times["BM_FindDic"];
    const double load = reporter.times["BM_LoadFileAlone"];
    if (find > 0 && load > 0) {
        std::printf(
            "FindDic, 200-line block near the end of a 2 MB file %8.2f ms | the file loaded into "
            "the view alone %8.2f ms (%.2fx, goal <= 2x)\n",
            find / 1e6, load / 1e6, find / load);
    }
    benchmark::Shutdown();
    platform::forms::Forms::reset();
    return 0;
}
