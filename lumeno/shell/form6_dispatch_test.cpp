// The main window's mode buttons, click-to-read, keys and options panel as a user meets them.
#include "lumeno/shell/form6.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <utility>

#include "lumeno/shell/form10.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/installation.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::hover;
using platform::testing::pressKey;
using testing::standIn;

// A one-sentence lesson without a "☆". The fill-in and new-word buttons look for that mark in the
// lesson text, so this text makes them refuse, while a copy with a single mark lets the new-word
// window open.
const QString kNoStars = QStringLiteral("*Hello.#你好。#000##1#2#1#2*");

class DispatchTest : public testing::StudyShellTest {
  protected:
    Form6& startWithStandIns() {
        Form6& main = start();
        testing::registerStandIns();
        return main;
    }
};

TEST_F(DispatchTest, ModeButtonsOpenTheirWindowAndNameIt) {
    struct Case {
        const char* caption;
        // A pointer to member, so that one table can name the buttons before the window exists;
        // main.*c.button picks the real button in the loop.
        platform::forms::CommandButton Form6::*button;
        int window;
        int help;
        int tipFlag;  // the Label12 member that switches the mode's tips on
    };
    // In each row the tip switch is one less than the help number: 互译 sets HelpIndex 7 and reads
    // Label12(6). No row uses Label12(3), but the loop below still sets it like the other foreign
    // switches.
    const Case cases[] = {
        {"句子", &Form6::Command1, kSentenceBrowse, 2, 1},
        {"全文", &Form6::Command5, kFullTextBrowse, 1, 0},
        {"互译", &Form6::Command14, kTranslationDrill, 7, 6},
        {"填空", &Form6::Command4, kFillInDrill, 3, 2},
        {"听写", &Form6::Command13, kDictationTest, 5, 4},
        {"迷你", &Form6::Command8, kMiniPlayBar, 6, 5},
    };
    Form6& main = startWithStandIns();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The tips window opens with the mode when the mode's own switch is on, whatever the
        // switches of the other modes say.
        for (const bool on : {true, false}) {
            // Sets the mode's own switch and all the others to opposite values. For 句子 with on
            // true, Label12(1) is "1" and the other six are "0"; with on false it is the reverse.
            // A button that read another mode's switch would fail in both passes.
            for (int i = 0; i <= 6; ++i) {
                main.Label12(i).setCaption(i == c.tipFlag
                                               ? (on ? QStringLiteral("1") : QStringLiteral("0"))
                                               : (on ? QStringLiteral("0") : QStringLiteral("1")));
            }
            // The click of the pass before hid the main window, so it has to be shown again before
            // its button can be used.
            main.show();
            EXPECT_EQ((main.*c.button).caption(), QString::fromUtf8(c.caption));
            click(main.*c.button);
            EXPECT_TRUE(standIn(c.window).isVisible());
            EXPECT_FALSE(main.isVisible());
            EXPECT_EQ(main.HelpIndex, c.help);
            EXPECT_EQ(main.SoundIndex.toVal(), c.window);
            // Asked without touching it: a load of the tips window shows it over an open mode.
            EXPECT_EQ(form10().isLoaded() && form10().isVisible(), on) << "the tips window";
            // Both windows go before the next pass. A tips window left from the pass with the
            // switch on would still be visible when the next pass expects none.
            form10().unload();
            standIn(c.window).unload();
        }
    }
}

TEST_F(DispatchTest, MiniPlayBarIsCentredNearTheTop) {
    Form6& main = startWithStandIns();
    click(main.Command8);
    const testing::StudyWindowStandIn& bar = standIn(kMiniPlayBar);
    // The distance from the top is 210 times the window's own scale factor, for example 315 at a
    // factor of 1.5, so the check does not depend on the screen.
    EXPECT_FLOAT_EQ(bar.top(), 210 * main.dpiFactor());
    EXPECT_FALSE(main.isVisible());
}

TEST_F(DispatchTest, FillInAndNewWordsNeedANewWordInTheLesson) {
    Form6& main = startWithStandIns();
    // Replaces the lesson text in memory, so the outcome does not depend on the lesson that was
    // loaded at the start.
    main.kewen = kNoStars;
    // 9 is a marker outside the help numbers 1 to 7 of the mode table. Finding it unchanged after
    // the click shows that a refused mode left the index alone.
    main.HelpIndex = 9;
    main.SoundIndex = 9;
    click(main.Command4);
    EXPECT_EQ(platform::testing::lastMessageText(dialogs),
              QStringLiteral("本课暂无用于做填空的生词，请在“课文初记”或“全文浏览”界面按Ctrl+"
                             "鼠标点击添加。"));
    EXPECT_EQ(dialogs.lastMessage().icon, 0);
    EXPECT_FALSE(standIn(kFillInDrill).isLoaded());
    EXPECT_EQ(main.HelpIndex, 9);
    EXPECT_EQ(main.SoundIndex.toVal(), 9);

    // Unlike the fill-in button, this one changes SoundIndex even when it refuses; only HelpIndex
    // keeps its marker.
    click(main.Command12);
    EXPECT_EQ(platform::testing::lastMessageText(dialogs),
              QStringLiteral("本课暂无生词，请在“课文初记”或“全文浏览”界面按Ctrl+鼠标点击添加"));
    EXPECT_FALSE(standIn(kNewWordBrowse).isLoaded());
    EXPECT_EQ(main.SoundIndex.toVal(), kNewWordBrowse);  // set before the test
    EXPECT_EQ(main.HelpIndex, 9);

    // One "☆" anywhere is enough.
    main.kewen = QStringLiteral("*Hello☆.#你好。#000##1#2#1#2*");
    // The same window is clicked again without a restart, so the button must look at the current
    // text on each click.
    click(main.Command12);
    EXPECT_TRUE(standIn(kNewWordBrowse).isVisible());
}

TEST_F(DispatchTest, ChooserButtonSavesTheLessonFirst) {
    Form6& main = startWithStandIns();
    main.kewen = kNoStars;
    click(main.Command3);
    EXPECT_TRUE(form7().isVisible());
    EXPECT_FALSE(main.isVisible());
    // The text was only ever assigned in memory, so finding it in the user's lesson file proves
    // that the click wrote it there.
    EXPECT_EQ(read(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1"))),
              kNoStars);
}

TEST_F(DispatchTest, ClickToReadStartsDidedeOrSaysItIsMissing) {
    Form6& main = startWithStandIns();
    click(main.Command6);
    EXPECT_TRUE(desktopLog().isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    EXPECT_TRUE(main.isVisible());

    // The program file appears while the main window is already running. The second click must
    // find it, so its presence has to be tested per click and not once at the start.
    writePlain(QStringLiteral("\\点读\\Didede"), QStringLiteral("program"));
    click(main.Command6);
    EXPECT_EQ(desktopLog(), QStringList{"start " + real(QStringLiteral("\\点读\\Didede"))});
    // Still the one message from the first click: a successful start adds none.
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(main.isVisible());
}

TEST_F(DispatchTest, ClickToReadOnAPerUserCopyStartsTheInstalledDidede) {
    // The program folder is a per-user copy of an installation, which keeps the program files.
    QTemporaryDir installed;
    ASSERT_TRUE(installed.isValid());
    const QString didede = installed.path() + QStringLiteral("/点读/Didede");
    ASSERT_TRUE(QDir().mkpath(installed.path() + QStringLiteral("/点读")));
    // Empty files are enough for the program and the installation marker, since the desktop log
    // only records the start.
    for (const QString& file :
         {didede,
          installed.path() + u'/' + QString::fromLatin1(platform::files::kInstallationMarker)}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString copy = platform::files::programFolder();
    ASSERT_EQ(
        platform::files::useWritableProgramFolder(installed.path(), copy, {QStringLiteral("点读")}),
        copy);
    Form6& main = startWithStandIns();
    click(main.Command6);
    // The path logged lies in the installation, not in the per-user copy that is now the program
    // folder.
    EXPECT_EQ(desktopLog(), QStringList{"start " + didede});
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(DispatchTest, KeysOpenFoldersAndShowTheProgramFolder) {
    // Book 3 is chosen and given a lesson before the start, so that Insert has to open the folder
    // of the current book and not that of book 1.
    setSetting(QStringLiteral("课程"), QStringLiteral("书本"), QStringLiteral("3"));
    addLesson(3, 1);
    platform::files::makeFolder(QStringLiteral("\\sound\\3"));
    Form6& main = startWithStandIns();
    pressKey(main, platform::forms::vbKeyInsert);
    pressKey(main, platform::forms::vbKeyHome);
    EXPECT_EQ(desktopLog(), (QStringList{"open " + real(QStringLiteral("\\sound\\3")),
                                         "open " + platform::files::programFolder()}));
    pressKey(main, platform::forms::vbKeySpace);
    // The checks follow the second press, so a key that showed the text once and hid it the next
    // time would fail.
    pressKey(main, platform::forms::vbKeySpace);
    EXPECT_TRUE(main.Text1.isVisible());
    EXPECT_EQ(main.Text1.text(), platform::files::programFolder());
}

TEST_F(DispatchTest, OptionsPanelAndTipPanel) {
    Form6& main = startWithStandIns();
    EXPECT_FALSE(main.Picture2.isVisible());
    click(main.sounds);
    EXPECT_TRUE(main.Picture2.isVisible());
    const float f = main.dpiFactor();
    // Hovering a speed option shows its hint under the panel, clear of the panel's controls;
    // a move over the panel, its frames, the hint or its text, or the pointer leaving the speed
    // options for anywhere else, hides it.
    const std::pair<const char*, std::function<void()>> hides[] = {
        {"the frame", [&] { hover(main.Frame2); }},
        {"the voice frame", [&] { hover(main.Frame1); }},
        {"the panel", [&] { hover(main.Picture2); }},
        {"the hint", [&] { hover(main.Picture4); }},
        {"the hint's text", [&] { hover(main.Label20); }},
        {"the option left for the main window",
         [&] {
             // The event goes straight to the option's widget, because hovering another control
             // could hide the hint by that control's own handler. sendEvent delivers before it
             // returns, so a local event object is enough.
             QEvent leave(QEvent::Leave);
             QCoreApplication::sendEvent(main.Option6.widget(), &leave);
         }},
    };
    for (const auto& [name, hide] : hides) {
        SCOPED_TRACE(name);
        hover(main.Option6);
        // Without a visible hint the check after hide() would pass for nothing, so the round ends
        // here.
        ASSERT_TRUE(main.Picture4.isVisible());
        EXPECT_FLOAT_EQ(main.Picture4.left(), main.Picture2.left() + 120 * f);
        // The hint starts 60 scaled units below the panel's bottom edge: with a panel top of 1000,
        // a height of 2000 and a factor of 1, at 3060.
        EXPECT_FLOAT_EQ(main.Picture4.top(), main.Picture2.top() + main.Picture2.height() + 60 * f);
        // The hint must reach at least to the lower edge of its text, or the last line would be
        // cut off.
        EXPECT_GE(main.Picture4.height(), main.Label20.top() + main.Label20.height());
        hide();
        EXPECT_FALSE(main.Picture4.isVisible());
    }
    hover(main.Option7);
    EXPECT_TRUE(main.Picture4.isVisible());
    // A panel dragged down to the window's bottom has its hint above it.
    main.Picture2.setTop(main.height() - main.Picture2.height());
    // The hint is already showing from the hover before the move, so this second hover must work
    // out its place again.
    hover(main.Option7);
    // Below the panel the hint would begin past the window's lower edge, so the same gap of 60 is
    // kept on the upper side, measured from the hint's bottom.
    EXPECT_FLOAT_EQ(main.Picture4.top(), main.Picture2.top() - main.Picture4.height() - 60 * f);
    click(main.Command16);
    EXPECT_FALSE(main.Picture2.isVisible());
}

}  // namespace
}  // namespace lumeno
