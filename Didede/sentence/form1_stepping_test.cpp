// Sentence stepping as the learner meets it: next and back in lesson order and in a sorted order,
// clamped at both ends with the buttons to match; the first sentence shown silently and played
// half a second later in every mode; the lesson-end button by the tick of "自动跳转下一课"; the
// study delay after each step; a lesson without sentences and a short sorted list.
#include <QApplication>

#include "Didede/sentence/stepping_fixture.h"

namespace Didede {
namespace {

using Stepping = SteppingTest;

TEST_F(Stepping, NextAndBackWalkTheLessonAndStopAtItsEnds) {
    Form1& f = lessonOf(3, 2);
    f.SenReadCount = 1;
    f.f = 1;
    f.ShowSentence();
    const double studies = f.SpokenNum.toVal();

    f.SenNextCommand_Click();
    EXPECT_EQ(f.f.toVal(), 2);
    expectEnabled(nextButtons(f), true);
    expectEnabled(backButtons(f), true);
    EXPECT_EQ(startsDuring(10), QStringList{QStringLiteral("2.5")}) << "played on arrival";
    EXPECT_EQ(f.SpokenNum.toVal(), studies + 1) << "counted 10 ms later";

    f.SenNextCommand_Click();
    EXPECT_EQ(f.f.toVal(), 3);
    expectEnabled(nextButtons(f), false);
    EXPECT_TRUE(f.SenBegainCommand.isVisible());
    clock_.advance(20);

    // Next on the last sentence: it stays, is shown and played again, and counted again.
    f.SenNextCommand_Click();
    EXPECT_EQ(f.f.toVal(), 3);
    expectEnabled(nextButtons(f), false);
    EXPECT_EQ(startsDuring(1000), QStringList({QStringLiteral("3.5"), QStringLiteral("3.5")}));
    EXPECT_EQ(f.SpokenNum.toVal(), studies + 2) << "the same sentence again in a row counts once";
    EXPECT_EQ(f.LastStudyId.toText(), f.CurrentStudyId.toText());

    // Back to the first, then back on the first.
    f.SenBackCommand_Click();
    f.SenBackCommand_Click();
    EXPECT_EQ(f.f.toVal(), 1);
    expectEnabled(backButtons(f), false);
    expectEnabled(nextButtons(f), true);
    f.SenBackCommand_Click();
    EXPECT_EQ(f.f.toVal(), 1);
    expectEnabled(backButtons(f), false);
    expectEnabled(nextButtons(f), true);
}

TEST_F(Stepping, TheButtonsOfThePanelStepAsTheLearnerClicksThem) {
    Form1& f = lessonOf(3, 2);
    f.f = 2;
    f.ShowSentence();
    platform::testing::click(f.SenNextCommand);
    EXPECT_EQ(f.f.toVal(), 3);
    platform::testing::click(f.SenBackCommand);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_TRUE(startsDuring(1000).isEmpty()) << "read count 0: nothing plays on arrival";
}

// Two quick clicks on a step button (a double click to the window system) are two steps.
TEST_F(Stepping, TwoQuickClicksOnAStepButtonAreTwoSteps) {
    Form1& f = lessonOf(5, 2);
    f.f = 1;
    f.ShowSentence();
    const struct {
        platform::forms::CommandButton* button;
        int to;
    } cases[] = {{&f.SenNextCommand, 3}, {&f.SenNextCommand, 5}, {&f.SenBackCommand, 3}};
    for (const auto& c : cases) {
        platform::testing::doubleClick(*c.button);
        EXPECT_EQ(f.f.toVal(), c.to) << c.button->name().toStdString();
    }
}

TEST_F(Stepping, ASortedOrderStepsByItsListAndStopsAtItsLastItem) {
    Form1& f = lessonOf(4, 2);
    f.SenReadCount = 1;
    sortedOrder(f, {3, 1, 4, 2});
    EXPECT_EQ(f.List4Index.toVal(), 0);

    const int expected[] = {1, 4, 2};
    for (int sentence : expected) {
        f.SenNextCommand_Click();
        EXPECT_EQ(f.f.toVal(), sentence);
    }
    EXPECT_EQ(f.List4Index.toVal(), 3);
    expectEnabled(nextButtons(f), false);
    EXPECT_EQ(startsDuring(0),
              QStringList({QStringLiteral("1.5"), QStringLiteral("4.5"), QStringLiteral("2.5")}));
    // Next on the last item stays there.
    f.SenNextCommand_Click();
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(f.List4Index.toVal(), 3);
    expectEnabled(nextButtons(f), false);
    EXPECT_EQ(startsDuring(10), QStringList{QStringLiteral("2.5")});

    // Back to the first item and once more.
    for (int i = 0; i < 4; ++i) {
        f.SenBackCommand_Click();
    }
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_EQ(f.List4Index.toVal(), 0);
    expectEnabled(backButtons(f), false);
    expectEnabled(nextButtons(f), true);
}

TEST_F(Stepping, ALessonOfOneSentence) {
    Form1& f = lessonOf(1, 2);
    f.f = 1;
    f.ShowSentence();
    expectEnabled(nextButtons(f), false);
    f.SenBackCommand_Click();
    EXPECT_EQ(f.f.toVal(), 1);
    expectEnabled(nextButtons(f), true);  // a back step enables next, even here
    f.SenNextCommand_Click();
    EXPECT_EQ(f.f.toVal(), 1);
    expectEnabled(nextButtons(f), false);
}

TEST_F(Stepping, WithoutSentencesNothingChanges) {
    for (const int order : {1, 2}) {
        SCOPED_TRACE(order);
        Form1& f = lessonOf(3, 2);
        f.SenReadCount = 1;
        f.f = 2;
        f.ShowSentence();
        clock_.advance(10);  // the routine's own study count
        f.om = order;
        f.List4.clear();
        f.SenCountLabel.setCaption(QStringLiteral("0"));
        form2().AutoNextLesson.setChecked(false);
        f.SenNextCommand_Click();
        f.SenBackCommand_Click();
        f.SenFrist();
        f.SenBegainCommand_Click();
        EXPECT_EQ(f.f.toVal(), 2);
        EXPECT_FALSE(f.Timer25(46).enabled());
        EXPECT_FALSE(f.Timer25(27).enabled());
        EXPECT_TRUE(startsDuring(1000).isEmpty());
        platform::forms::Forms::reset();
    }
}

TEST_F(Stepping, ASortedListShorterThanTheLessonEndsAtItsLastItem) {
    Form1& f = lessonOf(4, 2);
    sortedOrder(f, {2, 4});
    f.SenNextCommand_Click();
    EXPECT_EQ(f.f.toVal(), 4);
    f.SenNextCommand_Click();
    EXPECT_EQ(f.f.toVal(), 4);
    EXPECT_EQ(f.List4Index.toVal(), 1);
}

TEST_F(Stepping, TheFirstSentenceIsShownSilentlyAndPlaysHalfASecondLater) {
    const struct {
        const char* name;
        int mode;
        int readCount;
        int order;
    } cases[] = {
        {"sentence browse", 2, 3, 1},     {"read count 0", 2, 0, 1}, {"word fill", 9, 0, 1},
        {"page click-to-read", 13, 0, 1}, {"sorted order", 2, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(3, c.mode);
        f.SenReadCount = c.readCount;
        if (c.order == 2) {
            sortedOrder(f, {3, 1, 2});
            f.SenNextCommand_Click();
            f.SenNextCommand_Click();
        } else {
            f.f = 3;
            f.ShowSentence();
        }
        startsDuring(2000);
        f.SenFrist();
        const int first = c.order == 2 ? 3 : 1;
        EXPECT_EQ(f.f.toVal(), first);
        expectEnabled(backButtons(f), false);
        // Word fill cues the player at the sentence 50 ms after arrival: started and paused at
        // once, it reads nothing.
        const QStringList cue =
            c.mode == 9 ? QStringList{QStringLiteral("%1.5").arg(first)} : QStringList();
        EXPECT_EQ(startsDuring(490), cue) << "nothing plays on arrival";
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_EQ(startsDuring(10), QStringList{QStringLiteral("%1.5").arg(first)}) << "at 500 ms";
        EXPECT_FALSE(f.Timer25(27).enabled());
        platform::forms::Forms::reset();
    }
}

TEST_F(Stepping, TheDelayedPlayTakesTheSentenceCurrentWhenItFires) {
    Form1& f = lessonOf(3, 2);
    f.f = 3;
    f.ShowSentence();
    f.SenFrist();
    clock_.advance(100);
    f.f = 2;
    f.ShowSentence();
    EXPECT_EQ(startsDuring(500), QStringList{QStringLiteral("2.5")});
}

TEST_F(Stepping, TheFirstSentenceInFreeSpellingGivesThePanelTheKeyboard) {
    Form1& f = lessonOf(3, 7);
    f.show();
    QApplication::setActiveWindow(f.widget());
    f.WriteModePicture.setVisible(true);
    f.WriteText.setVisible(true);
    f.SenNoteText.setFocus();
    f.f = 2;
    f.SenFrist();
    // The panel first, then its spelling box by the focus keeper.
    EXPECT_EQ(QApplication::focusWidget(), f.WriteText.widget())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("none"));
}

TEST_F(Stepping, TheLessonEndButtonFollowsTheAutoNextLessonTick) {
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        Form1& f = lessonOf(3, 2);
        f.f = 3;
        f.ShowSentence();
        form2().AutoNextLesson.setChecked(ticked);
        platform::testing::click(f.SenBegainCommand);
        // Ticked: the next lesson, which past the course's last lesson is its first.
        EXPECT_EQ(f.LessonIndex.toVal(), ticked ? 1 : 2);
        EXPECT_EQ(f.f.toVal(), 1);
        const QStringList starts = startsDuring(600);
        if (!ticked) {
            EXPECT_EQ(starts, QStringList{QStringLiteral("1.5")});
        }
        EXPECT_EQ(f.LastStudyId.toText(), f.CurrentStudyId.toText()) << "counted either way";
        EXPECT_FALSE(f.Timer25(46).enabled());
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
