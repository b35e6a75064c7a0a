// The mouse on the word fill panel: the press (pause, settings menu, card hidden), the move (tips,
// the card's delayed hiding, the end notice's moment), the release that returns from a visit to
// the mode chosen on the tabs, a sentence word released on, a cue text clicked. On the word lesson,
// the simulated engine and the virtual clock.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

// Drives the panel's mouse handlers by raising events on controls, starting from a real visit: the
// full text stays the chosen tab (TabModeIndex 1) while a held press has moved ModeIndex to 9.
// Tests then overwrite single flags and timers, so that one event accounts for what they check.
class WordFillPointerTest : public WordTest {
  protected:
    // The full text chosen on the tabs, then a held press on "like" (label 7) with Alt: the word
    // fill on a visit, its return hint shown.
    Form1& visitingWordFill() {
        Form1& f = onWords();
        f.TabImage_Click(1);
        clock_.advance(1000);
        // Set after the tab click, since a mode switch resets the held keys. With it the hold
        // opens the fill (9); without it, word study (6).
        f.AllMiniWord = true;
        platform::forms::Label& word = f.AllWordTextLabel(7);
        word.raiseMouseDown(vbLeftButton, 0, 0, 0);
        // Past the 300 ms hold interval, so the fill opens while the button is still down; a
        // release at 200 ms would leave mode 1.
        clock_.advance(400);
        word.raiseMouseUp(vbLeftButton, 0, 0, 0);
        clock_.advance(500);
        return f;
    }
    static bool cardShown() {
        // A card form that does not exist yet counts as hidden, and the accessor is then not
        // called.
        return platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible();
    }
};

TEST_F(WordFillPointerTest, AHeldFullTextWordOpensTheFillWithItsHintAndABlankReleaseReturns) {
    Form1& f = visitingWordFill();
    ASSERT_EQ(f.ModeIndex.toVal(), 9);
    EXPECT_TRUE(f.CurrentWordModePicture.isVisible());
    EXPECT_TRUE(f.Picture7(59).isVisible());
    EXPECT_EQ(f.CurrentWord.toText(), u"like"_s);
    // The left press leaves hint 59 up, so the release that follows still finds a visit to return
    // from.
    actions::click(f.CurrentWordModePicture, vbLeftButton, 0, 20, 20);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_TRUE(f.AllWordModePicture.isVisible());
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(1).left());
}

// The hint alone marks a visit: with 59 hidden the mode stays 9 although the tab says 1.
// VideoWrite holds the mode too, and the release uses that flag up.
TEST_F(WordFillPointerTest, TheReleaseReturnsOnlyFromAVisitAndAlwaysUnpinsTheCard) {
    const struct {
        bool hint;
        bool videoWrite;
        int tab;
        int mode;  // after the release
    } cases[] = {
        {true, false, 1, 1},    // back to the tab's mode
        {true, false, 3, 3},    //
        {false, false, 1, 9},   // no visit: stays
        {true, true, 1, 9},     // the end of a press on the video picture
        {true, false, 12, 12},  // into the mini window
    };
    // The visit is set up anew for each row, because a release may have left mode 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hint << c.videoWrite << " tab " << c.tab);
        Form1& f = visitingWordFill();
        f.Picture7(59).setVisible(c.hint);
        f.VideoWrite = c.videoWrite;
        f.TabModeIndex = c.tab;
        f.WordEditMode = true;
        // Emptied just before the release, so anything logged afterwards comes from the return
        // into the mini window.
        media_.clearLog();
        f.CurrentWordModePicture.raiseMouseUp(vbLeftButton, 0, 20, 20);
        EXPECT_EQ(f.ModeIndex.toVal(), c.mode);
        EXPECT_FALSE(f.WordEditMode);
        EXPECT_FALSE(f.VideoWrite);
        if (c.tab == 12) {
            EXPECT_TRUE(f.MiniModePicture.isVisible());
            EXPECT_EQ(f.ModeBeforeMini.toVal(), 9);
            EXPECT_FALSE(media_.log().isEmpty()) << "the sentence plays";
        }
    }
}

TEST_F(WordFillPointerTest, ThePressPausesOnTheLeftOffersTheSettingsOnTheRightAndHidesTheCard) {
    for (int button : {vbLeftButton, vbRightButton}) {
        SCOPED_TRACE(button);
        Form1& f = visitingWordFill();
        f.WordPictureSet();
        f.ShowWordPicture();
        ASSERT_TRUE(cardShown());
        // Gives the left press a playing sentence to pause.
        f.SenPlayCommand_Click();
        media_.clearLog();
        const qsizetype popped = dialogs.popups().size();
        // Only the press is raised: a release would go on to return to the tab's mode.
        f.CurrentWordModePicture.raiseMouseDown(button, 0, 20, 20);
        EXPECT_FALSE(cardShown());
        EXPECT_EQ(dialogs.popups().size(), popped + (button == vbRightButton ? 1 : 0));
        if (button == vbRightButton) {
            EXPECT_TRUE(dialogs.popups().last().contains(u"提示选项"_s));
            EXPECT_FALSE(f.Picture7(59).isVisible()) << "the settings end the visit";
        } else {
            EXPECT_TRUE(f.Picture7(59).isVisible());
            EXPECT_FALSE(f.Timer25(21).enabled()) << "the sentence paused";
        }
    }
}

// The notice (17) goes by Timer25(7), the card's delayed hiding (26) by WordEditMode. In row two
// the running timer 7 keeps 17 up while tips 69, 70 and 73 still go.
TEST_F(WordFillPointerTest, AMoveHidesTheTipsArmsTheCardsHideAndKeepsTheEndNoticeItsMoment) {
    const struct {
        bool pinned;
        bool noticePending;
    } cases[] = {{false, false}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pinned << c.noticePending);
        Form1& f = visitingWordFill();
        f.ski = true;
        f.WordEditMode = c.pinned;
        // Off beforehand, so finding it enabled proves that the move armed it.
        f.Timer25(26).setEnabled(false);
        for (int tip : {69, 70, 73, 17}) {
            f.Picture7(tip).setVisible(true);
        }
        f.Timer25(7).setEnabled(c.noticePending);
        f.CurrentWordModePicture.raiseMouseMove(0, 0, 20, 20);
        EXPECT_FALSE(f.ski);
        EXPECT_EQ(f.Timer25(26).enabled(), !c.pinned);
        EXPECT_EQ(f.Picture7(17).isVisible(), c.noticePending);
        for (int tip : {69, 70, 73}) {
            EXPECT_FALSE(f.Picture7(tip).isVisible()) << tip;
        }
    }
}

// In sentence 2 label 3 is "apple" and label 4 punctuation, so a release on 4 leaves "like" from
// the hold.
TEST_F(WordFillPointerTest, ASentenceWordReleasedOnBecomesCurrentPunctuationKeepsTheWord) {
    const struct {
        int label;
        bool pronTicked;
        const char* word;
        bool reads;
    } cases[] = {{3, false, "apple", false},
                 {3, true, "apple", true},
                 {4, false, "like", false},
                 {4, true, "like", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << c.pronTicked);
        Form1& f = visitingWordFill();
        form2().CurrentWordPron.setChecked(c.pronTicked);
        f.ski = false;
        // Timer 6 holds the word's sound back for 10 ms. It is cleared here and read without
        // advancing the clock, so an enabled timer means this release asked for the sound, which a
        // ticked CurrentWordPron does even on punctuation.
        f.Timer25(6).setEnabled(false);
        f.ModeIndex = 9;
        f.CurrentWordSenLabel(c.label).raiseMouseUp(vbLeftButton, 0, 0, 0);
        // Stored before the pointer check, so it follows the release even on punctuation.
        EXPECT_EQ(f.SenCurrentWord.toVal(), c.label);
        EXPECT_EQ(f.CurrentWord.toText(), QString::fromUtf8(c.word));
        EXPECT_EQ(f.Timer25(6).enabled(), c.reads);
        EXPECT_EQ(f.ModeIndex.toVal(), 9);
        // ModeIndex is set directly, not through a tab, so the mode to return to survives.
        EXPECT_EQ(f.TabModeIndex.toVal(), 1);
        EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(9).left());
        EXPECT_FALSE(cardShown());
    }
}

TEST_F(WordFillPointerTest, ACueTextClickShowsTheCardUntilTheNextMoveOverThePanel) {
    Form1& f = visitingWordFill();
    // Both start opposite to what the click must leave: a pending hide would close the card, and a
    // set WordEditMode would stop the next panel move from arming it.
    f.Timer25(26).setEnabled(true);
    f.WordEditMode = true;
    f.CurrentWordTextLabel(1).raiseClick();
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(wordPictureForm().WordEnglishTextLabel.caption(), u"like"_s);
    EXPECT_FALSE(f.Timer25(26).enabled());
    EXPECT_FALSE(f.WordEditMode);
    f.CurrentWordTextLabel(1).raiseMouseMove(0, 0, 0, 0);
    // The same 300 ms closes the card after the panel move below, so its staying here shows that
    // the cue text's move armed nothing.
    clock_.advance(300);
    EXPECT_TRUE(cardShown()) << "a move over a cue text leaves the card";
    f.CurrentWordModePicture.raiseMouseMove(0, 0, 20, 20);
    clock_.advance(300);
    EXPECT_FALSE(cardShown());
}

}  // namespace
}  // namespace Didede
