#include "Didede/exam/score_window.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Didede/layout/window_placement.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// A score as shown: "-" while there is none.
QString shown(const QString& score) {
    return score.trimmed().isEmpty() ? QStringLiteral("-") : score;
}

// The exam score made whole and three characters wide ("007", "064", "100").
QString examScore(const Variant& testNum) {
    if (testNum.isEmpty() || testNum.toText().trimmed().isEmpty()) {
        return QString();
    }
    const long long whole = static_cast<long long>(std::floor(testNum.toVal()));
    return QStringLiteral("%1").arg(whole, 3, 10, QLatin1Char('0'));
}

// A bar of up to 20 blocks for a score of 0 to 100.
QString bar(double score) {
    const int blocks = std::clamp(static_cast<int>(score / 5), 0, 20);
    return QString(blocks, QChar(0x2588));
}

// A lesson score as the tests write it: at least three digits ("007", "064", "100").
QString threeDigits(long long n) {
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

// The records of the lesson shown, in order.
QStringList lessonRecords(Form1& f) {
    QStringList records;
    const int count = static_cast<int>(f.AllSenCount.toVal());
    for (int i = 1; i <= count && f.BasicLabel.isLoaded(i); ++i) {
        records << f.BasicLabel(i).caption();
    }
    return records;
}

// The answers a pass of a choice or fill test has kept in the lesson: how many items it asks,
// how many are answered and how many of those are right.
struct Answers {
    int items = 0;
    int answered = 0;
    int right = 0;

    void add(const QString& mark, const QString& rightMark, const QString& wrongMark) {
        ++items;
        if (mark.contains(rightMark)) {
            ++answered;
            ++right;
        } else if (mark.contains(wrongMark)) {
            ++answered;
        }
    }
    // The score of a pass with every item answered, worked out as the test works it out at its
    // end; "" while the pass is not complete.
    QString score() const {
        if (items == 0 || answered != items) {
            return QString();
        }
        return threeDigits(static_cast<long long>(
            std::floor(static_cast<double>(right) / static_cast<double>(answered) * 100)));
    }
};

// The kept answers of a word test: the mark in subfield `subfield` of every new word's token.
Answers wordAnswers(const QStringList& records, int subfield, const QString& rightMark,
                    const QString& wrongMark) {
    Answers answers;
    for (const QString& record : records) {
        for (const QString& token :
             lessons::wordTokens(lessons::recordField(record, lessons::kEnglishField))) {
            if (!lessons::tokenSubfield(token, lessons::kTokenNewWordMark).isEmpty()) {
                answers.add(lessons::tokenSubfield(token, subfield), rightMark, wrongMark);
            }
        }
    }
    return answers;
}

// The lesson's scores as its file keeps them, so that they stand after a restart and belong to
// the lesson shown, not to one opened before.
struct KeptScores {
    QString ordering, dictation, fill, choice, listening;
};

KeptScores keptScores(Form1& f) {
    const QStringList records = lessonRecords(f);
    KeptScores kept;
    double orderTotal = 0;
    long long ordered = 0;
    double dictationTotal = 0;
    long long dictated = 0;
    Answers listening;
    for (const QString& record : records) {
        const QString order = lessons::recordField(record, lessons::kOrderAccuracyField);
        if (!order.isEmpty() && f.OrderPassed(platform::runtime::val(order))) {
            orderTotal += platform::runtime::val(order);
            ++ordered;
        }
        const QString dictation = lessons::recordField(record, lessons::kDictationScoreField);
        if (!dictation.isEmpty()) {
            dictationTotal += platform::runtime::val(dictation);
            ++dictated;
        }
        listening.add(lessons::recordField(record, lessons::kListenChoiceField),
                      QStringLiteral(u"（正确）"), QStringLiteral(u"（错误）"));
    }
    // Like the choice and fill rows, the ordering row scores a whole pass: the passed sentences'
    // average stands for the lesson only once every sentence has passed.
    if (ordered > 0 && ordered == records.size()) {
        kept.ordering = threeDigits(static_cast<long long>(orderTotal) / ordered);
    }
    if (dictated > 0) {
        kept.dictation = threeDigits(static_cast<long long>(dictationTotal) / dictated);
    }
    kept.fill = wordAnswers(records, lessons::kTokenSpellingResult, QStringLiteral(u"（拼写正确）"),
                            QStringLiteral(u"（出错或查看提示）"))
                    .score();
    kept.choice = wordAnswers(records, lessons::kTokenChoiceResult, QStringLiteral(u"（选择正确）"),
                              QStringLiteral(u"（选择错误）"))
                      .score();
    kept.listening = listening.score();
    return kept;
}

}  // namespace

ScoreWindow::ScoreWindow() : Form(QStringLiteral("ScoreWindow")) {
    setCaption(QStringLiteral("成绩"));
    setBorderStyle(3);
    move(0, 0, 4800, 4800);
    Label1.setAutoSize(true);
    Label1.move(240, 180);
    Label1.setCaption(QStringLiteral("本课成绩"));
    Label2.setAutoSize(true);
    Label2.move(240, 480);
    List1.move(240, 840, 4200, 2400);
    // A face whose line holds its Chinese characters with room above and below: the rows stand
    // apart and the highlight of the current row leaves its text whole.
    List1.setFont({QStringLiteral(u"微软雅黑"), 10});
    Label15.setAutoSize(true);
    Label15.move(240, 3360);
    Label8.setAutoSize(true);
    Label8.move(1440, 3360);
    Command2.setCaption(QStringLiteral(u"关闭"));
    Command2.move(3360, 3720, 1080, 375);
    Command2.onClick([this] { unload(); });
    setKeyPreview(true);
    // Every close unloads the window, so each opening loads it again: over the main window as it
    // stands then.
    onLoad([this] { centreOver(*this, mainWindow()); });
    // Over the middle of the main window it would have the study-count strip over its rows: the
    // strip stays under it while it shows (a window runs Resize as it appears).
    onResize([this] {
        if (isVisible()) {
            windowOverStripShown();
        }
    });
    onUnload([this](int&) { windowOverStripClosing(*this); });
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
}

void ScoreWindow::Form_KeyDown(int& keyCode, int) {
    // Space and Escape close the window, as its caption says.
    if (keyCode == 32 || keyCode == 27) {
        keyCode = 0;
        unload();
    }
}

void ScoreWindow::showScores(int marked) {
    Form1& f = mainWindow();
    Label1.setCaption(QStringLiteral("本课成绩"));
    Label2.setCaption(f.Label1(13).caption());
    // Every row reads the lesson as kept; the row of the test just finished takes the score its
    // test has just set, which the lesson's file may not hold alone (an exam on key sentences).
    const KeptScores kept = keptScores(f);
    const struct {
        const char16_t* name;
        QString kept;
        QString justSet;
    } rows[] = {
        {u"排序", kept.ordering, f.OrderLesson.toText()},
        {u"听写", kept.dictation, f.Label1(306).caption()},
        {u"句子填空", kept.fill, f.NewWordLesson.toText()},
        {u"词义选择", kept.choice, f.SelectLesson.toText()},
        {u"听译", kept.listening, f.ChineseLesson.toText()},
        {u"考试", f.Label1(383).caption(), examScore(f.TestNum)},
    };
    // The exam row outside the exam's own end says whose score it is: the exam the centre's
    // "保存" has kept, or the one just taken and not kept yet. The rows above it always read the
    // tests as last taken, which after an unkept exam are that exam's, not the kept one's.
    const bool unsaved = !f.UnsavedExamLesson.isEmpty() && f.CurrentBook == f.UnsavedExamCourse &&
                         f.Label1(13).caption() == f.UnsavedExamLesson;
    const int examRow = static_cast<int>(std::size(rows)) - 1;
    List1.clear();
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        QString name = QString::fromUtf16(rows[i].name);
        const QString score = shown(i == marked ? rows[i].justSet : rows[i].kept);
        if (i == examRow && i != marked && score != QStringLiteral("-")) {
            name += unsaved ? QStringLiteral("（未保存）") : QStringLiteral("（已保存）");
        }
        List1.addItem((i == marked ? QStringLiteral("▶ ") : QStringLiteral("   ")) + name +
                      QStringLiteral("：") + score);
    }
    // The row chosen, which the list highlights, is the test just finished: a list with the
    // keyboard and no row chosen would highlight its first.
    if (marked >= 0) {
        List1.setListIndex(marked);
    }
}

void ScoreWindow::showLessonScores() {
    showScores(-1);
}

void ScoreWindow::wd1() {
    showScores(0);
}

void ScoreWindow::wd2() {
    showScores(1);
}

void ScoreWindow::wd3() {
    showScores(2);
}

void ScoreWindow::wd4() {
    showScores(3);
}

void ScoreWindow::wd5() {
    showScores(4);
}

void ScoreWindow::wd5(ExamEnd) {
    showScores(5);
}

void ScoreWindow::showScoreList(int mode) {
    Form1& f = mainWindow();
    Label1.setCaption(QStringLiteral("考试成绩"));
    Label2.setCaption(f.CurrentBook);
    List1.clear();
    const QString list = lessons::withoutLineBreaks(f.StudyListData);
    const QString current = f.Label1(13).caption();
    for (const QString& entry : list.split(QLatin1Char('*'), Qt::SkipEmptyParts)) {
        const QString title = lessons::studyListField(entry, lessons::kStudyTitle);
        if (title.isEmpty() || (mode == 3 && title != current)) {
            continue;
        }
        const QString last = lessons::studyListField(entry, lessons::kExamScore);
        const int taken = std::max(0, static_cast<int>(platform::runtime::val(
                                          lessons::studyListField(entry, lessons::kExamNumber))) -
                                          1);
        if (mode == 1) {
            List1.addItem(title + QStringLiteral("：") + shown(last) +
                          QStringLiteral("（%1次考试）").arg(taken));
        } else {
            List1.addItem(title + QStringLiteral("：") + bar(platform::runtime::val(last)) +
                          QLatin1Char(' ') + shown(last));
        }
    }
}

void ScoreWindow::Command4_Click() {
    showScoreList(1);
}

void ScoreWindow::Command3_Click() {
    showScoreList(2);
}

void ScoreWindow::Command5_Click() {
    showScoreList(3);
}

ScoreWindow& scoreWindow() {
    return platform::forms::Forms::get<ScoreWindow>();
}

}  // namespace Didede
