// Lesson navigation: the next and the previous lesson of the current course. Both move the tree's
// selection one lesson node on or back (without the tree's own click handler), let TreeToNum take
// course and lesson from the node and open the lesson at its first sentence. Navigation never
// leaves the course: after its last lesson comes its first, and before its first a message.
// Nothing is saved on the way and the study mode stays.
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::MsgBox;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::val;

namespace {

// The lesson node that navigation may open for `target`: `target` itself when it is a lesson node
// of the course of node `current`, else that course's first lesson node (the book list changed
// after the tree was built); 0 when the course has no lesson nodes.
int lessonNodeOfCourse(const platform::forms::TreeView& tree, int current, int target) {
    const int course = tree.nodeParent(current);
    if (course == 0) {
        return 0;
    }
    const QList<int> lessons = tree.nodeChildren(course);
    if (lessons.isEmpty()) {
        return 0;
    }
    return lessons.contains(target) ? target : lessons.first();
}

}  // namespace

void Form1::IntoNextLesson() {
    // An exam keeps its lesson.
    if (Picture7(89).isVisible()) {
        MsgBox(QStringLiteral("考试模式中不能进入下一课"), vbOKOnly);
        return;
    }
    // A window that edits a sentence and holds typed text asks first.
    if (!MayLeaveEdits(true)) {
        return;
    }
    LessonIndex = LessonIndex.toVal() + 1;
    msr();
}

void Form1::msr() {
    // The number of lessons of the current course.
    const double count = val(BookLessonCountLabel.caption());
    const double raised = LessonIndex.toVal();
    const int current = static_cast<int>(NodeIndex.toVal());
    const bool wrapped = !(raised <= count);

    // The next node, or past the last lesson the course's first lesson node.
    const int wanted = wrapped ? static_cast<int>(current - raised + 2) : current + 1;
    const int node = lessonNodeOfCourse(TreeView1, current, wanted);
    if (node == 0) {
        // A course without lesson nodes: nothing changes.
        LessonIndex = raised - 1;
        return;
    }

    NodeIndex = node;
    TreeView1.setNodeSelected(node, true);
    TreeToNum();
    StartSenIndex = 1;
    if (equalsOrUnevaluable(ModeIndex, 9)) {
        Picture7(14).setVisible(true);
    }
    LoadData();
    if (wrapped) {
        Picture7(14).setVisible(false);
    }
    SetFocusTimer.setEnabled(true);

    // The word modes make the lesson's first new word current when none is yet.
    if (equalsOrUnevaluable(ModeIndex, 6) || equalsOrUnevaluable(ModeIndex, 9)) {
        if (val(CurrentWordIndex.caption()) == 0 && val(WordCountLabel.caption()) > 0) {
            Picture7(14).setVisible(true);
            NextNewWord();
        }
        Picture7(14).setVisible(false);
    }

    // Free spelling takes the keyboard at once.
    if (equalsOrUnevaluable(ModeIndex, 7)) {
        WriteModePicture.setFocus();
        SetFoc();
    }
}

void Form1::IntoBackLesson() {
    if (!MayLeaveEdits(true)) {
        return;
    }
    // Lesson 1 has no previous lesson.
    LessonIndex = LessonIndex.toVal() - 1;
    if (!(LessonIndex.toVal() > 0)) {
        LessonIndex = 1;
        MsgBox(QStringLiteral("当前已经是第1课"), vbOKOnly | vbInformation, QStringLiteral("提示"));
        return;
    }

    const int current = static_cast<int>(NodeIndex.toVal());
    const int node = lessonNodeOfCourse(TreeView1, current, current - 1);
    if (node == 0) {
        LessonIndex = LessonIndex.toVal() + 1;
        return;
    }
    NodeIndex = node;
    TreeView1.setNodeSelected(node, true);
    TreeToNum();
    StartSenIndex = 1;
    if (equalsOrUnevaluable(ModeIndex, 9)) {
        Picture7(14).setVisible(true);
    }
    LoadData();
    Picture7(14).setVisible(false);
    SetFocusTimer.setEnabled(true);
}

}  // namespace Didede
