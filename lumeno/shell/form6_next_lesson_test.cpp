// Going on to the next lesson from a study window at the end of its lesson.
#include "lumeno/shell/form6.h"

#include "lumeno/shell/form7.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/user_list.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using testing::lessonTitle;
using testing::sampleLesson;
using testing::standIn;

const QString kReview = QStringLiteral("\\user\\默认用户\\review.sim");

// Each test starts from files on disk: settings and lesson copies go in first, then the main
// window loads them as in a normal start.
class NextLessonTest : public testing::StudyShellTest {
  protected:
    // Starts on lesson `lesson` of book `book` with the stand-in study windows registered.
    Form6& startOn(int book, int lesson) {
        // The settings must be stored before start(), because the main window's load takes
        // CurrentBook and CurrentLesson from them once. The lesson copy must exist by then too:
        // without it kewen is only "*" and SaveLesson has nothing to write back.
        setSetting(QStringLiteral("课程"), QStringLiteral("书本"), QString::number(book));
        setSetting(QStringLiteral("课程"), QStringLiteral("课文"), QString::number(lesson));
        setSetting(QStringLiteral("课程"), QStringLiteral("名称"), lessonTitle(book, lesson));
        addLesson(book, lesson);
        Form6& main = start();
        testing::registerStandIns();
        return main;
    }
};

// Runs the same switch from lesson 9 to lesson 10 of book 2 through each procedure in the table,
// so the windows differ only in the procedure called and the HelpIndex expected.
TEST_F(NextLessonTest, EveryStudyWindowGoesOnToTheNextLessonWhereItWas) {
    struct Case {
        const char* name;
        void (Form6::*next)();
        int window;
        int help;  // -1: unchanged
    };
    const Case cases[] = {
        {"sentence browse", &Form6::SenNextLesson, kSentenceBrowse, 2},
        {"full text", &Form6::AllNextLesson, kFullTextBrowse, 1},
        {"fill-in drill", &Form6::WordNextLesson, kFillInDrill, 3},
        {"dictation test", &Form6::WriteNextLesson, kDictationTest, 5},
        {"new words", &Form6::KeyNextLesson, kNewWordBrowse, -1},
        {"mini play bar", &Form6::MiniNextLesson, kMiniPlayBar, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the windows of the previous round, so that the next main window loads afresh and
        // reads lesson 9 from the settings again.
        platform::forms::Forms::reset();
        addLesson(2, 10);
        Form6& main = startOn(2, 9);
        // 4 is a value no row of the table expects, so finding it afterwards shows that HelpIndex
        // was left alone.
        main.HelpIndex = 4;
        testing::StudyWindowStandIn& window = standIn(c.window);
        window.show();
        window.move(1234, 567);
        main.Label8(7).setCaption(QStringLiteral("5"));
        // This sentence exists only in memory. It can reach the copy of lesson 9 only if the
        // switch saves before it loads lesson 10, and it must not turn up in the new kewen.
        main.kewen += QStringLiteral("Added.#加的#000##1#2#1#2*");

        (main.*c.next)();

        EXPECT_EQ(window.exits, 1);
        EXPECT_EQ(main.CurrentBook.toVal(), 2);
        EXPECT_EQ(main.CurrentLesson.toVal(), 10);
        EXPECT_EQ(main.kewen, sampleLesson(2, 10));
        EXPECT_EQ(main.Label1.caption(), lessonTitle(2, 10));
        EXPECT_EQ(main.Label8(7).caption(), QStringLiteral("1"));
        EXPECT_TRUE(window.isVisible());
        EXPECT_FLOAT_EQ(window.left(), 1234);
        EXPECT_FLOAT_EQ(window.top(), 567);
        EXPECT_FALSE(main.isVisible());
        EXPECT_FALSE(form7().isLoaded());
        // KeyNextLesson sets no HelpIndex of its own, since it opens its window through
        // Command12_Click; its row therefore expects the 4 set above.
        EXPECT_EQ(main.HelpIndex, c.help < 0 ? 4 : c.help);
        EXPECT_EQ(main.SoundIndex.toVal(), c.window);
        // The old lesson was saved and put on the review schedule.
        EXPECT_TRUE(read(lessonUserPath(kDefaultUserName, QStringLiteral("2"), QStringLiteral("9")))
                        .endsWith(QStringLiteral("Added.#加的#000##1#2#1#2*")));
        EXPECT_TRUE(read(kReview).contains(QStringLiteral("第2册 ") + lessonTitle(2, 9) + u'#'));
    }
}

// The exit procedure runs but the window remains loaded, so exitStudyWindow returns false and
// stepToNextLesson is never called: no save, no chooser, no new lesson.
TEST_F(NextLessonTest, NothingMovesOnWhileTheStudyWindowStaysLoaded) {
    addLesson(2, 10);
    Form6& main = startOn(2, 9);
    // A study window whose exit declines (sentence browse while Ctrl is held).
    StudyWindowServices declining;
    declining.window = []() -> platform::forms::Form& { return standIn(kSentenceBrowse); };
    // Counts the call and deliberately does not unload. The services not set here stay empty,
    // which the callers test for before they use them.
    declining.exitProcedure = [] { ++standIn(kSentenceBrowse).exits; };
    RegisterStudyWindow(kSentenceBrowse, declining);
    testing::StudyWindowStandIn& window = standIn(kSentenceBrowse);
    window.show();
    // Hidden beforehand because a failed step shows the main window; the check below would
    // otherwise say nothing.
    main.hide();
    const QString before = main.kewen;

    main.SenNextLesson();

    EXPECT_EQ(window.exits, 1);
    EXPECT_TRUE(window.isLoaded());
    EXPECT_EQ(main.CurrentLesson.toVal(), 9);
    EXPECT_EQ(main.kewen, before);
    EXPECT_FALSE(main.isVisible()) << "the study window is still the one on show";
    EXPECT_FALSE(form7().isLoaded());
}

// With 48 rows in the chooser's list, lesson 48 is row 47, the test 47 < 47 fails and the index
// returns to 0. Lesson 1 needs text as well, or the search would pass over it.
TEST_F(NextLessonTest, AfterTheLastLessonOfABookComesItsFirst) {
    addLesson(4, 1);
    Form6& main = startOn(4, 48);
    standIn(kSentenceBrowse).show();
    main.SenNextLesson();
    EXPECT_EQ(main.CurrentBook.toVal(), 4);
    EXPECT_EQ(main.CurrentLesson.toVal(), 1);
    EXPECT_EQ(main.kewen, sampleLesson(4, 1));
}

// The search starts at row 0, finds no text for lesson 2 at row 1 and stops at row 2, which is
// lesson 3. Passing over a lesson brings up no message.
TEST_F(NextLessonTest, LessonsWithoutAnyTextArePassedOver) {
    addRecording(QStringLiteral("\\sound\\1\\3.mp3"));
    Form6& main = startOn(1, 1);  // book 1 has copies of its odd lessons only
    standIn(kSentenceBrowse).show();
    main.SenNextLesson();
    EXPECT_EQ(main.CurrentLesson.toVal(), 3);
    EXPECT_EQ(main.kewen, sampleLesson(1, 3));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// The lesson changes before the new-word mark is looked for, so lesson 10 is current although the
// drill does not reopen.
TEST_F(NextLessonTest, FillInDrillStopsAtALessonWithoutNewWords) {
    writeRtf(lessonUserPath(kDefaultUserName, QStringLiteral("2"), QStringLiteral("10")),
             QStringLiteral("*Plain.#平常#000##1#2#1#2*"));
    // The book's text has no ☆ either, so neither source of lesson 10 can supply a new word.
    writeRtf(lessonMasterPath(2, 10), QStringLiteral("*Plain.#平常#000##1#2#1#2*"));
    Form6& main = startOn(2, 9);
    main.HelpIndex = 3;
    main.SoundIndex = kFillInDrill;
    standIn(kFillInDrill).show();
    main.WordNextLesson();
    EXPECT_EQ(main.CurrentLesson.toVal(), 10);
    EXPECT_FALSE(standIn(kFillInDrill).isLoaded());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(platform::testing::lastMessageText(dialogs),
              QStringLiteral("本课暂无用于做填空的生词，请在“课文初记”或“全文浏览”界面按Ctrl+"
                             "鼠标点击添加。"));
    EXPECT_EQ(main.HelpIndex, 3);
}

TEST_F(NextLessonTest, ReloadsInPlaceAndClearsScores) {
    Form6& main = startOn(1, 1);
    // Set in memory only, so it differs from the copy on disk and a save by rl would show there.
    // Clearing turns the score field 000080090 into a single 000, and 070 into 000.
    main.kewen = QStringLiteral("*A.#甲#000080090##1#2#1#2*B.#乙#070##2#3#2#3*");
    testing::StudyWindowStandIn& dictation = standIn(kDictationTest);
    dictation.show();
    // Showing the window has already loaded it, so the reload is measured as one more than this
    // count.
    const int loads = dictation.loads;
    main.rl();
    EXPECT_EQ(main.kewen, QStringLiteral("*A.#甲#000##1#2#1#2*B.#乙#000##2#3#2#3*"));
    EXPECT_EQ(dictation.loads, loads + 1);
    EXPECT_TRUE(dictation.isVisible());
    // rl saves nothing: the copy still holds the lesson as loaded.
    EXPECT_EQ(read(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1"))),
              sampleLesson(1, 1));

    testing::StudyWindowStandIn& fullText = standIn(kFullTextBrowse);
    fullText.show();
    main.hh();
    // One load from show() and one from hh, which unloads the window and shows it again; ww does
    // the same for the translation drill.
    EXPECT_EQ(fullText.loads, 2);
    testing::StudyWindowStandIn& drill = standIn(kTranslationDrill);
    drill.show();
    main.ww();
    EXPECT_EQ(drill.loads, 2);
}

}  // namespace
}  // namespace lumeno
