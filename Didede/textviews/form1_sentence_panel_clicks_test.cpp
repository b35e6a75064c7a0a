// The sentence-browse panel's words, the full text's horns, replaying the sentence and the phrase
// frames, as a learner works them.
#include <QRegularExpression>
#include "Didede/video/form32.h"

#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/textviews/text_clicks_fixture.h"
#include "platform/forms/screen.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

// Both helpers work on the player log of the base fixture: the first empties it once the sentence
// is on the panel, the second reads back what a test has added since.
class SentencePanelTest : public TextClicksTest {
  protected:
    // Sentence browse on sentence 2 ("\" I am Sam ."): word labels 2 to 4, punctuation 1 and 5.
    Form1& inSentenceBrowse() {
        // The order matters: mode and sentence number are set before ShowSentence, which draws
        // from them, and the log is cleared last, so the player commands a test finds are those of
        // its own action.
        Form1& f = inFullText();
        f.ModeIndex = 2;
        f.f = 2;
        f.ShowSentence();
        media_.clearLog();
        return f;
    }
    // The interface sounds the player opened, by file name.
    QStringList clickSounds() const {
        QStringList names;
        // A line has to hold both " open " and "Mou" to count, so the lesson's own media stays
        // out. What is not MouDown is listed as MouUp, in the order of the log.
        for (const QString& line : media_.log()) {
            if (line.contains(QStringLiteral(" open ")) && line.contains(QStringLiteral("Mou"))) {
                names << (line.contains(QStringLiteral("MouDown")) ? QStringLiteral("MouDown")
                                                                   : QStringLiteral("MouUp"));
            }
        }
        return names;
    }
};

// The same word is pressed under each combination of button, course and MarkWordFlag. SetNote is
// reached only by the left button, with the flag set and outside the notebook course, which is the
// second row alone. The third row has the flag but is in the notebook; the fourth has it too, but
// the right button takes the SetSenKeyWord branch.
TEST_F(SentencePanelTest, APressOnAWordMakesItCurrentReadsItAndOpensItsCard) {
    const struct {
        int button;
        const char16_t* course;
        bool shift;
        bool imports;  // the sentence goes to the notebook, known by its notice
    } cases[] = {
        {vbLeftButton, u"三年级上册点读版", false, false},
        {vbLeftButton, u"三年级上册点读版", true, true},
        {vbLeftButton, u"我的笔记本", true, false},
        // With Ctrl held the right press marks the word new.
        {vbRightButton, u"三年级上册点读版", true, false},
    };
    makeFolder(QStringLiteral("\\Book\\我的笔记本"));
    Form1& f = inSentenceBrowse();
    ASSERT_EQ(f.SenWordLabel(3).caption(), QStringLiteral("am"));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.shift);
        f.RichTextBox1.setText(QStringLiteral("*"));
        f.Picture7(23).setVisible(false);
        f.CurrentBook = QString::fromUtf16(c.course);
        f.MarkWordFlag = c.shift;
        // The state is put to the opposite of what the press must leave: edit mode and the card
        // timer on, the word empty, the sounding timer off. A value left by the row before
        // therefore cannot pass for a result of this one.
        f.WordEditMode = true;
        f.Timer25(26).setEnabled(true);
        f.CurrentWriteIndex = 0;
        f.CurrentWord = QString();
        f.Timer25(6).setEnabled(false);
        const bool marks = c.button == vbRightButton;
        f.SenSetWord = marks;
        // The rows share one form, so the marks are counted against the record as it stood just
        // before the click: one more for the right button, the same number for the left.
        const QString record = f.BasicLabel(2).caption();
        actions::click(f.SenWordLabel(3), c.button);
        EXPECT_EQ(f.BasicLabel(2).caption().count(dictionary::kNewWordMark),
                  record.count(dictionary::kNewWordMark) + (marks ? 1 : 0));
        EXPECT_EQ(f.SenWordLabel(3).foreColor() == f.WordColor.toVal(), marks);
        EXPECT_EQ(f.Picture7(23).isVisible(), c.imports);
        EXPECT_TRUE(wordPictureForm().isVisible()) << "the word's card shows";
        // The word is current, in the user word dictionary and asked to sound.
        EXPECT_EQ(f.CurrentWord.toText(), QStringLiteral("am"));
        EXPECT_TRUE(f.WordData.contains(QStringLiteral("$am[]")));
        EXPECT_TRUE(f.Timer25(6).enabled());
        EXPECT_EQ(f.SenCurrentWord.toVal(), 3);
        EXPECT_EQ(f.SenWordIndex.toVal(), 3);
        EXPECT_EQ(f.ClickWordIndex.toVal(), 3);
        // The handler assigns CurrentWriteIndex itself only for the right button; for the left the
        // 3 has to come from the methods it calls.
        EXPECT_EQ(f.CurrentWriteIndex.toVal(), 3) << "the clicked word is the current word";
        EXPECT_FALSE(f.WordEditMode);
        EXPECT_FALSE(f.Timer25(26).enabled());
        EXPECT_FALSE(f.Timer25(42).enabled()) << "the release stops the hold";
    }
}

// Label 5 is the full stop, which has no hand pointer, so the whole block that makes a word
// current is skipped. What stands outside that block still runs: the hold timer starts,
// SenCurrentWord becomes 5 and edit mode ends.
TEST_F(SentencePanelTest, APressOnPunctuationOpensNoCard) {
    Form1& f = inSentenceBrowse();
    f.WordEditMode = true;
    f.CurrentWord = QStringLiteral("-");
    f.Timer25(6).setEnabled(false);
    // Only the press is raised. A full click would end in MouseUp, which stops Timer25(42) before
    // it could be seen running.
    f.SenWordLabel(5).raiseMouseDown(vbLeftButton, 0, 0, 0);
    EXPECT_FALSE(wordPictureForm().isVisible());
    EXPECT_EQ(f.CurrentWord.toText(), QStringLiteral("-")) << "no word made current";
    EXPECT_FALSE(f.Timer25(6).enabled()) << "nothing read";
    EXPECT_EQ(f.SenCurrentWord.toVal(), 5);
    EXPECT_TRUE(f.Timer25(42).enabled());
    EXPECT_FALSE(f.WordEditMode);
}

// The hold is timed on the test clock. Held 300 ms, the timer fires before the release; held 150
// ms, MouseUp stops it first. AllMiniWord chooses between timers 37 and 42 at the moment of the
// press.
TEST_F(SentencePanelTest, HoldingAWordHandsItToTheWordModesReleasingSoonerDoesNot) {
    const struct {
        bool alt;
        qint64 held;
        const char* handOver;
    } cases[] = {
        {false, 300, "Timer25(42)"}, {true, 300, "Timer25(37)"}, {false, 150, ""}, {true, 150, ""}};
    Form1& f = inSentenceBrowse();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alt << " " << c.held);
        f.AllMiniWord = c.alt;
        // A hand-over in the row before leaves the mode at 6 or 9 and a panel showing, so mode and
        // panels are put back before the next press.
        f.ModeIndex = 2;
        f.Picture7(59).setVisible(false);
        f.Picture7(63).setVisible(false);
        pressAndRelease(f.SenWordLabel(2), vbLeftButton, c.held);
        // After a hold of 150 ms this brings the clock to 550 ms, well past 300, so a timer the
        // release had failed to stop would have fired by now.
        clock_.advance(400);
        // The word study panel (42) or with Alt the word fill (37), with its return hint.
        const QLatin1String handOver(c.handOver);
        EXPECT_EQ(f.Picture7(63).isVisible(), handOver == "Timer25(42)");
        EXPECT_EQ(f.Picture7(59).isVisible(), handOver == "Timer25(37)");
        EXPECT_EQ(f.ModeIndex.toVal(),
                  handOver == "Timer25(42)" ? 6 : (handOver == "Timer25(37)" ? 9 : 2));
    }
}

TEST_F(SentencePanelTest, TheBarePanelPausesOnTheLeftAndOffersItsSettingsOnTheRight) {
    Form1& f = inSentenceBrowse();
    // The list of popups keeps growing during a test, so menus are counted from here and not from
    // zero.
    const qsizetype menus = dialogs.popups().size();
    f.SenModePicture.raiseMouseDown(vbLeftButton, 0, 10, 10);
    EXPECT_EQ(playerCommands(), QStringList{QStringLiteral("pause")});
    EXPECT_EQ(dialogs.popups().size(), menus);
    // Without this the pause of the left press would still be in the log when the right press is
    // checked for sending no command.
    media_.clearLog();
    f.SenModePicture.raiseMouseDown(vbRightButton, 0, 10, 10);
    EXPECT_TRUE(playerCommands().isEmpty());
    EXPECT_EQ(dialogs.popups().size(), menus + 1) << "句子浏览设置";
}

// Under a short note the panel is bare: a right press there offers the panel's settings, not the
// note box's edit menu, and a left click leaves the note alone. The box grows with the lines the
// learner types. At the design size and maximised.
TEST_F(SentencePanelTest, UnderAShortNoteThePanelTakesTheRightPressAndTheClick) {
    // A fixed screen gives the maximised pass the same size on every machine. The empty rectangles
    // at the end of the test take the simulation off again.
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024));
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = inSentenceBrowse();
        f.SenChineseCheck = 1;
        f.show();
        if (maximised) {
            f.MaxCommand_Click();
        }
        f.ModeSelect();
        // The sentence carries a short note, as the sample's first sentence does.
        f.BasicLabel(2).setCaption(lessons::replaceRecordField(
            f.BasicLabel(2).caption(), lessons::kNoteField, QStringLiteral("a short note")));
        // The note was written into the record behind the panel's back, so the sentence has to be
        // shown again for the box to take it up.
        f.ShowSentence();
        ASSERT_EQ(f.SenNoteText.text(), QStringLiteral("a short note"));
        platform::testing::paintNow();
        ASSERT_TRUE(f.SenModePicture.isVisible());
        EXPECT_EQ(platform::testing::notFullyVisible(f.SenNoteText), QString());
        // Kept as the measure for the end of the pass, where three lines must be three times this
        // height.
        const float oneLine = f.SenNoteText.height();
        // A blank place of the panel 100 pixels under the note's line, far above the buttons.
        const float x = f.SenNoteText.left() + f.SenNoteText.width() / 2;
        // At 15 twips to the pixel, 1500 twips are the 100 pixels. The point lies under the middle
        // of the box, where a box taller than its text would cover it.
        const float y = f.SenNoteText.top() + 1500;
        ASSERT_LT(y, f.SenModePicture.height() - 1500);
        // The control really on top at the point is looked up, and the clicks below go to it, as
        // the learner's would. The assertion after it stops the test on a null or another control
        // before the pointer is used.
        platform::forms::Control* hit = platform::testing::topControlAt(f, f.SenModePicture, x, y);
        ASSERT_EQ(hit, &f.SenModePicture)
            << (hit ? platform::testing::controlName(*hit).toStdString() : "nothing");
        const qsizetype menus = dialogs.popups().size();
        actions::click(*hit, vbRightButton, 0, x, y);
        ASSERT_EQ(dialogs.popups().size(), menus + 1);
        EXPECT_TRUE(dialogs.popups().last().contains(QStringLiteral("播放模式")))
            << dialogs.popups().last().join(QLatin1Char('|')).toStdString();
        actions::click(*hit, vbLeftButton, 0, x, y);
        // The keys go in after the left click: had the click put the keyboard into the note box,
        // the letters would appear in the note.
        actions::typeText(*hit, QStringLiteral("xy"));
        EXPECT_EQ(f.SenNoteText.text(), QStringLiteral("a short note"));
        // Two more lines typed: the box takes them, and no more.
        f.SenNoteText.setText(QStringLiteral("a short note\r\nline two\r\nline three"));
        // The tolerance of 30 twips is two pixels at 15 twips each.
        EXPECT_NEAR(f.SenNoteText.height(), 3 * oneLine, 30);
        platform::forms::Forms::reset();
    }
    platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
}

TEST_F(SentencePanelTest, MovesOverThePanelHideTheHintsAndStartTheCardTimerOnAnotherWord) {
    Form1& f = inSentenceBrowse();
    f.Picture7(39).setVisible(true);
    f.Picture7(17).setVisible(true);
    // While Timer25(7) runs, the panel's move handler leaves Picture7(17) alone; Picture7(39) has
    // no such guard and goes at once.
    f.Timer25(7).setEnabled(true);
    // In edit mode neither move handler starts the card timer.
    f.WordEditMode = false;
    f.SenModePicture.raiseMouseMove(0, 0, 10, 10);
    EXPECT_FALSE(f.Picture7(39).isVisible());
    EXPECT_TRUE(f.Picture7(17).isVisible()) << "the first-sentence hint keeps its moment";
    EXPECT_TRUE(f.Timer25(26).enabled());
    f.Timer25(7).setEnabled(false);
    const struct {
        int label;
        bool timer;
    } cases[] = {{2, true}, {2, false}, {5, false}, {3, true}};
    // The rows depend on their order through LastHoverWordIndex. Label 2 is new and starts the
    // timer; label 2 again is the same index and does not; label 5 is punctuation, which does not
    // start it but is remembered; label 3 is new again and starts it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        f.Timer25(26).setEnabled(false);
        actions::hover(f.SenWordLabel(c.label));
        EXPECT_EQ(f.Timer25(26).enabled(), c.timer);
        EXPECT_FALSE(f.Picture7(17).isVisible());
    }
}

TEST_F(SentencePanelTest, AHornPlaysItsSentenceWhateverTheReadCountWithAPressedLook) {
    makeFolder(QStringLiteral("\\SETTING\\Sound"));
    for (const char* name : {"MouDown.wav", "MouUp.wav"}) {
        writePlain(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name), QStringLiteral("x"));
    }
    Form1& f = inFullText();
    // Zero is the hardest case for the rule that a horn plays whatever the read count.
    f.AllReadCount = 0;
    f.Option3.setValue(false);
    platform::forms::Image& horn = f.AllVoiceImage(3);
    const float left = horn.left();
    const float top = horn.top();
    // Press and release are raised apart so the shifted place can be seen between them: 15 twips
    // are added, then taken off, and the horn must end exactly where it began.
    horn.raiseMouseDown(vbLeftButton, 0, 0, 0);
    EXPECT_FLOAT_EQ(horn.left(), left + 15);
    EXPECT_FLOAT_EQ(horn.top(), top + 15);
    horn.raiseMouseUp(vbLeftButton, 0, 0, 0);
    EXPECT_FLOAT_EQ(horn.left(), left);
    EXPECT_FLOAT_EQ(horn.top(), top);
    EXPECT_EQ(clickSounds(), (QStringList{"MouDown", "MouUp"}));
    EXPECT_EQ(f.f.toVal(), 3);
    // The filter keeps seek, play and pause and drops other commands. Sentence 3 starts at 5, so
    // the player seeks there and then plays, with no pause in between.
    EXPECT_EQ(playerCommands().filter(QRegularExpression("^(seek|play|pause)")),
              (QStringList{"seek 5 exact", "play"}));
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_TRUE(f.Timer25(46).enabled());
    EXPECT_EQ(f.SeeMode.toVal(), 1);
    EXPECT_EQ(f.ViewMode.toVal(), 1);
    // The tooltip names the sentence.
    actions::hover(horn);
    EXPECT_EQ(horn.toolTipText(), QStringLiteral("本课共有4句，当前是第3句"));
}

// The click is counted before it is compared, so two clicks before make this the third, which
// still shows the hint, and three before make it the fourth, which hides it. A second start hides
// it from the first click on.
TEST_F(SentencePanelTest, TheEngineHintShowsUnderTheHornForTheFirstThreeClicksOfTheFirstStart) {
    const struct {
        int clicksBefore;
        int starts;
        bool mci;
        bool shown;
    } cases[] = {{0, 1, false, true},
                 {2, 1, false, true},
                 {3, 1, false, false},
                 {0, 2, false, false},
                 {0, 1, true, true}};  // MCI: left as it was (shown)
    Form1& f = inFullText();
    const float r = f.DpiRatio;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clicksBefore << " " << c.starts << " " << c.mci);
        f.HornClickCount = c.clicksBefore;
        f.StartCount = c.starts;
        f.Option3.setValue(c.mci);
        // The hint starts visible and at -1, so both hiding and moving leave a trace. With Option3
        // set the handler skips the whole block and both values must survive.
        f.Picture7(30).setVisible(true);
        f.Picture7(30).setTop(-1);
        actions::click(f.AllVoiceImage(2));
        EXPECT_EQ(f.HornClickCount.toVal(), c.clicksBefore + 1);
        EXPECT_EQ(f.Picture7(30).isVisible(), c.shown);
        if (!c.mci && c.shown) {
            // The horn is already back from its pressed place when the handler reads its top, so
            // the hint is measured from the resting position.
            EXPECT_FLOAT_EQ(f.Picture7(30).top(), f.AllVoiceImage(2).top() + 330 * r);
        }
        if (c.mci) {
            EXPECT_FLOAT_EQ(f.Picture7(30).top(), -1);
        }
    }
    f.Option3.setValue(false);
}

// The menu sits in the same Option3 branch as the engine hint, so with Option3 set a right click
// only plays the sentence.
TEST_F(SentencePanelTest, ARightClickOnAHornOpensTheGeneralMenuUnderTheMediaPlayer) {
    Form1& f = inFullText();
    for (bool mci : {false, true}) {
        SCOPED_TRACE(mci);
        f.Option3.setValue(mci);
        const qsizetype menus = dialogs.popups().size();
        actions::click(f.AllVoiceImage(1), vbRightButton);
        EXPECT_EQ(dialogs.popups().size(), menus + (mci ? 0 : 1));
    }
    f.Option3.setValue(false);
}

TEST_F(SentencePanelTest, ADoubleClickOnACoveredTextHornShowsTheStudyCountAMomentLater) {
    Form1& f = inFullText();
    f.HornImage(2).raiseDblClick();
    EXPECT_TRUE(f.Timer25(47).enabled());
    // The two steps pin the delay at 150 ms: nothing at 149, the message one millisecond later.
    // The timer must then be off, or the message would come again.
    clock_.advance(149);
    EXPECT_TRUE(shownMessages().isEmpty());
    clock_.advance(1);
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_EQ(shownMessages().first().text, form32().Label2.caption()) << "the strip's count";
    EXPECT_FALSE(f.Timer25(47).enabled());
}

// AllReadCom does not show a sentence, it replays the one that f stands on. The test therefore
// shows sentence 4 itself first, and the seek to 7 is that sentence's start.
TEST_F(SentencePanelTest, ReplayingTheSentenceStartsItsReadCountAgain) {
    Form1& f = inFullText();
    f.f = 4;
    f.ShowSentence();
    f.CurrentReadCount = 3;
    // Timer5 is started by hand so that its being off afterwards proves the replay stopped it.
    f.Timer5.setEnabled(true);
    media_.clearLog();
    f.AllReadCom();
    EXPECT_EQ(f.CurrentReadCount.toVal(), 0);
    EXPECT_EQ(playerCommands(), (QStringList{"seek 7 exact", "play"}));
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_FALSE(f.Timer5.enabled());
}

TEST_F(SentencePanelTest, PhrasesAreFramedUntilTheFramesAreTakenOff) {
    Form1& f = inFullText();
    ASSERT_EQ(f.AllWordTextLabel(17).caption(), QStringLiteral("New York"));
    ASSERT_EQ(f.AllWordTextLabel(19).caption(), QStringLiteral("well-known"));
    // A frame on a single word stands for one left over. c16 first clears every label and only
    // then frames the phrases, so this one must be gone after the call.
    f.AllWordTextLabel(3).setBorderStyle(1);
    f.c16();
    // All labels are checked, not just the two phrases: 17 qualifies by its blank, 19 by its
    // hyphen, and the rest must have no border.
    for (int k = 1; k <= f.AllWordCount.toVal(); ++k) {
        EXPECT_EQ(f.AllWordTextLabel(k).borderStyle(), k == 17 || k == 19 ? 1 : 0) << k;
    }
    f.c20();
    for (int k = 1; k <= f.AllWordCount.toVal(); ++k) {
        EXPECT_EQ(f.AllWordTextLabel(k).borderStyle(), 0) << k;
    }
}

TEST_F(SentencePanelTest, OpeningALessonTakesTheFramesOff) {
    Form1& f = inFullText();
    f.c16();
    // Without a frame present beforehand, the check after LoadData would pass even if loading took
    // nothing off.
    ASSERT_EQ(f.AllWordTextLabel(17).borderStyle(), 1);
    f.LoadData();
    EXPECT_EQ(f.AllWordTextLabel(17).borderStyle(), 0);
}

}  // namespace
}  // namespace Didede
