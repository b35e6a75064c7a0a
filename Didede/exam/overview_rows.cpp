/*
 * Turns course data into aligned text rows and opens lessons through the course tree. widths()
 * measures each column with cells() and row() pads by the same measure, so a heading lines up with
 * its rows when both get the same width list. courseLessons() parses the study list text afresh on
 * each call, and nothing is kept between calls.
 */
#include "Didede/exam/overview_rows.h"

#include "Didede/layout/window_placement.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede::overview {

int cells(const QString& text) {
    int n = 0;
    for (const QChar c : text) {
        // Counts UTF-16 units, so "a课" is 3 cells, while a character stored as a surrogate pair
        // counts 4.
        n += c.unicode() < 0x1100 ? 1 : 2;
    }
    return n;
}

QString row(const QStringList& columns, const QList<int>& widths) {
    QString line;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        line += columns[i];
        if (i + 1 < columns.size()) {
            const int width = i < widths.size() ? widths[i] : 0;
            // With width 6, "课文" (4 cells) gets 2 + 2 blanks. The max keeps the blank count from
            // going negative when a text is wider than its column or has no width given; two
            // blanks still part it from the next.
            line += QString(std::max(0, width - cells(columns[i])) + 2, QLatin1Char(' '));
        }
    }
    return line;
}

QList<int> widths(const QStringList& heading, const QList<QStringList>& rows) {
    QList<int> w;
    for (const QString& h : heading) {
        w << cells(h);
    }
    for (const QStringList& r : rows) {
        // Cells beyond the heading's columns are ignored: the heading fixes how many widths come
        // back.
        for (qsizetype i = 0; i < r.size() && i < w.size(); ++i) {
            w[i] = std::max(w[i], cells(r[i]));
        }
    }
    return w;
}

void prepareWindow(platform::forms::Form& window) {
    window.setBorderStyle(1);
    window.setShowInTaskbar(false);
    window.setKeyPreview(true);
    window.onKeyDown([&window](int& keyCode, int) {
        if (keyCode == 27) {
            // Zeroed before the unload, so Escape is used up here.
            keyCode = 0;
            window.unload();
        }
    });
    // Closing unloads the window, so each opening loads it again over the main window as it
    // stands then.
    window.onLoad([&window] { centreOver(window, platform::forms::Forms::get<Form1>()); });
}

QList<LessonEntry> courseLessons(Form1& f) {
    const QString list = lessons::withoutLineBreaks(f.RichTextBox4.text());
    QList<LessonEntry> entries;
    int number = 0;
    for (const QString& entry : list.split(QLatin1Char('*'), Qt::SkipEmptyParts)) {
        if (entry.trimmed().isEmpty()) {
            continue;
        }
        LessonEntry e;
        // Counted after the blank check, so blank pieces leave no gap in the numbers.
        e.number = ++number;
        e.title = lessons::studyListField(entry, lessons::kStudyTitle);
        e.share = lessons::studyListField(entry, lessons::kStudyShare);
        e.passes =
            lessons::countStudyPassMarks(lessons::studyListField(entry, lessons::kStudyPasses));
        e.passDone = !lessons::studyListField(entry, lessons::kStudyPassCounted).isEmpty();
        e.firstDate = lessons::studyListField(entry, lessons::kStudyFirstDate);
        e.examScore = lessons::studyListField(entry, lessons::kExamScore);
        e.examState = lessons::studyListField(entry, lessons::kExamState);
        entries << e;
    }
    return entries;
}

QString shareText(const QString& share) {
    const std::optional<double> value = platform::runtime::cDbl(share);
    if (share.isEmpty() || !value) {
        return QStringLiteral("-");
    }
    // One decimal at most, cut as the study list's averages are.
    const double cut = std::floor(*value * 10) / 10;
    return platform::runtime::cStr(cut) + QLatin1Char('%');
}

bool openCourseLesson(Form1& f, const QString& title) {
    platform::forms::TreeView& tree = f.TreeView1;
    for (int node = 1; node <= tree.nodeCount(); ++node) {
        if (tree.nodeText(node) != f.CurrentBook || tree.nodeChildren(node).isEmpty()) {
            continue;
        }
        for (const int lesson : tree.nodeChildren(node)) {
            // A lesson must be a leaf under the current book; a branch with the same title is
            // passed over. The first match wins.
            if (tree.nodeText(lesson) == title && tree.nodeChildren(lesson).isEmpty()) {
                tree.setNodeSelected(lesson, true);
                tree.raiseNodeClick(lesson);
                return true;
            }
        }
    }
    return false;
}

}  // namespace Didede::overview
