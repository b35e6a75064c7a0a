// The full-text menu's display and statistics items: the sentence numbers and study counts of the
// full text, the exam centre, the study overview, the sentence-timing panel, and the windows of
// the course review, the lesson and new-word progress, the daily points and the phonetic chart.
// The program holds no grammar lessons, so the grammar tutorial is not offered.
#include "Didede/dictionary/phonetic_chart_window.h"
#include "Didede/exam/course_review_window.h"
#include "Didede/exam/daily_points_window.h"
#include "Didede/exam/lesson_progress_window.h"
#include "Didede/exam/word_progress_window.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// Half of a length in whole twips: the length rounded to a whole twip (a half to the even twip),
// then halved with the remainder dropped.
float half(float twips) {
    return static_cast<float>(platform::runtime::intDiv(twips, 2).value_or(0));
}

}  // namespace

void Form2::ShowIndex_Click() {
    mainWindow().TheSenIndex();
}

void Form2::ShowNumForm_Click() {
    Form1& m = mainWindow();
    if (ShowNumForm.caption() == QStringLiteral(u"隐藏句子学习次数")) {
        ShowNumForm.setCaption(QStringLiteral(u"显示句子学习次数"));
        m.TM52 = QStringLiteral("0");
    } else {
        ShowNumForm.setCaption(QStringLiteral(u"隐藏句子学习次数"));
        m.TM52 = QStringLiteral("1");
    }
    m.SetNumForm();
}

void Form2::LessonFace_Click(int Index) {
    Form1& m = mainWindow();
    if (Index == 2) {
        showCourseReview(m);
        return;
    }
    if (Index != 3) {
        return;
    }
    if (platform::runtime::isEqual(m.ShowLessonMode, 1).value_or(false)) {
        platform::forms::MsgBox(QStringLiteral(u"“只显示重点句”模式下不能进行考试，请切换至“显示全"
                                               u"文”模式后再进行考试。"),
                                platform::forms::vbOKOnly | platform::forms::vbInformation,
                                QStringLiteral(u"提示"));
        return;
    }
    platform::forms::PictureBox& exam = m.Picture7(84);
    exam.setLeft(half(m.width()) - half(exam.width()));
    exam.setTop(half(m.height()) - half(exam.height()));
    exam.setVisible(true);
    exam.zOrder(0);
    form32().hide();
    // The whole text is offered again, whatever an earlier exam set-up left.
    m.Option1(0).setEnabled(true);
    m.Option1(0).setValue(true);
    m.TM59 = QStringLiteral("0");
    m.TM58 = m.ShowLessonMode;
}

void Form2::OpenWin_Click(int Index) {
    switch (Index) {
        case 0:
            showLessonProgress(mainWindow());
            return;
        case 1:
            showWordProgress(mainWindow());
            return;
        case 3:
            showDailyPoints(mainWindow());
            return;
        case 2:
            break;
        default:
            return;
    }
    StudyFace();
    mainWindow().Picture7(46).setVisible(true);
    form32().hide();
}

void Form2::HelpTool_Click(int Index) {
    if (Index == 2) {
        showPhoneticChart(mainWindow());
        return;
    }
    if (Index != 1) {
        return;  // 0 is the editing submenu; 3, the grammar tutorial, is not offered
    }
    // The timing panel where it stands, in front of the views.
    platform::forms::PictureBox& timing = mainWindow().Picture7(20);
    timing.setVisible(true);
    timing.zOrder(0);
    form32().hide();
}

}  // namespace Didede
