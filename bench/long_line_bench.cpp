// A 1 MB note shown as one long line beside the same text in 80-character lines, in the same run
// and interleaved, in each control that shows text: the rich-text box (the notes window's box),
// the multi-line text box and the word-wrapped label. Shown means set into the shown control and
// painted. Two texts: Chinese with English words (a note as learners write it, 500,000
// characters of GB18030) and unbroken letters without one blank (1,000,000 characters, the worst
// case for line breaking). Goal: one line <= 2 x the same text in lines.
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench/smoke.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/text_box.h"

namespace {

using namespace platform::forms;

class TextForm : public Form {
  public:
    TextForm() : Form(QStringLiteral("TextForm")) {
        move(0, 0, 9000, 7000);
        RichTextBox1.move(0, 0, 9000, 7000);
        Text1.setMultiLine(true);
        Text1.setScrollBars(2);
        Text1.move(0, 0, 9000, 7000);
        Label1.setWordWrap(true);
        Label1.move(0, 0, 9000, 7000);
    }
    RichTextBox RichTextBox1{this, QStringLiteral("RichTextBox1")};
    TextBox Text1{this, QStringLiteral("Text1")};
    Label Label1{this, QStringLiteral("Label1")};
};

// `size` characters of `unit` repeated, as one line.
QString repeated(const QString& unit, qsizetype size) {
    QString out;
    out.reserve(size + unit.size());
    while (out.size() < size) {
        out += unit;
    }
    out.truncate(size);
    return out;
}

// The same text cut into lines of 80 characters (CR LF ends).
QString inLines(const QString& one) {
    QString out;
    out.reserve(one.size() + one.size() / 40);
    for (qsizetype i = 0; i < one.size(); i += 80) {
        out += QStringView(one).mid(i, 80);
        out += QLatin1String("\r\n");
    }
    return out;
}

// Milliseconds to set `text` into the control of a freshly shown form and paint it.
double showOnce(int control, const QString& text) {
    auto form = std::make_unique<TextForm>();
    form->RichTextBox1.setVisible(control == 0);
    form->Text1.setVisible(control == 1);
    form->Label1.setVisible(control == 2);
    form->show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    switch (control) {
        case 0:
            form->RichTextBox1.setText(text);
            break;
        case 1:
            form->Text1.setText(text);
            break;
        default:
            form->Label1.setCaption(text);
            break;
    }
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            w->repaint();
        }
    }
    QApplication::processEvents();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    form->hide();
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : bench::runsOr1(3);
    struct Text {
        const char* name;
        QString one;
    };
    const Text texts[] = {
        {"Chinese note, 1 MB",
         repeated(QStringLiteral("课堂笔记：my name is 用来介绍自己，is 不能省略。"),
                  bench::sizeOr(500'000, 5'000))},
        {"unbroken letters, 1 MB",
         repeated(QStringLiteral("abcdefghij"), bench::sizeOr(1'000'000, 10'000))},
    };
    const char* const controls[] = {"rich-text box", "text box", "label"};
    bool allMet = true;
    for (const Text& t : texts) {
        const QString lines = inLines(t.one);
        for (int control = 0; control < 3; ++control) {
            std::vector<double> one;
            std::vector<double> many;
            for (int r = 0; r < runs; ++r) {  // interleaved, so a busy moment hits both
                many.push_back(showOnce(control, lines));
                one.push_back(showOnce(control, t.one));
            }
            const double ratio = median(one) / median(many);
            allMet = allMet && ratio <= 2.0;
            std::printf(
                "%-24s %-14s one line %8.1f ms, 80-character lines %8.1f ms, ratio %.2f "
                "(goal <= 2)\n",
                t.name, controls[control], median(one), median(many), ratio);
            std::fflush(stdout);
        }
    }
    std::printf("%s\n", allMet ? "goal met" : "goal missed");
    Forms::reset();
    return 0;
}
