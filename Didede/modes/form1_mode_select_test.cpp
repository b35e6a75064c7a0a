// The study-mode selection: the mode's panel shown and the eleven others hidden, the tab strip
// for the kind of course, the corrections of a mode the course cannot offer, the writing
// sub-modes, the video windows of both engines, the per-mode extras, and what it never does
// (pause, clear the read count, save).
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/modes/modes_fixture.h"
#include "Didede/video/form26.h"

namespace Didede {
namespace {

using ModeSelection = ModesTest;

// The selection tells courses apart by text in the name: "点读版" anywhere brings the page tab and
// column A, and "动画版" at the end turns mode 13 into mode 1. The third name has neither, so it
// takes column B and keeps mode 13.
const QString kClickRead = QStringLiteral("三年级上册点读版");
const QString kAnimated = QStringLiteral("三年级上册动画版");
const QString kOther = QStringLiteral("成人英语");

// The twelve panels by mode.
std::vector<std::pair<int, platform::forms::PictureBox*>> panels(Form1& f) {
    // Mode 12 is absent because it has no panel: ModeSelect holds a null pointer in that slot of
    // its own table and returns before the panel switch.
    return {
        {1, &f.AllWordModePicture},   {2, &f.SenModePicture},       {3, &f.TextModePicture},
        {4, &f.WriteWordModePicture}, {5, &f.VideoModePicture},     {6, &f.VoiceModePicture},
        {7, &f.WriteModePicture},     {8, &f.ClickWordModePicture}, {9, &f.CurrentWordModePicture},
        {10, &f.OrderModePicture},    {11, &f.BackModePicture},     {13, &f.ImageModePicture}};
}

// The mode whose panel shows, checking that exactly one does (0 when none or several).
int shownPanel(Form1& f) {
    int shown = 0;
    for (const auto& [mode, panel] : panels(f)) {
        if (panel->isVisible()) {
            // A second visible panel gives 0, which is no mode in the list, so a panel left
            // showing fails the caller's comparison instead of being masked by the first one
            // found.
            if (shown) {
                return 0;
            }
            shown = mode;
        }
    }
    return shown;
}

TEST_F(ModeSelection, EachModeShowsItsPanelAndHidesTheOthers) {
    Form1& f = openLesson(false);
    f.WriteMode = QString();  // no writing sub-mode change
    // Modes 5 and 12 are left out on purpose. The fixture's lesson is not a video course, so 5
    // would be corrected to 1, and 12 returns before any panel changes.
    for (int mode : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13}) {
        SCOPED_TRACE(mode);
        f.ModeIndex = mode;
        f.ModeSelect();
        EXPECT_EQ(f.ModeIndex.toVal(), mode);
        EXPECT_EQ(shownPanel(f), mode);
        EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(mode).left());
    }
}

// Label 44 is not in the table because ModeSelect rewrites it on each call, so it is checked after
// a selection. Label 15 is the one caption shared by the three writing tabs 4, 7 and 11.
TEST_F(ModeSelection, TheTabsCarryTheirCaptions) {
    Form1& f = openLesson(false);
    const std::pair<int, const char16_t*> captions[] = {
        {17, u"全文浏览"}, {21, u"句子学习"}, {18, u"课文回想"},
        {15, u"听写练习"}, {22, u"单词浏览"}, {40, u"听辨句子"},
        {47, u"句子填空"}, {54, u"排序练习"}, {415, u"课文点读"}};
    for (const auto& [label, caption] : captions) {
        EXPECT_EQ(f.Label1(label).caption(), QString::fromUtf16(caption)) << label;
    }
    EXPECT_FALSE(f.TabImage.isLoaded(12)) << "the mini window has no tab";
    f.ModeIndex = 2;
    f.ModeSelect();
    EXPECT_EQ(f.Label1(44).caption(), QStringLiteral("音频播放"));
    // Only the course changes here while the mode stays 2, which shows that the caption depends on
    // the course and not on being in the video mode.
    f.CurrentBook = kAnimated;
    f.ModeSelect();
    EXPECT_EQ(f.Label1(44).caption(), QStringLiteral("视频播放"));
}

// In column A the page tab takes the place at 270, so each other tab stands one place further
// right: the full text moves from 270 to 1395 and dictation from 8205 to 9315. These are unscaled
// numbers, multiplied by DpiRatio in the checks.
TEST_F(ModeSelection, AClickReadBookTakesColumnAWithThePageTabAndOtherCoursesColumnB) {
    const struct {
        QString book;
        bool pageTab;
        float fullTextLeft, dictationLeft, dictationLabelLeft;
    } cases[] = {{kClickRead, true, 1395, 9315, 9480},
                 {kAnimated, false, 270, 8205, 8370},
                 {kOther, false, 270, 8205, 8370}};
    Form1& f = openLesson(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book.toStdString());
        f.CurrentBook = c.book;
        f.ModeIndex = 2;
        f.ModeSelect();
        EXPECT_EQ(f.TabImage(13).isVisible(), c.pageTab);
        EXPECT_EQ(f.Label1(415).isVisible(), c.pageTab);
        EXPECT_FLOAT_EQ(f.TabImage(1).left(), c.fullTextLeft * f.DpiRatio);
        // The three writing tabs share one place, since SetWriteModePicture shows only the tab of
        // the current sub-mode. ModeSelect places all three, hidden or not, so a later change of
        // sub-mode needs no new layout.
        for (int writing : {4, 7, 11}) {
            EXPECT_FLOAT_EQ(f.TabImage(writing).left(), c.dictationLeft * f.DpiRatio);
        }
        EXPECT_FLOAT_EQ(f.Label1(15).left(), c.dictationLabelLeft * f.DpiRatio);
        EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(2).left());
    }
}

// The marker under the current tab and the frame around it, on `tab`.
void expectMarkedTab(Form1& f, int tab) {
    const float r = f.DpiRatio;
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(tab).left());
    // The frame's outer shape starts 30 units left of the tab and the inner one 15 units inside
    // that. For a tab at 270 they stand at 240 and 255, each times DpiRatio.
    EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(tab).left() - 30 * r);
    EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15 * r);
}

TEST_F(ModeSelection, TheFrameFollowsTheShownModesTabWhenAnotherBookMovesTheStrip) {
    const struct {
        const char* name;
        QString from;
        int mode;
        QString to;
        int shown;
    } cases[] = {
        {"sentence browse, into a click-read book", kOther, 2, kClickRead, 2},
        {"sentence browse, out of a click-read book", kClickRead, 2, kOther, 2},
        {"word fill, into a click-read book", kOther, 9, kClickRead, 9},
        {"ordering, into an animated edition", kClickRead, 10, kAnimated, 10},
        {"page click-to-read, into an animated edition", kClickRead, 13, kAnimated, 1},
        {"the full text, out of a click-read book", kClickRead, 1, kOther, 1},
    };
    Form1& f = openLesson(false);
    f.WriteMode = QString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.CurrentBook = c.from;
        f.ModeIndex = c.mode;
        f.ModeSelect();
        f.MoveTabMarker(c.mode);  // as the tab's click leaves it
        // From here only the book changes, so the second selection has to move the marker itself.
        // Sentence browse going into a click-read book, for example, moves from 2550 to 3675, and
        // a marker left at the old place would stand beside the wrong tab.
        f.CurrentBook = c.to;
        f.ModeSelect();
        // The mode is asserted first because the page mode becomes 1 in an animated edition.
        // Measuring the frame against a tab that is not current would say nothing.
        ASSERT_EQ(f.ModeIndex.toVal(), c.shown);
        expectMarkedTab(f, c.shown);
    }
}

TEST_F(ModeSelection, TheVideoModeNeedsAVideoCourse) {
    Form1& f = openLesson(false);
    // The correction from 5 to 1 runs only for a course without video, so the rest of the test
    // depends on this.
    ASSERT_FALSE(f.IsVideoCourse());
    // Read before the selection, so the frame check below also requires that the first tab does
    // not move. That holds as long as the fixture's book is laid out in column B both before and
    // after.
    const float firstTabLeft = f.TabImage(1).left();
    f.ModeIndex = 5;
    f.ModeSelect();
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_EQ(shownPanel(f), 1);
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(1).left());
    EXPECT_FLOAT_EQ(f.ModeShape(18).left(), firstTabLeft - 30 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15 * f.DpiRatio);
    EXPECT_FALSE(f.TabImage(5).isVisible());
    EXPECT_FALSE(f.Label1(44).isVisible());
    EXPECT_TRUE(f.IconImage(20).isVisible());
    // Without the video tab the strip's background stops where the end piece begins. With a video
    // course the end piece is hidden and the background is widened to cover its place as well.
    EXPECT_FLOAT_EQ(f.Image1.width(), f.IconImage(20).left());
    // A video course keeps the video mode and shows its tab.
    f.CurrentBook = kAnimated;
    // The mode has to be set again because the correction above wrote 1 into ModeIndex itself.
    f.ModeIndex = 5;
    f.ModeSelect();
    EXPECT_EQ(shownPanel(f), 5);
    EXPECT_TRUE(f.TabImage(5).isVisible());
    EXPECT_FALSE(f.IconImage(20).isVisible());
    EXPECT_FLOAT_EQ(f.Image1.width(), f.IconImage(20).left() + f.IconImage(20).width());
}

TEST_F(ModeSelection, AnAnimatedEditionHasNoPageModeAndPlaysInTheFullText) {
    Form1& f = openLesson(false);
    f.CurrentBook = kAnimated;
    f.ModeIndex = 13;
    // Switched off first, so that finding it on afterwards shows this selection started the
    // sentence, through the SenPlayCommand_Click call that goes with the correction of mode 13.
    f.ReadTimer.setEnabled(false);
    f.ModeSelect();
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_EQ(shownPanel(f), 1);
    EXPECT_TRUE(f.ReadTimer.enabled()) << "the sentence plays";
    // A course that is neither a click-read book nor an animated edition keeps the page mode,
    // its tab hidden and the marker at that hidden tab.
    f.CurrentBook = kOther;
    f.ModeIndex = 13;
    f.ReadTimer.setEnabled(false);
    f.ModeSelect();
    EXPECT_EQ(f.ModeIndex.toVal(), 13);
    EXPECT_EQ(shownPanel(f), 13);
    EXPECT_FALSE(f.TabImage(13).isVisible());
    // ModeSelect sets the page tab's Left only for a click-read book, so here the marker follows
    // whatever Left the hidden tab last had.
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(13).left());
    EXPECT_FALSE(f.ReadTimer.enabled());
}

TEST_F(ModeSelection, TheWritingModesTakeTheSubModeOfWriteMode) {
    // WriteMode 1 gives mode 7, 2 gives 4 and 5 gives 11, whichever of the three writing modes was
    // asked for. So mode 7 with "2" ends as 4, while the last row names no sub-mode and keeps 7.
    const struct {
        int mode;
        const char* writeMode;
        int result;
    } cases[] = {{7, "2", 4}, {4, "1", 7}, {4, "5", 11}, {11, "2", 4}, {7, "", 7}};
    Form1& f = openLesson(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 with %2").arg(c.mode).arg(c.writeMode).toStdString());
        f.ModeIndex = c.mode;
        f.WriteMode = QString::fromLatin1(c.writeMode);
        f.ModeSelect();
        EXPECT_EQ(f.ModeIndex.toVal(), c.result);
        EXPECT_EQ(shownPanel(f), c.result);
        for (int tab : {4, 7, 11}) {
            // This is false only for the empty string, whose first character is the terminator.
            // That row is checked by its mode and panel alone.
            if (*c.writeMode) {
                EXPECT_EQ(f.TabImage(tab).isVisible(), tab == c.result) << tab;
            }
        }
    }
}

// Mode 12 has no tab, so ModeSelect returns right after laying out the strip and parking the
// marker at tab 0. The panel switch, the video windows and CloseTimer all come later and are not
// reached.
TEST_F(ModeSelection, TheMiniWindowGetsOnlyTheFirstSteps) {
    Form1& f = openLesson(false);
    f.ModeIndex = 2;
    f.ModeSelect();
    // Started after the first selection, because that one runs to its end and calls CloseTimer,
    // which would spoil the check below.
    f.Timer3.setEnabled(true);
    f.ModeIndex = 12;
    f.ModeSelect();
    EXPECT_EQ(f.ModeIndex.toVal(), 12);
    EXPECT_EQ(shownPanel(f), 2) << "the panels stay as they were";
    EXPECT_TRUE(f.Timer3.enabled()) << "the after-read timers are left alone";
}

TEST_F(ModeSelection, ItNeverPausesClearsTheReadCountOrSaves) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = openLesson(engine.backup);
        // With the settings file removed beforehand, its existence at the end would mean that
        // something in the test had saved.
        QFile::remove(platform::files::resolve(QStringLiteral("\\SETTING\\SetFile.dat")));
        f.ModeIndex = 1;
        play(f, at(engine.backup, 1.5), at(engine.backup, 5.9));
        f.CurrentReadCount = 2;
        // One after-read timer is started by hand to set the two kinds apart: CloseTimer must stop
        // this one, while ReadTimer, which belongs to the running playback, must go on.
        f.Timer5.setEnabled(true);
        for (int mode : {2, 3, 1}) {
            f.ModeIndex = mode;
            f.ModeSelect();
        }
        EXPECT_EQ(f.CurrentReadCount.toVal(), 2);
        EXPECT_TRUE(f.ReadTimer.enabled());
        EXPECT_FALSE(f.Timer5.enabled()) << "the after-read timers stop";
        if (engine.backup) {
            EXPECT_EQ(f.MMControl2.mode(), platform::media::MciDevice::Playing);
        } else {
            EXPECT_EQ(player().playState(), platform::media::MediaPlayer::Playing);
        }
        EXPECT_FALSE(exists(QStringLiteral("\\SETTING\\SetFile.dat")));
        // The form is dropped after each engine, so f must not be used past this point; the next
        // pass gets its own from openLesson.
        platform::forms::Forms::reset();
    }
}

TEST_F(ModeSelection, TheVideoWindowsFollowTheEngineAndTheCourse) {
    // With the default engine the window is first set by mode and later again by course, and the
    // later step decides. In the first row mode 2 hides it and the video course then shows it
    // again. The backup engine picks its drawing surface by mode: Picture9 in mode 5, otherwise
    // Picture12 inside the floating frame.
    const struct {
        const char* name;
        bool backup;
        QString book;
        int mode;
        bool videoForm;     // the media player's window shown
        bool floating;      // the MCI engine's floating frame shown
        bool panelDisplay;  // the MCI engine draws into the video panel
    } cases[] = {
        {"default, video course, sentence browse", false, kAnimated, 2, true, false, false},
        {"default, video course, video mode", false, kAnimated, 5, true, false, false},
        {"default, audio course", false, kClickRead, 2, false, false, false},
        {"backup, video course, video mode", true, kAnimated, 5, false, false, true},
        {"backup, video course, full text", true, kAnimated, 1, false, true, false},
        {"backup, audio course", true, kClickRead, 2, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = openLesson(c.backup);
        f.CurrentBook = c.book;
        // Shown beforehand, so the rows that expect no floating frame prove that the selection
        // hides it.
        f.Picture13.setVisible(true);
        f.ModeIndex = c.mode;
        f.ModeSelect();
        // ModeSelect's own calls on this window are all limited to the default engine, so the
        // backup rows have nothing to check here.
        if (!c.backup) {
            EXPECT_EQ(videoForm().isVisible(), c.videoForm);
        }
        EXPECT_EQ(f.Picture13.isVisible(), c.floating);
        if (c.panelDisplay) {
            EXPECT_EQ(f.MMControl2DisplayWindow, &f.Picture9);
        } else if (c.floating) {
            EXPECT_EQ(f.MMControl2DisplayWindow, &f.Picture12);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(ModeSelection, ThePanelExtrasOfTheFullTextCoveredTextAndSentenceBrowse) {
    Form1& f = openLesson(false);
    // These three values imitate a repeat in progress, so that each reset made on entering
    // sentence browse can be seen.
    f.ABReadCommand.setCaption(QStringLiteral("A-B复读"));
    f.ABReadStep = 2;
    f.Picture7(39).setVisible(true);
    f.ModeIndex = 2;
    f.ModeSelect();
    EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("A-B"));
    EXPECT_EQ(f.ABReadStep.toVal(), 0);
    EXPECT_FALSE(f.Picture7(39).isVisible());

    // Mode 3 and then mode 1 set the same buttons in opposite ways, so each step starts from the
    // state the other left and has to change it.
    f.ModeIndex = 3;
    f.ModeSelect();
    EXPECT_TRUE(f.ResetCommand.isVisible());
    EXPECT_FALSE(f.Command12(24).isVisible());
    EXPECT_FALSE(f.AllChineseCheckLabel.isVisible());
    f.ModeIndex = 1;
    f.ModeSelect();
    EXPECT_FALSE(f.ResetCommand.isVisible());
    EXPECT_TRUE(f.Command12(24).isVisible());
    EXPECT_TRUE(f.Command12(25).isVisible());
    EXPECT_FALSE(f.AllChineseCheckImage.isVisible());
}

// Each typing test has its own switch: mode 4 reads WriteTestMode and mode 11 the menu item
// BackTestSet(1). Hence mode 11 with WriteTestMode "1" but the item unticked shows no strip, and
// mode 2 shows none with both switches on.
TEST_F(ModeSelection, TheScoreStripShowsInTheScoredTypingTests) {
    const struct {
        int mode;
        const char* testMode;
        bool backTest;
        QString score;
        bool strip, done;
    } cases[] = {
        {4, "1", false, QString(), true, false},
        {4, "1", false, QStringLiteral("80"), true, true},
        {4, "0", false, QString(), false, false},
        {11, "0", true, QString(), true, false},
        {11, "1", false, QString(), false, false},
        {2, "1", true, QStringLiteral("80"), false, false},
    };
    Form1& f = openLesson(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Cleared so that SetWriteModePicture does not swap modes 4 and 11 for another sub-mode
        // before the strip is decided.
        f.WriteMode = QString();
        f.ModeIndex = c.mode;
        f.WriteTestMode = QString::fromLatin1(c.testMode);
        form2().BackTestSet(1).setChecked(c.backTest);
        f.S4 = c.score;
        f.Picture7(42).setVisible(false);
        f.ModeSelect();
        EXPECT_EQ(f.Picture7(27).isVisible(), c.strip);
        // ModeSelect sets pictures 42 and 35 only together with a visible strip. Under a hidden
        // strip they keep their old state, so they are not compared.
        if (c.strip) {
            EXPECT_EQ(f.Picture7(42).isVisible(), c.done);
            EXPECT_EQ(f.Picture7(35).isVisible(), c.done);
        }
    }
}

TEST_F(ModeSelection, TheWordCardCuePanelAndNoticesAreHiddenAndTheCuesStartAgain) {
    Form1& f = openLesson(false);
    // The word card has to exist first, since the selection hides it only when it has been made.
    wordPictureForm().show();
    f.WordCuePicture.setVisible(true);
    f.WordCuePicture.setWidth(5000);
    // These are hidden at three separate points of the selection: 19, 29 and 28 after the timers
    // stop, 17 after the cue panel is reset, and 26, 43 and 49 after the course layout.
    for (int notice : {19, 28, 29, 17, 26, 43, 49}) {
        f.Picture7(notice).setVisible(true);
    }
    f.wnp = 3;
    f.wnt = 2;
    f.ModeIndex = 8;
    f.ModeSelect();
    EXPECT_FALSE(wordPictureForm().isVisible());
    EXPECT_FALSE(f.WordCuePicture.isVisible());
    EXPECT_FLOAT_EQ(f.WordCuePicture.width(), 1935 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.Shape1.width(), f.WordCuePicture.width());
    EXPECT_FLOAT_EQ(f.ModeShape(17).width(), f.WordCuePicture.width() - 45 * f.DpiRatio);
    for (int notice : {19, 28, 29, 17, 26, 43, 49}) {
        EXPECT_FALSE(f.Picture7(notice).isVisible()) << notice;
    }
    EXPECT_EQ(f.wnp.toVal(), 0);
    EXPECT_EQ(f.wnt.toVal(), 0);
}

TEST_F(ModeSelection, WordStudyAndWordFillTakeTheWordOfTheWordPanel) {
    Form1& f = openLesson(false);
    f.Label1(142).setCaption(QStringLiteral("apple"));
    for (int mode : {6, 9}) {
        SCOPED_TRACE(mode);
        // Emptied on each pass, so the word found afterwards comes from this selection. ModeSelect
        // copies it from label 142 only after GetWord and SetCurrentNext have run, and before
        // SetWordLevel.
        f.WordLemma = QString();
        f.ModeIndex = mode;
        // At the last word the word panels show their end buttons.
        f.Command1.setEnabled(false);
        f.Command6.setVisible(false);
        f.Label1(49).setCaption(QString());
        f.ModeSelect();
        // The panel's word, refreshed by the word set-up for the lesson's current word.
        EXPECT_FALSE(f.WordLemma.toText().isEmpty());
        EXPECT_EQ(f.WordLemma.toText(), f.Label1(142).caption());
        EXPECT_EQ(f.Label1(49).caption(), QStringLiteral("0 / 0")) << "the word was chosen";
        EXPECT_TRUE(f.Command6.isVisible());
        EXPECT_TRUE(f.Label7[0].isEmpty()) << "looked up in the empty lists";
        EXPECT_EQ(form26().Label1(274).caption(), QStringLiteral(u"无分级"));
    }
    // Only mode 9 places this label, so the check relies on 9 being the last pass of the loop
    // above.
    EXPECT_FLOAT_EQ(f.Label1(158).left(),
                    f.Label1(157).left() + f.Label1(157).width() + 30 * f.DpiRatio);
}

TEST_F(ModeSelection, NewWordMarksFollowTheSentenceWordsOnlyWithTheMarkDisplay) {
    Form1& f = openLesson(false);
    const int newWord = platform::forms::rgb(2, 2, 2);
    f.WordColor = newWord;
    // The marking loop runs from 1 to the label count less one and uses the same index for the
    // marks, so each word loaded here needs a mark loaded too. Word 1 keeps its own colour and
    // must stay unmarked; word 2 gets the new-word colour.
    f.SenWordLabel.load(1).move(300, 100, 600, 300);
    f.SenWordLabel.load(2).move(1000, 100, 600, 300);
    f.SenWordLabel(2).setForeColor(newWord);
    f.KeyWordPicture.load(1);
    f.KeyWordPicture.load(2);
    for (const auto& [showKeyMode, mode, marked] :
         {std::tuple{1, 2, true}, std::tuple{1, 1, false}, std::tuple{3, 2, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(showKeyMode).arg(mode).toStdString());
        // With ShowKeyMode 3 the whole marking block is skipped and a mark keeps its earlier
        // state. Hiding it first makes each row's result its own.
        f.KeyWordPicture(2).setVisible(false);
        f.ShowKeyMode = showKeyMode;
        f.ModeIndex = mode;
        f.ModeSelect();
        EXPECT_EQ(f.KeyWordPicture(2).isVisible(), marked);
        EXPECT_FALSE(f.KeyWordPicture(1).isVisible());
    }
    // The mark is centred under the word: left 1000 plus half of the width 600 gives 1300, then
    // the panel's left is added and 45 scaled units are taken off. The last row skips the marking,
    // so this position dates from the second.
    EXPECT_FLOAT_EQ(f.KeyWordPicture(2).left(),
                    1000 + 300 + f.SenModePicture.left() - 45 * f.DpiRatio);
}

}  // namespace
}  // namespace Didede
