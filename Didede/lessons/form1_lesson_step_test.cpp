// Lesson navigation as the learner meets it: a course of three lessons and one of a single lesson,
// each move checked by the tree's selection, the lesson opened and its first sentence current.
#include <QApplication>

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/menus/form2.h"
#include "platform/runtime/numbers.h"

namespace Didede {
namespace {

using platform::forms::vbInformation;

class LessonStep : public CatalogueTest {
  protected:
    // Course 1 has three lessons (nodes 2 to 4), course 2 one (node 6), the others two.
    Form1& withCourses() {
        writeCourse(course(1), 3);
        writeCourse(course(2), 1);
        for (int k = 3; k <= 8; ++k) {
            writeCourse(course(k), 2);
        }
        return opened();
    }
    // Opens lesson node `node` by a click and makes its last sentence current.
    void openAtLastSentence(Form1& f, int node) {
        clickNode(f, node);
        f.f = 3;
        f.ShowSentence();
        ASSERT_EQ(f.f.toVal(), 3);
        dialogs.clearRecords();
    }
    // The lesson open at its first sentence, on node `node` of course `book`.
    static void expectAt(Form1& f, int node, const QString& book, int lesson) {
        EXPECT_EQ(f.TreeView1.selectedNode(), node);
        EXPECT_EQ(f.NodeIndex.toVal(), node);
        EXPECT_EQ(f.CurrentBook, book);
        EXPECT_EQ(f.LessonIndex.toVal(), lesson);
        EXPECT_EQ(f.Label1(1).caption(), book + QStringLiteral(" 第%1课").arg(lesson));
        EXPECT_EQ(f.f.toVal(), 1);
        EXPECT_TRUE(f.SetFocusTimer.enabled());
    }
};

TEST_F(LessonStep, NextAndPreviousMoveWithinTheCourse) {
    Form1& f = withCourses();
    const struct {
        const char* name;
        int from;  // the lesson node open before
        bool next;
        int node;  // the node opened
        int lesson;
    } cases[] = {
        {"next from lesson 1", 2, true, 3, 2},
        {"next from lesson 2", 3, true, 4, 3},
        {"next after the last lesson wraps to the first", 4, true, 2, 1},
        {"previous from lesson 2", 3, false, 2, 1},
        {"previous from lesson 3", 4, false, 3, 2},
        {"next in a course of one lesson reloads it", 6, true, 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openAtLastSentence(f, c.from);
        f.SetFocusTimer.setEnabled(false);
        const QString book = f.CurrentBook;
        if (c.next) {
            f.IntoNextLesson();
        } else {
            f.IntoBackLesson();
        }
        expectAt(f, c.node, book, c.lesson);
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }
}

TEST_F(LessonStep, PreviousAtTheFirstLessonSaysSoAndReloadsNothing) {
    Form1& f = withCourses();
    for (int node : {2, 6}) {
        SCOPED_TRACE(node);
        openAtLastSentence(f, node);
        f.SetFocusTimer.setEnabled(false);
        f.IntoBackLesson();
        ASSERT_EQ(dialogs.messages().size(), 1);
        const auto& m = dialogs.messages().first();
        EXPECT_EQ(m.text, QStringLiteral("当前已经是第1课"));
        EXPECT_EQ(m.title, QStringLiteral("提示"));
        EXPECT_EQ(m.icon, vbInformation);
        EXPECT_EQ(f.LessonIndex.toVal(), 1);
        EXPECT_EQ(f.NodeIndex.toVal(), node);
        EXPECT_EQ(f.f.toVal(), 3);  // not reloaded
        EXPECT_FALSE(f.SetFocusTimer.enabled());
    }
}

TEST_F(LessonStep, AnExamRefusesTheNextLessonButNotThePrevious) {
    Form1& f = withCourses();
    openAtLastSentence(f, 3);
    f.Picture7(89).setVisible(true);
    f.IntoNextLesson();
    ASSERT_EQ(dialogs.messages().size(), 1);
    const auto& m = dialogs.messages().first();
    EXPECT_EQ(m.text, QStringLiteral("考试模式中不能进入下一课"));
    EXPECT_EQ(m.icon, 0);
    EXPECT_EQ(m.title, platform::forms::applicationTitle());
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(f.NodeIndex.toVal(), 3);
    EXPECT_EQ(f.f.toVal(), 3);

    dialogs.clearRecords();
    f.IntoBackLesson();
    expectAt(f, 2, course(1), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(LessonStep, NavigationKeepsTheModeAndSavesNothing) {
    Form1& f = withCourses();
    openAtLastSentence(f, 2);
    f.ModeIndex = 2;
    f.ModeSelect();
    // A change to the records that nobody saved stays out of the file.
    const QString before = read(lessons::lessonFilePath(course(1), 1));
    f.BasicLabel(1).setCaption(f.BasicLabel(1).caption() + QStringLiteral("@"));
    f.IntoNextLesson();
    EXPECT_EQ(f.ModeIndex.toVal(), 2);
    EXPECT_EQ(read(lessons::lessonFilePath(course(1), 1)), before);
}

TEST_F(LessonStep, TheWordFillCoverIsHiddenWhenTheCallReturns) {
    Form1& f = withCourses();
    for (bool next : {true, false}) {
        SCOPED_TRACE(next ? "next" : "previous");
        openAtLastSentence(f, 3);
        f.ModeIndex = 9;
        if (next) {
            f.IntoNextLesson();
        } else {
            f.IntoBackLesson();
        }
        EXPECT_FALSE(f.Picture7(14).isVisible());
    }
    // The last lesson's wrap too.
    openAtLastSentence(f, 4);
    f.ModeIndex = 9;
    f.IntoNextLesson();
    EXPECT_FALSE(f.Picture7(14).isVisible());
    EXPECT_EQ(f.NodeIndex.toVal(), 2);
}

TEST_F(LessonStep, WordModesChooseTheFirstNewWordOnlyWhenThereIsOne) {
    writeCourse(course(1), 4);
    // Lesson 2 of course 1 has a new word in its second sentence: the opening's choice of the
    // current word stands before it. Lesson 4 has one in its first sentence: the opening makes it
    // current. Lesson 3 has none.
    writeLesson(course(1), 2,
                lessons::joinRecords(
                    {record(1), QStringLiteral("^word1$word1$◆$$$$^#中文2#2.5#2.9#"), record(3)}));
    writeLesson(course(1), 4,
                lessons::joinRecords(
                    {QStringLiteral("^word1$word1$◆$$$$^#中文1#1.5#1.9#"), record(2), record(3)}));
    for (int k = 2; k <= 8; ++k) {
        writeCourse(course(k), 2);
    }
    Form1& f = opened();
    const struct {
        const char* name;
        int mode;
        int from;
        const char* current;  // CurrentWordIndex after the load
        bool step;
    } cases[] = {
        // The step to the first new word makes its sentence current.
        {"word panel into a lesson with a new word", 6, 2, "1", true},
        {"word fill into a lesson with a new word", 9, 2, "1", true},
        {"a new word already current", 9, 4, "1", false},
        {"into a lesson without new words", 9, 3, "0", false},
        {"another mode", 2, 2, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openAtLastSentence(f, c.from);
        f.ModeIndex = c.mode;
        f.IntoNextLesson();
        EXPECT_EQ(f.CurrentWordIndex.caption(), QString::fromLatin1(c.current));
        EXPECT_EQ(f.f.toVal(), c.step ? 2 : 1);
        if (c.step) {
            EXPECT_EQ(f.CurrentWord.toText(), QStringLiteral("word1"));
        }
        EXPECT_FALSE(f.Picture7(14).isVisible());
    }
}

TEST_F(LessonStep, FreeSpellingHasTheKeyboardAsSoonAsTheCallReturns) {
    Form1& f = withCourses();
    openAtLastSentence(f, 2);
    f.show();
    QApplication::setActiveWindow(f.widget());
    f.ModeIndex = 7;
    f.ModeSelect();
    f.WriteText.setVisible(true);
    f.SenNoteText.setFocus();
    f.IntoNextLesson();
    EXPECT_EQ(QApplication::focusWidget(), f.WriteText.widget());
}

TEST_F(LessonStep, ABookListChangedAfterTheTreeWasBuiltKeepsTheCourse) {
    Form1& f = withCourses();
    // Shortened to two titles: lesson 2 is now the last one the list counts.
    writeBookList(course(1), catalogue::buildBookList({QStringLiteral("A"), QStringLiteral("B")}));
    openAtLastSentence(f, 3);
    ASSERT_EQ(f.BookLessonCountLabel.caption(), QStringLiteral("2"));
    f.IntoNextLesson();
    expectAt(f, 2, course(1), 1);

    // Lengthened to four: past the third node lies the next course, never opened from here.
    writeBookList(course(1), catalogue::buildBookList({QStringLiteral("A"), QStringLiteral("B"),
                                                       QStringLiteral("C"), QStringLiteral("D")}));
    openAtLastSentence(f, 4);
    ASSERT_EQ(f.BookLessonCountLabel.caption(), QStringLiteral("4"));
    f.IntoNextLesson();
    expectAt(f, 2, course(1), 1);
}

TEST_F(LessonStep, APositionOutsideAnyCourseChangesNothing) {
    Form1& f = withCourses();
    openAtLastSentence(f, 3);
    // The selection stands on a course node (a course without lesson nodes).
    f.NodeIndex = 5;
    f.LessonIndex = 0;
    f.SetFocusTimer.setEnabled(false);
    f.IntoNextLesson();
    EXPECT_EQ(f.NodeIndex.toVal(), 5);
    EXPECT_EQ(f.LessonIndex.toVal(), 0);
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_FALSE(f.SetFocusTimer.enabled());
}

}  // namespace
}  // namespace Didede
