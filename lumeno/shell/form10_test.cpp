// The tips window as a learner meets it: the tips of the mode last opened, one at a time, the
// counter line, the two step buttons, the flag "启动时显示" written back on close, and a window
// that stays in front of the mode's study window.
#include "lumeno/shell/form10.h"

#include <QWidget>

#include "lumeno/shell/form6.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/study_windows.h"
#include "platform/forms/keys.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;

// The windows are single instances, so a test that runs several cases ends each pass with
// Forms::reset(), to keep one case's windows and captions out of the next.
class TipsWindowTest : public testing::StudyShellTest {
  protected:
    // Starts the program; mode `h` was opened last and its tips file holds `tips`.
    Form6& startWith(int h, const QString& tips) {
        // The file is named after the mode number, so mode 2 reads "\help\2.knt". Both the file
        // and HelpIndex are looked at when the tips window loads, so this must run before
        // ShowTipsWindow().
        writeRtf(QStringLiteral("\\help\\%1.knt").arg(h), tips);
        Form6& main = start();
        main.HelpIndex = qint16(h);
        return main;
    }
    // "n/N: tip" as the window shows it.
    static QString shown(Form10& w) {
        return w.Label6.caption() + QLatin1Char('/') + w.Label5.caption() + QStringLiteral(": ") +
               w.Label4.caption();
    }
};

TEST_F(TipsWindowTest, NextWrapsAndPreviousStopsAtTheFirstTip) {
    // The marks stand at 1, 3, 5 and 7. Loading sets TipEnd to 1 and steps once, which shows the
    // text between 1 and 3. Two more steps reach the pair 5 and 7; the next one makes TipStart 7,
    // which is not below the text's length of 7, so the window goes back to tip 1.
    startWith(2, QStringLiteral("$A$B$C$"));
    ShowTipsWindow();
    Form10& w = form10();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(shown(w), QStringLiteral("1/3: A"));
    EXPECT_FALSE(w.Command2.isEnabled());
    const char* forward[] = {"2/3: B", "3/3: C", "1/3: A"};
    for (const char* expected : forward) {
        click(w.Command1);
        EXPECT_EQ(shown(w), QString::fromUtf8(expected));
    }
    // The wrap calls Command1_Click again from inside itself, and that inner call enables the
    // button. The outer call must disable it afterwards, or tip 1 would offer a tip before it.
    EXPECT_FALSE(w.Command2.isEnabled()) << "back on tip 1";
    click(w.Command1);
    EXPECT_TRUE(w.Command2.isEnabled());
    click(w.Command2);
    EXPECT_EQ(shown(w), QStringLiteral("1/3: A"));
    EXPECT_FALSE(w.Command2.isEnabled());
    // The three Label3 captions are fixed words; the numbers sit between them in Label5 and
    // Label6, so the joined text has none.
    EXPECT_EQ(w.Label3(0).caption() + w.Label3(1).caption() + w.Label3(2).caption(),
              QStringLiteral("共条，当前是第条"));
}

TEST_F(TipsWindowTest, OneTipAndAnEmptyTip) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // "$$" is well formed: it counts as one tip whose text is empty, unlike a lone "$", which
    // holds no tip.
    const Case cases[] = {{"$A$", "1/1: A"}, {"$$", "1/1: "}};
    for (const Case& c : cases) {
        startWith(5, QString::fromUtf8(c.text));
        ShowTipsWindow();
        Form10& w = form10();
        EXPECT_EQ(shown(w), QString::fromUtf8(c.shown)) << c.text;
        // With a single tip each press runs past the end and wraps, so two presses still show 1/1
        // and never turn on the button for the tip before.
        click(w.Command1);
        click(w.Command1);
        EXPECT_EQ(shown(w), QString::fromUtf8(c.shown)) << c.text;
        EXPECT_FALSE(w.Command2.isEnabled()) << c.text;
        click(w.Command5);
        platform::forms::Forms::reset();
    }
}

TEST_F(TipsWindowTest, AMissingOrDamagedFileShowsNoTipAndBothButtonsOff) {
    // The first text lacks the opening "$" and the second the closing one; a single "$" cannot be
    // both, and the last two have no mark. All must count 0, even where a tip such as "A" could be
    // picked out.
    const char* damaged[] = {"A$B$", "$A$B", "$", "", "no tips here"};
    for (const char* text : damaged) {
        startWith(1, QString::fromUtf8(text));
        ShowTipsWindow();
        Form10& w = form10();
        EXPECT_EQ(shown(w), QStringLiteral("0/0: ")) << text;
        EXPECT_FALSE(w.Command1.isEnabled()) << text;
        EXPECT_FALSE(w.Command2.isEnabled()) << text;
        platform::forms::Forms::reset();
    }
    // Mode 3 has no file here, which reads as the empty text and so ends in the same state as a
    // damaged one.
    Form6& main = start();
    main.HelpIndex = 3;  // no "\help\3.knt"
    ShowTipsWindow();
    EXPECT_EQ(shown(form10()), QStringLiteral("0/0: "));
    EXPECT_FALSE(form10().Command1.isEnabled());
}

TEST_F(TipsWindowTest, TheFlagComesFromTheModeAndCloseWritesItBack) {
    struct Case {
        int h;
        const char* flag;
        bool ticked;
        bool tickBeforeClose;
        const char* written;
    };
    // In order: mode, flag before opening, box expected on opening, box wanted at closing, flag
    // expected afterwards. "x" is no number, so the box opens cleared and closing replaces the "x"
    // with "0". Mode 6 has no owner window, yet its flag is read and written like the others.
    const Case cases[] = {
        {2, "1", true, false, "0"},  {2, "0", false, true, "1"},  {6, "1", true, true, "1"},
        {7, "x", false, false, "0"}, {1, "0", false, false, "0"},
    };
    for (const Case& c : cases) {
        Form6& main = startWith(c.h, QStringLiteral("$A$"));
        main.Label12(c.h - 1).setCaption(QString::fromUtf8(c.flag));
        ShowTipsWindow();
        Form10& w = form10();
        EXPECT_EQ(w.Check1.value() == 1, c.ticked) << c.h << " " << c.flag;
        // A click toggles the box, so it is pressed only where the wanted state differs from the
        // one it opened with.
        if (c.tickBeforeClose != c.ticked) {
            click(w.Check1);
        }
        click(w.Command5);
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(main.Label12(c.h - 1).caption(), QString::fromUtf8(c.written)) << c.h;
        platform::forms::Forms::reset();
    }
}

// Escape closes the tips as the close button does, the flag written back, whatever control
// holds the keyboard.
TEST_F(TipsWindowTest, EscapeClosesTheTipsAsTheCloseButtonDoes) {
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "not ticked");
        Form6& main = startWith(2, QStringLiteral("$A$B$"));
        // The flag starts at "0", so the unticked pass would also hold if nothing were written; it
        // is the ticked pass, ending in "1", that proves the write.
        main.Label12(1).setCaption(QStringLiteral("0"));
        ShowTipsWindow();
        Form10& w = form10();
        if (ticked) {
            click(w.Check1);
        }
        // Each pass sends the key to a different control. The window previews keys, so its own
        // handler gets Escape before the check box or the button does.
        platform::testing::pressKey(ticked ? static_cast<platform::forms::Control&>(w.Check1)
                                           : static_cast<platform::forms::Control&>(w.Command1),
                                    platform::forms::vbKeyEscape);
        EXPECT_FALSE(w.isLoaded());
        EXPECT_EQ(main.Label12(1).caption(), ticked ? QStringLiteral("1") : QStringLiteral("0"));
        platform::forms::Forms::reset();
    }
}

TEST_F(TipsWindowTest, ClearedFlagKeepsTheMainWindowFromShowingTheTips) {
    writeRtf(QStringLiteral("\\help\\2.knt"), QStringLiteral("$A$"));
    Form6& main = start();
    testing::registerStandIns();
    click(main.Command1);  // sentence browse: its flag is on in the master settings
    ASSERT_TRUE(form10().isVisible());
    click(form10().Check1);
    click(form10().Command5);
    EXPECT_EQ(main.Label12(1).caption(), QStringLiteral("0"));
    // Study window and tips are both gone before the main window's button is pressed again, so
    // tips seen after that press could only come from a new load.
    testing::standIn(kSentenceBrowse).unload();
    main.show();
    click(main.Command1);
    EXPECT_FALSE(form10().isLoaded());
}

// Mode 0 lies outside 1 to 7: its file is read, but no flag or owner is looked up. Without that
// range check, opening and closing would reach for Label12(-1).
TEST_F(TipsWindowTest, HelpIndexZeroReadsItsOwnFileAndWritesNoFlag) {
    Form6& main = startWith(0, QStringLiteral("$零$"));
    QStringList flags;
    for (int i = 0; i <= 6; ++i) {
        flags << main.Label12(i).caption();
    }
    ShowTipsWindow();
    Form10& w = form10();
    EXPECT_EQ(shown(w), QStringLiteral("1/1: 零"));
    EXPECT_EQ(w.Check1.value(), 0);
    EXPECT_EQ(w.widget()->parentWidget(), nullptr);
    // The box is ticked so that closing has a changed state it could write; the seven flags must
    // still be as they were.
    click(w.Check1);
    click(w.Command5);
    for (int i = 0; i <= 6; ++i) {
        EXPECT_EQ(main.Label12(i).caption(), flags[i]) << i;
    }
}

TEST_F(TipsWindowTest, ASecondShowKeepsTheTipOnShow) {
    startWith(2, QStringLiteral("$A$B$C$"));
    ShowTipsWindow();
    click(form10().Command1);
    // The file changes while the window is loaded. Only a load reads it, so the second show must
    // still give B of three tips and not the new X.
    writeRtf(QStringLiteral("\\help\\2.knt"), QStringLiteral("$X$"));
    ShowTipsWindow();
    EXPECT_EQ(shown(form10()), QStringLiteral("2/3: B"));
}

TEST_F(TipsWindowTest, OwnedByTheModesStudyWindowExceptTheMiniPlayBar) {
    testing::registerStandIns();
    struct Case {
        int h;
        int window;  // 0: no owner
    };
    // Mode 6 expects no owner because the lookup of a mode's window returns none for the mini play
    // bar.
    const Case cases[] = {{2, kSentenceBrowse},
                          {1, kFullTextBrowse},
                          {5, kDictationTest},
                          {7, kTranslationDrill},
                          {6, 0}};
    for (const Case& c : cases) {
        startWith(c.h, QStringLiteral("$A$"));
        testing::registerStandIns();
        if (c.window != 0) {
            // The study window has to be open before the tips load, since a closed one is passed
            // over as owner.
            testing::standIn(c.window).show();
        }
        ShowTipsWindow();
        QWidget* owner = form10().widget()->parentWidget();
        if (c.window == 0) {
            EXPECT_EQ(owner, nullptr) << c.h;
        } else {
            EXPECT_EQ(owner, testing::standIn(c.window).widget()) << c.h;
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(TipsWindowTest, AClosedStudyWindowIsNotOpenedUnseenToOwnTheTips) {
    startWith(2, QStringLiteral("$A$"));
    testing::registerStandIns();
    ShowTipsWindow();
    EXPECT_TRUE(form10().isVisible());
    EXPECT_EQ(form10().widget()->parentWidget(), nullptr);
    EXPECT_FALSE(testing::standIn(kSentenceBrowse).isLoaded());
    EXPECT_TRUE(form6().isVisible());
}

TEST_F(TipsWindowTest, ClosingTheOwnerTakesTheTipsAwayWithoutWritingTheFlag) {
    Form6& main = startWith(2, QStringLiteral("$A$B$"));
    testing::registerStandIns();
    testing::standIn(kSentenceBrowse).show();
    main.Label12(1).setCaption(QStringLiteral("1"));
    ShowTipsWindow();
    // The tick lives only in the check box until Command5_Click copies it to Label12. Unloading
    // the owner takes the tips away without that call, so the flag stays "1".
    click(form10().Check1);  // cleared, but not closed by its button
    testing::standIn(kSentenceBrowse).unload();
    EXPECT_FALSE(form10().isLoaded());
    EXPECT_EQ(main.Label12(1).caption(), QStringLiteral("1"));
    // The unload ended the old state, so this show loads again, reads the file and starts at tip
    // 1.
    ShowTipsWindow();  // a new load, at tip 1
    EXPECT_TRUE(form10().isVisible());
    EXPECT_EQ(shown(form10()), QStringLiteral("1/2: A"));
}

}  // namespace
}  // namespace lumeno
