// The mode tabs and the small panel handlers as the learner uses them: each tab's mode and marker
// at 96 and 120 dpi, the player and the after-read timers stopped (the shown tab too), the note
// copied between the two views, the way back from the word-detail view, the covered text's scroll
// step and the pointer handlers of the panels.
#include <algorithm>
#include <cmath>

#include "Didede/menus/form2.h"
#include "Didede/modes/modes_fixture.h"
#include "Didede/video/form32.h"

namespace Didede {
namespace {

using TabClick = ModesTest;
using platform::testing::click;
using platform::testing::hover;

std::vector<platform::forms::Timer*> afterReadTimers(Form1& f) {
    return {&f.Timer3, &f.Timer4, &f.Timer5,  &f.Timer6,
            &f.Timer7, &f.Timer9, &f.Timer10, &f.Timer12};
}

TEST_F(TabClick, EachTabSelectsItsModeAndCarriesTheMarker) {
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        Form1& f = openLesson(false);
        if (dpi != 96) {
            f.ScaleForDisplay(dpi);
        }
        const float r = f.DpiRatio;
        f.WriteMode = 1;  // the writing tab in place is free spelling
        for (int tab : {13, 1, 3, 2, 10, 8, 6, 9, 7}) {
            SCOPED_TRACE(tab);
            click(f.TabImage(tab));
            EXPECT_EQ(f.ModeIndex.toVal(), tab);
            EXPECT_EQ(f.TabModeIndex.toVal(), tab);
            EXPECT_EQ(f.NoteReadSen, tab != 9);
            EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(tab).left());
            EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(tab).left() - 30 * r);
            EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15 * r);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(TabClick, TheVideoTabOfACourseWithoutVideoShowsTheFullText) {
    Form1& f = openLesson(false);
    click(f.TabImage(5));
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_EQ(f.TabModeIndex.toVal(), 5);
    EXPECT_TRUE(f.AllWordModePicture.isVisible());
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(1).left());
}

TEST_F(TabClick, ACaptionPassesItsClickToItsTab) {
    Form1& f = openLesson(false);
    click(f.Label1(21));  // "句子学习"
    EXPECT_EQ(f.ModeIndex.toVal(), 2);
    click(f.Label1(17));  // "全文浏览"
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
}

TEST_F(TabClick, EveryClickStopsThePlayerAndTheTimersTheShownTabToo) {
    Form1& f = openLesson(false);
    click(f.TabImage(2));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        play(f, at(false, 2.5), at(false, 2.9));
        clock_.advance(100);
        ASSERT_EQ(player().playState(), 3);
        f.CurrentReadCount = 2;
        for (platform::forms::Timer* timer : afterReadTimers(f)) {
            timer->setEnabled(true);
        }
        f.VideoTimer.setEnabled(true);
        f.VideoReadCommand.setVisible(false);
        f.VideoPauseCommand.setVisible(true);
        click(f.TabImage(2));  // the tab already shown
        EXPECT_EQ(f.ModeIndex.toVal(), 2);
        EXPECT_EQ(f.CurrentReadCount.toVal(), 0);
        for (platform::forms::Timer* timer : afterReadTimers(f)) {
            EXPECT_FALSE(timer->enabled()) << timer->name().toStdString();
        }
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_FALSE(f.VideoTimer.enabled());
        EXPECT_TRUE(f.VideoReadCommand.isVisible());
        EXPECT_FALSE(f.VideoPauseCommand.isVisible());
        EXPECT_NE(player().playState(), 3);
    }
}

TEST_F(TabClick, TheNoteFollowsIntoTheOtherView) {
    Form1& f = openLesson(false);
    f.SenNoteText.setText(QStringLiteral("sentence note"));
    click(f.TabImage(1));
    EXPECT_EQ(f.AllNoteText.text(), QStringLiteral("sentence note"));
    f.AllNoteText.setText(QStringLiteral("edited in the full text"));
    click(f.TabImage(2));
    EXPECT_EQ(f.SenNoteText.text(), QStringLiteral("edited in the full text"));
    EXPECT_FALSE(f.NoneNotePicture.isVisible());

    // The add-note prompt stands in for an empty note while the Chinese line shows.
    const struct {
        int chinese;
        const char* note;
        bool prompt;
    } cases[] = {{1, "", true}, {1, "x", false}, {0, "", false}};
    for (const auto& c : cases) {
        f.SenChineseCheck = c.chinese;
        f.SenNoteText.setText(QString::fromLatin1(c.note));
        f.AllNoteText.setText(QString::fromLatin1(c.note));
        click(f.TabImage(3));
        EXPECT_EQ(f.NoneNotePicture.isVisible(), c.prompt) << c.chinese << c.note;
    }
}

TEST_F(TabClick, TheEntryStepsOfTheClickedTab) {
    Form1& f = openLesson(false);
    const float r = f.DpiRatio;
    // Word fill and the word panel leave the full-text word click behind and hide their hints.
    for (int tab : {9, 6}) {
        f.ski = true;
        f.Picture7(59).setVisible(true);
        f.Picture7(63).setVisible(true);
        f.CurrentWord = QStringLiteral("elsewhere");
        f.Timer25(38).setEnabled(false);
        click(f.TabImage(tab));
        EXPECT_FALSE(f.ski);
        EXPECT_FALSE(f.Picture7(tab == 9 ? 59 : 63).isVisible());
        // Both entries make the panel's word current; the word panel looks it up a moment later.
        EXPECT_EQ(f.CurrentWord.toText(), f.WordLemma.toText());
        EXPECT_EQ(f.Timer25(38).enabled(), tab == 6);
    }
    // Free spelling's box reaches down to 780 twips above its panel's bottom, or less to end
    // inside the panel's frame, above the button bar.
    f.WriteMode = 1;
    click(f.TabImage(7));
    const platform::forms::Control& frame = f.ModeShape(7);
    EXPECT_FLOAT_EQ(f.WriteText.height(),
                    std::min(f.WriteModePicture.height() - f.WriteText.top() - 780 * r,
                             frame.top() + frame.height() - 60 * r - f.WriteText.top()));
    // Sentence recall fills its options 100 ms later, once.
    click(f.TabImage(8));
    EXPECT_TRUE(f.Timer25(52).enabled());
    EXPECT_EQ(f.Timer25(52).interval(), 100);
    clock_.advance(100);
    EXPECT_FALSE(f.Timer25(52).enabled());
    // The dictation test starts its hints at the word being written.
    f.WriteMode = 2;
    f.WriteWordIndex = 3;
    f.WordLemma = QStringLiteral("lemma");
    click(f.TabImage(7));
    EXPECT_EQ(f.ModeIndex.toVal(), 4);
    EXPECT_EQ(f.CueWordIndex.toVal(), 3);
    EXPECT_EQ(f.SenWordIndex.toVal(), 3);
    EXPECT_EQ(f.CurrentWord.toText(), QStringLiteral("lemma"));
}

TEST_F(TabClick, GoAllReturnsToTheChosenModeOnlyFromTheWordDetailView) {
    Form1& f = openLesson(false);
    click(f.TabImage(2));
    f.ModeIndex = 6;  // the word-detail view changes the mode without touching the tab
    f.WordEditMode = true;
    // Hint hidden, or a video being written: the mode stays.
    for (bool videoWrite : {false, true}) {
        f.Picture7(63).setVisible(videoWrite);
        f.VideoWrite = videoWrite;
        f.GoAll();
        EXPECT_EQ(f.ModeIndex.toVal(), 6);
        EXPECT_FALSE(f.WordEditMode);
        EXPECT_FALSE(f.VideoWrite);
    }
    f.Picture7(63).setVisible(true);
    f.GoAll();
    EXPECT_EQ(f.ModeIndex.toVal(), 2);
    EXPECT_TRUE(f.SenModePicture.isVisible());
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(2).left());
}

TEST_F(TabClick, GoAllIntoTheMiniWindowMakesTheTopmostStrip) {
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        Form1& f = openLesson(false);
        if (dpi != 96) {
            f.ScaleForDisplay(dpi);
        }
        const float r = f.DpiRatio;
        f.TabModeIndex = 12;
        f.ModeIndex = 6;
        f.Picture7(63).setVisible(true);
        f.GoAll();
        EXPECT_EQ(f.ModeIndex.toVal(), 12);
        EXPECT_EQ(f.TabModeIndex.toVal(), 12);
        EXPECT_EQ(f.ModeBeforeMini.toVal(), 6);
        EXPECT_FLOAT_EQ(f.left(), 90 * r);
        EXPECT_FLOAT_EQ(f.top(), 90 * r);
        EXPECT_FLOAT_EQ(f.width(), f.MiniModePicture.width());
        EXPECT_FLOAT_EQ(f.height(), f.MiniModePicture.height());
        EXPECT_TRUE(f.MiniModePicture.isVisible());
        EXPECT_TRUE(f.isTopmost());
        EXPECT_TRUE(f.ReadTimer.enabled()) << "the sentence plays";
        platform::forms::Forms::reset();
    }
}

TEST_F(TabClick, TheCoveredTextScrollsUpByAStep) {
    Form1& f = openLesson(false);
    const float r = f.DpiRatio;
    f.TextPicture.setHeight(2000);
    f.UpCommand.setTop(0);
    f.DownCommand.setTop(3000);
    f.MoveImage.setHeight(300);
    const float track = 3000 - 0 - 300 - 255 * r;
    const struct {
        float canvasHeight, top, newTop;
    } cases[] = {
        {4000, -1800, -1300},  // a full step
        {4000, -300, 0},       // short of a step: to the top
        {4000, -500, 0},       // exactly a step
        {1500, 0, 0},          // a canvas that cannot scroll
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        f.MainPicture.setHeight(c.canvasHeight);
        f.MainPicture.setTop(c.top);
        click(f.UpCommand);
        EXPECT_FLOAT_EQ(f.MainPicture.top(), c.newTop);
        const float span = c.canvasHeight - 2000;
        const int percent = span > 0 ? static_cast<int>(std::floor(-c.newTop / span * 100)) : 0;
        EXPECT_FLOAT_EQ(f.MoveImage.top(), percent * track / 100 + 255 * r);
    }
}

TEST_F(TabClick, ThePointerOverThePanels) {
    Form1& f = openLesson(false);
    // Over the covered text: the first four moves after the tree take the keyboard back; the
    // full-text hint goes; the word card closes a moment later unless it is being edited.
    f.TreeHoverCount = 7;
    f.TextHoverCount = QStringLiteral("0");
    f.Picture7(8).setVisible(true);
    f.WordEditMode = false;
    hover(f.TextModePicture);
    EXPECT_EQ(f.TreeHoverCount.toText(), QStringLiteral("0"));
    EXPECT_EQ(f.TextHoverCount.toVal(), 1);
    EXPECT_FALSE(f.Picture7(8).isVisible());
    EXPECT_TRUE(f.Timer25(26).enabled());
    clock_.advance(200);
    EXPECT_FALSE(f.Timer25(26).enabled());
    f.WordEditMode = true;
    hover(f.TextModePicture);
    EXPECT_FALSE(f.Timer25(26).enabled());

    // A click on the viewport unpins the word card.
    click(f.TextPicture);
    EXPECT_FALSE(f.WordEditMode);

    // The video panel's popup goes when the pointer moves over the panel.
    f.Picture7(36).setVisible(true);
    hover(f.VideoModePicture);
    EXPECT_FALSE(f.Picture7(36).isVisible());

    // The Chinese line of the word panel gives way to its hint.
    f.VoiceChineseTextLabel.setVisible(true);
    f.VoiceChineseTextLabel_Click();
    EXPECT_FALSE(f.VoiceChineseTextLabel.isVisible());
    EXPECT_TRUE(f.Label1(151).isVisible());
}

TEST_F(TabClick, TheRightButtonOnTheViewportTicksTheRecallVariant) {
    Form1& f = openLesson(false);
    Form2& menus = form2();
    const struct {
        int clickMode;
        int ticked;
    } cases[] = {{1, 1}, {2, 0}, {3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clickMode);
        for (int i = 0; i <= 2; ++i) {
            menus.RSW(i).setChecked(true);
        }
        f.ClickMode = c.clickMode;
        dialogs.clearRecords();
        f.TextPicture_MouseDown(platform::forms::vbRightButton);
        EXPECT_EQ(dialogs.popups().size(), 1);
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(menus.RSW(i).isChecked(), i == c.ticked) << i;
        }
    }
    // The left button pauses the sentence.
    play(f, at(false, 2.5), at(false, 2.9));
    clock_.advance(100);
    f.TextPicture_MouseDown(platform::forms::vbLeftButton);
    EXPECT_NE(player().playState(), 3);
}

}  // namespace
}  // namespace Didede
