/*
 * Reads the open lesson from the main window's controls and shows one row a sentence under a few
 * lines of totals. showStatistics() walks the sentence records once, building the cells and
 * counting studied, key and annotated sentences as it goes; the column widths and the list follow
 * when all rows are known. Averages, exam results and the study progress are taken ready-made from
 * Form1 and Form27. Nothing here writes back to the records.
 */
#include "Didede/exam/lesson_statistics_window.h"

#include "Didede/exam/form27.h"
#include "Didede/exam/overview_rows.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

// Same order as the cells gathered for each sentence in showStatistics(); a column added here
// needs its cell there.
const QStringList kHeading = {QStringLiteral("序号"),     QStringLiteral("学习次数"),
                              QStringLiteral("听写得分"), QStringLiteral("排序正确率"),
                              QStringLiteral("听译"),     QStringLiteral("标记"),
                              QStringLiteral("句子")};

// The longest sentence text a row shows, in cells; a longer one ends in "...".
constexpr int kSentenceCells = 48;

// A number field as the learner reads it: without leading zeros, "-" when empty.
QString figure(const QString& field, const QString& unit = {}) {
    // Text that is no number gives "-" just as an empty field does, and the unit follows only a
    // real number: "085" with "%" gives "85%".
    const std::optional<double> value = platform::runtime::cDbl(field);
    if (field.isEmpty() || !value) {
        return QStringLiteral("-");
    }
    return platform::runtime::cStr(*value) + unit;
}

// The listen-and-choose answer kept in the record ("（正确）", "（错误）").
QString choice(const QString& field) {
    // Looks for the word inside the field, so the brackets around it do not matter; a field with
    // neither word, or an empty one, gives "-".
    if (field.contains(QStringLiteral("正确"))) {
        return QStringLiteral("正确");
    }
    if (field.contains(QStringLiteral("错误"))) {
        return QStringLiteral("错误");
    }
    return QStringLiteral("-");
}

QString cut(const QString& text) {
    QString shown;
    int used = 0;
    for (const QChar c : text) {
        const int w = overview::cells(QString(c));
        // Three cells are held back for the dots, so the result stays within 48. With 44 cells
        // used, a character two cells wide would make 46, past 45, and the text ends there.
        if (used + w > kSentenceCells - 3) {
            return shown + QStringLiteral("...");
        }
        shown += c;
        used += w;
    }
    return shown;
}

}  // namespace

LessonStatisticsWindow::LessonStatisticsWindow() : Form(QStringLiteral("LessonStatisticsWindow")) {
    setCaption(QStringLiteral("课文统计"));
    overview::prepareWindow(*this);
    move(0, 0, 10200, 6900);
    Label1.move(120, 120, 9840, 300);
    Label3.move(120, 480, 9840, 900);
    Label3.setWordWrap(true);
    Label2.move(180, 1440, 9780, 300);
    Label2.setFont({overview::kRowFont, 9});
    List1.move(120, 1740, 9840, 4620);
    List1.setFont({overview::kRowFont, 9});
}

void LessonStatisticsWindow::showStatistics(Form1& main) {
    // Cleared ahead of both outcomes, because the window is reused and would otherwise keep the
    // last lesson's rows.
    List1.clear();
    const int count = static_cast<int>(main.AllSenCount.toVal());
    if (main.CurrentBook.isEmpty() || count < 1) {
        Label1.setCaption(QStringLiteral("尚未打开课文"));
        Label3.setCaption(QStringLiteral("请先在左侧课程列表中选择一课"));
        Label2.setCaption(QString());
        List1.addItem(QStringLiteral("本课尚未学习"));
        return;
    }
    QList<QStringList> rows;
    int studied = 0;
    int keys = 0;
    int notes = 0;
    // Sentences are numbered from 1. The loaded test ends the loop at the first missing record,
    // before its caption is read.
    for (int i = 1; i <= count && main.BasicLabel.isLoaded(i); ++i) {
        const QString record = main.BasicLabel(i).caption();
        const QString studies = lessons::recordField(record, lessons::kStudyCountField);
        // An empty count reads as 0 here and leaves the sentence unstudied.
        if (platform::runtime::val(studies) > 0) {
            ++studied;
        }
        QStringList marks;
        if (lessons::isKeySentence(record)) {
            marks << QStringLiteral("重点");
            ++keys;
        }
        // A note of blanks alone does not count. A sentence can carry both marks, which are then
        // joined by a space.
        if (!lessons::recordField(record, lessons::kNoteField).trimmed().isEmpty()) {
            marks << QStringLiteral("注释");
            ++notes;
        }
        // A sentence without a loaded English label still gets its row, with the text left blank.
        const QString english =
            main.EnglishTextLabel.isLoaded(i) ? main.EnglishTextLabel(i).caption() : QString();
        rows << QStringList{
            QString::number(i),
            studies.isEmpty() ? QStringLiteral("0") : figure(studies),
            figure(lessons::recordField(record, lessons::kDictationScoreField)),
            figure(lessons::recordField(record, lessons::kOrderAccuracyField), QStringLiteral("%")),
            choice(lessons::recordField(record, lessons::kListenChoiceField)),
            marks.isEmpty() ? QStringLiteral("-") : marks.join(QLatin1Char(' ')),
            cut(english.simplified())};
    }
    // Widths come from the heads and all the rows, and the one list lays out both, so the columns
    // line up.
    const QList<int> widths = overview::widths(kHeading, rows);
    Label1.setCaption(main.Label1(13).caption() + QStringLiteral("（") + main.CurrentBook +
                      QStringLiteral("）"));
    // The pass caption and percentage are shown as Form27 holds them; they are not worked out from
    // the studied count above.
    const Form27& progress = form27();
    // Result and score appear only when their labels hold text: captions "3", "" and "80" give
    // "第3次考试，得分80".
    const QString exam =
        QStringLiteral("第") + main.Label1(371).caption() + QStringLiteral("次考试") +
        (main.Label1(376).caption().isEmpty() ? QString()
                                              : QStringLiteral("：") + main.Label1(376).caption()) +
        (main.Label1(383).caption().isEmpty()
             ? QString()
             : QStringLiteral("，得分") + main.Label1(383).caption());
    // With nothing studied only this first sentence changes; the progress, marks and averages
    // still follow.
    QString figures = studied == 0 ? QStringLiteral("本课尚未学习。")
                                   : QStringLiteral("已学%1句，共%2句。").arg(studied).arg(count);
    // The cast drops any fraction of the bar's value, so 66.7 would show as 66.
    figures += QStringLiteral("学习进度：%1 %2%，重点句%3句，注释%4句。\n")
                   .arg(progress.Label1.caption())
                   .arg(static_cast<int>(progress.ProgressBar1.value()))
                   .arg(keys)
                   .arg(notes);
    // All three texts go into one arg() call, which fills the places in a single pass, so a "%"
    // inside a caption is not taken for a place marker.
    figures += QStringLiteral("听写平均%1分，排序平均正确率%2，%3")
                   .arg(main.Label1(316).caption(), main.Label1(318).caption(), exam);
    Label3.setCaption(figures);
    Label2.setCaption(overview::row(kHeading, widths));
    for (const QStringList& r : rows) {
        List1.addItem(overview::row(r, widths));
    }
}

LessonStatisticsWindow& lessonStatisticsWindow() {
    return platform::forms::Forms::get<LessonStatisticsWindow>();
}

void showLessonStatistics(Form1& main) {
    LessonStatisticsWindow& window = lessonStatisticsWindow();
    // The figures are a snapshot taken at each call, before the window appears.
    window.showStatistics(main);
    window.show(&main);
}

}  // namespace Didede
