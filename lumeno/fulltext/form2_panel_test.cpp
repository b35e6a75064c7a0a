// Notes, covers and the settings panel of the full-text window as a learner uses them: a note
// opens beside its sentence and goes back into the lesson through its close button; a cover press
// reveals its sentence; the layout captions reopen the window; the spinners, the new-word switch
// and colour, the menus and the settings reach set.ini when the program ends.
#include <gtest/gtest.h>

#include <functional>

#include "lumeno/fulltext/form2_fixture.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form10.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/profile.h"
#include "platform/forms/keys.h"
#include "platform/media/media_player.h"
#include "platform/testing/abrupt_end.h"

namespace lumeno {
namespace {

using platform::forms::vbLeftButton;
using platform::forms::vbMiddleButton;
using platform::forms::vbRightButton;
using platform::testing::click;
using platform::testing::doubleClick;
using platform::testing::hover;
using platform::testing::pickMenuItem;
using platform::testing::typeText;
using testing::lessonOf;

// Two sentences: the first with a note in blanks, the second without a note.
const QString kNotes =
    QStringLiteral("*Good day.#你好。#000#  a note  #1#2#1#2*Bye now.#再见。#000# #3#4#3#4*");

// Shared steps for the panel tests. Labels are looked up by their captions rather than by fixed
// index, so a test does not depend on how the lesson text is cut into words.
class FullTextPanelTest : public testing::FullTextTest {
  protected:
    // Opens the window on lesson 1 in the given layout ("1" to "4"). The settings are filled
    // before beginOn and open, so the window starts with them.
    Form2& openIn(const char* layout, const QString& lesson = kNotes) {
        settings[0] = QString::fromUtf8(layout);
        // Continuous play is off, so the page opens silent and a later check that nothing plays is
        // about the step under test.
        settings[4] = QStringLiteral("False");
        beginOn(lesson, "1");
        return open();
    }
    // Finds the first label with exactly this caption. The search starts at 1 because label 0 is
    // the template; 0 therefore means not found, and a misspelt caption would hand the caller the
    // template instead of failing here.
    static int labelOf(Form2& w, const char* caption) {
        for (int i = 1; i < w.Label1.count(); ++i) {
            if (w.Label1(i).caption() == QString::fromUtf8(caption)) {
                return i;
            }
        }
        return 0;
    }
    // The end labels in page order.
    static QList<int> ends(Form2& w) {
        // A sentence's end label carries its hidden fields and finishes with the asterisk, as in
        // "#你好。#000# #1#2#1#2*". For kNotes, entry 0 belongs to "Good day." and entry 1 to "Bye
        // now.".
        QList<int> out;
        for (int i = 1; i < w.Label1.count(); ++i) {
            if (w.Label1(i).caption().endsWith(QLatin1Char('*'))) {
                out.append(i);
            }
        }
        return out;
    }
    // Looks at the player alone, so it is also false in the pause between two reads, while
    // continuous play is still under way. Tests that need the difference check Timer6 as well.
    static bool playing() {
        return form14().WindowsMediaPlayer1().playState() == platform::media::MediaPlayer::Playing;
    }
    // Reads set.ini itself, not the captions on the main form, so it shows what was really
    // written. It is meaningful after ExitMain.
    QString stored(const char* key) const {
        return platform::files::readProfileString(
            settingsPath(kDefaultUserName), QStringLiteral("全文模式"), QString::fromUtf8(key));
    }
};

// ---- Notes ----------------------------------------------------------------------------------

TEST_F(FullTextPanelTest, ANoteIsEditedClosedAndSavedSafely) {
    Form2& w = openIn("2");
    const int e = ends(w)[0];
    ASSERT_TRUE(w.Image3(e).isVisible());
    EXPECT_FALSE(w.Image3(ends(w)[1]).isVisible()) << "a single blank is no note";
    click(w.Image3(e));
    ASSERT_TRUE(w.Picture3.isVisible());
    // The lesson holds "  a note  "; the box shows it without the blanks around it.
    EXPECT_EQ(w.Text1.text(), QStringLiteral("a note"));
    w.Text1.setText(QString());
    typeText(w.Text1, QStringLiteral("5*3 #1"));
    click(w.Command5);
    EXPECT_FALSE(w.Picture3.isVisible());
    // "#" separates the fields and "*" ends a sentence, so both are stored full-width when typed
    // in a note. "5*3 #1" becomes "5＊3 ＃1"; kept as typed, it would cut the sentence in two and
    // shift the time fields behind it.
    EXPECT_EQ(w.Label1(e).caption(), QStringLiteral("#你好。#000# 5＊3 ＃1#1#2#1#2*"));
    click(w.Command7(0));
    // Closing the window puts the lesson text together again from the labels. The second sentence
    // must come back unchanged, with its single blank for no note.
    EXPECT_EQ(form6().kewen, QStringLiteral("*Good day.#你好。#000# 5＊3 ＃1#1#2#1#2*"
                                            "Bye now.#再见。#000# #3#4#3#4*"));
}

TEST_F(FullTextPanelTest, ANoteEditedToEmptyLosesItsIconInTheRowsOnly) {
    for (const char* layout : {"2", "1"}) {
        SCOPED_TRACE(layout);
        // Starts each layout with fresh forms, so that the note emptied in the pass before cannot
        // be seen in this one.
        platform::forms::Forms::reset();
        Form2& w = openIn(layout);
        const int e = ends(w)[0];
        const bool iconBefore = w.Image3(e).isVisible();
        click(w.Image3(e));
        w.Text1.setText(QString());
        click(w.Command5);
        // An empty note is stored as one blank, the same form as a sentence that had none, so the
        // field stays in its place between "000" and the times.
        EXPECT_EQ(w.Label1(e).caption(), QStringLiteral("#你好。#000# #1#2#1#2*"));
        // In layout 2 the icon goes as soon as the note is closed empty; in layout 1 it stays as
        // it was before the click.
        EXPECT_EQ(w.Image3(e).isVisible(), QString::fromUtf8(layout) == "2" ? false : iconBefore);
    }
}

TEST_F(FullTextPanelTest, TheNotePanelStandsBesideItsSentence) {
    for (const char* layout : {"1", "2", "3"}) {
        for (int book : {1, 2}) {
            SCOPED_TRACE(std::string(layout) + " book " + std::to_string(book));
            platform::forms::Forms::reset();
            Form2& w = openIn(layout);
            // The book is set after the window has opened, so the panel's place has to be worked
            // out from it at the click, not at loading.
            form6().CurrentBook = book;
            const int e = ends(w)[0];
            click(w.Image3(e));
            ASSERT_TRUE(w.Picture3.isVisible());
            const Form2::Label& end = w.Label1(e);
            // The end label lies in Picture6, which lies in Picture1; the sum of the three tops
            // gives the label's place in the window, where the panel is placed.
            const float base = w.Picture1.top() + w.Picture6.top() + end.top();
            // With base 1000 and a label 300 high, the panel's top is 1270 by default, 970 in
            // layout 2 whatever the book, and 1060 for book 1 in layouts 1 and 3.
            float top = base + end.height() - 30;
            if (QString::fromUtf8(layout) == "2") {
                top = base - 30;
            } else if (book == 1) {
                top = base + 60;
            }
            EXPECT_FLOAT_EQ(w.Picture3.top(), top);
            EXPECT_FLOAT_EQ(w.Picture3.left(), end.left() + 450);
        }
    }
}

TEST_F(FullTextPanelTest, NearTheRightAndBottomEdgesThePanelStaysInside) {
    Form2& w = openIn("2");
    // The window is made small before the click, so the panel is fitted to the size at that
    // moment.
    w.move(w.left(), w.top(), 6000, 4000);
    const int e = ends(w)[0];
    click(w.Image3(e));
    const float base = w.Picture1.top() + w.Picture6.top() + w.Label1(e).top();
    // At the right edge the panel is pushed back to leave 90 free: a panel 2000 wide would start
    // at 6000 - 2000 - 90 = 3910. At the bottom it turns over to stand above the sentence instead
    // of below its usual line.
    EXPECT_FLOAT_EQ(w.Picture3.left(), 6000 - w.Picture3.width() - 90);
    EXPECT_FLOAT_EQ(w.Picture3.top(), base - w.Picture3.height() - 399);
}

TEST_F(FullTextPanelTest, ADoubleClickOnAWordOpensItsNoteAndStopsTheSound) {
    Form2& w = openIn("2");
    doubleClick(w.Label1(labelOf(w, "now")));
    ASSERT_TRUE(w.Picture3.isVisible());
    EXPECT_EQ(w.Text1.text(), QString()) << "the second sentence has no note";
    EXPECT_FALSE(playing());
    EXPECT_FALSE(w.Command6.isEnabled());
    // Opening another note without closing discards the typing.
    typeText(w.Text1, QStringLiteral("lost"));
    click(w.Image3(ends(w)[0]));
    EXPECT_EQ(w.Text1.text(), QStringLiteral("a note"));
    // The second sentence still has its single blank: typing goes into the label when the panel is
    // closed, not when another note takes its place.
    EXPECT_EQ(w.Label1(ends(w)[1]).caption(), QStringLiteral("#再见。#000# #3#4#3#4*"));
}

TEST_F(FullTextPanelTest, ANoteIconStopsContinuousPlay) {
    settings[1] = QStringLiteral("2");
    settings[0] = QStringLiteral("2");
    settings[4] = QStringLiteral("True");
    beginOn(kNotes, "1");
    Form2& w = open();
    // Without sound here the checks below would pass without testing anything.
    ASSERT_TRUE(playing());
    click(w.Image3(ends(w)[0]));
    EXPECT_FALSE(playing());
    // Gives a timer left running the time to start the next read.
    clock.advance(5000);
    EXPECT_FALSE(playing());
}

// A click on the note icon in the pause after a read (the after-read timer already woken) stops
// reading too: continuous play neither replays nor goes on, and the lesson does not turn under
// the open note.
TEST_F(FullTextPanelTest, ANoteIconClickedInThePauseStopsContinuousPlay) {
    settings[0] = QStringLiteral("2");
    settings[1] = QStringLiteral("2");
    settings[2] = QStringLiteral("3");  // a pause of 3 s after each read
    settings[4] = QStringLiteral("True");
    beginOn(kNotes, "1");
    ASSERT_EQ(form6().Check2.value(), 1) << "the next lesson opens by itself";
    Form2& w = open();
    ASSERT_TRUE(playing());
    // The read takes 1 s, so at 1.5 s the 3 s pause is half a second old. The player is already
    // silent, and what has to be stopped is the waiting Timer6.
    clock.advance(1500);  // sentence 1 (1 s to 2 s) read: the pause runs
    ASSERT_FALSE(playing());
    ASSERT_TRUE(w.Timer6.enabled());
    click(w.Image3(ends(w)[0]));
    ASSERT_TRUE(w.Picture3.isVisible());
    // 20 s is well past the rest of the pause, so a timer still armed would have replayed the
    // sentence or gone on by now.
    clock.advance(20000);
    EXPECT_FALSE(playing());
    EXPECT_EQ(form6().CurrentLesson.toVal(), 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Picture3.isVisible());
}

// A note typed into the open panel reaches the lesson file however the page goes away, the panel
// never closed: continuous play turning the lesson, the window's close, the program's exit, a
// maximise, another layout, the display's loss.
TEST_F(FullTextPanelTest, ANoteTypedIntoTheOpenPanelReachesTheLessonFileHoweverThePageGoes) {
    const QString file = lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1"));
    // One way for the page to go away, with the name shown when its case fails.
    struct Case {
        const char* name;
        std::function<void(Form2&)> away;
    };
    // Adds the program's exit after a step, for ways that leave the program running. The step is
    // captured by value because the returned function outlives the argument.
    const auto exitAfter = [](std::function<void(Form2&)> step) {
        return [step](Form2& w) {
            step(w);
            form6().ExitMain();
        };
    };
    const Case cases[] = {
        {"continuous play turns the lesson once the note is closed",
         [this](Form2& w) {
             // A click on the last sentence reads it; the lesson end waits while the panel holds
             // the note typed, and reading goes on into the next lesson once it is closed.
             click(w.Label1(labelOf(w, "Bye")));
             // The last sentence runs from 3 s to 4 s, so 5 s takes reading past the end of the
             // lesson, where it would otherwise turn.
             clock.advance(5000);
             EXPECT_EQ(form6().CurrentLesson.toVal(), 1) << "held by the typed note";
             // Closing the panel puts the note into its sentence first and only then lets the
             // waiting lesson end go on, so the note is in the text that is saved.
             click(w.Command5);
             clock.advance(1000);
             EXPECT_EQ(form6().CurrentLesson.toVal(), 3);
         }},
        {"the window's close", exitAfter([](Form2& w) { click(w.Command7(0)); })},
        {"退出 with the window open", [](Form2&) { form6().ExitMain(); }},
        {"maximised", exitAfter([](Form2&) { pickMenuItem(form18().WinMax); })},
        {"another layout", exitAfter([](Form2& w) { click(w.Label10(0)); })},
        {"the display lost",
         [](Form2&) { EXPECT_EQ(platform::testing::endByDisplayLoss(SaveFilesAtAnAbruptEnd), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        // The lesson file as it was, whatever the case before left in it.
        writeRtf(file, kNotes);
        settings[0] = QStringLiteral("2");
        settings[4] = QStringLiteral("True");
        // Lesson 3 is the one continuous play turns to, and it gets a recording before the window
        // opens.
        addRecording(QStringLiteral("\\sound\\1\\3.mp3"));
        beginOn(kNotes, "1");
        Form2& w = open();
        click(w.Image3(ends(w)[0]));
        ASSERT_TRUE(w.Picture3.isVisible());
        w.Text1.setText(QString());
        typeText(w.Text1, QStringLiteral("lost note 丢失 5*3"));
        c.away(w);
        // The note in its sentence, and the rest of the lesson as it was.
        const QString kept = QStringLiteral("*Good day.#你好。#000# lost note 丢失 5＊3#1#2#1#2*") +
                             QStringLiteral("Bye now.#再见。#000# #3#4#3#4*");
        // Looks for the two sentences inside the file's text, so anything else the file holds does
        // not matter.
        EXPECT_TRUE(read(file).contains(kept)) << read(file).toStdString();
    }
}

TEST_F(FullTextPanelTest, ACoverPressRevealsItsSentenceAndItsDoubleClickTheNote) {
    Form2& w = openIn("4");
    const int bye = labelOf(w, "Bye");
    const int now = labelOf(w, "now");
    ASSERT_FALSE(w.Label1(bye).isVisible());
    ASSERT_TRUE(w.Label7(bye).isVisible());
    // A press on the cover of one word uncovers its whole sentence: "Bye" appears although "now"
    // was pressed, while "Good" in the other sentence stays covered.
    w.Label7_MouseDown(now, vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(w.Label1(bye).isVisible());
    EXPECT_TRUE(w.Label1(now).isVisible());
    EXPECT_TRUE(w.Line5(bye).isVisible());
    EXPECT_FALSE(w.Label1(labelOf(w, "Good")).isVisible());
    EXPECT_FALSE(playing());
    w.Label7_DblClick(now);
    EXPECT_TRUE(w.Picture3.isVisible());
    // The revealed sentence stays when another is revealed; only its underlines go.
    w.Label7_MouseDown(labelOf(w, "Good"), vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(w.Label1(bye).isVisible());
    EXPECT_FALSE(w.Line5(bye).isVisible());
    // A word click in layout 4 covers its sentence again and plays nothing.
    click(w.Label1(bye));
    EXPECT_FALSE(w.Label1(bye).isVisible());
    // The underlines had moved to the first sentence; the click makes this one current again, even
    // though its words are covered.
    EXPECT_TRUE(w.Line5(bye).isVisible());
    EXPECT_FALSE(playing());
}

// ---- The settings panel -------------------------------------------------------------------------

TEST_F(FullTextPanelTest, TheOtherLayoutCaptionWritesTheLayoutAndReopens) {
    Form2& w = openIn("1");
    Form6& main = form6();
    EXPECT_EQ(w.Label10(0).caption(), QStringLiteral("[原文模式]"));
    // The layout shown: captions only.
    click(w.Label10(0));
    // Label10 counts from 0 and layouts from 1, so caption 0 stands for layout 1. A click on the
    // layout already shown leaves the stored number alone.
    EXPECT_EQ(main.Label10(0).caption(), QStringLiteral("1"));
    click(w.Label1(labelOf(w, "Good")));
    ASSERT_TRUE(playing());
    // The right button works on these captions as the left one does.
    click(w.Label10(1), vbRightButton);
    EXPECT_EQ(main.Label10(0).caption(), QStringLiteral("2"));
    EXPECT_FALSE(playing());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(main.isVisible());
    // The same reference is used after the reopening: the form is unloaded and loaded again in
    // place, so w stays valid while its labels are made anew.
    EXPECT_EQ(w.mode, 2);
    EXPECT_EQ(w.Label10(1).caption(), QStringLiteral("[对照模式]"));
    EXPECT_EQ(w.Label10(0).caption(), QStringLiteral(" 原文模式 "));
    click(w.Label10(0));
    EXPECT_EQ(w.mode, 1);
}

TEST_F(FullTextPanelTest, TheSpinnersStopAtTheirBounds) {
    Form2& w = openIn("2");
    // 61 presses are one more than the range from 0 to 60, so the bound is met from any starting
    // value.
    for (int k = 0; k < 61; ++k) {
        click(w.Label13, vbLeftButton);
    }
    EXPECT_EQ(w.Label13.caption(), QStringLiteral("60"));
    // The interval is the seconds times 1000 plus 10: 60 gives 60010 and 0 gives 10, so the timer
    // still fires when no pause is wanted.
    EXPECT_EQ(w.Timer6.interval(), 60010);
    for (int k = 0; k < 61; ++k) {
        click(w.Label13, vbRightButton);
    }
    EXPECT_EQ(w.Label13.caption(), QStringLiteral("0"));
    EXPECT_EQ(w.Timer6.interval(), 10);
    w.Label13.setCaption(QStringLiteral("3"));
    // The middle button leaves the number alone but the interval is still worked out from the
    // caption, here 3 to 3010.
    click(w.Label13, vbMiddleButton);
    EXPECT_EQ(w.Label13.caption(), QStringLiteral("3"));
    EXPECT_EQ(w.Timer6.interval(), 3010);

    // The count starts at 1, so the second press tries to go below 0 and is held there.
    click(w.Label9, vbRightButton);
    click(w.Label9, vbRightButton);
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("0"));
    for (int k = 0; k < 65; ++k) {
        click(w.Label9, vbLeftButton);
    }
    // Unlike the pause, the count of reads does not stop at 60.
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("65"));
}

TEST_F(FullTextPanelTest, TheHintShowsOverTheSpinners) {
    Form2& w = openIn("2");
    pickMenuItem(form18().AllPlaySet);
    ASSERT_TRUE(w.Picture5.isVisible());
    hover(w.Label9);
    EXPECT_TRUE(w.Picture8.isVisible());
    EXPECT_FLOAT_EQ(w.Picture8.top(), 270);
    hover(w.Picture5, 100, 100);
    EXPECT_FALSE(w.Picture8.isVisible());
    // Hiding the hint also moves it back down, so both the visibility and the place are checked.
    EXPECT_FLOAT_EQ(w.Picture8.top(), 1100);
    hover(w.Label13);
    EXPECT_TRUE(w.Picture8.isVisible());
    // The pointer is still over the spinner, so closing the panel has to take the hint away
    // itself.
    click(w.Command3);
    EXPECT_FALSE(w.Picture5.isVisible());
    EXPECT_FALSE(w.Picture8.isVisible());
}

TEST_F(FullTextPanelTest, NewWordsHiddenAndShownKeepTheirMarks) {
    Form2& w = openIn("2", QStringLiteral("*Good☆ day.#你好。#000# #1#2#1#2*"));
    const int good = labelOf(w, "Good");
    ASSERT_EQ(w.Label1(good).foreColor(), 255);
    pickMenuItem(form18().AllPlaySet);
    click(w.Check3);
    EXPECT_EQ(w.Check3.value(), 0);
    // A hidden new word takes colour 65536, which is almost black but not the colour of ordinary
    // words such as "day". That difference lets the switch find it again and give it back 255.
    EXPECT_EQ(w.Label1(good).foreColor(), 65536);
    EXPECT_FALSE(w.Labelcol.isVisible());
    EXPECT_NE(w.Label1(labelOf(w, "day")).foreColor(), 65536);
    click(w.Check3);
    EXPECT_EQ(w.Label1(good).foreColor(), 255);
    EXPECT_TRUE(w.Labelcol.isVisible());
    click(w.Check3);
    click(w.Command7(0));
    // The window is closed with new words hidden, and the mark ☆ must still be in the lesson text:
    // the switch changes the display, not the lesson.
    EXPECT_EQ(form6().kewen, QStringLiteral("*Good☆ day.#你好。#000# #1#2#1#2*"));
    EXPECT_EQ(form6().Label10(5).caption(), QStringLiteral("0"));
}

TEST_F(FullTextPanelTest, TheNewWordColourIsChosenAtOnceACancelChangesNothing) {
    Form2& w = openIn("2", QStringLiteral("*Good☆ day.#你好。#000# #1#2#1#2*"));
    const int good = labelOf(w, "Good");
    pickMenuItem(form18().AllPlaySet);
    // An empty answer stands for a cancelled dialog. It has to be told apart from the colour 0
    // chosen next, which is a valid choice.
    dialogs.queueColor(std::nullopt);
    click(w.Labelcol);
    EXPECT_EQ(w.Label1(good).foreColor(), 255);
    EXPECT_EQ(form6().Label10(6).caption(), QStringLiteral("255"));
    dialogs.queueColor(0);
    click(w.Labelcol);
    EXPECT_EQ(w.Label1(good).foreColor(), 0);
    EXPECT_EQ(w.Labelcol.foreColor(), 0);
    EXPECT_EQ(form6().Label10(6).caption(), QStringLiteral("0"));
    EXPECT_NE(w.Label1(labelOf(w, "day")).foreColor(), 0) << "black stays apart from the template";
}

TEST_F(FullTextPanelTest, MenusTipsAndTheSpellingBox) {
    Form2& w = openIn("2");
    // Drops the popups recorded while opening, so the count below is of this click alone.
    dialogs.clearRecords();
    // The pick is queued before the click, because the menu is answered while the click is being
    // handled.
    dialogs.queueMenuPick(QStringLiteral("播放设置"));
    click(w.Command4);
    ASSERT_EQ(dialogs.popups().size(), 1);
    EXPECT_EQ(dialogs.popups()[0].first(), QStringLiteral("播放设置"));
    EXPECT_TRUE(w.Picture5.isVisible());
    // The menu caption names what the next pick will do, so it changes each time the box opens or
    // closes.
    EXPECT_EQ(form18().OpenWrite.caption(), QStringLiteral("打开拼写框"));
    pickMenuItem(form18().OpenWrite);
    EXPECT_TRUE(w.Picture7.isVisible());
    EXPECT_EQ(form18().OpenWrite.caption(), QStringLiteral("关闭拼写框"));
    pickMenuItem(form18().OpenWrite);
    EXPECT_FALSE(w.Picture7.isVisible());
    EXPECT_EQ(form18().OpenWrite.caption(), QStringLiteral("打开拼写框"));
    // A right press on the page: the speed menu.
    dialogs.clearRecords();
    w.Picture6_MouseDown(vbRightButton, 0, 0, 0);
    ASSERT_EQ(dialogs.popups().size(), 1);
    EXPECT_EQ(dialogs.popups()[0], (QStringList{"常速", "慢速"}));
    click(w.Command13);
    EXPECT_TRUE(form10().isVisible());
}

TEST_F(FullTextPanelTest, TheSettingsReachSetIniWhenTheProgramEnds) {
    Form2& w = openIn("2");
    click(w.Label9, vbLeftButton);   // 2
    click(w.Label13, vbLeftButton);  // 1
    click(w.Check1);                 // continuous play on
    // The window is closed first and the program ended after it; set.ini is read once both are
    // done.
    click(w.Command7(0));
    form6().ExitMain();
    EXPECT_EQ(stored("学习模式"), QStringLiteral("2"));
    EXPECT_EQ(stored("朗读次数"), QStringLiteral("2"));
    EXPECT_EQ(stored("间隔时间"), QStringLiteral("1"));
    EXPECT_EQ(stored("自动播放"), QStringLiteral("True"));
    // These two were not touched in the test and must be written with the values they had, beside
    // the changed ones.
    EXPECT_EQ(stored("中文"), QStringLiteral("1"));
    EXPECT_EQ(stored("显示生词"), QStringLiteral("1"));
}

}  // namespace
}  // namespace lumeno
