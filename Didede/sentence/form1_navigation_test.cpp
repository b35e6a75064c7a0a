// The navigation buttons of every panel after a sentence change: the back and next groups, their
// mirrors, the look-alike back buttons at the first sentence and the lesson-end buttons at the
// last.
#include "Didede/menus/form2.h"
#include "Didede/sentence/sentence_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using Navigation = SentenceTest;
using platform::forms::CommandButton;

// The four buttons that setBack in SetNavigationEnabled switches together. The mirrored back
// buttons get their state in a later step, so expectButtons checks them apart.
QList<CommandButton*> backGroup(Form1& f) {
    return {&f.SenBackCommand, &f.WriteSenBackCommand, &f.WordBackCommand, &f.WriteCommand(1)};
}
QList<CommandButton*> nextGroup(Form1& f) {
    return {&f.SenNextCommand, &f.WriteSenNextCommand, &f.WordNextCommand, &f.WriteCommand(2)};
}
// Each back button with the look-alike that takes its place at the first sentence.
QList<std::pair<CommandButton*, CommandButton*>> lookAlikes(Form1& f) {
    // Must name the same pairs as SetFirstSentenceLookAlikes. VoiceModeCommand(5) has no partner
    // there, so expectButtons checks it on its own.
    return {{&f.WriteCommand(1), &f.WriteCommand(9)},
            {&f.WriteSenBackCommand, &f.WriteModeCommand(2)},
            {&f.BackModeCommand(1), &f.BackModeCommand(6)},
            {&f.OrderModeCommand(1), &f.OrderModeCommand(5)},
            {&f.WordBackCommand, &f.ClickWordModeCommand(1)},
            {&f.SenBackCommand, &f.Command2}};
}
// The buttons that stand for the next button at the last sentence.
QList<CommandButton*> lessonEnds(Form1& f) {
    // Joins two groups set by different methods: SetLastSentenceButtons shows the first two from
    // the state of BackModeCommand(2), SetLessonEndButtons the other four from SenNextCommand.
    // Both must come to the same answer.
    return {&f.BackModeCommand(0),  &f.WriteCommand(0),     &f.SenBegainCommand,
            &f.WriteModeCommand(3), &f.OrderModeCommand(0), &f.WordBegainCommand};
}

// Checks every button against the two flags: a previous sentence exists, a next one exists.
void expectButtons(Form1& f, bool back, bool next) {
    for (CommandButton* b : backGroup(f)) {
        EXPECT_EQ(b->isEnabled(), back) << b->name().toStdString();
    }
    for (CommandButton* b : nextGroup(f)) {
        EXPECT_EQ(b->isEnabled(), next) << b->name().toStdString();
    }
    // One button of a pair is visible at a time: with no previous sentence the real one is hidden
    // and its look-alike shown.
    for (const auto& [real, lookAlike] : lookAlikes(f)) {
        EXPECT_EQ(real->isVisible(), back) << real->name().toStdString() << real->index();
        EXPECT_EQ(lookAlike->isVisible(), !back)
            << lookAlike->name().toStdString() << lookAlike->index();
    }
    EXPECT_EQ(f.VoiceModeCommand(5).isVisible(), !back);
    for (CommandButton* b : lessonEnds(f)) {
        EXPECT_EQ(b->isVisible(), !next) << b->name().toStdString() << b->index();
    }
    // The mirrors.
    for (CommandButton* b : {&f.VideoBackCommand, &f.OrderModeCommand(1), &f.BackModeCommand(1)}) {
        EXPECT_EQ(b->isEnabled(), back) << b->name().toStdString();
    }
    EXPECT_EQ(f.OrderModeCommand(2).isEnabled(), next);
    EXPECT_EQ(f.BackModeCommand(2).isEnabled(), next);
    EXPECT_EQ(form2().MiniBack.isEnabled(), back);
}

TEST_F(Navigation, TheButtonsFollowThePlaceInTheLesson) {
    // In order 1 the sentence number is compared with 1 and with the count. The only sentence
    // meets both ends: 1 equals 1 twice, so back and next are both off.
    const struct {
        const char* name;
        int count, sentence;
        bool back, next;
    } cases[] = {
        {"first of ten", 10, 1, false, true},
        {"middle", 10, 5, true, true},
        {"last of ten", 10, 10, true, false},
        {"the only sentence", 1, 1, false, false},
    };
    for (const auto& c : cases) {
        // Failures are reported from inside expectButtons, so the trace tells which case they
        // belong to.
        SCOPED_TRACE(c.name);
        Form1& f = withPlainLesson(c.count);
        f.ModeIndex = 13;  // page click-to-read still sets every panel's buttons
        show(f, c.sentence);
        expectButtons(f, c.back, c.next);
        // MiniNextLesson is left as the lesson setup gives it, and the last sentence must then
        // offer the first one again.
        EXPECT_EQ(form2().MiniNext.caption(),
                  c.next ? QStringLiteral("下一句") : QStringLiteral("首句"));
        platform::forms::Forms::reset();
    }
}

TEST_F(Navigation, TheMiniMenuGoesOnToTheNextLessonWhenSetSo) {
    // In a lesson of one sentence, sentence 1 is also the last, so next is off and MiniNextLesson
    // alone picks the caption.
    Form1& f = withPlainLesson(1);
    f.MiniNextLesson = 1;
    show(f, 1);
    EXPECT_EQ(form2().MiniNext.caption(), QStringLiteral("下一课"));
    f.MiniNextLesson = 0;
    // Setting the field does not touch the caption, so the same sentence is shown again to have it
    // chosen anew.
    show(f, 1);
    EXPECT_EQ(form2().MiniNext.caption(), QStringLiteral("首句"));
}

TEST_F(Navigation, InASortedOrderThePlaceInTheListDecides) {
    // The numbers are picked to contradict the places. Judged by number, sentence 7 of 7 would
    // lose next and sentence 1 would lose back; by place, 7 stands at 0 and loses back, 6 stands
    // at 6 (count - 1) and loses next, and 1 stands at 1 and keeps both.
    const struct {
        const char* name;
        int sentence;  // the list holds 7, 1, 2, 3, 4, 5, 6 in this order
        bool back, next;
    } cases[] = {
        {"first place, sentence 7", 7, false, true},
        {"last place, sentence 6", 6, true, false},
        {"sentence 1 in the middle", 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = withPlainLesson(7);
        for (int n : {7, 1, 2, 3, 4, 5, 6}) {
            // The list count is read before the item is added, so the entries run k0*7, k1*1, up
            // to k6*6.
            f.List4.addItem(QStringLiteral("k%1*%2").arg(f.List4.listCount()).arg(n));
        }
        f.om = 2;
        show(f, c.sentence);
        expectButtons(f, c.back, c.next);
        platform::forms::Forms::reset();
    }
}

TEST_F(Navigation, ACountThatIsNoNumberLeavesTheNextButtonsEnabled) {
    Form1& f = withPlainLesson(3);
    // The caption reads as 0, so the last-sentence test compares 1 with 0, or in a sorted order
    // the place with -1, and never matches.
    f.SenCountLabel.setCaption(QStringLiteral("x"));
    f.f = 1;
    f.SetNavigationEnabled();
    for (CommandButton* b : nextGroup(f)) {
        EXPECT_TRUE(b->isEnabled()) << b->name().toStdString();
    }
    // With no order at all nothing changes.
    f.om = 0;
    for (CommandButton* b : backGroup(f)) {
        // Sentence 1 in order 1 would switch these off, so their staying enabled shows that order
        // 0 enters neither branch.
        b->setEnabled(true);
    }
    f.SetNavigationEnabled();
    for (CommandButton* b : backGroup(f)) {
        EXPECT_TRUE(b->isEnabled()) << b->name().toStdString();
    }
}

TEST_F(Navigation, TheLearnersRecordingIsForgottenAtEveryCall) {
    Form1& f = withPlainLesson(3);
    // The same sentence twice: the second call changes no sentence and must still disable the
    // button.
    for (int n : {2, 2}) {
        f.UserVoiceCommand.setEnabled(true);
        show(f, n);
        EXPECT_FALSE(f.UserVoiceCommand.isEnabled());
    }
}

TEST_F(Navigation, ALookAlikeBackButtonAnswersWithTheFirstSentenceNotice) {
    Form1& f = withPlainLesson(3);
    show(f, 1);
    const QList<CommandButton*> buttons = {&f.Command2,
                                           &f.WriteCommand(9),
                                           &f.WriteModeCommand(2),
                                           &f.ClickWordModeCommand(1),
                                           &f.OrderModeCommand(5),
                                           &f.BackModeCommand(6)};
    for (CommandButton* b : buttons) {
        // Hidden before each click, so a visible notice can come only from the button just
        // clicked.
        f.Picture7(29).setVisible(false);
        platform::testing::click(*b);
        EXPECT_TRUE(f.Picture7(29).isVisible()) << b->name().toStdString() << b->index();
    }
    // The real buttons of the same arrays are not look-alikes.
    f.Picture7(29).setVisible(false);
    // The index decides: 9 and 5 answer with the notice, while 1 in the same arrays must not.
    platform::testing::click(f.WriteCommand(1));
    f.OrderModeCommand(1).click();
    EXPECT_FALSE(f.Picture7(29).isVisible());
}

}  // namespace
}  // namespace Didede
