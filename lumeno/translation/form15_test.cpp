// The translation window as a learner meets it: "互译" opens it in the stored mode over the main
// window, the tabs and the reset reload it, closing gives the main window back with the mode, the
// lesson comes back with the new-word marks of mode 3 only, and the size switch and the maximised
// layout place it on the screen.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QRect>

#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/taskbar_height.h"
#include "lumeno/translation/form15_fixture.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/forms/wheel_hook.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::doubleClick;
using platform::testing::pickMenuItem;
using platform::testing::pressKey;
using testing::lessonOf;

class TranslationWindowTest : public testing::TranslationTest {};

TEST_F(TranslationWindowTest, OpensInTheStoredModeOverTheMainWindow) {
    Form6& main = beginDrill(lessonOf(3), QStringLiteral("3"));
    main.move(600, 450);
    Form15& window = openDrill();

    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(window.mode, 3);
    EXPECT_EQ(window.left(), main.left());
    EXPECT_EQ(window.top(), main.top());
    EXPECT_EQ(window.width(), main.width());
    EXPECT_EQ(window.height(), main.height());
    EXPECT_EQ(main.HelpIndex, 7);
    EXPECT_EQ(main.SoundIndex.toVal(), kTranslationDrill);
    EXPECT_TRUE(platform::forms::WheelHook::isInstalled(window));
    EXPECT_EQ(window.Label12(6).caption(), main.Label1.caption());
    const QString name = main.Label1.caption();
    EXPECT_EQ(window.Label8.caption(), name.left(name.lastIndexOf(QLatin1Char(' '))));
    EXPECT_FALSE(window.Picture3.isVisible());
    EXPECT_EQ(form18().OpenLyWrite.caption(), QStringLiteral("打开拼写框"));
    EXPECT_FALSE(window.Image11.isVisible());
    EXPECT_FALSE(window.Image10(0).isVisible());
    EXPECT_EQ(window.Picture7.top(), 0);
    // The settings holders.
    EXPECT_EQ(window.Label9.caption(), QStringLiteral("1"));
    EXPECT_EQ(window.Label13.caption(), QStringLiteral("0"));
    EXPECT_EQ(window.Picture6.backColor(), 255);
    EXPECT_EQ(window.Timer6.interval(), 10);
    EXPECT_FALSE(window.Timer6.enabled());
}

TEST_F(TranslationWindowTest, ThePageTakesTheFontsOfTheSettings) {
    settings[8] = QStringLiteral("20");
    settings[9] = QStringLiteral("Arial");
    settings[10] = QStringLiteral("12");
    settings[11] = QStringLiteral("宋体");
    beginDrill(lessonOf(3), QStringLiteral("3"));
    Form15& window = openDrill();
    EXPECT_EQ(window.Label1(0).fontSize(), 20.0f);
    EXPECT_EQ(window.Label1(0).fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(window.Label2(0).fontSize(), 12.0f);
    EXPECT_EQ(window.Label2(0).fontName(), QStringLiteral("宋体"));
    // The words and the Chinese lines on the page, and the labels that measure them.
    const int tail = tails(window)[0];
    EXPECT_EQ(window.Label1(1).fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(window.Label1(1).fontSize(), 20.0f);
    EXPECT_EQ(window.Label2(tail).fontName(), QStringLiteral("宋体"));
    EXPECT_EQ(window.Label12(9).fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(window.Label12(10).fontSize(), 12.0f);
}

TEST_F(TranslationWindowTest, TheStoredModeAndTheBookGiveTheModeAndTheTabs) {
    struct Case {
        const char* name;
        const char* stored;
        int book;
        int mode;
        const char* tabs[3];
    };
    const Case cases[] = {
        // The flowing text and the rows with their Chinese are no tab's mode: no tab is marked.
        {"mode 1 in book 2", "1", 2, 1, {" 点出中文 ", " 点出英文 ", " 点出全部 "}},
        {"mode 1 in book 1 opens as 2", "1", 1, 2, {" 点出中文 ", " 点出英文 ", " 点出全部 "}},
        {"mode 2 in book 1", "2", 1, 2, {" 点出中文 ", " 点出英文 ", " 点出全部 "}},
        {"mode 3", "3", 3, 3, {"[点出中文]", " 点出英文 ", " 点出全部 "}},
        {"mode 4", "4", 2, 4, {" 点出中文 ", "[点出英文]", " 点出全部 "}},
        {"mode 5", "5", 4, 5, {" 点出中文 ", " 点出英文 ", "[点出全部]"}},
        {"not a mode opens mode 1", "9", 2, 1, {" 点出中文 ", " 点出英文 ", " 点出全部 "}},
        {"empty opens mode 1", "", 2, 1, {" 点出中文 ", " 点出英文 ", " 点出全部 "}},
    };
    beginDrill(lessonOf(2), QStringLiteral("1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form6& main = useDrill(lessonOf(2), QString::fromUtf8(c.stored), c.book);
        Form15& window = openDrill();
        EXPECT_EQ(window.mode, c.mode);
        for (int k = 2; k <= 4; ++k) {
            EXPECT_EQ(window.Label10(k).caption(), QString::fromUtf8(c.tabs[k - 2]));
        }
        EXPECT_GT(window.Label1.count(), 1) << "the page is laid out";
        click(window.Command7(0));
        EXPECT_FALSE(window.isLoaded());
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(main.pu.caption(), QString::number(c.mode)) << "the mode opened is stored";
    }
}

TEST_F(TranslationWindowTest, ANewUsersFirstViewIsTheMarkedModeClickToShowChinese) {
    // The settings as a new user gets them: the master values.
    writeBitmaps();
    Form6& main = start();
    RegisterTranslationDrill();
    main.kewen = QStringLiteral(
        "*Hello☆ Tom.#你好，汤姆。#000# #1#2#3#4*"
        "Good morning.#早上好。#000# #5#6#7#8*");
    Form15& w = openDrill();
    ASSERT_EQ(w.mode, 3);
    EXPECT_EQ(w.Label10(2).caption(), QStringLiteral("[点出中文]"));
    const QList<int> ends = tails(w);
    ASSERT_EQ(ends.size(), 2);
    for (const int t : ends) {
        EXPECT_EQ(w.Label2(t).foreColor(), w.Label2(0).backColor()) << "the Chinese is hidden";
        EXPECT_TRUE(w.wil(t).isVisible());
    }
    EXPECT_EQ(w.Label1(1).foreColor(), w.Picture6.backColor()) << "the new word in its colour";
    EXPECT_TRUE(w.Image8(0).isVisible()) << "row 1 has its play icon";
    EXPECT_FALSE(w.Label4(0).isVisible()) << "no number beside the first Chinese line";
    // A click shows a sentence's Chinese.
    click(w.wil(ends[0]));
    EXPECT_EQ(w.Label2(ends[0]).foreColor(), w.Label2(0).foreColor());
}

TEST_F(TranslationWindowTest, ATabStoresTheModeAndReloadsUnlessItIsTheCurrentOne) {
    Form6& main = beginDrill(lessonOf(2), QStringLiteral("3"));
    Form15& window = openDrill();
    // The current mode's tab changes nothing: no reload, no halt.
    window.Label2(tails(window)[0]).setForeColor(0);
    main.Timer1.setEnabled(true);
    window.Label10_MouseUp(2, 1, 0, 0, 0);
    EXPECT_EQ(window.Label2(tails(window)[0]).foreColor(), 0) << "not laid out again";
    EXPECT_TRUE(main.Timer1.enabled()) << "the sound goes on";
    EXPECT_EQ(main.pim.toText(), QStringLiteral("3"));

    // Another tab halts the sound, stores the mode and builds the page anew in it.
    window.Label10_MouseUp(3, 1, 0, 0, 0);
    EXPECT_FALSE(main.Timer1.enabled());
    EXPECT_EQ(main.pim.toVal(), 4);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.mode, 4);
    EXPECT_EQ(window.Label10(3).caption(), QStringLiteral("[点出英文]"));
    EXPECT_GT(window.Label7.count(), 1) << "mode 4 covers the words";
    EXPECT_FALSE(main.isVisible());

    // The reset keeps the mode and hides everything again.
    const int first = 1;
    window.Label7_MouseUp(first, 1, 0, 0, 0);
    EXPECT_EQ(window.Label1(first).foreColor(), window.Label1(0).foreColor());
    click(window.Label19);
    EXPECT_EQ(window.mode, 4);
    EXPECT_EQ(window.Label1(first).foreColor(), window.Label1(0).backColor());
}

TEST_F(TranslationWindowTest, OnlyModeThreeHandsTheLessonBackAndKeepsEveryStar) {
    const QString lessons[] = {
        lessonOf(3),
        QStringLiteral("*A note☆ has two☆☆ lines.#一条注释。#000# #1#2#3#4*"
                       "Two.☆#二。#000##2#3#4#5*"),
        QStringLiteral("*☆Starts with a mark, ends.☆#开头。#000# #1#2#3#4*"
                       "☆Mark first.#二。#000# #2#3#4#5*#只有中文#000# #2#3#4#5*"),
        QStringLiteral("*It's 5 o'clock|now.☆#五点。#000# text#1#2#3#4*"),
    };
    beginDrill(lessons[0], QStringLiteral("1"));
    for (const char* stored : {"1", "2", "3", "4", "5"}) {
        for (const char* shown : {"1", "0"}) {
            for (const QString& lesson : lessons) {
                SCOPED_TRACE(QStringLiteral("mode %1, new words shown %2: %3")
                                 .arg(QString::fromUtf8(stored), QString::fromUtf8(shown), lesson)
                                 .toStdString());
                settings[5] = QString::fromUtf8(shown);
                Form6& main = useDrill(lesson, QString::fromUtf8(stored));
                Form15& window = openDrill();
                EXPECT_TRUE(window.keepsLessonText());
                click(window.Command7(0));
                // Two stars after one word come back as one; everything else exactly.
                QString expected = lesson;
                expected.replace(QStringLiteral("☆☆"), QStringLiteral("☆"));
                EXPECT_EQ(main.kewen, window.mode == 3 ? expected : lesson);
            }
        }
    }
}

TEST_F(TranslationWindowTest, ACtrlMarkReachesTheLessonFromModeThreeOnly) {
    for (const char* stored : {"3", "4"}) {
        SCOPED_TRACE(stored);
        platform::forms::Forms::reset();
        Form6& main = beginDrill(QStringLiteral("*Keep the word.#保留。#000# #1#2#3#4*"),
                                 QString::fromUtf8(stored));
        Form15& window = openDrill();
        int word = 0;
        for (int i = 1; i < window.Label1.count(); ++i) {
            if (window.Label1(i).caption() == QStringLiteral("word")) {
                word = i;
            }
        }
        ASSERT_GT(word, 0);
        int ctrl = platform::forms::vbKeyControl;
        window.raiseKeyDown(ctrl, 0);
        EXPECT_TRUE(window.CtrlDown);
        window.Label1_MouseUp(word, platform::forms::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(window.Label1(word).foreColor(), window.Picture6.backColor());
        // A separator takes no mark.
        window.Label1_MouseUp(word - 1, platform::forms::vbLeftButton, 0, 0, 0);
        EXPECT_NE(window.Label1(word - 1).foreColor(), window.Picture6.backColor());
        click(window.Label19);  // the reset unloads the page
        EXPECT_EQ(main.kewen, QString::fromUtf8(stored) == QStringLiteral("3")
                                  ? QStringLiteral("*Keep the word☆.#保留。#000# #1#2#3#4*")
                                  : QStringLiteral("*Keep the word.#保留。#000# #1#2#3#4*"));
    }
}

TEST_F(TranslationWindowTest, ANewWordColourOfBlackNeverMarksEveryWord) {
    settings[6] = QStringLiteral("0");
    Form6& main =
        beginDrill(QStringLiteral("*Plain words.#平常。#000# #1#2#3#4*"), QStringLiteral("3"));
    Form15& window = openDrill();
    EXPECT_EQ(window.Picture6.backColor(), 65536);
    click(window.Command7(0));
    EXPECT_EQ(main.kewen, QStringLiteral("*Plain words.#平常。#000# #1#2#3#4*"));
}

TEST_F(TranslationWindowTest, ADamagedLessonIsShownButNeverWrittenBack) {
    const QString damaged = QStringLiteral("*No fields here*Next.#下。#000# #1#2#3#4*");
    Form6& main = beginDrill(damaged, QStringLiteral("3"));
    Form15& window = openDrill();
    EXPECT_FALSE(window.keepsLessonText());
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    window.CtrlDown = true;
    window.Label1_MouseUp(1, platform::forms::vbLeftButton, 0, 0, 0);
    click(window.Command7(0));
    EXPECT_EQ(main.kewen, damaged);
}

TEST_F(TranslationWindowTest, KeysEscCtrlAndMinimise) {
    beginDrill(lessonOf(2), QStringLiteral("2"));
    Form15& window = openDrill();
    int ctrl = platform::forms::vbKeyControl;
    window.Form_KeyDown(ctrl, 0);
    EXPECT_TRUE(window.CtrlDown);
    int other = 65;
    window.Form_KeyUp(other, 0);
    EXPECT_FALSE(window.CtrlDown) << "any key up clears it";
    window.Text1.raiseKeyDown(ctrl, 0);
    EXPECT_TRUE(window.CtrlDown) << "seen wherever the focus is";
    pressKey(window.Text1, platform::forms::vbKeyEscape);
    EXPECT_EQ(window.caption(), QString());
    EXPECT_EQ(window.windowState(), 1);
    click(window.Command7(1));
    EXPECT_EQ(window.windowState(), 1);
}

TEST_F(TranslationWindowTest, TheSettingsMenuAndTheSpellingBox) {
    beginDrill(lessonOf(2), QStringLiteral("2"));
    Form15& window = openDrill();
    dialogs.queueMenuPick(QStringLiteral("打开拼写框"));
    click(window.Command13);
    ASSERT_FALSE(dialogs.popups().isEmpty());
    EXPECT_TRUE(dialogs.popups().last().contains(QStringLiteral("窗口最大化")));
    EXPECT_TRUE(window.Picture3.isVisible());
    EXPECT_EQ(form18().OpenLyWrite.caption(), QStringLiteral("关闭拼写框"));
    // Its own close button leaves the item's caption; the item tests the box, not its caption.
    click(window.Command5);
    EXPECT_FALSE(window.Picture3.isVisible());
    EXPECT_EQ(form18().OpenLyWrite.caption(), QStringLiteral("关闭拼写框"));
    dialogs.queueMenuPick(QStringLiteral("关闭拼写框"));
    click(window.Command13);
    EXPECT_TRUE(window.Picture3.isVisible());
}

TEST_F(TranslationWindowTest, ARightPressOnThePageShowsTheSpeedMenu) {
    beginDrill(lessonOf(2), QStringLiteral("2"));
    Form15& window = openDrill();
    dialogs.queueMenuPick(QString());
    window.Picture7_MouseDown(platform::forms::vbRightButton, 0, 0, 0);
    ASSERT_EQ(dialogs.popups().size(), 1);
    EXPECT_EQ(dialogs.popups().last(),
              (QStringList{QStringLiteral("常速"), QStringLiteral("慢速")}));
    window.Picture7_MouseDown(platform::forms::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(dialogs.popups().size(), 1);
}

class TranslationScreenTest : public testing::TranslationTest {
  protected:
    void TearDown() override {
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        testing::TranslationTest::TearDown();
    }
};

TEST_F(TranslationScreenTest, MaximisedOnA1920By1080ScreenAboveItsTaskbar) {
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
    ASSERT_EQ(GetTaskbarHeight(), 40);
    settings[7] = QStringLiteral("True");
    beginDrill(lessonOf(60), QStringLiteral("2"));
    Form15& window = openDrill();
    EXPECT_FLOAT_EQ(window.left(), 0);
    EXPECT_FLOAT_EQ(window.top(), 0);
    EXPECT_FLOAT_EQ(window.width(), 28800);
    EXPECT_FLOAT_EQ(window.height(), 15600);
    EXPECT_FLOAT_EQ(window.Picture1.width(), 27825);
    EXPECT_FLOAT_EQ(window.Picture1.height(), 12740);
    EXPECT_FLOAT_EQ(window.Picture7.width(), 27405);
    EXPECT_FLOAT_EQ(window.Command7(0).left(), 28380);
    EXPECT_FLOAT_EQ(window.Command7(1).left(), 27930);
    EXPECT_FLOAT_EQ(window.Command13.left(), 28010);
    EXPECT_FLOAT_EQ(window.Label19.left(), 27590);  // clear of the settings button
    EXPECT_FLOAT_EQ(window.Frame3.top(), 14705);
    EXPECT_FLOAT_EQ(window.Command33.top(), 12740 - window.Command33.height());
    // The skin's top edge is tiled past the window's width, its corners in place.
    EXPECT_GT(window.Image6.count(), 1);
    const int lastTop = window.Image6.count() - 1;
    EXPECT_GT(window.Image6(lastTop).left(), 28800);
    EXPECT_FLOAT_EQ(window.Image12.left(), 28800 - window.Image12.width());
    EXPECT_TRUE(window.Image11.isVisible());
}

TEST_F(TranslationScreenTest, TwoSizeSwitchesBringTheFirstSizeBack) {
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
    Form6& main = beginDrill(lessonOf(60), QStringLiteral("4"));
    main.move(300, 200);
    Form15& window = openDrill();
    const QRectF first(window.left(), window.top(), window.width(), window.height());
    window.Picture7.setTop(-1000);
    // The label on the line at the view's top.
    int atTop = 1;
    for (int i = 1; i < window.Label1.count() && window.Label1(i).top() <= 1000; ++i) {
        atTop = i;
    }

    doubleClick(window);
    EXPECT_TRUE(form18().WinMax.isChecked());
    EXPECT_TRUE(form18().ClickMax.isChecked());
    EXPECT_EQ(main.Label10(7).caption(), QStringLiteral("True"));
    EXPECT_FLOAT_EQ(window.width(), 28800);
    // The page keeps the learner's place: the same line at the view's top.
    EXPECT_FLOAT_EQ(window.Picture7.top(), -window.Label1(atTop).top());
    EXPECT_EQ(window.mode, 4);
    EXPECT_EQ(main.pu.caption(), QStringLiteral("4"));
    EXPECT_FALSE(main.isVisible());

    window.Image6_DblClick(0);
    EXPECT_FALSE(form18().WinMax.isChecked());
    EXPECT_EQ(main.Label10(7).caption(), QStringLiteral("False"));
    EXPECT_EQ(QRectF(window.left(), window.top(), window.width(), window.height()), first);
    EXPECT_EQ(window.mode, 4);
}

// Half a sentence typed into the spelling box, the caret moved back into it: maximised and
// restored by the double click or by "窗口最大化", the box is open with the same text, caret and
// selection, and the next letters typed land where the caret was. A box the learner closed stays
// closed, and holds its text when opened again.
TEST_F(TranslationScreenTest, WhatWasTypedInTheSpellingBoxStaysOverASizeSwitch) {
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
    beginDrill(lessonOf(3), QStringLiteral("3"));
    Form15& w = openDrill();
    pickMenuItem(form18().OpenLyWrite);
    ASSERT_TRUE(w.Picture3.isVisible());
    platform::testing::typeText(w.Text1, QStringLiteral("Look at th"));
    w.Text1.setSelStart(5);
    w.Text1.setSelLength(2);  // "at" chosen, to be typed over
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"maximised by a double click", [&w] { doubleClick(w); }},
        {"restored by 窗口最大化", [] { pickMenuItem(form18().ClickMax); }},
        {"maximised by 窗口最大化", [] { pickMenuItem(form18().ClickMax); }},
        {"restored by a double click on the frame", [&w] { w.Image6_DblClick(0); }},
    };
    for (const auto& [name, act] : steps) {
        SCOPED_TRACE(name);
        act();
        // The window's focus child at once and past the focus timer after the load: the keyboard
        // goes there as the window becomes active, and letters typed at once are not lost.
        EXPECT_EQ(w.widget()->focusWidget(), w.Text1.widget()) << "at once";
        clock.advance(1000);
        ASSERT_TRUE(w.isVisible());
        EXPECT_TRUE(w.Picture3.isVisible());
        EXPECT_EQ(form18().OpenLyWrite.caption(), QStringLiteral("关闭拼写框"));
        EXPECT_EQ(w.Text1.text(), QStringLiteral("Look at th"));
        EXPECT_EQ(w.Text1.selStart(), 5);
        EXPECT_EQ(w.Text1.selLength(), 2);
        EXPECT_EQ(w.widget()->focusWidget(), w.Text1.widget()) << "the keyboard in the box";
    }
    platform::testing::typeText(w.Text1, QStringLiteral("in"));
    EXPECT_EQ(w.Text1.text(), QStringLiteral("Look in th"));

    click(w.Command5);
    ASSERT_FALSE(w.Picture3.isVisible());
    doubleClick(w);
    EXPECT_FALSE(w.Picture3.isVisible());
    EXPECT_EQ(form18().OpenLyWrite.caption(), QStringLiteral("打开拼写框"));
    pickMenuItem(form18().OpenLyWrite);
    EXPECT_TRUE(w.Picture3.isVisible());
    EXPECT_EQ(w.Text1.text(), QStringLiteral("Look in th"));
}

TEST_F(TranslationWindowTest, ClosingThroughTheWindowManagerClosesAsTheButtonDoes) {
    Form6& main = beginDrill(lessonOf(2), QStringLiteral("5"));
    Form15& window = openDrill();
    window.requestClose();
    EXPECT_FALSE(window.isLoaded());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.pu.caption(), QStringLiteral("5"));
    EXPECT_FALSE(platform::forms::WheelHook::isInstalled(window));
}

TEST_F(TranslationWindowTest, WhatTheLearnerUncoveredStaysOverTheSizeSwitch) {
    struct Case {
        const char* mode;
        // Uncovers something of the sentence of tail `t`, as the learner's click does.
        std::function<void(Form15&, int t)> uncover;
        // Whether the sentence of tail `t` shows what was uncovered.
        std::function<bool(Form15&, int t)> uncovered;
    };
    const Case cases[] = {
        {"3", [](Form15& w, int t) { click(w.wil(t)); },
         [](Form15& w, int t) { return w.Label2(t).foreColor() == w.Label2(0).foreColor(); }},
        {"4", [](Form15& w, int t) { click(w.Label7(t - 1)); },
         [](Form15& w, int t) { return w.Label1(t - 1).foreColor() == w.Label1(0).foreColor(); }},
        // In mode 5 a covered line is grey on grey under an opaque cover: uncovered, its text,
        // its ground and its cover are as the page's.
        {"5", [](Form15& w, int t) { click(w.wil(t)); },
         [](Form15& w, int t) {
             return w.Label2(t).foreColor() == w.Label2(0).foreColor() &&
                    w.Label2(t).backColor() == w.Label2(0).backColor() && w.wil(t).backStyle() == 0;
         }},
        {"5", [](Form15& w, int t) { click(w.Label1(t - 1)); },
         [](Form15& w, int t) {
             return w.Label1(t - 1).foreColor() == w.Label1(0).foreColor() &&
                    w.Label1(t - 1).backColor() == 0xFFFFFF;
         }},
    };
    beginDrill(lessonOf(3), QStringLiteral("3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        useDrill(lessonOf(3), QString::fromUtf8(c.mode));
        Form15& w = openDrill();
        const QList<int> ends = tails(w);
        ASSERT_EQ(ends.size(), 3);
        c.uncover(w, ends[0]);
        ASSERT_TRUE(c.uncovered(w, ends[0]));
        // The second sentence is made current with its icon: the bar under the page says its
        // Chinese.
        w.Image8_MouseUp(ends[0] + 1, platform::forms::vbLeftButton, 0, 0, 0);
        const int current = w.CurrentTail;
        ASSERT_EQ(current, ends[1]);
        ASSERT_EQ(w.Label17.caption(), QStringLiteral("第2句。"));
        doubleClick(w);  // maximised
        EXPECT_TRUE(c.uncovered(w, ends[0]));
        EXPECT_FALSE(c.uncovered(w, ends[1]));
        EXPECT_EQ(w.CurrentTail, current);
        EXPECT_EQ(w.Label17.caption(), QStringLiteral("第2句。"));
        EXPECT_EQ(w.Label17.toolTipText(), QStringLiteral("第2句。"));
        pickMenuItem(form18().ClickMax);  // "窗口最大化": restored
        EXPECT_FALSE(form18().WinMax.isChecked());
        EXPECT_TRUE(c.uncovered(w, ends[0]));
        EXPECT_FALSE(c.uncovered(w, ends[1]));
        EXPECT_EQ(w.CurrentTail, current);
        EXPECT_EQ(w.Label17.caption(), QStringLiteral("第2句。"));
        // The reset covers everything again, as the learner asks of it.
        click(w.Label19);
        EXPECT_FALSE(c.uncovered(w, ends[0]));
        click(w.Command7(0));
    }
}

}  // namespace
}  // namespace lumeno
