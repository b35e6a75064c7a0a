// The lesson's documents in the text viewer, the favourites window, the self-built textbooks and
// the switch to a course's video version.
#include <QFile>
#include <QWidget>

#include "Didede/catalogue/favourites_window.h"
#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/dictionary/text_view_window.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form2.h"
#include "Didede/textviews/text_clicks_fixture.h"
#include "Didede/video/video_form.h"
#include "platform/files/paths.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Forms;
using platform::forms::vbRightButton;

// Follows a lesson's documents, favourites, self-built textbooks and video version from the
// learner's action to the windows, the tree and the files on disk. The documents share one viewer
// window, so a test's order matters: turning to another document or unloading the viewer is what
// writes an edit back. The base fixture supplies the menu choice and the document paths;
// SelfBooksTest adds a textbook to the tree together with its book list and folder, and the screen
// test at the end checks how the windows are drawn. Many cases reuse the state left by the step
// before, so steps can't be reordered freely.
class LessonDocumentsTest : public TextClicksTest {
  protected:
    void choose(Form1& f, const QString& pick) {
        dialogs.queueMenuPick(pick);
        platform::testing::click(f.AllWordMainPicture, vbRightButton);
    }
    // Raw bytes reveal a rewrite that leaves the text the same but changes the formatting around
    // it. A file that can't be opened gives an empty array, so a comparison of two missing files
    // would pass.
    static QByteArray bytes(const QString& path) {
        QFile file(platform::files::resolve(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool viewerShown() {
        return Forms::exists<TextViewWindow>() && textViewWindow().isVisible();
    }
    // Must stay in step with the path Form1::wsv builds: the course's folder and the lesson number
    // with ".rtf", such as "1.rtf" for lesson 1.
    static QString noteFile(Form1& f) {
        return u"\\Book\\"_s + f.CurrentBook + u"\\"_s + f.LessonIndex.toText() + u".rtf"_s;
    }
    static QString introduction(Form1& f) {
        return u"\\Book\\"_s + f.CurrentBook + u"\\Book.rtf"_s;
    }
};

TEST_F(LessonDocumentsTest, TheLessonsNoteDocumentIsMadeOnceAndKeepsWhatTheLearnerWrites) {
    Form1& f = inFullText();
    const QString file = noteFile(f);
    ASSERT_FALSE(exists(file));
    choose(f, u"查看/添加当前课程笔记"_s);
    ASSERT_TRUE(viewerShown());
    TextViewWindow& viewer = textViewWindow();
    EXPECT_EQ(viewer.caption(), u"当前课程笔记"_s);
    EXPECT_TRUE(exists(file)) << "the first opening makes the document";
    EXPECT_EQ(read(file), QString());
    EXPECT_FALSE(viewer.RichTextBox1.locked());
    ASSERT_NE(viewer.widget(), nullptr);
    // wsv gives the text box the focus once the document is open, so the learner can type at once;
    // wsf opens the introduction without doing so.
    EXPECT_EQ(viewer.widget()->focusWidget(), viewer.RichTextBox1.widget());

    // The learner writes a line and closes the viewer: the line is in the file.
    viewer.RichTextBox1.setText(u"第一课要背熟"_s);
    // Unloading is the save here: nothing else in the test writes the line, and a true result
    // means the viewer did close.
    ASSERT_TRUE(viewer.unload());
    EXPECT_EQ(read(file), u"第一课要背熟"_s);

    // Opened again, the same file is read and, unchanged, never written.
    const QByteArray before = bytes(file);
    choose(f, u"查看/添加当前课程笔记"_s);
    EXPECT_EQ(textViewWindow().RichTextBox1.text(), u"第一课要背熟"_s);
    ASSERT_TRUE(textViewWindow().unload());
    EXPECT_EQ(bytes(file), before);
}

TEST_F(LessonDocumentsTest,
       TheIntroductionOpensWithoutTheFocusAndEditsGoBackBeforeTheNextDocument) {
    Form1& f = inFullText();
    // The introduction is written beforehand, so opening it must load this text and not make an
    // empty document.
    writeRtf(introduction(f), u"本册教材介绍"_s);
    choose(f, u"查看/添加当前课程笔记"_s);
    textViewWindow().RichTextBox1.setText(u"笔记"_s);
    // Turning to the introduction saves the note first.
    f.SetFoc();
    // The opening code finishes the edit of the note before it changes the caption or empties the
    // box. In the other order the unsaved "笔记" would be lost.
    choose(f, u"查看教材简介"_s);
    EXPECT_EQ(read(noteFile(f)), u"笔记"_s);
    TextViewWindow& viewer = textViewWindow();
    EXPECT_EQ(viewer.caption(), u"教材简介"_s);
    EXPECT_EQ(viewer.RichTextBox1.text(), u"本册教材介绍"_s);
    // A help text opened after it is read-only and never written; the introduction's edit is kept.
    viewer.RichTextBox1.setText(u"本册教材介绍（补充）"_s);
    makeFolder(u"\\SETTING"_s);
    writeRtf(u"\\SETTING\\word.rtf"_s, u"词形变化"_s);
    const QByteArray help = bytes(u"\\SETTING\\word.rtf"_s);
    ASSERT_TRUE(showTextView(u"单词词形变化说明"_s, u"\\SETTING\\word.rtf"_s, &f));
    EXPECT_EQ(read(introduction(f)), u"本册教材介绍（补充）"_s);
    EXPECT_TRUE(viewer.RichTextBox1.locked());
    // Setting the text from code gets past the lock, which puts a changed text in the box; the
    // unload after it must still leave the help file's bytes as they were.
    viewer.RichTextBox1.setText(u"改动"_s);
    ASSERT_TRUE(viewer.unload());
    EXPECT_EQ(bytes(u"\\SETTING\\word.rtf"_s), help);
}

TEST_F(LessonDocumentsTest, WithoutTheCoursesFolderTheViewerOpensEmptyAndWritesNothing) {
    Form1& f = inFullText();
    // The first name is a plain folder name without a folder; the other two contain a separator
    // and are no single folder name. Each is turned down after the viewer has been shown and
    // emptied, but before any file is made.
    for (const QString& course : {u"没有的课本"_s, u"..\\SETTING"_s, u"a/b"_s}) {
        SCOPED_TRACE(course.toStdString());
        f.CurrentBook = course;
        f.wsv();
        EXPECT_TRUE(viewerShown());
        EXPECT_EQ(textViewWindow().RichTextBox1.text(), QString());
        // An empty document() means the viewer is tied to no file, so the unload at the end of the
        // round has nothing to write and succeeds.
        EXPECT_TRUE(textViewWindow().document().isEmpty());
        f.wsf();
        EXPECT_TRUE(textViewWindow().document().isEmpty());
        ASSERT_TRUE(textViewWindow().unload());
    }
    EXPECT_FALSE(exists(u"\\Book\\没有的课本"_s));
    // This is where "..\SETTING" would have led for lesson 1: "\Book\..\SETTING\1.rtf" is
    // "\SETTING\1.rtf".
    EXPECT_FALSE(exists(u"\\SETTING\\1.rtf"_s));
}

TEST_F(LessonDocumentsTest, ANoteThatCannotBeSavedStaysInTheOpenViewer) {
    Form1& f = inFullText();
    f.wsv();
    const QString file = noteFile(f);
    textViewWindow().RichTextBox1.setText(u"写了一半"_s);
    // The document's place is taken by a folder: the save fails.
    ASSERT_TRUE(platform::files::deleteFile(file));
    makeFolder(file);
    // The close is refused because the box holds the sole copy of the text once the save has
    // failed. The argument stands for the learner closing the window from its own menu or button.
    EXPECT_FALSE(textViewWindow().unload(platform::forms::vbFormControlMenu));
    EXPECT_TRUE(viewerShown());
    EXPECT_EQ(textViewWindow().RichTextBox1.text(), u"写了一半"_s);
    EXPECT_EQ(shownMessages().last().text, u"文档保存失败"_s);
}

TEST_F(LessonDocumentsTest, TheFavouritesWindowListsAndOpensTheFavourites) {
    makeFolder(u"\\SETTING"_s);
    Form1& f = inFullText();
    const QString title = f.Label1(13).caption();
    choose(f, u"将课文导入收藏夹"_s);
    // A second lesson of another course.
    clickNode(f, courseNode(2) + 2);
    ASSERT_EQ(f.CurrentBook, course(2));
    const QString second = f.Label1(13).caption();
    choose(f, u"将课文导入收藏夹"_s);

    choose(f, u"打开收藏夹"_s);
    FavouritesWindow& window = favouritesWindow();
    ASSERT_TRUE(window.isVisible());
    ASSERT_EQ(window.List1.listCount(), 2);
    EXPECT_EQ(window.List1.list(0), title + u" ("_s + course(1) + u")"_s);
    EXPECT_EQ(window.List1.list(1), second + u" ("_s + course(2) + u")"_s);

    // The row is selected first, as the double-click itself carries no row number. The open lesson
    // belongs to course 2 at this point, so the checks below prove a real change of course.
    window.List1.setListIndex(0);
    window.List1.raiseDblClick();
    EXPECT_EQ(f.CurrentBook, course(1));
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
    EXPECT_EQ(f.NodeIndex.toVal(), 2);
    EXPECT_EQ(f.TreeView1.selectedNode(), 2);
    EXPECT_EQ(f.f.toVal(), 1);

    // A tree whose node no longer bears the title opens nothing.
    f.TreeView1.setNodeText(courseNode(2) + 2, u"改过的标题"_s);
    window.List1.setListIndex(1);
    window.List1.raiseDblClick();
    // The entry stores both node and title. The node still exists but its title differs, so the
    // lesson opened from the first row stays open.
    EXPECT_EQ(f.CurrentBook, course(1));
    EXPECT_EQ(shownMessages().last().text, u"收藏的课文已不存在"_s);
}

TEST_F(LessonDocumentsTest, TheFavouriteEntriesAreReadAsWritten) {
    // The course ends at the first "/", while the title runs to the last "#" before the node.
    // "课本/A/B#C#12*" is therefore course "课本", title "A/B#C", node 12. A piece without these
    // signs, or with "x" for its node, is skipped.
    const struct {
        const char16_t* text;
        int entries;
        const char16_t* firstTitle;
    } cases[] = {
        {u"", 0, u""},
        {u"课本/第一课#2*", 1, u"第一课"},
        {u"课本/A/B#C#12*课本二/第二课#30*", 2, u"A/B#C"},
        {u"课本第一课2*课本/第三课#x*", 0, u""},
        {u"课本/第一课#2", 0, u""},  // no closing "*": no entry
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const auto entries = catalogue::favouriteEntries(text);
        ASSERT_EQ(entries.size(), c.entries);
        if (c.entries > 0) {
            EXPECT_EQ(entries[0].title, QString::fromUtf16(c.firstTitle));
            EXPECT_EQ(entries[0].course, u"课本"_s);
        }
    }
}

// A self-built textbook in the tree: its course node at `node`, `lessons` lesson nodes after it,
// and the book list that names them.
class SelfBooksTest : public LessonDocumentsTest {
  protected:
    // Returns the course node's index. The lessons are added straight after it, so lesson n sits
    // at the returned index plus n, which the tests below rely on.
    int addSelfBook(Form1& f, const QString& name, int lessons) {
        // The name serves as the node's key as well as its text, because the lesson nodes name
        // their parent by that key.
        const int node = f.TreeView1.addNode(QString(), platform::forms::tvwChild, name, name);
        QStringList titles;
        for (int n = 1; n <= lessons; ++n) {
            titles << name + u" 第%1课"_s.arg(n);
            f.TreeView1.addNode(name, platform::forms::tvwChild, QString(), titles.last());
        }
        // The book list and the folder must match the tree: the list names the lessons, and the
        // folder lets a test or the editor put lesson files in it. No lesson file is made here.
        writeBookList(name, catalogue::buildBookList(titles));
        makeFolder(u"\\Book\\"_s + name);
        return node;
    }
};

TEST_F(SelfBooksTest, TheTextbooksAreFoundByTheirNames) {
    Form1& f = inFullText();
    // The second textbook is added ahead of the first, so a search that went by position instead
    // of by name would swap the two nodes. Textbooks absent from the tree get 0.
    const int second = addSelfBook(f, f.NewBook2.toText(), 3);
    const int first = addSelfBook(f, f.NewBook1.toText(), 5);
    f.LoadPickNode();
    EXPECT_EQ(f.PickNode1.toVal(), first);
    EXPECT_EQ(f.PickNode2.toVal(), second);
    EXPECT_EQ(f.PickNode3.toVal(), 0);
    EXPECT_EQ(f.PickNode5.toVal(), 0);
}

TEST_F(SelfBooksTest, OpenPickOpensTheLessonAtItsNewestSentenceAndPlaysIt) {
    Form1& f = inFullText();
    const QString book = f.NewBook1.toText();
    const int node = addSelfBook(f, book, 3);
    // Twelve sentences make the newest one number 12, which the check of the current sentence
    // expects after opening.
    writeLesson(book, 2, lesson(12));
    f.PickBook = book;
    f.PickIndex = 2;
    f.ModeIndex = 4;
    // The key-sentence view left its menus narrowed: the lesson opens with them whole again.
    Form2& menus = form2();
    menus.SetKeySen.setVisible(false);
    menus.ymk(0).setVisible(false);
    menus.KeySenMode(3).setVisible(false);
    menus.WordSetSen.setEnabled(false);
    menus.ShowTextMode(0).setChecked(false);
    menus.ShowTextMode(1).setChecked(true);
    f.ShowLessonMode = 1;
    // The log is emptied so that whatever it holds later was played by OpenPick and not by the
    // opening of the first lesson.
    media_.clearLog();
    f.OpenPick();
    EXPECT_TRUE(menus.SetKeySen.isVisible());
    EXPECT_TRUE(menus.ymk(0).isVisible());
    EXPECT_TRUE(menus.KeySenMode(3).isVisible());
    EXPECT_TRUE(menus.WordSetSen.isEnabled());
    EXPECT_TRUE(menus.ShowTextMode(0).isChecked());
    EXPECT_FALSE(menus.ShowTextMode(1).isChecked());
    EXPECT_EQ(f.ShowLessonMode.toVal(), 0);
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_EQ(f.CurrentBook, book);
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(f.NodeIndex.toVal(), node + 2);
    EXPECT_EQ(f.TreeView1.selectedNode(), node + 2);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_EQ(f.f.toVal(), 12);
    EXPECT_EQ(f.InputLoad.toVal(), 0);
    EXPECT_TRUE(f.NoteReadSen);
    EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(1).left() - 30 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15);
    EXPECT_FALSE(media_.log().isEmpty()) << "the newest sentence plays";

    // A textbook the tree does not hold, or a lesson past the textbook's last, opens nothing and
    // the learner is told what was not found.
    const struct {
        QString book;
        int lesson;
    } missing[] = {{f.NewBook3.toText(), 1}, {book, 4}};
    // The tree holds three lessons of the first textbook and no third textbook, so both requests
    // fail for different reasons. The state compared is that of the successful opening above:
    // lesson 2 at its node.
    for (const auto& m : missing) {
        SCOPED_TRACE(m.lesson);
        dialogs.clearRecords();
        f.PickBook = m.book;
        f.PickIndex = m.lesson;
        f.OpenPick();
        EXPECT_EQ(f.CurrentBook, book);
        EXPECT_EQ(f.LessonIndex.toVal(), 2);
        EXPECT_EQ(f.NodeIndex.toVal(), node + 2);
        const auto shown = shownMessages();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, u"没有找到自建课本“%1”的第%2课。"_s.arg(m.book).arg(m.lesson));
        EXPECT_EQ(shown[0].title, u"提示"_s);
    }
}

TEST_F(SelfBooksTest, SavePickSoundWritesTheTimesIntoTheirFields) {
    Form1& f = inFullText();
    const QString book = f.NewBook1.toText();
    addSelfBook(f, book, 1);
    writeLesson(book, 1, lesson(3));
    f.PickBook = book;
    f.PickIndex = 1;
    f.OpenPick();
    SelfBookEditorWindow& editor = selfBookEditorWindow();
    // The rows share one lesson file and run in order. A start of 0 is stored as 0.01 in sentence
    // 1 but stays 0 in sentence 2, and both settings of Option3 give the same result. The refused
    // last row expects 0 and 3, the times the second row stored.
    const struct {
        int sentence;
        bool backup;
        const char16_t* start;
        const char16_t* end;
        const char16_t* storedStart;
    } cases[] = {
        {1, false, u"0", u"2.5", u"0.01"},
        {2, false, u"0", u"3", u"0"},
        {1, true, u"0", u"2.5", u"0.01"},
        {3, true, u"4.25", u"5", u"4.25"},
        // What is no number of seconds is refused: the times stay as they were.
        {2, false, u"1#2", u"3", u"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        dialogs.clearRecords();
        f.Option3.setValue(c.backup);
        f.f = c.sentence;
        editor.Text3.setText(QString::fromUtf16(c.start));
        editor.Text4.setText(QString::fromUtf16(c.end));
        f.SavePickSound();
        const QString record =
            lessons::splitRecords(*lessons::readLessonFile(book, 1)).at(c.sentence - 1);
        EXPECT_EQ(lessons::recordField(record, lessons::kStartField),
                  QString::fromUtf16(c.storedStart));
        EXPECT_EQ(lessons::recordField(record, lessons::kEndField), QString::fromUtf16(c.end));
        // The Chinese field is compared as well, to show that writing the times leaves the rest of
        // the record in place.
        EXPECT_EQ(lessons::recordField(record, lessons::kChineseField),
                  u"中文%1"_s.arg(c.sentence));
        const bool refused = QString::fromUtf16(c.start).contains(u'#');
        // An accepted start is shown as it was stored, so a typed "0" turns into "0.01" in
        // sentence 1. A refused one stays as typed for the learner to correct.
        EXPECT_EQ(editor.Text3.text(),
                  refused ? QString::fromUtf16(c.start) : QString::fromUtf16(c.storedStart));
        EXPECT_EQ(shownMessages().size(), refused ? 1 : 0);
    }
}

TEST_F(SelfBooksTest, TheEditorAppendsATypedSentenceAndOpensItsLesson) {
    Form1& f = inFullText();
    const QString book = f.NewBook1.toText();
    addSelfBook(f, book, 2);
    SelfBookEditorWindow& editor = selfBookEditorWindow();
    editor.show(&f);
    EXPECT_EQ(editor.Combo2.listCount(), 5);
    editor.Combo2.setText(book);
    // The list counts from 0, so index 1 is lesson 2. That lesson has no file yet; adding the
    // sentence has to make it.
    editor.Combo1.setListIndex(1);
    editor.Text1.setText(u"Hello, I don't know*."_s);
    editor.Text2.setText(u"你好#我不知道。"_s);
    platform::testing::click(editor.Command1);
    const auto text = lessons::readLessonFile(book, 2);
    ASSERT_TRUE(text.has_value());
    const QStringList records = lessons::splitRecords(*text);
    ASSERT_EQ(records.size(), 1);
    // Each word carries its own fields while spaces and punctuation stand alone, and the
    // apostrophe stays inside "don't". The typed "*" is stored as its full-width form, as is the
    // "#" in the Chinese below.
    EXPECT_EQ(lessons::wordTokens(lessons::recordField(records[0], lessons::kEnglishField)),
              (QStringList{u"Hello$hello$$$$$$"_s, u","_s, u" "_s, u"I$I$$$$$$"_s, u" "_s,
                           u"don't$don't$$$$$$"_s, u" "_s, u"know$know$$$$$$"_s, u"＊"_s, u"."_s}));
    EXPECT_EQ(lessons::recordField(records[0], lessons::kChineseField), u"你好＃我不知道。"_s);
    // Both time boxes were left empty, so the sentence is stored without times and not refused.
    EXPECT_TRUE(lessons::isUntimed(records[0]));
    EXPECT_EQ(f.CurrentBook, book);
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(editor.Text1.text(), QString());

    // A second sentence with its times.
    editor.Text1.setText(u"Good night."_s);
    editor.Text3.setText(u"1.5"_s);
    editor.Text4.setText(u"2.75"_s);
    // The same lesson is still chosen in the editor, so the sentence is appended as the second
    // record and becomes the current one.
    platform::testing::click(editor.Command1);
    const QStringList two = lessons::splitRecords(*lessons::readLessonFile(book, 2));
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(lessons::recordField(two[1], lessons::kStartField), u"1.5"_s);
    EXPECT_EQ(lessons::recordField(two[1], lessons::kEndField), u"2.75"_s);
    EXPECT_EQ(f.f.toVal(), 2);

    // Times that are not seconds, and an empty sentence, are refused.
    editor.Text1.setText(u"More."_s);
    editor.Text3.setText(u"abc"_s);
    platform::testing::click(editor.Command1);
    EXPECT_EQ(shownMessages().last().text, u"开始和结束时间请输入秒数"_s);
    editor.Text1.setText(u"  "_s);
    // The bad time is taken out again, so the message that follows can come from the blank
    // sentence alone. Two spaces count as empty.
    editor.Text3.setText(QString());
    platform::testing::click(editor.Command1);
    EXPECT_EQ(shownMessages().last().text, u"请输入英文句子"_s);
    EXPECT_EQ(lessons::splitRecords(*lessons::readLessonFile(book, 2)).size(), 2);

    // "删除" takes the current sentence out of the open lesson.
    platform::testing::click(editor.Command3);
    EXPECT_EQ(lessons::splitRecords(*lessons::readLessonFile(book, 2)).size(), 1);
    ASSERT_TRUE(editor.unload());
}

TEST_F(LessonDocumentsTest, TheVideoVersionNodeByCourse) {
    // Names must fit closely: the film title with a trailing blank and the name with "新" in front
    // both get node 4, just like a course without a node of its own.
    const struct {
        const char16_t* course;
        int node;
    } cases[] = {
        {u"三年级上册点读版", 4},        {u"电影原声：雪山小镇", 1718},
        {u"电影原声：海上星光", 1749},   {u"电影原声：追风少年", 1350},
        {u"电影原声：雪山小镇 ", 4},     {u"Kestrane第一册英音版", 1069},
        {u"Kestrane第二册视频版", 1142}, {u"Kestrane第三册美音版", 1239},
        {u"Kestrane第四册英音版", 1300}, {u"新Kestrane第一册", 4},
    };
    Form1& f = inFullText();
    for (const auto& c : cases) {
        f.CurrentBook = QString::fromUtf16(c.course);
        // This works out the number and opens nothing, so nodes such as 1718 need not exist in the
        // small test tree.
        f.LoadVideoNode();
        EXPECT_EQ(f.VideoNode.toVal(), c.node) << f.CurrentBook.toStdString();
    }
}

TEST_F(LessonDocumentsTest, TheSwitchToAVideoVersionRebuildsTheTreeAndOpensItsFirstLesson) {
    // The notebook course is among the roots that stay expanded.
    writeBookList(QString::fromUtf16(catalogue::kNotebookCourse),
                  catalogue::buildBookList({u"笔记本1"_s, u"笔记本2"_s}));
    Form1& f = inFullText();
    const int nodes = f.TreeView1.nodeCount();
    // The first course gets a third lesson: node 4 is a lesson node.
    writeCourse(course(1), 3, 3);
    f.ModeIndex = 3;
    // The video window is put at the corner first, so that its later position proves the switch
    // has placed it.
    videoForm().move(0, 0);
    f.Label1_Click(230);
    // The tree grows by exactly the one lesson just written. Adding the courses to the old tree
    // would have raised the count by far more.
    EXPECT_EQ(f.TreeView1.nodeCount(), nodes + 1) << "built afresh, not added to";
    // Node 1 is the first course and its lessons follow, so node 4 is lesson 3. Before the third
    // lesson was written, node 4 was no lesson of this course.
    EXPECT_EQ(f.NodeIndex.toVal(), 4);
    EXPECT_EQ(f.CurrentBook, course(1));
    EXPECT_EQ(f.LessonIndex.toVal(), 3);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.TreeView1.selectedNode(), 4);
    EXPECT_EQ(f.RegLabel.caption(), u"软件选项"_s);
    EXPECT_TRUE(f.Timer8.isEnabled());
    EXPECT_FLOAT_EQ(videoForm().top(), f.top() + 1020 * f.DpiRatio) << "the video window placed";
    const int notebooks = f.TreeView1.nodeIndex(QString::fromUtf16(catalogue::kNotebookCourse));
    ASSERT_GT(notebooks, 0);
    // All nodes are checked, not just the courses, so one left open anywhere in the tree fails
    // with its number.
    for (int k = 1; k <= f.TreeView1.nodeCount(); ++k) {
        EXPECT_EQ(f.TreeView1.nodeExpanded(k), k == notebooks) << k;
    }

    // A video version beyond this tree's nodes opens nothing; the tree still folds.
    f.CurrentBook = u"Kestrane第一册英音版"_s;
    videoForm().move(0, 0);
    // Node 1069 lies past the end of this tree. The number is still stored, but lesson and course
    // stay as they were, while the window is placed as in a successful switch.
    f.MoreLesson();
    EXPECT_EQ(f.LessonIndex.toVal(), 3);
    EXPECT_EQ(f.CurrentBook, u"Kestrane第一册英音版"_s);
    EXPECT_EQ(f.VideoNode.toVal(), 1069);
    EXPECT_FLOAT_EQ(videoForm().top(), f.top() + 1020 * f.DpiRatio) << "the video window placed";
}

}  // namespace
}  // namespace Didede

namespace Didede {
namespace {

// What the learner sees of the three windows: each control drawn in full, its text inked, and
// reached by a click at its place.
class LessonWindowsScreen : public LessonDocumentsTest {};

TEST_F(LessonWindowsScreen, TheViewerTheFavouritesAndTheEditorAreDrawnWhole) {
    makeFolder(u"\\SETTING"_s);
    Form1& f = inFullText();
    f.show();
    // The introduction needs some text, because the check looks for drawn text in the viewer's box
    // and an empty document would show none.
    writeRtf(introduction(f), u"本册教材介绍"_s);
    f.wsf();
    platform::testing::expectShown(textViewWindow(), {&textViewWindow().RichTextBox1});

    // Saving the lesson to the favourites first gives the list a row to draw.
    f.LessonSave();
    showFavourites(f);
    FavouritesWindow& favourites = favouritesWindow();
    platform::testing::expectShown(favourites, {&favourites.Label1, &favourites.List1});

    SelfBookEditorWindow& editor = selfBookEditorWindow();
    editor.show(&f);
    // Each box of the editor is filled before the check for the same reason: an empty one would
    // have no text to find.
    editor.Combo2.setText(f.NewBook1.toText());
    editor.Combo1.setListIndex(0);
    editor.Text1.setText(u"Hello."_s);
    editor.Text2.setText(u"你好。"_s);
    editor.Text3.setText(u"0"_s);
    editor.Text4.setText(u"1.5"_s);
    platform::testing::expectShown(
        editor,
        {&editor.Label1, &editor.Combo2, &editor.Label2, &editor.Combo1, &editor.Label3,
         &editor.Text1, &editor.Label4, &editor.Text2, &editor.Label5, &editor.Text3,
         &editor.Label6, &editor.Text4, &editor.Command1, &editor.Command2, &editor.Command3});
}

}  // namespace
}  // namespace Didede
