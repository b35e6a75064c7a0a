#include "Didede/exam/score_window.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Didede/layout/window_placement.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1.h"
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

}  // namespace

ScoreWindow::ScoreWindow() : Form(QStringLiteral("ScoreWindow")) {
    setCaption(QStringLiteral("成绩"));
    setBorderStyle(3);
    move(0, 0, 4800, 4200);
    Label1.setAutoSize(true);
    Label1.move(240, 180);
    Label1.setCaption(QStringLiteral("本课成绩"));
    Label2.setAutoSize(true);
    Label2.move(240, 480);
    List1.move(240, 840, 4200, 2400);
    Label15.setAutoSize(true);
    Label15.move(240, 3360);
    Label8.setAutoSize(true);
    Label8.move(1440, 3360);
    setKeyPreview(true);
    // Every close unloads the window, so each opening loads it again: over the main window as it
    // stands then.
    onLoad([this] { centreOver(*this, mainWindow()); });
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
    const struct {
        const char16_t* name;
        QString score;
    } rows[] = {
        {u"排序", f.OrderLesson.toText()},       {u"听写", f.Label1(306).caption()},
        {u"句子填空", f.NewWordLesson.toText()}, {u"词义选择", f.SelectLesson.toText()},
        {u"听译", f.ChineseLesson.toText()},     {u"考试", examScore(f.TestNum)},
    };
    List1.clear();
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        List1.addItem((i == marked ? QStringLiteral("▶ ") : QStringLiteral("   ")) +
                      QString::fromUtf16(rows[i].name) + QStringLiteral("：") +
                      shown(rows[i].score));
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
    // The exam's end and listen-and-choose share the operation; the exam's row is marked while
    // the exam bar shows.
    showScores(mainWindow().Picture7(89).isVisible() ? 5 : 4);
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
