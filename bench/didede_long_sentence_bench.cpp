// Didede opening a lesson whose one sentence holds a very long English field of word tokens (a
// word and a blank token in turn, each word with its dictionary form and page rectangle), at two
// sizes side by side from the same run, each in a window of its own: the opening through LoadData,
// the full text's layout (SetEnglishMode), the click on the full-text tab "全文浏览" with the
// window shown and drawn, and in sentence browse the step to the long sentence and back, drawn.
// Goal: all linear in the number of tokens, so the figure per thousand tokens of the larger size
// is at most about that of the smaller.
#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>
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
#include "platform/testing/virtual_clock.h"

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

// A fresh program folder with the first grade book holding one short lesson, and the main window
// loaded on it.
Didede::Form1& freshForm(QTemporaryDir& dir) {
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
    return form;
}

// The event loop turned until the window is drawn: the window system's events (the window shown
// and exposed), the posted updates and the drawing they ask for. The program's timers run on the
// virtual clock and stay still.
void settle(Didede::Form1& f) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
    f.widget()->repaint();
}

void open(Didede::Form1& f) {
    // Lesson order (without a settings file the order is not set), so the sentence buttons step.
    f.om = 1;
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
    double fullTextTab = 0;
    double toLongSentence = 0;
    double backToShort = 0;
};

// The opening of a lesson of `bytes` in a fresh window (the first, which makes the controls, and
// again), the full text's layout of it, the click on the full-text tab with the window shown
// in sentence browse, and back in sentence browse the step to the long sentence and back.
Figures measure(int bytes) {
    QTemporaryDir dir;
    Didede::Form1& f = freshForm(dir);
    Figures out;
    Didede::lessons::saveLessonFile(course(), 1, makeLesson(bytes, &out.tokens));
    out.firstOpen = bench::medianMs(1, [&] { open(f); });
    out.reopen = bench::medianMs(3, [&] { open(f); });
    out.layout = bench::medianMs(3, [&] {
        f.SetEnglishMode();
        QCoreApplication::sendPostedEvents();
    });
    f.show();
    f.TabImage_Click(2);
    settle(f);
    out.fullTextTab = bench::medianMs(1, [&] {
        f.TabImage_Click(1);
        settle(f);
    });
    f.TabImage_Click(2);
    settle(f);
    out.toLongSentence = bench::medianMs(1, [&] {
        f.SenNextCommand_Click();
        settle(f);
    });
    out.backToShort = bench::medianMs(1, [&] {
        f.SenBackCommand_Click();
        settle(f);
    });
    platform::forms::Forms::reset();
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // No timer of the program fires while the event loop turns for the drawing.
    platform::testing::VirtualClock clock;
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
    std::printf("full-text tab click, shown: %.0f ms | %.0f ms; per 1000 tokens %.1f | %.1f ms\n",
                a.fullTextTab, b.fullTextTab, per(a.fullTextTab, a.tokens),
                per(b.fullTextTab, b.tokens));
    std::printf(
        "sentence browse, next to the long sentence, shown: %.0f ms | %.0f ms; per 1000 tokens "
        "%.1f | %.1f ms\n",
        a.toLongSentence, b.toLongSentence, per(a.toLongSentence, a.tokens),
        per(b.toLongSentence, b.tokens));
    std::printf("sentence browse, back to the short sentence, shown: %.0f ms | %.0f ms\n",
                a.backToShort, b.backToShort);
    return 0;
}
