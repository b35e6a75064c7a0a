// Controls filled with large data, each beside its baseline in the same run; every size is also run
// doubled, so linear growth shows as a doubled time:
// - filling a shown list box with 10,000 items (plain and sorted), beside filling a bare
//   QListWidget (the goal is at most twice the bare cost);
// - setting a 5 MB text into a hidden rich-text box and reading it back, beside a bare GB18030
//   decode and QString copy of the same text;
// - a course tree of 1,000 nodes built on a shown tree view, a lesson selected, then every node
//   expanded and coloured one by one as the course tree is on a start, beside the same items put
//   into a bare QTreeWidget whose column fits its contents.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTreeWidget>
#include <memory>

#include "bench/offscreen.h"
#include "platform/forms/form.h"
#include "platform/forms/list_boxes.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/tree_view.h"

namespace {

class ListForm : public platform::forms::Form {
  public:
    ListForm() : Form(QStringLiteral("ListForm")) {
        move(0, 0, 6000, 6000);
        List1.move(0, 0, 3000, 5000);
        List2.move(3000, 0, 3000, 5000);
        List2.setSorted(true);
        RichTextBox1.setVisible(false);
    }
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    platform::forms::ListBox List2{this, QStringLiteral("List2")};
    platform::forms::RichTextBox RichTextBox1{this, QStringLiteral("RichTextBox1")};
};

// Item texts like a title list's ("第12课 Lesson title 12"), in a fixed shuffled order.
QStringList titles(int count) {
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        out << QStringLiteral("第%1课 Lesson title %1").arg(i);
    }
    QRandomGenerator random(42);
    for (int i = count - 1; i > 0; --i) {
        out.swapItemsAt(i, static_cast<int>(random.bounded(i + 1)));
    }
    return out;
}

void fillList(benchmark::State& state, bool sorted) {
    const QStringList items = titles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto form = std::make_unique<ListForm>();
        form->show();
        platform::forms::ListBox& list = sorted ? form->List2 : form->List1;
        for (const QString& item : items) {
            list.addItem(item);
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(list.listCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ListBoxFill(benchmark::State& state) {
    fillList(state, false);
}
BENCHMARK(BM_ListBoxFill)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_SortedListBoxFill(benchmark::State& state) {
    fillList(state, true);
}
BENCHMARK(BM_SortedListBoxFill)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Baseline: the same items added one by one to a bare, shown QListWidget.
void BM_PlainQListWidgetFill(benchmark::State& state) {
    const QStringList items = titles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(400, 400);
        auto* list = new QListWidget(window.get());
        list->setGeometry(0, 0, 200, 333);
        window->show();
        for (const QString& item : items) {
            list->addItem(item);
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(list->count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainQListWidgetFill)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A dictionary of `megabytes` MB in GB18030, with CR LF lines as the files have them.
QByteArray dictionaryBytes(int megabytes) {
    QString text;
    for (int i = 0; text.size() * 2 < megabytes * 1024 * 1024; ++i) {
        text += QStringLiteral("word%1[wə:d]n. 中文；释义%1$\r\n").arg(i);
    }
    QStringEncoder encode("GB18030");
    return encode(text);
}

// Decoding the file's bytes and holding them in a hidden rich-text box, then reading them back.
void BM_HiddenRichTextSet(benchmark::State& state) {
    const QByteArray bytes = dictionaryBytes(static_cast<int>(state.range(0)));
    ListForm form;
    form.load();
    for (auto _ : state) {
        QStringDecoder decode("GB18030");
        const QString text = decode(bytes);
        form.RichTextBox1.setText(text);
        const QString back = form.RichTextBox1.text();
        benchmark::DoNotOptimize(back.size());
        form.RichTextBox1.setText(QString());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_HiddenRichTextSet)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

// Baseline: the bare decode and a copy of the text.
void BM_PlainDecodeAndCopy(benchmark::State& state) {
    const QByteArray bytes = dictionaryBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QStringDecoder decode("GB18030");
        const QString text = decode(bytes);
        QString copy = text;
        copy.detach();
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PlainDecodeAndCopy)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

class TreeForm : public platform::forms::Form {
  public:
    TreeForm() : Form(QStringLiteral("TreeForm")) {
        move(0, 0, 6000, 6000);
        TreeView1.move(0, 0, 3000, 5000);
    }
    platform::forms::TreeView TreeView1{this, QStringLiteral("TreeView1")};
};

// Node `i` of a course tree: a course ("课本3") every 21 nodes, otherwise one of its lessons.
bool isCourse(int i) {
    return i % 21 == 0;
}
QString nodeTitle(int i) {
    return isCourse(i) ? QStringLiteral("课本%1").arg(i / 21)
                       : QStringLiteral("第%1课 Lesson title %1").arg(i % 21);
}

void BM_ShownTreeFillExpandAndColour(benchmark::State& state) {
    using namespace platform::forms;
    const int nodes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto form = std::make_unique<TreeForm>();
        form->show();
        TreeView& tree = form->TreeView1;
        QString course;
        for (int i = 0; i < nodes; ++i) {
            if (isCourse(i)) {
                course = QStringLiteral("c%1").arg(i);
                tree.addNode(QString(), tvwLast, course, nodeTitle(i), 1);
            } else {
                tree.addNode(course, tvwChild, QStringLiteral("l%1").arg(i), nodeTitle(i), 2);
            }
        }
        // The stored lesson selected, then every node expanded and coloured.
        tree.setNodeSelected(2, true);
        for (int i = 1; i <= tree.nodeCount(); ++i) {
            tree.setNodeExpanded(i, true);
        }
        for (int i = 1; i <= tree.nodeCount(); ++i) {
            tree.setNodeBackColor(i, rgb(255, 255, 255));
            tree.setNodeForeColor(i, rgb(0, 0, 0));
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(tree.nodeCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShownTreeFillExpandAndColour)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Baseline: the same items, expanded and coloured as they are made, in a bare shown QTreeWidget,
// and the same lesson selected.
void BM_PlainQTreeWidgetFill(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(400, 400);
        auto* tree = new QTreeWidget(window.get());
        tree->setGeometry(0, 0, 200, 333);
        tree->setHeaderHidden(true);
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        window->show();
        QTreeWidgetItem* course = nullptr;
        for (int i = 0; i < nodes; ++i) {
            auto* item = isCourse(i) ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(course);
            item->setText(0, nodeTitle(i));
            item->setForeground(0, QColor(0, 0, 0));
            item->setBackground(0, QColor(255, 255, 255));
            if (isCourse(i)) {
                course = item;
                item->setExpanded(true);
            }
        }
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        QApplication::processEvents();
        benchmark::DoNotOptimize(tree->topLevelItemCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainQTreeWidgetFill)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
