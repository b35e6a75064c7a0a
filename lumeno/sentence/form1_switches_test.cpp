// The switches, keys and mouse of the sentence browse window as a learner uses them: each check
// picture turns its switch over on a mouse-up of any button, the keys step, play, mask and reveal,
// a press on the background moves on in recall mode once every word is shown, a mouse move on it
// hides the hints, and the new-word colour chosen in the colour dialog reaches set.ini.
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "lumeno/sentence/form1_fixture.h"
#include "platform/forms/controls.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::hover;
using platform::testing::pressKey;
using testing::SentencePlayTest;

// The same grey that form1_switches.cpp compares label backgrounds with. The two constants are
// separate, so a change of the mask colour has to be made in both.
const int kMasked = platform::forms::rgb(235, 235, 235);

class SwitchesTest : public SentencePlayTest {
  protected:
    // Writes the two check pictures as real BMP files, since pictureIs tells the state of a switch
    // by the file name of the picture loaded.
    void SetUp() override {
        SentencePlayTest::SetUp();
        for (const char* name : {"checked.bmp", "unchecked.bmp"}) {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(Qt::white);
            const QString path = real(QStringLiteral("\\Bitmap\\") + QLatin1String(name));
            // QImage::save does not create directories, so the folder must exist first.
            QDir().mkpath(QFileInfo(path).path());
            ASSERT_TRUE(image.save(path, "BMP"));
        }
    }
    // Opens the window at sentence 1 of lesson 1 ("Hello, Tom☆. 1-1", "Good morning.") with the
    // switches given as settings 2 to 5.
    Form1& open(const char* english = "True", const char* chinese = "True",
                const char* newWords = "True", const char* autoPlay = "False") {
        // The switches are stored before startOn, so the window opens with them in place and no
        // test depends on what another one left behind.
        setBrowse("英文", english);
        setBrowse("中文", chinese);
        setBrowse("注释", newWords);
        setBrowse("自动播放", autoPlay);
        // 255 is pure red: red sits in the low byte of a colour number and blue in the third.
        setBrowse("关键词颜色", "255");
        setBrowse("朗读次数", "0");
        setBrowse("间隔时间", "0");
        setBrowse("拼写框", "0");
        setBrowse("句子", "1");
        Form6& main = startOn(1, 1);
        click(main.Command1);
        // Drops what opening the window logged, so a test counts just the sounds of its own steps.
        media.clearLog();
        return form1();
    }
    // Releases a mouse button over a check picture.
    static void release(platform::forms::Control& image, int button) {
        // Raises the event directly, with no press before it. The four switch handlers ignore the
        // button and the position, so the 10, 10 has no meaning.
        image.raiseMouseUp(button, 0, 10, 10);
    }
    // Counts by background colour and skips index 0, as the F9 loop in Form_KeyDown does.
    static int maskedWords(Form1& w) {
        int count = 0;
        for (const int i : w.Label1.indexes()) {
            if (i > 0 && w.Label1(i).backColor() == kMasked) {
                ++count;
            }
        }
        return count;
    }
    // The slash in the compared ending matters: "unchecked.bmp" also ends in "checked.bmp", so
    // without it a picture of the off state would pass for the on state.
    static bool pictureIs(const platform::forms::Image& image, bool checked) {
        return image.picture().endsWith(checked ? QStringLiteral("/checked.bmp")
                                                : QStringLiteral("/unchecked.bmp"));
    }
};

TEST_F(SwitchesTest, TheEnglishSwitchTurnsRecallModeOnAndOffWithAnyButton) {
    Form1& w = open();
    ASSERT_EQ(maskedWords(w), 0);
    release(w.Image1, platform::forms::vbRightButton);
    EXPECT_TRUE(pictureIs(w.Image1, false));
    EXPECT_EQ(maskedWords(w), 2);  // "Hello" and "Tom"; "1-1" is no word
    EXPECT_EQ(w.Label10(6).caption(), QStringLiteral("单击显示单词，双击或按F9显示整句"));
    // TurnEnglishSwitch does not set Label3 itself, so this checks the effect of the calls it
    // makes.
    EXPECT_FALSE(w.Label3.isVisible());
    w.TurnEnglishSwitch();  // the menu item's procedure
    EXPECT_TRUE(pictureIs(w.Image1, true));
    EXPECT_EQ(maskedWords(w), 0);
    EXPECT_TRUE(w.Label3.isVisible());
    // Two turns have brought the switch back to on, and leaving the window must hand that value to
    // the main window's caption.
    w.ExitSen();
    EXPECT_EQ(form6().Label8(2).caption(), QStringLiteral("True"));
}

TEST_F(SwitchesTest, TheChineseSwitchCoversTheLineWithoutShowingTheRecordAgain) {
    Form1& w = open();
    // Image2_MouseUp calls ShowChineseLine alone, not mkd as the English and new-word switches do,
    // so the word labels must keep their place.
    const float wordLeft = w.Label1(1).left();
    release(w.Image2, platform::forms::vbLeftButton);
    EXPECT_TRUE(pictureIs(w.Image2, false));
    EXPECT_FALSE(w.Label4.isVisible());
    EXPECT_FALSE(w.Text2.isVisible());
    EXPECT_FALSE(w.Label18.isVisible());
    EXPECT_TRUE(w.Picture7.isVisible());
    EXPECT_FLOAT_EQ(w.Label1(1).left(), wordLeft);
    release(w.Image2, platform::forms::vbMiddleButton);
    EXPECT_TRUE(w.Label4.isVisible());
    EXPECT_FALSE(w.Picture7.isVisible());
}

TEST_F(SwitchesTest, TheNewWordSwitchColoursTheNewWords) {
    Form1& w = open("True", "True", "False");
    // In browse mode the "A" shows, black, and the new word looks like the others.
    EXPECT_TRUE(w.Label3.isVisible());
    EXPECT_EQ(w.Label3.foreColor(), 0);
    // Makes sure that label 3 is the marked word before its colour is compared; label 1 serves as
    // the ordinary word.
    EXPECT_EQ(w.Label1(3).caption(), QStringLiteral("Tom"));
    EXPECT_EQ(w.Label1(3).foreColor(), 0);
    release(w.Image3, platform::forms::vbLeftButton);
    EXPECT_TRUE(pictureIs(w.Image3, true));
    EXPECT_TRUE(w.Label3.isVisible());
    // The colour comes from the main window's Label8(6), whose caption "255" is turned into a
    // number when the switch goes on.
    EXPECT_EQ(w.Label3.foreColor(), 255);
    EXPECT_EQ(w.Label1(3).foreColor(), 255);
    EXPECT_EQ(w.Label1(1).foreColor(), 0);
    release(w.Image3, platform::forms::vbLeftButton);
    EXPECT_EQ(w.Label1(3).foreColor(), 0);
}

TEST_F(SwitchesTest, TheAutoPlaySwitchMakesTheWindowGoOn) {
    Form1& w = open();
    release(w.Image4, platform::forms::vbLeftButton);
    EXPECT_TRUE(pictureIs(w.Image4, true));
    w.Label12.setCaption(QStringLiteral("1"));
    w.Label13.setCaption(QStringLiteral("0"));
    click(w.Command4);
    // The clock is virtual, so the test jumps 2000 ms ahead without waiting. The step to sentence
    // 2 must come from automatic play, as nothing presses a key or Command1.
    clock.advance(2000);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    w.ExitSen();
    EXPECT_EQ(form6().Label8(5).caption(), QStringLiteral("True"));
}

TEST_F(SwitchesTest, KeysStepPlayAndMinimise) {
    Form1& w = open();
    pressKey(w, 33);  // PageUp at sentence 1: "上一句" is disabled
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    pressKey(w, 34);  // PageDown
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    pressKey(w, 33);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    media.clearLog();
    pressKey(w, 123);  // F12 plays the sentence
    // One seek to 1.5, where sentence 1 starts, shows that F12 played it once.
    EXPECT_EQ(media.log().filter(QStringLiteral(" seek 1.5 ")).size(), 1);
    EXPECT_TRUE(w.CurrentReadSen);
    pressKey(w, 27);  // Esc
    EXPECT_EQ(w.caption(), QString());
    EXPECT_EQ(w.windowState(), 1);
}

TEST_F(SwitchesTest, CtrlHeldKeepsTheWindowOpenUntilAnyKeyIsReleased) {
    Form1& w = open();
    int ctrl = 17;
    // Only the key-down is raised, so CtrlHeld is still true when the close button is clicked.
    w.raiseKeyDown(ctrl, platform::forms::vbCtrlMask);
    click(w.Command7(0));
    EXPECT_TRUE(w.isVisible());
    // Another key pressed and released while Ctrl is still down clears the flag.
    int key = 65;
    w.raiseKeyDown(key, platform::forms::vbCtrlMask);
    w.raiseKeyUp(key, platform::forms::vbCtrlMask);
    click(w.Command7(0));
    // The second click really unloads the window instead of hiding it, and the main window is
    // back.
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(form6().isVisible());
}

TEST_F(SwitchesTest, F9AndF10WorkOnlyWithTheirSwitchOff) {
    struct Case {
        const char* name;
        const char* english;
        const char* chinese;
        int maskedAfterF9;
        bool chineseAfterF10;
    };
    // Both rows expect the same result for different reasons. With the switches on, F9 and F10 do
    // nothing; with them off, F9 takes the mask away and F10 uncovers the Chinese line.
    const Case cases[] = {
        {"browse mode, Chinese shown", "True", "True", 0, true},
        {"recall mode, Chinese covered", "False", "False", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        Form1& w = open(c.english, c.chinese);
        const int maskedBefore = maskedWords(w);
        pressKey(w, 120);
        EXPECT_EQ(maskedWords(w), c.maskedAfterF9);
        pressKey(w, 121);
        EXPECT_EQ(w.Label4.isVisible(), c.chineseAfterF10);
        EXPECT_EQ(w.Picture7.isVisible(), !c.chineseAfterF10);
        if (QString::fromUtf8(c.english) == QStringLiteral("False")) {
            // Without masked words at the start, a count of 0 after F9 would prove nothing.
            ASSERT_GT(maskedBefore, 0);
            // Every label shown black on white, the new word included; F9 again masks the words.
            for (const int i : w.Label1.indexes()) {
                if (i > 0) {
                    EXPECT_EQ(w.Label1(i).backColor(), 0xFFFFFF) << i;
                    EXPECT_EQ(w.Label1(i).foreColor(), 0) << i;
                }
            }
            // SenShow is true while the words are masked. The first F9 finds masked words and sets
            // it to false; the second finds none, sets it to true and masks them again.
            EXPECT_FALSE(w.SenShow);
            pressKey(w, 120);
            EXPECT_EQ(maskedWords(w), maskedBefore);
            EXPECT_TRUE(w.SenShow);
            pressKey(w, 121);
            EXPECT_FALSE(w.Label4.isVisible());
            EXPECT_TRUE(w.Picture7.isVisible());
        }
        w.ExitSen();
    }
}

TEST_F(SwitchesTest, F1EmptiesTheSpellingBox) {
    Form1& w = open();
    // Sets by hand the state after a correct answer: letters in the box, notice shown, hint
    // hidden. F1 must undo each of the three, even though the spelling box is switched off in the
    // settings here.
    w.Text1.setText(QStringLiteral("abc"));
    w.Picture10.setVisible(true);
    w.Picture11.setVisible(false);
    pressKey(w, 112);
    EXPECT_EQ(w.Text1.text(), QString());
    EXPECT_FALSE(w.Picture10.isVisible());
    EXPECT_TRUE(w.Picture11.isVisible());
}

TEST_F(SwitchesTest, ABackgroundPressMovesOnInRecallModeOnceEveryWordIsShown) {
    struct Case {
        const char* name;
        const char* english;
        bool revealFirst;
        const char* sentenceAfter;
    };
    // In the first row Form_MouseDown finds a masked word and does not step. In the second F9 has
    // removed the mask, so it calls Command1_Click. In the third Option1 is on and the words are
    // not even looked at.
    const Case cases[] = {
        {"recall mode, words masked: only drags", "False", false, "1"},
        {"recall mode, words shown: next sentence", "False", true, "2"},
        {"browse mode: never steps", "True", false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        Form1& w = open(c.english);
        if (c.revealFirst) {
            pressKey(w, 120);
        }
        // A press while Picture1 is visible just closes it, so it must be hidden for the press to
        // count as a step.
        w.Picture1.setVisible(false);
        w.raiseMouseDown(platform::forms::vbLeftButton, 0, 200, 200);
        EXPECT_EQ(w.Label7.caption(), QString::fromUtf8(c.sentenceAfter));
        EXPECT_FALSE(w.Picture1.isVisible());
        w.ExitSen();
    }
}

TEST_F(SwitchesTest, AMouseMoveOnTheBackgroundHidesTheHints) {
    Form1& w = open();
    // Hovering over the button brings up Picture9, which the ASSERT below confirms; the other hint
    // is shown by hand.
    hover(w.Command17);
    w.SenTipPicture.setVisible(true);
    ASSERT_TRUE(w.Picture9.isVisible());
    w.raiseMouseMove(0, 0, 200, 200);
    EXPECT_FALSE(w.Picture9.isVisible());
    EXPECT_FALSE(w.SenTipPicture.isVisible());
}

TEST_F(SwitchesTest, TheChosenNewWordColourReachesTheSettingsFile) {
    Form1& w = open();
    // With no colour picked, Label3_Click returns before it changes the label or the setting.
    dialogs.queueColor(std::nullopt);  // cancelled: nothing changes
    click(w.Label3);
    EXPECT_EQ(form6().Label8(6).caption(), QStringLiteral("255"));
    EXPECT_EQ(w.Label3.foreColor(), 255);

    dialogs.queueColor(platform::forms::rgb(0, 0, 255));  // pure blue
    click(w.Label3);
    // Blue is the third byte: 255 * 65536 = 16711680, kept in the caption as decimal text.
    EXPECT_EQ(form6().Label8(6).caption(), QStringLiteral("16711680"));
    EXPECT_EQ(w.Label3.foreColor(), 16711680);
    EXPECT_EQ(w.Label1(3).foreColor(), 16711680);  // shown again in the new colour
    w.ExitSen();
    // The colour travels from the dialog to the main window's Label8(6), and from there to the
    // settings file at the program's exit, so the stored value is read after ExitMain.
    form6().ExitMain();
    EXPECT_EQ(storedBrowse("关键词颜色"), QStringLiteral("16711680"));
}

}  // namespace
}  // namespace lumeno
