// The per-mode panel set-up of the current-sentence routine: every panel's per-sentence state
// starts again in every mode; only the video window and the two delays depend on the mode.
#include <algorithm>
#include <functional>
#include <utility>

#include "Didede/menus/form2.h"
#include "Didede/sentence/sentence_fixture.h"
#include "Didede/video/video_form.h"

namespace Didede {
namespace {

using PanelResetTest = SentenceTest;

// The state a previous sentence leaves behind in every panel.
void dirty(Form1& f) {
    f.OrderSlotIndex = 4;
    f.OrderWrongCount = 3;
    f.HoverTileIndex = 2;
    f.BackIndex = 5;
    f.BackRevealCount = 2;
    f.LastClickWordIndex = 7;
    f.WordEditMode = true;
    f.BackText.setText(QStringLiteral("typed"));
    f.WriteText.setText(QStringLiteral("typed"));
    f.WriteCommand(5).setEnabled(false);
    f.WriteCommand(6).setEnabled(true);
    form2().MiniPause.setCaption(QStringLiteral("继续"));
    f.ABReadCommand.setCaption(QStringLiteral("A-B复读"));
    f.ABReadStep = 3;
    for (int i : {1, 2, 6, 15, 17, 19, 26, 28, 29, 31, 33, 39, 43}) {
        f.Picture7(i).setVisible(true);
    }
}

TEST_F(PanelResetTest, EveryModeStartsEveryPanelAfresh) {
    for (int mode : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        SCOPED_TRACE(mode);
        Form1& f = withPlainLesson(3);
        // No word labels (the sentence-word arrays end at their templates): no word is being
        // written.
        f.SenWordLabel.setMaxIndex(0);
        f.ModeIndex = mode;
        dirty(f);
        f.Timer19.setEnabled(false);
        show(f, 2);
        EXPECT_EQ(f.OrderSlotIndex.toVal(), 0);
        EXPECT_EQ(f.OrderWrongCount.toVal(), 0);
        EXPECT_EQ(f.HoverTileIndex.toVal(), 0);
        // The word cursor starts again from the sentence's first covered word.
        int firstCovered = static_cast<int>(f.SenWordCount.toVal()) + 1;
        for (int i = static_cast<int>(f.SenWordCount.toVal()); i >= 1; --i) {
            if (f.BackLabel(i).backColor() == f.Label1(220).backColor()) {
                firstCovered = i;
            }
        }
        EXPECT_EQ(f.BackIndex.toVal(), firstCovered);
        EXPECT_EQ(f.BackRevealCount.toVal(), 0);
        EXPECT_EQ(f.LastClickWordIndex.toText(), QString());
        EXPECT_FALSE(f.WordEditMode);
        EXPECT_EQ(f.BackText.text(), QString());
        EXPECT_EQ(f.WriteText.text(), QString());
        EXPECT_TRUE(f.WriteCommand(5).isEnabled());
        EXPECT_FALSE(f.WriteCommand(6).isEnabled());
        EXPECT_EQ(form2().MiniPause.caption(), QStringLiteral("暂停"));
        // An A-B loop of the previous sentence is over: the next press takes a new start.
        EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("A-B"));
        EXPECT_EQ(f.ABReadStep.toVal(), 0);
        for (int i : {1, 2, 6, 15, 17, 19, 26, 28, 29, 31, 33, 39, 43}) {
            EXPECT_FALSE(f.Picture7(i).isVisible()) << "notice " << i;
        }
        // The delays of the word modes.
        EXPECT_EQ(f.Timer19.enabled(), mode == 6 || mode == 9);
        platform::forms::Forms::reset();
    }
}

TEST_F(PanelResetTest, TheDictationSkipButtonShowsOnlyInATest) {
    const struct {
        const char* name;
        int testMode;
        int autoCue;
        bool skip;
        bool delay;  // Timer25(9)
    } cases[] = {
        {"practice", 0, 0, false, true},
        {"test", 1, 0, true, true},
        {"automatic cues: no delay", 0, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = withPlainLesson(2);
        f.ModeIndex = 4;
        f.WriteTestMode = c.testMode;
        f.AutoCueMode = c.autoCue;
        f.Timer25(9).setEnabled(false);
        show(f, 1);
        EXPECT_EQ(f.WriteCommand(4).isVisible(), c.skip);
        EXPECT_TRUE(f.WriteCommand(5).isEnabled());
        EXPECT_EQ(f.Timer25(9).enabled(), c.delay);
        EXPECT_EQ(f.Timer25(9).interval(), 300);
        platform::forms::Forms::reset();
    }
}

TEST_F(PanelResetTest, TheVideoWindowLiesOverTheVideoAreaOnlyForTheMediaPlayerInItsPanel) {
    const struct {
        const char* name;
        int mode;
        bool backup;
        const char16_t* screen;
        bool placed;
    } cases[] = {
        {"video mode", 5, false, u"全屏播放", true},
        {"the backup engine", 5, true, u"全屏播放", false},
        {"full screen", 5, false, u"退出全屏", false},
        {"another mode", 2, false, u"全屏播放", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = withPlainLesson(2);
        f.ModeIndex = c.mode;
        f.Option3.setValue(c.backup);
        form2().AllScreen.setCaption(QString::fromUtf16(c.screen));
        VideoForm& video = videoForm();
        video.move(15, 30, 1500, 1200);
        show(f, 1);
        const float r = f.DpiRatio;
        if (c.placed) {
            EXPECT_FLOAT_EQ(video.left(), f.left() + f.VideoModePicture.left() + 75 * r);
            EXPECT_FLOAT_EQ(video.top(), f.top() + f.VideoModePicture.top() + f.Picture8.top());
            EXPECT_FLOAT_EQ(video.width(), f.Picture8.width());
            EXPECT_FLOAT_EQ(video.height(), f.Picture8.height());
        } else {
            EXPECT_FLOAT_EQ(video.left(), 15);
            EXPECT_FLOAT_EQ(video.width(), 1500);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(PanelResetTest, CountersLineUpAndTheSpellingBoxFitsItsPanel) {
    Form1& f = withPlainLesson(2);
    f.SenModePicture.setWidth(9000);
    f.WriteModePicture.setHeight(5000);
    show(f, 1);
    const float r = f.DpiRatio;
    const float left = 9000 - f.Label1(9).width() - 270 * r;
    EXPECT_FLOAT_EQ(f.Label1(9).left(), left);
    for (int i : {83, 43, 10}) {
        EXPECT_FLOAT_EQ(f.Label1(i).left(), left) << i;
    }
    // The line width comes from the sentence's layout earlier in the routine; the box ends inside
    // the panel's frame.
    const platform::forms::Control& frame = f.ModeShape(7);
    EXPECT_FLOAT_EQ(f.WriteText.width(),
                    std::min(static_cast<float>(f.WriteLineWidth.toVal()) - 60 * r,
                             frame.left() + frame.width() - 60 * r - f.WriteText.left()));
    EXPECT_FLOAT_EQ(f.WriteText.height(),
                    std::min(5000 - f.WriteText.top() - 780 * r,
                             frame.top() + frame.height() - 60 * r - f.WriteText.top()));
    EXPECT_FLOAT_EQ(f.EnglishCheckImage.top(),
                    640 * r + f.Label1(57).height() / 2 - f.EnglishCheckImage.height() / 2);
    EXPECT_FLOAT_EQ(f.Label1(3).top(), f.EnglishCheckImage.top());
}

TEST_F(PanelResetTest, TheKeySentenceMarkFollowsTheFirstLabelOfTheSentence) {
    for (int style : {0, 1}) {
        SCOPED_TRACE(style);
        Form1& f = withPlainLesson(3);
        loadWordLabels(f);
        // Sentence 2 starts after the two words and the boundary of sentence 1.
        f.AllWordTextLabel(4).setBackStyle(style);
        show(f, 2);
        EXPECT_EQ(f.IconImage(28).isVisible(), style == 1);
        platform::forms::Forms::reset();
    }
}

TEST_F(PanelResetTest, TheOrderingTilesLoseTheirMarks) {
    Form1& f = withPlainLesson(2);
    show(f, 1);
    f.AllWordTextPicture.setBackColor(platform::forms::rgb(250, 250, 240));
    f.TestWordCount = 2;
    for (int i = 1; i <= 3; ++i) {
        f.ShowClickLabel.load(i).setBackColor(0);
        f.ShowClickLabel(i).setBorderStyle(1);
    }
    f.ResetPanelsBeforeWordButtons();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(f.ShowClickLabel(i).backColor(), platform::forms::rgb(250, 250, 240)) << i;
        EXPECT_EQ(f.ShowClickLabel(i).borderStyle(), 0) << i;
    }
    EXPECT_EQ(f.ShowClickLabel(3).borderStyle(), 1) << "only the sentence's words";
}

TEST_F(PanelResetTest, ARecordingStopsWithTheSentenceItWasMadeOn) {
    Form1& f = withPlainLesson(2);
    f.RecordMode = 2;
    f.RecordCommand_Click();
    ASSERT_TRUE(f.RecordStopCommand.isVisible());
    f.UserVoiceCommand.setEnabled(false);
    f.ReadTimer.setEnabled(true);
    show(f, 2);
    EXPECT_TRUE(f.RecordCommand.isVisible());
    EXPECT_FALSE(f.RecordStopCommand.isVisible());
    EXPECT_TRUE(f.UserVoiceCommand.isEnabled()) << "the recording can be heard";
    EXPECT_TRUE(f.ReadTimer.enabled()) << "the sentence player goes on";
}

// The sentence player's priming soon after a new sentence (Timer19) stands it ready and paused,
// and in word study a sentence that starts unasked is paused at once. A word whose sound ended
// before either must still go on: the word pause that end started is kept; and neither starts a
// word pause of its own.
TEST_F(PanelResetTest, PausingAnUnaskedSentenceKeepsAWordPauseGoing) {
    Form1& f = withPlainLesson(3);
    f.ModeIndex = 6;
    f.NoteReadSen = false;
    const std::pair<const char*, std::function<void()>> pauses[] = {
        {"priming", [&] { f.Timer19_Timer(); }},
        {"unasked sentence",
         [&] {
             videoForm().WindowsMediaPlayer1_PlayStateChange(platform::media::MediaPlayer::Playing);
         }},
    };
    for (const auto& [name, pause] : pauses) {
        for (const bool pausing : {true, false}) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(pausing ? "word pause running" : "no word pause");
            f.Timer25(11).setEnabled(pausing);
            pause();
            EXPECT_EQ(f.Timer25(11).enabled(), pausing);
        }
    }
}

}  // namespace
}  // namespace Didede
