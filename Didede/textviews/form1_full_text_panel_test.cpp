// The full text's scroll buttons and thumb as a learner uses them, and what a move or a click on
// the blank text and the panel beside it closes, stops and hands back.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/textviews/text_clicks_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;

class FullTextPanelTest : public TextClicksTest {
  protected:
    // A canvas of `canvas` twips in a viewport of `viewport`, scrolled to `top`, with the up
    // button at 0, the down button at `down` and a thumb of 600.
    Form1& scrolled(float canvas, float viewport, float top, float down = 7105) {
        Form1& f = inFullText();
        f.AllWordTextPicture.setHeight(viewport);
        f.AllWordMainPicture.setHeight(canvas);
        f.AllWordMainPicture.setTop(top);
        f.AllWordUpCommand.setTop(0);
        f.AllWordDownCommand.setTop(down);
        f.AllWordMoveImage.setHeight(600);
        return f;
    }
    // The thumb's place for the canvas's place, in whole percent of the track.
    static float thumbFor(Form1& f) {
        const float r = f.DpiRatio;
        const double percent =
            std::floor(-f.AllWordMainPicture.top() /
                           (f.AllWordMainPicture.height() - f.AllWordTextPicture.height()) * 100 +
                       1e-9);
        const double track = f.AllWordDownCommand.top() - f.AllWordUpCommand.top() -
                             f.AllWordMoveImage.height() - 255 * r;
        return static_cast<float>(percent * track / 100 + 255 * r);
    }
};

TEST_F(FullTextPanelTest, TheButtonsStepHalfAThousandTwipsAndStopAtTheEnds) {
    const struct {
        bool up;
        float top, expected;  // in steps of DpiRatio
    } cases[] = {
        {true, -300, 0},        // less than a step from the top
        {true, -500, 0},        // exactly a step: by the step
        {true, -1200, -700},    //
        {false, 0, -500},       // plenty below
        {false, -2500, -3000},  // exactly one step below the viewport: a whole step
        {false, -2800, -3000},  // less than a step: the bottoms aligned
        {false, -3000, -3000},  // at the bottom already
    };
    Form1& f = scrolled(10000, 7000, 0);
    const float r = f.DpiRatio;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.up ? "up at " : "down at ") << c.top);
        f.AllWordMainPicture.setHeight(7000 + 3000 * r);
        f.AllWordMainPicture.setTop(c.top * r);
        wordPictureForm().show();
        actions::click(c.up ? static_cast<platform::forms::Control&>(f.AllWordUpCommand)
                            : f.AllWordDownCommand);
        EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), c.expected * r);
        EXPECT_FLOAT_EQ(f.AllWordMoveImage.top(), thumbFor(f));
        EXPECT_FALSE(wordPictureForm().isVisible());
    }
}

TEST_F(FullTextPanelTest, AtTheBottomTheThumbStandsAtTheEndOfItsTrack) {
    Form1& f = scrolled(10000, 7000, -2900);
    const float r = f.DpiRatio;
    actions::click(f.AllWordDownCommand);
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), -3000);
    EXPECT_FLOAT_EQ(f.AllWordMoveImage.top(), 7105 - 600) << "D - G with the up button at 0";
    actions::click(f.AllWordUpCommand);
    actions::click(f.AllWordUpCommand);
    actions::click(f.AllWordUpCommand);
    actions::click(f.AllWordUpCommand);
    actions::click(f.AllWordUpCommand);
    actions::click(f.AllWordUpCommand);
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), 0);
    EXPECT_FLOAT_EQ(f.AllWordMoveImage.top(), 255 * r);
}

TEST_F(FullTextPanelTest, DraggingTheThumbMovesTheCanvasInWholePercent) {
    const struct {
        float from;  // the thumb's top before the drag
        float by;    // the pointer's move
        float thumb, canvas;
    } cases[] = {
        {1000, -2000, 255, 0},              // above the top stop
        {1000, 9000, 10105 - 600, -10000},  // below the down button
        // 37.6 % of the track (9850 - 600 - 255 = 9250): 3478 twips below the stop.
        {255, 3478, 255 + 3478, -3700},
    };
    Form1& f = scrolled(17000, 7000, 0, 10105);
    ASSERT_FLOAT_EQ(f.DpiRatio, 1) << "the cases are in unscaled twips";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.by);
        f.AllWordMoveImage.setTop(c.from);
        wordPictureForm().show();
        f.AllWordMoveImage.raiseMouseDown(platform::forms::vbLeftButton, 0, 100, 300);
        EXPECT_FLOAT_EQ(f.DragY, 300);
        f.AllWordMoveImage.raiseMouseMove(platform::forms::vbLeftButton, 0, 100, 300 + c.by);
        EXPECT_FLOAT_EQ(f.AllWordMoveImage.top(), c.thumb);
        EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), c.canvas);
        EXPECT_FALSE(wordPictureForm().isVisible());
        // Without the button the thumb stays.
        f.AllWordMoveImage.raiseMouseMove(0, 0, 100, 5000);
        EXPECT_FLOAT_EQ(f.AllWordMoveImage.top(), c.thumb);
    }
}

TEST_F(FullTextPanelTest, ATextThatDoesNotScrollKeepsItsPlaceAndTheThumbAtTheTop) {
    Form1& f = scrolled(5000, 7000, 0);
    const float r = f.DpiRatio;
    f.AllWordMoveImage.setTop(900);
    actions::click(f.AllWordDownCommand);
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), 0);
    EXPECT_FLOAT_EQ(f.AllWordMoveImage.top(), 255 * r);
    f.AllWordMoveImage.raiseMouseDown(platform::forms::vbLeftButton, 0, 0, 0);
    f.AllWordMoveImage.raiseMouseMove(platform::forms::vbLeftButton, 0, 0, 2000);
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), 0);
    EXPECT_FLOAT_EQ(f.AllWordMoveImage.top(), 255 * r);
}

TEST_F(FullTextPanelTest, AClickOnTheTextStopsTheSentenceAClickBesideItOnlyClosesTheCard) {
    const struct {
        const char* where;
        bool stops;
    } cases[] = {{"viewport", true}, {"canvas", true}, {"panel", false}};
    Form1& f = inFullText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        actions::click(f.AllWordTextLabel(8));
        actions::doubleClick(f.AllWordTextLabel(8));
        f.MenuWordSen = true;
        f.WordEditMode = true;
        f.NoteReadSen = false;
        for (int panel : {8, 16, 41, 30, 49}) {
            f.Picture7(panel).setVisible(true);
        }
        wordPictureForm().show();
        media_.clearLog();
        const QLatin1String where(c.where);
        platform::forms::Control& blank =
            where == "viewport" ? static_cast<platform::forms::Control&>(f.AllWordTextPicture)
            : where == "canvas" ? static_cast<platform::forms::Control&>(f.AllWordMainPicture)
                                : static_cast<platform::forms::Control&>(f.AllWordModePicture);
        blank.raiseClick();
        EXPECT_FALSE(wordPictureForm().isVisible());
        EXPECT_FALSE(f.Picture7(49).isVisible());
        EXPECT_FALSE(f.WordEditMode);
        EXPECT_EQ(playerCommands().contains(QStringLiteral("pause")), c.stops);
        EXPECT_EQ(f.NoteReadSen, c.stops);
        EXPECT_EQ(f.MenuWordSen, !c.stops);
        for (int panel : {16, 41, 30}) {
            EXPECT_EQ(f.Picture7(panel).isVisible(), !c.stops) << panel;
        }
        EXPECT_EQ(f.Picture7(8).isVisible(), where != "canvas");
    }
}

TEST_F(FullTextPanelTest, MovesOverTheBlankTextClearTheKeysAndCloseThePopupsByTheirRules) {
    const struct {
        const char* where;
        bool menuWordSen;
        const char* tm24;
        bool keys;          // the held Shift, Ctrl and Alt let go
        bool wordListOpen;  // Picture7(49) still shown
        bool translation;   // Picture7(16) still shown
        bool hint;          // Picture7(8) still shown
        int moves;          // TextMoveCount afterwards (from 0)
    } cases[] = {
        {"viewport", false, "0", true, false, false, true, 0},
        {"viewport", true, "1", true, true, true, true, 0},
        {"canvas", false, "0", true, false, false, false, 1},
        {"canvas", true, "1", true, true, true, false, 1},
        {"panel", false, "0", false, true, true, true, 1},
    };
    Form1& f = inFullText();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.where << " " << c.menuWordSen << " " << c.tm24);
        f.MenuWordSen = c.menuWordSen;
        f.TM24 = QString::fromLatin1(c.tm24);
        f.TextMoveCount = 0;
        f.WordEditMode = false;
        f.WordStudyIndex = 3;
        f.Timer25(14).setEnabled(true);
        for (int panel : {8, 16, 49, 61, 67, 71}) {
            f.Picture7(panel).setVisible(true);
        }
        // Shift, Ctrl and Alt held.
        f.MarkWordFlag = true;
        f.CtrlKeyDown = true;
        f.SenSetWord = true;
        f.AllSetWord = true;
        f.AllMiniWord = true;
        const QLatin1String where(c.where);
        platform::forms::Control& blank =
            where == "viewport" ? static_cast<platform::forms::Control&>(f.AllWordTextPicture)
            : where == "canvas" ? static_cast<platform::forms::Control&>(f.AllWordMainPicture)
                                : static_cast<platform::forms::Control&>(f.AllWordModePicture);
        blank.raiseMouseMove(0, 0, 10, 10);
        // The held keys let go, every one of them.
        EXPECT_EQ(!f.MarkWordFlag, c.keys);
        EXPECT_EQ(!f.CtrlKeyDown, c.keys);
        EXPECT_EQ(f.SenSetWord.toFlag() == false, c.keys);
        EXPECT_EQ(!f.AllSetWord, c.keys);
        EXPECT_EQ(!f.AllMiniWord, c.keys);
        EXPECT_EQ(f.Picture7(49).isVisible(), c.wordListOpen);
        EXPECT_EQ(f.Picture7(16).isVisible(), c.translation);
        EXPECT_EQ(f.Picture7(8).isVisible(), c.hint);
        EXPECT_EQ(f.Picture7(61).isVisible(), where == "panel");
        EXPECT_EQ(f.TextMoveCount.toVal(), c.moves);
        EXPECT_FALSE(f.Timer25(14).enabled());
        EXPECT_TRUE(f.Timer25(26).enabled()) << "the card closes a moment later";
    }
}

TEST_F(FullTextPanelTest, TheFirstMovesAfterTheCourseTreeHandTheFocusBack) {
    Form1& f = inFullText();
    f.WordEditMode = true;
    f.TextMoveCount = Variant();
    for (int move = 1; move <= 6; ++move) {
        f.AllWordMainPicture.raiseMouseMove(0, 0, 10, 10);
    }
    EXPECT_EQ(f.TextMoveCount.toVal(), 6);
    EXPECT_FALSE(f.Timer25(26).enabled()) << "a card held open stays";
}

}  // namespace
}  // namespace Didede
