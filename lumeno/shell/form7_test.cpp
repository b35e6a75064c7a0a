// The lesson chooser as a user meets it: open it from the main window, pick a book and a lesson,
// and see the lesson's text and recording arrive in the main window.
#include "lumeno/shell/form7.h"

#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/user_list.h"
#include "platform/testing/user_actions.h"

#include <QCoreApplication>

namespace lumeno {
namespace {

using platform::testing::click;
using testing::lessonTitle;
using testing::sampleLesson;

class ChooserTest : public testing::StudyShellTest {
  protected:
    // Whether the media engine opened the file of `programPath`.
    bool opened(const QString& programPath) const {
        const QString needle = QStringLiteral(" open \"") + real(programPath) + u'"';
        for (const QString& line : media.log()) {
            if (line.contains(needle)) {
                return true;
            }
        }
        return false;
    }
    // Opens the chooser, clicks the tab of `book` and chooses `lesson` with "确定".
    void choose(Form6& main, int book, int lesson) {
        click(main.Command3);
        Form7& chooser = form7();
        ASSERT_TRUE(chooser.isVisible());
        click(chooser.Label1(book - 1));
        chooser.List1.setListIndex(lesson - 1);
        click(chooser.Command1);
    }
};

TEST_F(ChooserTest, ChosenLessonBecomesCurrentWithItsRecordingInTheChosenEngine) {
    struct Case {
        const char* voice;   // 语音: "1" British, "2" American
        const char* engine;  // 播放器: "1" media player, "3" MCI
        int book, lesson;
        const char* recording;
    };
    const Case cases[] = {
        {"2", "1", 2, 9, "\\sound\\第2册\\II-09.mp3"},
        {"2", "1", 2, 10, "\\sound\\第2册\\II-10.mp3"},
        {"2", "1", 1, 101, "\\sound\\第1册\\I-101.mp3"},
        {"1", "1", 3, 12, "\\sound\\3\\12.mp3"},
        {"2", "3", 2, 9, "\\sound\\第2册\\II-09.mp3"},
        {"1", "3", 4, 5, "\\sound\\4\\5.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recording);
        platform::forms::Forms::reset();
        dialogs.clearRecords();
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QString::fromUtf8(c.voice));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"),
                   QString::fromUtf8(c.engine));
        addLesson(c.book, c.lesson);
        addRecording(QString::fromUtf8(c.recording));
        media.clearLog();
        Form6& main = start();
        choose(main, c.book, c.lesson);

        EXPECT_TRUE(opened(QString::fromUtf8(c.recording)));
        EXPECT_EQ(main.CurrentBook.toVal(), c.book);
        EXPECT_EQ(main.CurrentLesson.toVal(), c.lesson);
        EXPECT_EQ(main.kewen, sampleLesson(c.book, c.lesson));
        EXPECT_EQ(main.Label1.caption(), lessonTitle(c.book, c.lesson));
        EXPECT_EQ(main.Label5.caption(), QString::number(c.book));
        EXPECT_TRUE(main.isVisible());
        EXPECT_FALSE(form7().isLoaded());
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }
}

TEST_F(ChooserTest, ChoosingSetsEveryRememberedPositionBackToTheStart) {
    Form6& main = start();
    for (platform::forms::Label* label : {&main.Label8(7), &main.Label9(12), &main.Label11(2),
                                          &main.Label14(3), &main.Label18(4)}) {
        label->setCaption(QStringLiteral("7"));
    }
    main.kewen = sampleLesson(1, 1) + QStringLiteral("Changed.#改了#000##1#2#1#2*");
    // The current lesson again: the button saved it, the choice reloads it from the copy.
    choose(main, 1, 1);
    EXPECT_EQ(main.kewen, sampleLesson(1, 1) + QStringLiteral("Changed.#改了#000##1#2#1#2*"));
    for (platform::forms::Label* label : {&main.Label8(7), &main.Label9(12), &main.Label11(2),
                                          &main.Label14(3), &main.Label18(4)}) {
        EXPECT_EQ(label->caption(), QStringLiteral("1"));
    }
}

TEST_F(ChooserTest, TabClickChangesOnlyTheChoosersBookAndCancelChangesNothing) {
    Form6& main = start();
    const QString before = main.kewen;
    click(main.Command3);
    Form7& chooser = form7();
    EXPECT_FALSE(main.isVisible());
    click(chooser.Image1(2));
    EXPECT_EQ(chooser.ChooserBook, 3);
    EXPECT_EQ(chooser.List1.listCount(), testing::kLessonsPerBook[3]);
    EXPECT_EQ(chooser.List1.list(0), lessonTitle(3, 1));
    EXPECT_EQ(main.CurrentBook.toVal(), 1);  // only a choice changes the main window's book
    EXPECT_FALSE(chooser.Label5.isVisible());
    click(chooser.Label1(0));
    EXPECT_TRUE(chooser.Label5.isVisible());
    click(chooser.Command2);
    EXPECT_EQ(main.CurrentBook.toVal(), 1);
    EXPECT_EQ(main.CurrentLesson.toVal(), 1);
    EXPECT_EQ(main.kewen, before);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(chooser.isLoaded());
    // Opening the chooser put the lesson current before on the review schedule.
    EXPECT_TRUE(read(QStringLiteral("\\user\\默认用户\\review.sim"))
                    .contains(QStringLiteral("第1册 ") + lessonTitle(1, 1) + u'#'));
}

// A damaged title list never hides the lessons after the damage: every lesson of the book keeps
// its entry in its place (entry k is lesson k + 1), a lost title listed by its number alone, and
// no title is dropped.
TEST(ChooserEntries, ADamagedTitleListKeepsEveryLessonInItsPlace) {
    QStringList whole;
    for (int lesson = 1; lesson <= kLessonsOfBook[4]; ++lesson) {
        whole << lessonTitle(4, lesson);
    }
    const auto list = [](const QStringList& titles) { return u'^' + titles.join(u'^') + u'^'; };
    const auto numbered = [](int lesson) { return QStringLiteral("Lesson %1").arg(lesson); };
    QStringList cut = whole.mid(0, 2);
    QStringList cutEntries = cut;
    for (int lesson = 3; lesson <= kLessonsOfBook[4]; ++lesson) {
        cutEntries << numbered(lesson);
    }
    QStringList merged = whole;
    merged[1] = whole[1] + whole[2];  // the "^" between lessons 2 and 3 lost
    merged.removeAt(2);
    QStringList mergedEntries = whole;
    mergedEntries[1] = merged[1];
    mergedEntries[2] = numbered(3);
    QStringList garbage = whole;
    garbage[4] = QStringLiteral("\u00e4\u00bd@@");
    QStringList everyNumber;
    for (int lesson = 1; lesson <= kLessonsOfBook[4]; ++lesson) {
        everyNumber << numbered(lesson);
    }
    const int last = kLessonsOfBook[4];
    const struct {
        const char* name;
        QString text;
        int last;  // the book's last lesson with text
        QStringList entries;
    } cases[] = {
        {"whole", list(whole), last, whole},
        {"cut after its second title", list(cut) + QStringLiteral("Lesson 3 Ti"), last, cutEntries},
        {"a \"^\" lost", list(merged), last, mergedEntries},
        {"a title of garbage", list(garbage), last, garbage},
        {"missing", QString(), last, everyNumber},
        {"missing, a book without text", QString(), 0, {}},
        // A book installed in part lists the lessons it has, as its list does.
        {"a book of three lessons", list(whole.mid(0, 3)), 3, whole.mid(0, 3)},
        {"cut, a book of three lessons", list(cut), 3, cutEntries.mid(0, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooserEntries(c.text, c.last), c.entries);
    }
}

// A title list cut after its second title: the learner still reaches lesson 50 of book 3 through
// the chooser, and it opens under its number.
TEST_F(ChooserTest, ALessonAfterTheCutOfItsTitleListCanStillBeChosen) {
    writeRtf(QStringLiteral("\\Title\\3.knt"),
             u'^' + lessonTitle(3, 1) + u'^' + lessonTitle(3, 2) + QStringLiteral("^Less"));
    addLesson(3, 50);
    Form6& main = start();
    choose(main, 3, 50);
    EXPECT_EQ(main.CurrentBook.toVal(), 3);
    EXPECT_EQ(main.CurrentLesson.toVal(), 50);
    EXPECT_EQ(main.kewen, sampleLesson(3, 50));
    EXPECT_EQ(main.Label1.caption(), QStringLiteral("Lesson 50"));
}

TEST_F(ChooserTest, ALessonWithoutAnyTextIsRefusedAndTheCurrentOneStays) {
    Form6& main = start();
    choose(main, 1, 2);  // an exercise of book 1: no copy, no master
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    EXPECT_TRUE(form7().isVisible());
    EXPECT_EQ(main.CurrentLesson.toVal(), 1);
    EXPECT_EQ(main.kewen, sampleLesson(1, 1));
}

TEST_F(ChooserTest, AMissingCopyIsMadeFromTheMaster) {
    writeRtf(lessonMasterPath(2, 11), sampleLesson(2, 11));
    Form6& main = start();
    choose(main, 2, 11);
    EXPECT_EQ(main.CurrentLesson.toVal(), 11);
    EXPECT_EQ(main.kewen, sampleLesson(2, 11));
    EXPECT_TRUE(
        exists(lessonUserPath(kDefaultUserName, QStringLiteral("2"), QStringLiteral("11"))));
}

TEST_F(ChooserTest, AMissingRecordingIsNoticedOnceAndTheLessonLoadsAnyway) {
    addLesson(2, 9);
    Form6& main = start();
    choose(main, 2, 9);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().icon, platform::forms::vbInformation);
    EXPECT_EQ(main.CurrentLesson.toVal(), 9);
    EXPECT_EQ(main.kewen, sampleLesson(2, 9));
}

TEST_F(ChooserTest, DoubleClickChoosesAfterTheClickHasBeenHandled) {
    addLesson(1, 3);
    addRecording(QStringLiteral("\\sound\\1\\3.mp3"));
    Form6& main = start();
    click(main.Command3);
    Form7& chooser = form7();
    chooser.List1.setListIndex(2);
    chooser.List1.raiseDblClick();
    clock.advance(99);
    EXPECT_TRUE(chooser.isLoaded());
    clock.advance(1);
    EXPECT_FALSE(chooser.isLoaded());
    EXPECT_EQ(main.CurrentLesson.toVal(), 3);
}

TEST_F(ChooserTest, ALessonBeyondTheListSelectsTheFirstEntryAndTheTitleFollowsIt) {
    setSetting(QStringLiteral("课程"), QStringLiteral("课文"), QStringLiteral("500"));
    Form6& main = start();
    main.Label1.setCaption(QStringLiteral("an old title"));
    click(main.Command3);
    EXPECT_EQ(form7().List1.listIndex(), 0);
    EXPECT_EQ(main.Label1.caption(), lessonTitle(1, 1));
}

TEST_F(ChooserTest, TheBookOneNoteShowsOnlyAfterAClickOnItsTab) {
    Form6& main = start();
    ASSERT_EQ(main.CurrentBook.toVal(), 1);
    click(main.Command3);
    Form7& chooser = form7();
    EXPECT_FALSE(chooser.Label5.isVisible()) << "not at load, although book 1 is current";
    click(chooser.Image1(0));
    EXPECT_TRUE(chooser.Label5.isVisible());
}

TEST_F(ChooserTest, ClosingThroughTheWindowManagerCancelsAndBringsTheMainWindowBack) {
    Form6& main = start();
    const QString before = main.kewen;
    click(main.Command3);
    Form7& chooser = form7();
    click(chooser.Image1(2));
    ASSERT_FALSE(main.isVisible());
    chooser.widget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(chooser.isLoaded());
    EXPECT_EQ(main.CurrentBook.toVal(), 1);
    EXPECT_EQ(main.kewen, before);
}

}  // namespace
}  // namespace lumeno
