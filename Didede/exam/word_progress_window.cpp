/*
 * Builds a table of the open lesson's new words. showWords walks the sentence labels of the main
 * window, merges the tokens marked as new into one entry per word, then adds the study count, star
 * level and last answers to each. The rows are gathered before any is listed, because the column
 * widths depend on all of them. showWordProgress refills the window on every call, so it holds no
 * lesson data that must be kept in step.
 */
#include "Didede/exam/word_progress_window.h"

#include "Didede/dictionary/word_data.h"
#include "Didede/exam/overview_rows.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

const QStringList kHeading = {QStringLiteral("单词"), QStringLiteral("学习次数"),
                              QStringLiteral("级别"), QStringLiteral("单词填空"),
                              QStringLiteral("词义选择")};

// One row in the making. An empty answer means no token has supplied one yet, and it is shown as
// not tested.
struct NewWord {
    QString word;
    QString fill;    // the last word-fill answer kept in its tokens
    QString choice;  // the last meaning-choice answer
};

// The study count of `word` in the word study records ("*" word "$" count "$" ...), 0 when none.
QString studyCount(const QString& records, const QString& word) {
    // Both delimiters belong to the key, so "cat" does not match inside "*cats$" or "*tomcat$".
    const QString key = QLatin1Char('*') + word + QLatin1Char('$');
    const qsizetype at = records.indexOf(key);
    if (at < 0) {
        return QStringLiteral("0");
    }
    const qsizetype from = at + key.size();
    qsizetype end = records.indexOf(QLatin1Char('$'), from);
    const qsizetype close = records.indexOf(QLatin1Char('*'), from);
    // The count normally ends at the next "$". If a "*" comes first, or no "$" follows, it ends at
    // that "*" or at the end of the text: "*cat$3*dog$5$" gives 3 for "cat".
    if (end < 0 || (close >= 0 && close < end)) {
        end = close < 0 ? records.size() : close;
    }
    const double count = platform::runtime::val(records.mid(from, end - from));
    // showWords compares this text with "0" to decide whether a word was studied, so the zero must
    // keep that form.
    return platform::runtime::cStr(count > 0 ? count : 0);
}

// The lists are tried from the highest level down, so a word held by several gets its highest
// star.
QString starLevel(const QString& word) {
    Form4& lists = form4();
    if (wordListHolds(lists.WordLevel3, word)) {
        return QStringLiteral("三星");
    }
    if (wordListHolds(lists.WordLevel2, word)) {
        return QStringLiteral("二星");
    }
    if (wordListHolds(lists.WordLevel1, word)) {
        return QStringLiteral("一星");
    }
    return QStringLiteral("-");
}

// A kept answer as the learner reads it: right, wrong, or not tested.
QString answer(const QString& kept) {
    // Tested first, so a kept text holding both a right and a wrong mark reads as right.
    if (kept.contains(QStringLiteral("正确"))) {
        return QStringLiteral("正确");
    }
    if (kept.contains(QStringLiteral("错误")) || kept.contains(QStringLiteral("出错"))) {
        return QStringLiteral("错误");
    }
    return QStringLiteral("未测试");
}

}  // namespace

WordProgressWindow::WordProgressWindow() : Form(QStringLiteral("WordProgressWindow")) {
    setCaption(QStringLiteral("生词学习进度"));
    overview::prepareWindow(*this);
    move(0, 0, 7200, 6000);
    Label1.move(120, 120, 6840, 300);
    Label2.move(180, 480, 6780, 300);
    // The same font as the list, so that the headings line up with the columns below.
    Label2.setFont({overview::kRowFont, 9});
    List1.move(120, 780, 6840, 4680);
    List1.setFont({overview::kRowFont, 9});
}

void WordProgressWindow::showWords(Form1& main) {
    // The window is reused, so rows of an earlier lesson must go first; the early returns below
    // empty the heading for the same reason.
    List1.clear();
    const int count = static_cast<int>(main.AllSenCount.toVal());
    if (main.CurrentBook.isEmpty() || count < 1) {
        Label1.setCaption(QStringLiteral("尚未打开课文"));
        Label2.setCaption(QString());
        List1.addItem(QStringLiteral("请先在左侧课程列表中选择一课"));
        return;
    }
    // The new words in the order the lesson first marks them; a later token of the same word
    // brings its later answers.
    QList<NewWord> words;
    // Stops at the first label not loaded, even when the stored count is higher.
    for (int i = 1; i <= count && main.BasicLabel.isLoaded(i); ++i) {
        const QString english =
            lessons::recordField(main.BasicLabel(i).caption(), lessons::kEnglishField);
        for (const QString& token : lessons::wordTokens(english)) {
            if (lessons::tokenSubfield(token, lessons::kTokenNewWordMark) !=
                dictionary::kNewWordMark) {
                continue;
            }
            const QString word = lessons::tokenSubfield(token, lessons::kTokenDictionaryForm);
            if (word.isEmpty()) {
                continue;
            }
            qsizetype at = -1;
            // A linear search keeps the words in order of first appearance. Case is ignored, so
            // "Apple" and "apple" share one row, spelt as first met.
            for (qsizetype k = 0; k < words.size(); ++k) {
                if (words[k].word.compare(word, Qt::CaseInsensitive) == 0) {
                    at = k;
                    break;
                }
            }
            if (at < 0) {
                words.append({word, QString(), QString()});
                at = words.size() - 1;
            }
            const QString fill = lessons::tokenSubfield(token, lessons::kTokenSpellingResult);
            const QString choice = lessons::tokenSubfield(token, lessons::kTokenChoiceResult);
            // An empty result leaves the earlier one standing: a right answer followed by an
            // unanswered token stays right.
            if (!fill.isEmpty()) {
                words[at].fill = fill;
            }
            if (!choice.isEmpty()) {
                words[at].choice = choice;
            }
        }
    }
    const QString lesson = main.Label1(13).caption();
    if (words.isEmpty()) {
        Label1.setCaption(lesson + QStringLiteral("：本课没有生词"));
        Label2.setCaption(QString());
        List1.addItem(QStringLiteral("在句中单词上按Ctrl键+鼠标右键可以添加生词"));
        return;
    }
    const QString records = main.WordStudyData.toText();
    QList<QStringList> rows;
    int studied = 0;
    for (const NewWord& w : words) {
        const QString times = studyCount(records, w.word);
        if (times != QStringLiteral("0")) {
            ++studied;
        }
        rows << QStringList{w.word, times + QStringLiteral("次"), starLevel(w.word), answer(w.fill),
                            answer(w.choice)};
    }
    // The headings are measured with the rows, and both are laid out with the same widths.
    const QList<int> widths = overview::widths(kHeading, rows);
    // The arguments fill only the literal, so a "%1" in the lesson's name is left as it is.
    Label1.setCaption(lesson +
                      QStringLiteral("：生词%1个，已学%2个").arg(words.size()).arg(studied));
    Label2.setCaption(overview::row(kHeading, widths));
    for (const QStringList& r : rows) {
        List1.addItem(overview::row(r, widths));
    }
}

WordProgressWindow& wordProgressWindow() {
    return platform::forms::Forms::get<WordProgressWindow>();
}

void showWordProgress(Form1& main) {
    WordProgressWindow& window = wordProgressWindow();
    // Filled before it is shown, so it does not open on the previous lesson's words.
    window.showWords(main);
    window.show(&main);
}

}  // namespace Didede
