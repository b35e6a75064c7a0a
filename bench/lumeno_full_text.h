// lumeno's full-text window opened in layout 2 on a lesson of short stories, and its baseline of
// as many bare labels and line widgets: measured by the full-text benchmark and again beside the
// translation window, which is held to the same page.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

#include "lumeno/fulltext/form2.h"
#include "lumeno/fulltext/full_text_browse.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"
#include "platform/testing/copy_tree.h"

namespace bench {

// A lesson copy of `sentences` sentences, each a line of English with a star, its Chinese and its
// seconds.
inline QString storyLesson(int sentences) {
    QString text = QStringLiteral("*");
    for (int k = 1; k <= sentences; ++k) {
        text += QStringLiteral(
                    "Sentence %1 tells a short story☆ about the weather, the town and its people.#"
                    "第%1句讲了一个关于天气、小镇和镇上人们的小故事。#000# #%2#%3#%2#%3*")
                    .arg(k)
                    .arg(k * 10)
                    .arg(k * 10 + 8);
    }
    return text;
}

// Starts lumeno on a copy of `sample` logged in automatically, with the full text and whatever
// `registerMore` registers, and `lesson` current; false when the main window did not open.
template <class Register>
bool startLumenoOnLesson(const QTemporaryDir& dir, const QString& sample, const QString& lesson,
                         Register registerMore) {
    using platform::forms::Forms;
    platform::testing::copyTree(sample, dir.path());
    platform::files::setProgramFolder(dir.path());
    platform::files::writeRtfFile(lumeno::kUserAutoFile, QStringLiteral("1"));
    Forms::reset();
    lumeno::RegisterFullTextBrowse();
    registerMore();
    lumeno::StartLumeno();
    if (!Forms::exists<lumeno::Form6>() || !lumeno::form6().isVisible()) {
        return false;
    }
    lumeno::form6().kewen = lesson;
    return true;
}

// What one opening of the full-text page made and took.
struct FullTextPage {
    double ms = 0;  // per opening
    int labels = 0;
    int lines = 0;
};

// The full-text window opened and closed in layout 2 at every iteration; lumeno already started
// on its lesson.
inline void openFullTextLayout2(benchmark::State& state, FullTextPage& page) {
    lumeno::Form6& main = lumeno::form6();
    main.Label10(0).setCaption(QStringLiteral("2"));
    main.Label10(12).setCaption(QStringLiteral("True"));
    QElapsedTimer timer;
    qint64 ns = 0;
    for (auto _ : state) {
        timer.start();
        lumeno::form2().show();
        QApplication::processEvents();
        ns += timer.nsecsElapsed();
        state.PauseTiming();
        lumeno::Form2& window = lumeno::form2();
        page.labels = window.Label1.count() + window.Label2.count() + window.Label4.count() +
                      window.Image8.count() + window.Image3.count();
        page.lines = window.Line5.count();
        window.ExitAll();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    page.ms = static_cast<double>(ns) / 1e6 / static_cast<double>(state.iterations());
    platform::forms::Forms::reset();
}

// Baseline: `labels` bare labels, auto-sized and placed, and `lines` bare line widgets on a bare
// window, at every iteration; milliseconds per iteration.
inline double showBareLabelsAndLines(benchmark::State& state, int labels, int lines) {
    QElapsedTimer timer;
    qint64 ns = 0;
    for (auto _ : state) {
        timer.start();
        auto window = std::make_unique<QWidget>();
        window->resize(800, 600);
        window->show();
        int x = 0;
        for (int i = 0; i < labels; ++i) {
            auto* label = new QLabel(window.get());
            label->setText(i % 2 ? QStringLiteral(" ") : QStringLiteral("story"));
            label->adjustSize();
            label->move(x % 700, (i / 20) * 20);
            x += label->width();
            label->show();
        }
        for (int i = 0; i < lines; ++i) {
            auto* line = new QFrame(window.get());
            line->setFrameShape(QFrame::HLine);
            line->setGeometry((i % 20) * 35, (i / 20) * 20 + 18, 30, 1);
            line->hide();
        }
        QApplication::processEvents();
        ns += timer.nsecsElapsed();
        benchmark::DoNotOptimize(window->children().size());
    }
    return static_cast<double>(ns) / 1e6 / static_cast<double>(state.iterations());
}

}  // namespace bench
