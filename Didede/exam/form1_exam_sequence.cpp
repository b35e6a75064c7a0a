// The lesson exam: five tests of the lesson in a fixed order (meaning choice, word fill,
// listen-and-choose, ordering, dictation), each test's lesson score weighed into TestNum by the
// test's own end (10, 10, 20, 30 and 30 %), the dictation's end closing the exam with the whole
// score. The exam bar and the tab cover show while it runs, the menus that would change a test's
// settings are locked, and the settings the learner had come back at its end or when it is left.
// Leaving keeps the tests' results and counts no exam.
#include <cmath>

#include "Didede/exam/score_window.h"
#include "Didede/lessons/study_list.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;
using platform::runtime::val;

namespace {

void information(const QString& text) {
    platform::forms::MsgBox(text, platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral(u"提示"));
}

// The settings an exam changes, as the exam keeps them aside: the recall sub-mode, the word-study
// view, the word-fill switch and the dictation switch, each followed by "^".
// The learner's writing sub-mode goes last: the exam's dictation step chooses its own.
QString examSettingsRecord(const Form1& f) {
    return f.TM27.toText() + QLatin1Char('^') + f.ViewIndex.toText() + QLatin1Char('^') +
           f.TM48.toText() + QLatin1Char('^') + f.WriteTestMode.toText() + QLatin1Char('^') +
           f.WriteMode.toText() + QLatin1Char('^');
}

}  // namespace

void Form1::SetLessonTest() {
    Form2& m = form2();
    // 1. An exam needs a new word in the text shown.
    if (EnglishClickLabel.count() <= 1) {
        if (equalsOrUnevaluable(ShowLessonMode, 0)) {
            information(QStringLiteral(u"当前课文中没有生词，请至少添加一个生词后再开始考试"));
        } else {
            information(
                QStringLiteral(u"当前课文中没有生词，请在重点句中使用Ctrl+"
                               u"鼠标左键点击设置至少一个生词后再开始考试"));
            Option1(0).setEnabled(false);
        }
        return;
    }
    // 2-4. The learner's settings kept aside and saved, the menus locked, the exam bar shown.
    Label1(387).setCaption(examSettingsRecord(*this));
    SetDat();
    MenuTest();
    Image1.setVisible(true);
    Image1.zOrder(0);
    Picture7(89).setVisible(true);
    Picture7(89).zOrder(0);
    // 5-6. The five tests from their start; the restarts leave the lesson to the exam.
    ChineseReturn();
    SelectReturn();
    WordReturn();
    WriteReturn();
    OrderToReturn();
    TestNum = 0;
    // 7-8. The word panel on the lesson's first new word.
    ModeIndex = 6;
    ModeSelect();
    PlaceTabHighlight();
    LoadData();
    WordFrist();
    // 9. Its meaning-choice view, with the score item instead of the reading items.
    m.WordLate(2).setChecked(true);
    m.WordLate(0).setChecked(false);
    m.WordLate(1).setChecked(false);
    ViewIndex = 3;
    SelectModePicture.setVisible(true);
    for (platform::forms::Menu* entry :
         {&m.SelectPlayMode(0), &m.SelectPlayMode(1), &m.RecordModeRead, &m.RecordReadTime, &m.vju,
          &m.mbn, &m.RecordPlayRate, &m.WordToolColor}) {
        entry->setVisible(false);
    }
    m.SelectPlayMode(2).setVisible(true);
    m.SelectPlayMode(3).setVisible(true);
    // 10-11.
    WordChineseSet();
    ReadWord();
    Image1.setVisible(true);
    Picture7(84).setVisible(false);
}

void Form1::Option1_MouseUp(int, int, int, float, float) {
    if (Option1(1).value() && !LessonData.toText().contains(QLatin1Char('@'))) {
        information(QStringLiteral(u"当前课文中没有重点句，请至少设置一个重点句后再进行考试"));
        Option1(0).setValue(true);
        TM59 = QStringLiteral("0");
    }
    if (Option1(0).value()) {
        TM59 = QStringLiteral("0");
    } else if (Option1(1).value()) {
        TM59 = QStringLiteral("1");
    }
}

void Form1::WriteTestEnd() {
    if (!Picture7(89).isVisible()) {
        return;
    }
    // 2. The dictation's weight; the whole exam score is cut to a whole number only here.
    const double dictation = val(Label1(306).caption());
    TestNum = std::floor(TestNum.toVal() + dictation * 0.3);
    Picture7(24).setVisible(false);
    form26().hide();
    information(QStringLiteral(u"听写测试得分：") + platform::runtime::cStr(dictation));
    information(QStringLiteral(u"本次考试完成，您的成绩为：") + TestNum.toText() +
                QStringLiteral(u"分"));
    scoreWindow().unload();
    Picture7(89).setVisible(false);
    Image1.setVisible(false);
    SaveTestLesson();
    // The exam centre shows the exam just taken, so that its "保存" keeps it, and goes on showing
    // it when the lesson is loaded again before that.
    Label1(383).setCaption(TestNum.toText());
    Label1(376).setCaption(QStringLiteral(u"已完成"));
    UnsavedExamCourse = CurrentBook;
    UnsavedExamLesson = Label1(13).caption();
    UnsavedExamScore = Label1(383).caption();
    if (equalsOrUnevaluable(ModeIndex, 4)) {
        WriteToRest();
    } else {
        BackToRest();
    }
    VoicePause();
    ModeIndex = 1;
    ModeSelect();
    PlaceTabHighlight();
    // 11-12. One exam more, counted in the lesson's own study-list entry.
    Label1(371).setCaption(QString::number(val(Label1(371).caption()) + 1, 'g', 15));
    Label1(391).setLeft(Label1(371).left() + Label1(371).width());
    SetStudyListField(lessons::kExamNumber, Label1(371).caption());
    MenuReturn();
    Timer25(53).setEnabled(false);
    Timer25(53).setEnabled(true);
    if (val(TM58.toText()) == 0 && Option1(1).value()) {
        RestoreExamFullText();
    }
}

void Form1::SaveTestLesson() {
    QString score = TestNum.toText();
    if (score.size() == 2) {
        score.prepend(QLatin1Char('0'));
    }
    if (score.size() == 1) {
        score.prepend(QStringLiteral("00"));
    }
    TestNum = score;
    ScoreWindow& window = scoreWindow();
    window.show(this);
    window.wd5(ScoreWindow::ExamEnd{});
}

void Form1::LeaveExam() {
    const int answer = platform::forms::MsgBox(
        QStringLiteral(u"退出考试后，再次考试需要重新开始，确定要退出吗？（如需保存考试进度，"
                       u"请点击“否”，然后关闭软件，下次进入软件后将自动恢复考试）"),
        platform::forms::vbYesNo, QStringLiteral(u"提示"));
    if (answer != platform::forms::vbYes) {
        return;
    }
    if (val(TM58.toText()) == 0 && Option1(1).value()) {
        RestoreExamFullText();
    }
    Picture7(89).setVisible(false);
    Image1.setVisible(false);
    ModeIndex = 1;
    ModeSelect();
    PlaceTabHighlight();
    Label1(387).setCaption(TM56.toText());
    if (Label1(387).caption() == QStringLiteral("0")) {
        Label1(387).setCaption(examSettingsRecord(*this));
    }
    MenuReturn();
}

void Form1::RestoreExamFullText() {
    Form2& m = form2();
    m.ShowTextMode(0).setChecked(true);
    m.ShowTextMode(1).setChecked(false);
    ShowLessonMode = 0;
    ShowAllSen();
    for (int i : {0, 1, 2}) {
        m.KeySenMode(i).setVisible(true);
    }
    const bool keyMarks =
        TM25.toText() != QStringLiteral("0") && TM25.toText() != QStringLiteral("2");
    m.KeySenMode(3).setVisible(keyMarks);
    m.KeySenMode(4).setVisible(keyMarks);
}

}  // namespace Didede
