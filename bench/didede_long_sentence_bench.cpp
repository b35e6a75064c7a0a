// Didede opening a lesson whose one sentence holds a very long English field of word tokens (a
// word and a blank token in turn, each word with its dictionary form and page rectangle), at two
// sizes side by side from the same run: the opening through LoadData and the full text's layout
// (SetEnglishMode). Goal: both linear in the number of tokens, so the figure per thousand tokens
// of the larger size is at most about that of the smaller.
#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "bench/median_ms.h"
#include "bench/smoke.h"
#include "platform/files/paths.h"

namespace {

QString course() {
    return Didede::catalogue::gradeBookCourses().first();
}

// A lesson of a short sentence and one whose English field is about `bytes` characters long.
QString makeLesson(int bytes, int* tokens) {
    static const char* const kWords[] = {"Hello",  "Lily",  "yellow", "like",
                                         "school", "apple", "green",  "Sam"};
    QString english = QStringLiteral("^");
    english.reserve(bytes + 64);
    int n = 0;
    while (english.size() < bytes) {
        const QString word = QString::fromLatin1(kWords[n % 8]);
        english +=
            word + QLatin1Char('$') + word.toLower() + QStringLiteral("$$$$2280/1440/989/544$$^ ^");
        n += 2;
    }
    english += QStringLiteral(".^");
    *tokens = n + 1;
    const QString chinese = QStringLiteral(u"#你好。#0.4#1.8#");
    return Didede::lessons::joinRecords(
        {QStringLiteral("^Hi$hi$$$$$$^.^") + chinese, english + chinese});
}

// The program folder with the first grade book holding one lesson, and the main window loaded.
Didede::Form1& form() {
    static QTemporaryDir dir;
    static Didede::Form1* f = [] {
        platform::files::setProgramFolder(dir.path());
        platform::files::makeFolder(QStringLiteral("\\SETTING\\BookList"));
        platform::files::makeFolder(QStringLiteral("\\setting\\studylist"));
        platform::files::makeFolder(QStringLiteral("\\Book\\") + course());
        Didede::catalogue::saveBookListFile(
            course(), Didede::catalogue::buildBookList({QStringLiteral("Lesson 1")}));
        int tokens = 0;
        Didede::lessons::saveLessonFile(course(), 1, makeLesson(100, &tokens));
        Didede::Form1& form = platform::forms::Forms::get<Didede::Form1>();
        form.load();
        return &form;
    }();
    return *f;
}

void open(Didede::Form1& f) {
    f.NodeIndex = 2;
    f.TreeToNum();
    f.StartSenIndex = 1;
    f.LoadData();
    QCoreApplication::sendPostedEvents();
}

struct Figures {
    int tokens = 0;
    double firstOpen = 0;
    double reopen = 0;
    double layout = 0;
};

// The opening of a lesson of `bytes` (the first, which makes the controls, and again), and the
// full text's layout of it.
Figures measure(int bytes) {
    Didede::Form1& f = form();
    Figures out;
    Didede::lessons::saveLessonFile(course(), 1, makeLesson(bytes, &out.tokens));
    out.firstOpen = bench::medianMs(1, [&] { open(f); });
    out.reopen = bench::medianMs(3, [&] { open(f); });
    out.layout = bench::medianMs(3, [&] {
        f.SetEnglishMode();
        QCoreApplication::sendPostedEvents();
    });
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // A smoke run only shows that each step runs to its end: two short fields.
    const int small = bench::sizeOr(600 * 1000, 6000);
    const int large = bench::sizeOr(2000 * 1000, 20000);
    const Figures a = measure(small);
    const Figures b = measure(large);
    const auto per = [](double ms, int tokens) { return ms * 1000.0 / tokens; };
    std::printf("long sentence, %d KB (%d tokens) | %d KB (%d tokens)\n", small / 1000, a.tokens,
                large / 1000, b.tokens);
    std::printf("first opening: %.0f ms | %.0f ms; per 1000 tokens %.1f | %.1f ms\n", a.firstOpen,
                b.firstOpen, per(a.firstOpen, a.tokens), per(b.firstOpen, b.tokens));
    std::printf("opening again: %.0f ms | %.0f ms; per 1000 tokens %.1f | %.1f ms\n", a.reopen,
                b.reopen, per(a.reopen, a.tokens), per(b.reopen, b.tokens));
    std::printf("full-text layout: %.0f ms | %.0f ms; per 1000 tokens %.1f | %.1f ms\n", a.layout,
                b.layout, per(a.layout, a.tokens), per(b.layout, b.tokens));
    platform::forms::Forms::reset();
    return 0;
}
