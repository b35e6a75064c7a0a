// The course tree as the learner meets it: built from the book lists, mapped to course and
// lesson, and opening the lesson of a clicked node.
#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/menus/form2.h"
#include "Didede/video/form26.h"
#include "platform/files/rtf.h"
#include "platform/files/text_file.h"

namespace Didede {
namespace {

using CourseTree = CatalogueTest;

TEST_F(CourseTree, BookListsGiveTheNodesTheirExpansionAndTheirCourseAndLesson) {
    // A damaged or missing list costs no other course anything: its course keeps a lesson per
    // lesson file, and every course after it is built.
    const struct {
        const char* name;
        QString firstList;  // the first course's book list (empty: written as an empty file)
        bool thirdMissing;
        QList<int> titles;  // title counts of the courses
        int nodes;
        bool expanded;
    } cases[] = {
        {"one title", QStringLiteral("^A^"), false, {1, 2, 2, 2, 2, 2, 2, 2}, 23, true},
        {"empty middle title", QStringLiteral("^A^^C^"), false, {3, 2, 2, 2, 2, 2, 2, 2}, 25, true},
        {"line break after the last ^",
         QStringLiteral("^A^B^\r\n"),
         false,
         {2, 2, 2, 2, 2, 2, 2, 2},
         24,
         true},
        {"empty", QString(), false, {2, 2, 2, 2, 2, 2, 2, 2}, 24, true},
        {"third missing", QStringLiteral("^A^B^"), true, {2, 2, 2, 2, 2, 2, 2, 2}, 24, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAllCourses();
        writeBookList(course(1), c.firstList);
        if (c.thirdMissing) {
            QFile::remove(platform::files::resolve(catalogue::bookListFilePath(course(3))));
        }
        Form1& f = opened();
        EXPECT_EQ(f.TreeView1.nodeCount(), c.nodes);
        EXPECT_EQ(f.TreeView1.nodeText(1), course(1));
        EXPECT_EQ(f.TreeView1.nodeImage(1), 1);
        for (int i = 1; i <= f.TreeView1.nodeCount(); ++i) {
            EXPECT_EQ(f.TreeView1.nodeExpanded(i), c.expanded) << "node " << i;
        }
        // Course k at c(k) = 1 + the nodes of the courses before it; c(k) + i is its lesson i.
        int node = 1;
        for (int k = 1; k <= c.titles.size(); ++k) {
            f.NodeIndex = node;
            ASSERT_TRUE(f.TreeToNum());
            EXPECT_EQ(f.CurrentBook, course(k));
            EXPECT_EQ(f.LessonIndex.toVal(), 0);
            for (int i = 1; i <= c.titles[k - 1]; ++i) {
                EXPECT_EQ(f.TreeView1.nodeImage(node + i), 2);
                f.NodeIndex = node + i;
                ASSERT_TRUE(f.TreeToNum());
                EXPECT_EQ(f.CurrentBook, course(k));
                EXPECT_EQ(f.LessonIndex.toVal(), i);
            }
            node += 1 + c.titles[k - 1];
        }
        if (c.titles.value(0) == 3) {
            EXPECT_EQ(f.TreeView1.nodeText(3), QString());  // the empty middle title
        }
        if (c.thirdMissing) {
            // Made from the lesson files: no study list knows the titles.
            EXPECT_EQ(f.TreeView1.nodeText(courseNode(3) + 1), catalogue::newLessonTitle(1));
            EXPECT_EQ(f.TreeView1.nodeText(courseNode(3) + 2), catalogue::newLessonTitle(2));
        }
        platform::forms::Forms::reset();
    }
}

// A damaged book list keeps every lesson its course holds on disk, in the tree and in the list
// saved in its place: each grade book's own lessons, and where its list names its animated
// edition, that entry and the edition's lessons; a self-built textbook its default lessons; the
// notebook course its notebooks. Each title comes from what the disk still knows (the course's
// study list, the edition's own list), else the default one. The list as found is kept aside
// byte for byte and the learner told where; every other course keeps its list as it was.
TEST_F(CourseTree, ADamagedBookListKeepsEveryLessonItsCourseHolds) {
    const QString edition = catalogue::animatedEditionOf(course(8));
    ASSERT_EQ(edition, QStringLiteral(u"六年级下册动画版"));
    const QStringList cartoons = {QStringLiteral("Cartoon 1 A new library"),
                                  QStringLiteral("Cartoon 2 At the beach")};
    const QString selfBook = QStringLiteral(u"[自建]课本1");
    const QString notebooks = QString::fromUtf16(catalogue::kNotebookCourse);
    // The lists as the learner had them.
    const auto ownTitles = [](const QString& c) {
        return QStringList{c + QStringLiteral(" Unit 1"), c + QStringLiteral(" Unit 2")};
    };
    const auto listed = [&](const QString& c) {
        if (c == notebooks) {
            QStringList names{QStringLiteral(u"单词"), QStringLiteral(u"句子")};
            for (int n = 3; n <= catalogue::kNewNotebookCount; ++n) {
                names << catalogue::newNotebookName(n);
            }
            return names;
        }
        if (c == selfBook) {
            QStringList names{QStringLiteral(u"问候"), QStringLiteral(u"告别")};
            for (int n = 3; n <= catalogue::kSelfBookLessonCount; ++n) {
                names << catalogue::newLessonTitle(n);
            }
            return names;
        }
        return ownTitles(c) + (c == course(8) ? QStringList{edition} + cartoons : QStringList());
    };
    // The list rebuilt where nothing but the lesson files and the edition's own list is left.
    const auto plain = [&](const QString& c) {
        QStringList names;
        const int count = c == notebooks  ? catalogue::kNewNotebookCount
                          : c == selfBook ? catalogue::kSelfBookLessonCount
                                          : 2;
        for (int n = 1; n <= count; ++n) {
            names << (c == notebooks ? catalogue::newNotebookName(n)
                                     : catalogue::newLessonTitle(n));
        }
        return names + (c == course(8) ? QStringList{edition} + cartoons : QStringList());
    };
    enum class Damage { CutBeforeTheFirstCaret, NoByte, RandomBytes };
    struct Row {
        QString course;
        Damage damage;
        bool studyList;
    };
    std::vector<Row> rows;
    for (const QString& c : catalogue::gradeBookCourses() + QStringList{selfBook, notebooks}) {
        for (const Damage d :
             {Damage::CutBeforeTheFirstCaret, Damage::NoByte, Damage::RandomBytes}) {
            rows.push_back({c, d, false});
            rows.push_back({c, d, true});
        }
    }
    const char* const damageNames[] = {"cut before the first ^", "0 bytes", "random bytes"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.course.toStdString() + ", " + damageNames[static_cast<int>(row.damage)] +
                     (row.studyList ? ", a study list" : ", no study list"));
        // The folder as the learner had it: every grade book with two lessons (the last one its
        // animated edition's two cartoons too), the notebooks with two files, the self-built
        // textbook with none filled yet.
        ASSERT_TRUE(QDir(platform::files::programFolder()).removeRecursively());
        makeFolder(QStringLiteral("\\SETTING\\BookList"));
        makeFolder(QStringLiteral("\\setting\\studylist"));
        for (const QString& c : catalogue::gradeBookCourses()) {
            for (int n = 1; n <= 2; ++n) {
                writeLesson(c, n, lesson(3));
                writeSound(c, n);
            }
            writeBookList(c, catalogue::buildBookList(listed(c)));
        }
        for (int n = 1; n <= 2; ++n) {
            writeLesson(edition, n, lesson(2));
            writeLesson(notebooks, n, lesson(1));
        }
        writeBookList(edition, catalogue::buildBookList(cartoons));
        writeBookList(notebooks, catalogue::buildBookList(listed(notebooks)));
        writeBookList(selfBook, catalogue::buildBookList(listed(selfBook)));
        // The damaged list, and the study list that knows its titles.
        const QString path = catalogue::bookListFilePath(row.course);
        const QByteArray rtf =
            platform::files::plainTextToRtf(catalogue::buildBookList(listed(row.course)));
        const QByteArray damaged = row.damage == Damage::CutBeforeTheFirstCaret
                                       ? rtf.left(rtf.indexOf('^'))
                                   : row.damage == Damage::NoByte
                                       ? QByteArray()
                                       : QByteArray("\x9f\x00\xff\x81*#\x05^\xfe\x30\x8f\x01", 12);
        ASSERT_TRUE(platform::files::writeBytes(path, damaged));
        if (row.studyList) {
            writeRtf(lessons::studyListFilePath(row.course),
                     lessons::buildStudyList(listed(row.course)));
        }

        Form1& f = opened();
        f.show();
        clock_.advance(100);

        // Node by node: every course with every lesson.
        QStringList expected;
        const auto expect = [&](const QString& c, const QStringList& titles) {
            expected << c << titles;
        };
        for (const QString& c : catalogue::gradeBookCourses()) {
            expect(c, c != row.course ? listed(c) : row.studyList ? listed(c) : plain(c));
        }
        expect(notebooks,
               notebooks != row.course || row.studyList ? listed(notebooks) : plain(notebooks));
        expected << QStringLiteral("自建课本");
        expect(selfBook,
               selfBook != row.course || row.studyList ? listed(selfBook) : plain(selfBook));
        ASSERT_EQ(f.TreeView1.nodeCount(), expected.size());
        QString courseOf;
        int lessonOf = 0;
        for (int node = 1; node <= f.TreeView1.nodeCount(); ++node) {
            SCOPED_TRACE(node);
            const QString text = expected[node - 1];
            ASSERT_EQ(f.TreeView1.nodeText(node), text);
            const bool isCourse = text == edition || text == notebooks || text == selfBook ||
                                  catalogue::gradeBookCourses().contains(text);
            lessonOf = isCourse ? 0 : lessonOf + 1;
            if (isCourse) {
                courseOf = text;
            }
            if (text == QStringLiteral("自建课本")) {
                continue;
            }
            f.NodeIndex = node;
            ASSERT_TRUE(f.TreeToNum());
            EXPECT_EQ(f.CurrentBook, courseOf);
            EXPECT_EQ(f.LessonIndex.toVal(), lessonOf);
        }
        // The list saved in place of the damaged one is the tree's, and the next start finds it
        // whole; the one as found is kept aside byte for byte and named to the learner.
        const int first = static_cast<int>(expected.indexOf(row.course)) + 1;
        const int last = first + static_cast<int>(f.TreeView1.nodeChildren(first).size());
        EXPECT_EQ(read(path), catalogue::buildBookList(expected.mid(first, last - first)));
        EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), damaged);
        int told = 0;
        for (const auto& message : shownMessages()) {
            told +=
                message.text.contains(platform::files::resolve(path) + QStringLiteral(".damaged"));
        }
        EXPECT_EQ(told, 1) << "the learner is told once where the copy is";
        for (const QString& c :
             catalogue::gradeBookCourses() + QStringList{edition, notebooks, selfBook}) {
            if (c != row.course) {
                EXPECT_FALSE(exists(catalogue::bookListFilePath(c) + QStringLiteral(".damaged")))
                    << c.toStdString();
            }
        }
        platform::forms::Forms::reset();
        dialogs.clearRecords();
    }
}

// A grade book of which the folder holds neither list nor lesson: its node stays, without
// lessons, so the courses after it keep their places; a click on it opens nothing (as a lesson
// without a file, it sends the tree back to the lesson open).
TEST_F(CourseTree, ACourseWithNeitherListNorLessonKeepsItsNodeAndOpensNothing) {
    writeAllCourses();
    QFile::remove(platform::files::resolve(catalogue::bookListFilePath(course(3))));
    for (int n = 1; n <= 2; ++n) {
        QFile::remove(platform::files::resolve(lessons::lessonFilePath(course(3), n)));
    }
    Form1& f = opened();
    EXPECT_EQ(f.TreeView1.nodeCount(), 8 + 7 * 2);
    EXPECT_EQ(f.TreeView1.nodeText(courseNode(3)), course(3));
    EXPECT_TRUE(f.TreeView1.nodeChildren(courseNode(3)).isEmpty());
    EXPECT_EQ(f.TreeView1.nodeText(courseNode(3) + 1), course(4));
    EXPECT_EQ(f.TreeView1.nodeParent(courseNode(3) + 2), courseNode(3) + 1);
    clickNode(f, courseNode(3));
    EXPECT_EQ(f.CurrentBook, course(1));
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
    EXPECT_EQ(f.TreeView1.selectedNode(), 2);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    clickNode(f, courseNode(3) + 2);
    EXPECT_EQ(f.CurrentBook, course(4));
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
}

TEST_F(CourseTree, ANodeOutsideTheTreeKeepsCourseAndLesson) {
    writeAllCourses();
    Form1& f = opened();
    f.CurrentBook = QStringLiteral("keep");
    f.LessonIndex = 7;
    for (int node : {0, -1, f.TreeView1.nodeCount() + 1}) {
        f.NodeIndex = node;
        EXPECT_FALSE(f.TreeToNum()) << node;
        EXPECT_EQ(f.CurrentBook, QStringLiteral("keep"));
        EXPECT_EQ(f.LessonIndex.toVal(), 7);
    }
}

TEST_F(CourseTree, ATitleNamedAfterASelfBuiltBookStartsACourseOnlyUnderItsCurrentName) {
    writeAllCourses();
    writeBookList(course(1), QStringLiteral("^A^我的课本^B^C^"));
    Form1& f = opened();
    f.NewBook2 = QStringLiteral("我的课本");
    f.NodeIndex = 5;  // "C"
    ASSERT_TRUE(f.TreeToNum());
    EXPECT_EQ(f.CurrentBook, QStringLiteral("我的课本"));
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    f.NewBook2 = QStringLiteral("改名了");
    ASSERT_TRUE(f.TreeToNum());
    EXPECT_EQ(f.CurrentBook, course(1));
    EXPECT_EQ(f.LessonIndex.toVal(), 4);
}

TEST_F(CourseTree, ClickingALessonOpensItWithItsTitlesAndCounts) {
    writeAllCourses(3);
    QStringList records;
    for (int i = 1; i <= 4; ++i) {
        records << record(i);
    }
    // Two new-word marks in the second sentence.
    records[1] = QStringLiteral("^one$one$◆$$$$^two$two$◆$$$$^#中文2#2.5#2.9#");
    writeLesson(course(2), 3, lessons::joinRecords(records));
    Form1& f = opened();
    clickNode(f, courseNode(2, 3) + 3);

    EXPECT_EQ(f.CurrentBook, course(2));
    EXPECT_EQ(f.LessonIndex.toVal(), 3);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_TRUE(f.NoteReadSen);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(f.BasicLabel(i).caption().contains(QStringLiteral("#中文%1#").arg(i))) << i;
    }
    const QString title = course(2) + QStringLiteral(" 第3课");
    for (int label : {13, 7, 1, 379, 45}) {
        EXPECT_EQ(f.Label1(label).caption(), title) << label;
    }
    EXPECT_EQ(f.Label1(389).caption(), course(2));
    EXPECT_EQ(f.BookLessonCountLabel.caption(), QStringLiteral("3"));
    EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("4"));
    EXPECT_EQ(f.WordCountLabel.caption(), QStringLiteral("2"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(f.SetFocusTimer.enabled());
    EXPECT_FALSE(f.Timer11.enabled());
}

TEST_F(CourseTree, ClickingACourseNodeChangesNoLesson) {
    writeAllCourses();
    Form1& f = opened();
    clickNode(f, courseNode(3));
    EXPECT_EQ(f.CurrentBook, course(1));
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
    EXPECT_EQ(f.ClickNodeIndex.toVal(), courseNode(3));
    EXPECT_TRUE(f.NoteReadSen);
}

TEST_F(CourseTree, AClickDuringAnExamKeepsTheLessonOpen) {
    writeAllCourses();
    Form1& f = opened();
    f.Picture7(89).setVisible(true);
    clickNode(f, courseNode(4) + 2);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("考试模式下不能切换课程")));
    EXPECT_EQ(f.CurrentBook, course(1));
    EXPECT_EQ(f.NodeIndex.toVal(), 2);
    EXPECT_EQ(f.TreeView1.selectedNode(), 2);
}

TEST_F(CourseTree, ALessonWithoutAFileSendsTheTreeBackAndKeepsTheRecords) {
    const QString notice = QStringLiteral("当前笔记本中没有内容");
    const QString selfBuilt = QStringLiteral("当前“自建课本”中没有内容");
    const struct {
        const char* name;
        QString nestedCourse;  // a title that opens a course inside the first book's list
        QString notice;
        bool editor;
    } cases[] = {
        {"a grade book", QString(), QString(), false},
        {"the notebook", QStringLiteral("我的笔记本"), notice, false},
        {"a self-built book", QStringLiteral("[自建]课本1"), selfBuilt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAllCourses();
        // Course 1: its first lesson (node 2), then the nested course and its lesson 1 (node 4)
        // when there is one, else a second lesson (node 3) without a file.
        int missingNode = 3;
        if (c.nestedCourse.isEmpty()) {
            QFile::remove(platform::files::resolve(lessons::lessonFilePath(course(1), 2)));
        } else {
            writeBookList(course(1),
                          QStringLiteral("^A^") + c.nestedCourse + QStringLiteral("^X^"));
            missingNode = 4;
        }
        Form1& f = opened();
        f.NewBook1 = QStringLiteral("[自建]课本1");
        const QString before = f.BasicLabel(1).caption();
        clickNode(f, missingNode);
        EXPECT_EQ(f.CurrentBook, course(1));
        EXPECT_EQ(f.LessonIndex.toVal(), 1);
        EXPECT_EQ(f.NodeIndex.toVal(), 2);
        EXPECT_EQ(f.TreeView1.selectedNode(), 2);
        EXPECT_EQ(f.BasicLabel(1).caption(), before);
        EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("3"));
        if (c.notice.isEmpty()) {
            EXPECT_TRUE(dialogs.messages().isEmpty());
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_TRUE(dialogs.lastMessage().text.startsWith(c.notice));
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
            EXPECT_EQ(dialogs.lastMessage().icon, platform::forms::vbInformation);
        }
        if (c.editor) {
            SelfBookEditorWindow& editor = selfBookEditorWindow();
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(editor.Combo1.listIndex(), 0);
            EXPECT_EQ(editor.Combo2.text(), c.nestedCourse);
            EXPECT_TRUE(editor.Timer1.enabled());
            EXPECT_EQ(f.PickBook.toText(), c.nestedCourse);
            EXPECT_EQ(f.PickIndex.toVal(), 1);
        }
        dialogs.clearRecords();
        platform::forms::Forms::reset();
    }
}

// Notes whether the A-B button was enabled (a sentence playing) when each message was shown.
class PlayStateAtMessages : public platform::testing::ScriptedDialogs {
  public:
    int msgBox(const QString& text, int style, const QString& title) override {
        abEnabled << platform::forms::Forms::get<Form1>().ABReadCommand.isEnabled();
        return ScriptedDialogs::msgBox(text, style, title);
    }
    QList<bool> abEnabled;
};

TEST_F(CourseTree, TheAnimatedEditionNoticeShowsOncePerRunInTheFirstThreeStarts) {
    const QString animated = QStringLiteral("三年级上册动画版");
    for (int starts : {1, 3, 4}) {
        SCOPED_TRACE(starts);
        PlayStateAtMessages dialogs;
        writeAllCourses();
        writeBookList(course(1), QStringLiteral("^A^") + animated + QStringLiteral("^X^Y^"));
        writeLesson(animated, 1, lesson(2));
        writeLesson(animated, 2, lesson(2));
        Form1& f = opened();
        f.StartCount = starts;
        f.ABReadCommand.setEnabled(true);  // as while a sentence plays; a pause disables it
        clickNode(f, 4);
        clickNode(f, 5);
        EXPECT_EQ(f.CurrentBook, animated);
        EXPECT_EQ(f.AnimNoticeShown.toVal(), 1);
        const int expected = starts < 4 ? 1 : 0;
        ASSERT_EQ(dialogs.messages().size(), expected);
        if (expected) {
            EXPECT_TRUE(dialogs.lastMessage().text.startsWith(QStringLiteral("您使用的是动画版")));
        }
        EXPECT_EQ(dialogs.abEnabled, expected ? QList<bool>{false} : QList<bool>())
            << "the player paused before the notice";
        EXPECT_EQ(form2().ytg(6).caption(), QStringLiteral("切换至点读版"));
        dialogs.clearRecords();
        platform::forms::Forms::reset();
    }
}

TEST_F(CourseTree, WordFillAndSilentWordStudyPauseTheNewLessonAfterASecond) {
    const struct {
        int mode;
        bool silent;
        bool paused;
    } cases[] = {{9, false, true}, {6, true, true}, {6, false, false}, {2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        writeAllCourses();
        Form1& f = opened();
        f.ModeIndex = c.mode;
        form2().RecordModeReadSet(0).setChecked(c.silent);
        clickNode(f, 3);
        form26().setBackColor(platform::forms::rgb(1, 1, 1));
        clock_.advance(500);
        // SetFoc ran: the hint window has the colours of the mode.
        EXPECT_EQ(form26().backColor(), c.mode == 8 || c.mode == 11
                                            ? platform::forms::rgb(255, 255, 255)
                                            : f.AllWordTextPicture.backColor());
        EXPECT_FALSE(f.SetFocusTimer.enabled());
        f.ABReadCommand.setEnabled(true);  // as while a sentence plays; a pause disables it
        clock_.advance(500);
        EXPECT_EQ(f.ABReadCommand.isEnabled(), !c.paused);
        EXPECT_FALSE(f.Timer11.enabled());
        platform::forms::Forms::reset();
    }
}

TEST_F(CourseTree, ANotebookLessonBringsTheTextFilterBackToAllSentences) {
    writeAllCourses();
    writeBookList(course(1), QStringLiteral("^A^我的笔记本^笔记本1^"));
    writeLesson(QStringLiteral("我的笔记本"), 1, lesson(2));
    Form1& f = opened();
    Form2& menus = form2();
    menus.SetKeySen.setVisible(false);
    menus.ymk(2).setVisible(false);
    menus.WordSetSen.setEnabled(false);
    menus.ShowTextMode(1).setChecked(true);
    f.ShowLessonMode = 1;
    clickNode(f, 4);
    EXPECT_EQ(f.CurrentBook, QStringLiteral("我的笔记本"));
    EXPECT_TRUE(menus.SetKeySen.isVisible());
    EXPECT_TRUE(menus.ymk(2).isVisible());
    EXPECT_TRUE(menus.WordSetSen.isEnabled());
    EXPECT_TRUE(menus.ShowTextMode(0).isChecked());
    EXPECT_FALSE(menus.ShowTextMode(1).isChecked());
    EXPECT_EQ(f.ShowLessonMode.toVal(), 0);
}

TEST_F(CourseTree, MovingOverTheTreeResetsTheHoverCountsAndTakesTheFocusOutsideTypingModes) {
    writeAllCourses();
    Form1& f = opened();
    f.TextMoveCount = 7;
    f.TextHoverCount = 9;
    f.TreeView1_MouseMove();
    EXPECT_EQ(f.TextMoveCount.toText(), QStringLiteral("0"));
    EXPECT_EQ(f.TextHoverCount.toText(), QStringLiteral("0"));
    f.Picture7(89).setVisible(true);
    f.TextMoveCount = 7;
    f.TreeView1_MouseMove();
    EXPECT_EQ(f.TextMoveCount.toVal(), 7);
}

}  // namespace
}  // namespace Didede
