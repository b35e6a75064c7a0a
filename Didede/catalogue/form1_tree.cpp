// The course tree of the main window: building it from the book lists, turning a node into course
// and lesson, and opening the lesson of a clicked node.
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"

namespace Didede {

using platform::forms::tvwChild;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;
using platform::runtime::equalsOrUnevaluable;

namespace {

// The node pictures of the tree's image list.
constexpr int kCoursePicture = 1;
constexpr int kLessonPicture = 2;

}  // namespace

void Form1::bkw() {
    dmn();
}

void Form1::dmn() {
    // The holder's menus as this catalogue offers them: the edition switch with its separator,
    // no phrase editing; the self-built textbook's menu waits for the textbooks below.
    Form2& menus = form2();
    menus.ytg(5).setVisible(true);
    menus.SelfBook.setVisible(false);
    menus.EditSet(4).setVisible(false);
    menus.EditSet(5).setVisible(false);

    // The product's name.
    setCaption(QStringLiteral("Didede"));
    Label1(12).setCaption(QStringLiteral("Didede"));

    // A course node per grade book, each followed by its lesson nodes. A course whose list is
    // damaged or missing keeps its node and its lessons (the list rebuilt from its lesson files),
    // and every course after it is built as ever: one file never makes the others unreachable.
    // A grade book with neither list nor lesson file keeps its node, without lessons, so that the
    // nodes of the courses after it stay where the learner's stored lesson expects them.
    for (const QString& course : catalogue::gradeBookCourses()) {
        BookName = course;
        TreeView1.addNode(QString(), tvwChild, course, course, kCoursePicture);
        AddLessonNodes();
    }
    // After them the notebook course, its lessons the notebooks by the names of its book list;
    // a program folder with neither that list nor a notebook file has no notebook course to
    // open.
    const QString notebooks = QString::fromUtf16(catalogue::kNotebookCourse);
    if (catalogue::readOrRebuildBookListFile(notebooks)) {
        BookName = notebooks;
        TreeView1.addNode(QString(), tvwChild, notebooks, notebooks, kCoursePicture);
        AddLessonNodes();
    }

    // Then the learner's self-built textbooks under "自建课本", each by its current name with the
    // lessons of its book list; a textbook with neither a book list nor a lesson file is not
    // offered, and the menu "自建课本" only with a textbook to work in.
    menus.SelfBook.setVisible(AddSelfBookNodes());

    // Every node expanded.
    for (int i = 1; i <= TreeView1.nodeCount(); ++i) {
        TreeView1.setNodeExpanded(i, true);
    }
}

bool Form1::AddSelfBookNodes() {
    const QString root = QStringLiteral("自建课本");
    bool added = false;
    QStringList names;
    for (const Variant* book : {&NewBook1, &NewBook2, &NewBook3, &NewBook4, &NewBook5}) {
        const QString name = book->toText();
        // A name that is empty, given twice, or that of another course would open another
        // course's lessons.
        if (name.isEmpty() || names.contains(name) || name == root ||
            !name.contains(QStringLiteral("自建")) || !catalogue::readOrRebuildBookListFile(name)) {
            continue;
        }
        names << name;
        if (!added) {
            TreeView1.addNode(QString(), tvwChild, root, root, kCoursePicture);
            added = true;
        }
        BookName = name;
        TreeView1.addNode(root, tvwChild, name, name, kCoursePicture);
        AddLessonNodes();
    }
    return added;
}

bool Form1::AddLessonNodes() {
    const QString course = BookName.toText();
    const auto text = catalogue::readOrRebuildBookListFile(course);
    if (!text) {
        return false;
    }
    BookListRichTextBox.setText(*text);
    BookListData = *text;
    for (const QString& title : catalogue::lessonNodeTitles(*text).titles) {
        TreeView1.addNode(course, tvwChild, QString(), title, kLessonPicture);
    }
    return true;
}

bool Form1::TreeToNum() {
    // The fixed course names and the learner's five self-built textbooks under their current
    // names.
    const QString lookup = QLatin1Char('$') + Label1(235).caption() + NewBook1.toText() +
                           QLatin1Char('$') + NewBook2.toText() + QLatin1Char('$') +
                           NewBook3.toText() + QLatin1Char('$') + NewBook4.toText() +
                           QLatin1Char('$') + NewBook5.toText() + QLatin1Char('$');

    // The nearest course node at or above the node; lessons count from it.
    const double node = NodeIndex.toVal();
    if (node < 1 || node > TreeView1.nodeCount()) {
        return false;
    }
    const int start = static_cast<int>(node);
    for (int i = start; i >= 1; --i) {
        // An empty title is a lesson: "$$" occurs in the lookup text but names no course.
        const QString text = TreeView1.nodeText(i);
        if (!text.isEmpty() && lookup.contains(QLatin1Char('$') + text + QLatin1Char('$'))) {
            LessonIndex = start - i;
            CurrentBook = text;
            return true;
        }
    }
    return false;
}

void Form1::TreeView1_NodeClick(int node) {
    // An exam keeps its lesson.
    if (Picture7(89).isVisible()) {
        platform::forms::MsgBox(
            QStringLiteral("考试模式下不能切换课程，如需切换请先退出考试（点击界面上方"
                           "“考试模式”右侧“×”）"),
            vbOKOnly | vbInformation, QStringLiteral("提示"));
        TreeView1.setNodeSelected(static_cast<int>(NodeIndex.toVal()), true);
        return;
    }

    // A window that edits a sentence and holds typed text asks first; kept, the tree shows the
    // lesson still open.
    if (TreeView1.nodeChildren(TreeView1.selectedNode()).isEmpty() && !MayLeaveEdits(true)) {
        TreeView1.setNodeSelected(static_cast<int>(NodeIndex.toVal()), true);
        return;
    }

    ClickNodeIndex = node;

    // A node without children is a lesson: open it at its first sentence.
    if (TreeView1.nodeChildren(TreeView1.selectedNode()).isEmpty()) {
        NodeIndex = node;
        TreeToNum();
        if (CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse)) {
            RestoreKeySentenceMenus();
        }
        StartSenIndex = 1;
        LoadData();

        // The animated edition holds only the animated pages: said once per run, in the first
        // three starts, with the player stopped first.
        const bool animated = CurrentBook.endsWith(QStringLiteral("册动画版"));
        if (StartCount.toVal() < 4 && equalsOrUnevaluable(AnimNoticeShown, 0) && animated) {
            VoicePause();
            platform::forms::MsgBox(
                QStringLiteral("您使用的是动画版，仅包含课本中带动画的内容，如需看到完整课本内容，"
                               "请在选课列表中的当前课本上方选择“点读版”。"),
                vbOKOnly | vbInformation, QStringLiteral("提示"));
        }
        if (animated) {
            AnimNoticeShown = 1;
        }

        SetFocusTimer.setEnabled(true);
        if (equalsOrUnevaluable(ModeIndex, 9) ||
            (equalsOrUnevaluable(ModeIndex, 6) && form2().RecordModeReadSet(0).isChecked())) {
            Timer11.setEnabled(true);
        }
    }

    NoteReadSen = true;
}

void Form1::TreeView1_MouseMove() {
    if (Picture7(89).isVisible()) {
        return;
    }
    TextMoveCount = QStringLiteral("0");
    TextHoverCount = QStringLiteral("0");
    const double mode = ModeIndex.toVal();
    if (mode != 4 && mode != 6 && mode != 7 && mode != 9 && mode != 11) {
        TreeView1.setFocus();
    }
}

void Form1::RestoreKeySentenceMenus() {
    Form2& menus = form2();
    menus.SetKeySen.setVisible(true);
    for (int i : {0, 1, 2, 3, 4, 7}) {
        menus.ymk(i).setVisible(true);
    }
    menus.ShowTextMode(3).setVisible(true);
    menus.KeySenMode(4).setVisible(true);
    menus.KeySenMode(3).setVisible(true);
    menus.WordSetSen.setEnabled(true);
    menus.WebListWord(4).setEnabled(true);
    ShowLessonMode = 0;
    menus.ShowTextMode(0).setChecked(true);
    menus.ShowTextMode(1).setChecked(false);
    for (int i : {0, 1, 2}) {
        menus.KeySenMode(i).setVisible(true);
    }
}

void Form1::Timer11_Timer() {
    Timer11.setEnabled(false);
    VoicePause();
}

}  // namespace Didede
