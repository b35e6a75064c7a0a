// The full-text window as a learner meets it: "全文" opens it over the main window with the saved
// settings, and however it is left it hands the lesson back exactly as the page holds it, the
// settings back into the main window's labels, and the main window back on screen.
#include <gtest/gtest.h>

#include <QWidget>

#include "lumeno/fulltext/form2_fixture.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/study_windows.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/forms/wheel_hook.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::doubleClick;
using platform::testing::pressKey;
using testing::lessonOf;

// Adds nothing of its own to the fixture it derives from; the name only groups the tests.
class FullTextWindowTest : public testing::FullTextTest {};

TEST_F(FullTextWindowTest, OpensOverTheMainWindowAndHidesIt) {
    Form6& main = begin(lessonOf(3));
    // A place of its own for the main window, so that the equal left and top below show that the
    // place was taken over and not that both windows stand at some default.
    main.move(600, 450);
    Form2& window = open();

    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(window.left(), main.left());
    EXPECT_EQ(window.top(), main.top());
    EXPECT_EQ(window.width(), main.width());
    EXPECT_EQ(window.height(), main.height());
    EXPECT_EQ(window.Label12(6).caption(), main.Label1.caption());
    // Two empty captions would also compare equal, so the title check above only means something
    // when the main window's caption has text.
    EXPECT_FALSE(main.Label1.caption().isEmpty());
    EXPECT_EQ(main.HelpIndex, 1);
    EXPECT_EQ(main.SoundIndex.toVal(), kFullTextBrowse);
    EXPECT_TRUE(platform::forms::WheelHook::isInstalled(window));
    EXPECT_EQ(window.Label17.caption(), QStringLiteral("点击句子显示中文"));
    // Layout 2: the rows' captions on the settings panel; the skin's extra pieces hidden.
    EXPECT_EQ(window.Label10(1).caption(), QStringLiteral("[对照模式]"));
    EXPECT_EQ(window.Label10(0).caption(), QStringLiteral(" 原文模式 "));
    EXPECT_FALSE(window.Image11.isVisible());
    EXPECT_FALSE(window.Image9(0).isVisible());
    // Rows count from 0 while the setting counts from 1, so layout 2 is row 1: it has the brackets
    // around its caption and the option_1 picture, and row 0 has plain blanks and option_0.
    EXPECT_EQ(window.Image1(1).picture(),
              platform::files::resolve(QStringLiteral("\\bitmap\\option_1.bmp")));
    EXPECT_EQ(window.Image1(0).picture(),
              platform::files::resolve(QStringLiteral("\\bitmap\\option_0.bmp")));
}

TEST_F(FullTextWindowTest, SettingsComeFromTheLabelsAndGoBack) {
    // One opening: the three stored strings that go in through the settings, then what the loaded
    // window must show for them.
    struct Case {
        const char* name;
        const char* chinese;     // Label10(3)
        const char* continuous;  // Label10(4)
        const char* newWords;    // Label10(5)
        bool chineseShown;
        const char* picture;
        int check1;
        bool swatch;
    };
    // In the first row "0" for the Chinese hides Label17, shows Label12(9) in its place and puts
    // check_0.bmp in Image4; the second row turns each of these round.
    const Case cases[] = {
        {"Chinese hidden, play on", "0", "True", "1", false, "check_0.bmp", 1, true},
        {"Chinese shown, play off, words hidden", "1", "False", "0", true, "check_1.bmp", 0, false},
    };
    begin(lessonOf(2));
    for (const Case& c : cases) {
        // The settings are changed before useLesson and open, so that each round opens the window
        // with its own values and not with those of the round before.
        SCOPED_TRACE(c.name);
        settings[0] = QStringLiteral("1");
        settings[3] = QString::fromUtf8(c.chinese);
        settings[4] = QString::fromUtf8(c.continuous);
        settings[5] = QString::fromUtf8(c.newWords);
        Form6& main = useLesson(lessonOf(2));
        Form2& window = open();
        EXPECT_EQ(window.Label17.isVisible(), c.chineseShown);
        EXPECT_EQ(window.Label12(9).isVisible(), !c.chineseShown);
        EXPECT_EQ(window.Image4.picture(),
                  platform::files::resolve(QStringLiteral("\\bitmap\\") + c.picture));
        EXPECT_EQ(window.Check1.value(), c.check1);
        EXPECT_EQ(window.Labelcol.isVisible(), c.swatch);
        // The colour matters as well as the visibility: the page's word marks are compared with
        // Labelcol's colour, as the test of toggled marks below relies on.
        EXPECT_EQ(window.Labelcol.foreColor(), c.swatch ? 255 : 65536);
        EXPECT_FALSE(form18().ShowNum.isVisible()) << "layout 1 has no number column";

        // Both labels are emptied while the window is open, so the stored values can only be found
        // there again if ExitAll writes them back. Without this the checks below would pass on the
        // old captions.
        main.Label10(3).setCaption(QString());
        main.Label10(4).setCaption(QString());
        window.ExitAll();
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(main.Label10(0).caption(), QStringLiteral("1"));
        EXPECT_EQ(main.Label10(3).caption(), QString::fromUtf8(c.chinese));
        EXPECT_EQ(main.Label10(4).caption(), QString::fromUtf8(c.continuous));
        EXPECT_EQ(main.Label10(5).caption(), QString::fromUtf8(c.newWords));
    }
}

TEST_F(FullTextWindowTest, LeavingUnchangedGivesTheLessonBackExactly) {
    // The samples hold what rebuilding a text from labels could easily lose: marks in the middle,
    // at the start and at the end, a line break inside a field, an empty field as well as one of a
    // single blank, a record with no English, an apostrophe and a "|".
    const QString lessons[] = {
        lessonOf(4),
        QStringLiteral("*A note☆ has two "
                       "lines.#一条注释。#000#first\r\nsecond#1#2#3#4*Two.#二。#000##2#3#4#5*"),
        QStringLiteral(
            "*☆Starts with a mark, ends.☆#开头。#000# #1#2#3#4*#只有中文#000# #2#3#4#5*"),
        QStringLiteral("*It's 5 o'clock|now.#五点。#000# text#1#2#3#4*"),
    };
    begin(lessons[0]);
    // Four layouts, new words shown or hidden, and four lessons make 32 openings. The marks have
    // to come back even with setting 5 at "0", when they are not shown.
    for (const char* layout : {"1", "2", "3", "4"}) {
        for (const char* shown : {"1", "0"}) {
            for (const QString& lesson : lessons) {
                SCOPED_TRACE(QStringLiteral("layout %1, new words shown %2: %3")
                                 .arg(QString::fromUtf8(layout), QString::fromUtf8(shown), lesson)
                                 .toStdString());
                settings[0] = QString::fromUtf8(layout);
                settings[5] = QString::fromUtf8(shown);
                Form6& main = useLesson(lesson);
                Form2& window = open();
                // Checked before closing, because a window that had given up writing the text back
                // would leave kewen unchanged as well, and the comparison below would pass without
                // testing the rebuilt text.
                EXPECT_TRUE(window.keepsLessonText());
                // Leaves by the close button; the tests around this one mostly leave through
                // ExitAll, and both ways must hand the page back.
                click(window.Command7(0));
                EXPECT_FALSE(window.isLoaded());
                EXPECT_TRUE(main.isVisible());
                EXPECT_EQ(main.kewen, lesson);
            }
        }
    }
}

TEST_F(FullTextWindowTest, MarksToggledOnThePageAreHandedBack) {
    Form6& main = begin(QStringLiteral("*a new☆ word#一个新词#000# #1#2#3#4*"));
    Form2& window = open();
    // [a] [ ] [new] [ ] [word]: "new" loses its mark, "word" gains one.
    window.Label1(3).setForeColor(platform::forms::vbButtonText);
    // Blanks are runs too and the numbering starts at 1, so "word" is run 5. A run in Labelcol's
    // colour is written back with "☆" behind it and one in the button text colour without, which
    // turns "new☆ word" into "new word☆".
    window.Label1(5).setForeColor(window.Labelcol.foreColor());
    window.ExitAll();
    EXPECT_EQ(main.kewen, QStringLiteral("*a new word☆#一个新词#000# #1#2#3#4*"));
}

TEST_F(FullTextWindowTest, AStoredLayoutOutsideOneToFourOpensTheFlowingText) {
    begin(lessonOf(2));
    // "9" and "0" are numbers outside the range, "abc" and the empty string are no numbers at all;
    // all four must end in mode 1.
    for (const char* stored : {"9", "0", "abc", ""}) {
        SCOPED_TRACE(stored);
        settings[0] = QString::fromUtf8(stored);
        Form6& main = useLesson(lessonOf(2));
        Form2& window = open();
        EXPECT_EQ(window.mode, 1);
        EXPECT_EQ(window.Label10(0).caption(), QStringLiteral("[原文模式]"));
        EXPECT_TRUE(window.Label1(1).isVisible());
        window.ExitAll();
        EXPECT_EQ(main.kewen, lessonOf(2));
        // What goes back is the layout in force, not the string that was read: a stored "9" leaves
        // as "1", so the bad value does not outlive the window.
        EXPECT_EQ(main.Label10(0).caption(), QStringLiteral("1"));
    }
}

TEST_F(FullTextWindowTest, ADamagedTextIsShownButNeverWrittenBack) {
    const QString damaged[] = {
        QStringLiteral("*Hello.#你好。#000# #1#2#3#4"),             // no closing "*"
        QStringLiteral("Hello.#你好。#000# #1#2#3#4*"),             // no opening "*"
        QStringLiteral("*No fields at all*Hi.#嗨#000# #1#2#3#4*"),  // a record without "#"
        QStringLiteral("*"),
    };
    begin(damaged[0]);
    for (const QString& lesson : damaged) {
        SCOPED_TRACE(lesson.toStdString());
        Form6& main = useLesson(lesson);
        // The recorded messages pile up over the rounds, so each round counts from where it began:
        // one more after opening, and still only one more after leaving.
        const int before = static_cast<int>(dialogs.messages().size());
        Form2& window = open();
        EXPECT_FALSE(window.keepsLessonText());
        // An ASSERT rather than an EXPECT, since lastMessage on the next line needs a message to
        // be there.
        ASSERT_EQ(dialogs.messages().size(), before + 1);
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
        // A change on the page stays on the page.
        if (window.Label1.isLoaded(1)) {
            // On a whole lesson this colour would add a "☆" to the text on leaving; here kewen
            // must still equal the damaged input, character for character.
            window.Label1(1).setForeColor(window.Labelcol.foreColor());
        }
        window.ExitAll();
        EXPECT_EQ(main.kewen, lesson);
        EXPECT_EQ(dialogs.messages().size(), before + 1) << "said once";
    }
}

TEST_F(FullTextWindowTest, CloseButtonAndWindowManagerKeepThePlaceExitAllRemembersIt) {
    Form6& main = begin(lessonOf(2));
    Form2& window = open();
    // Marker values that none of the moves below produce, so that any write to the remembered
    // place shows up.
    window.AllLastLeft = 11;
    window.AllLastTop = 22;
    window.move(300, 200);
    click(window.Command7(0));
    EXPECT_EQ(window.AllLastLeft, 11);
    EXPECT_EQ(window.AllLastTop, 22);
    EXPECT_TRUE(main.isVisible());

    // The reference from the first open stays in use: closing unloads the window but the form
    // object lives on, and with it the 11 and 22 that the next check reads.
    open();
    window.move(300, 200);
    window.widget()->close();  // the window manager's close
    EXPECT_FALSE(window.isLoaded());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(window.AllLastLeft, 11);

    open();
    // Only ExitAll takes the window's place into AllLastLeft and AllLastTop here, replacing the
    // markers with 300 and 210; it must also take the wheel hook off again.
    window.move(300, 210);
    window.ExitAll();
    EXPECT_EQ(window.AllLastLeft, 300);
    EXPECT_EQ(window.AllLastTop, 210);
    EXPECT_FALSE(platform::forms::WheelHook::isInstalled(window));
}

TEST_F(FullTextWindowTest, EscapeMinimisesCtrlIsHeldUntilTheNextKeyUp) {
    Form6& main = begin(lessonOf(2));
    Form2& window = open();
    window.move(0, 0);
    int ctrl = platform::forms::vbKeyControl;
    window.Form_KeyDown(ctrl, 2);
    EXPECT_TRUE(window.CtrlDown);
    // The key that comes up is A, not Ctrl: a key up of another key is enough to clear CtrlDown.
    int other = platform::forms::vbKeyA;
    window.Form_KeyUp(other, 0);
    EXPECT_FALSE(window.CtrlDown);

    pressKey(window.Combo1, platform::forms::vbKeyEscape);
    EXPECT_EQ(window.caption(), QString());
    // Window state 1 is minimised. The window is still loaded, so the main window must stay
    // hidden, unlike after a close.
    EXPECT_EQ(window.windowState(), 1);
    EXPECT_FALSE(main.isVisible());
    click(window.Command7(1));
    EXPECT_EQ(window.windowState(), 1);
}

TEST_F(FullTextWindowTest, TwoMaximiseTogglesRestoreTheSettingAndThePlace) {
    // Starts from "False" so that the first toggle has to write "True" and the second has to bring
    // "False" back.
    settings[7] = QStringLiteral("False");
    Form6& main = begin(lessonOf(2));
    Form2& window = open();
    const float width = window.width();
    // The first toggle comes as a double click on the window, the second through the handler of
    // Image6; both must switch the same setting and both menu checks' source.
    doubleClick(window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(form18().WinMax.isChecked());
    EXPECT_TRUE(form18().ClickMax.isChecked());
    EXPECT_EQ(main.Label10(7).caption(), QStringLiteral("True"));
    EXPECT_EQ(window.left(), 0);
    window.Image6_DblClick(0);
    EXPECT_FALSE(form18().WinMax.isChecked());
    EXPECT_EQ(main.Label10(7).caption(), QStringLiteral("False"));
    // A size switch unloads the window and loads it again, so the width measured at the start must
    // return, the main window must not be left on show, and the lesson must survive both rounds.
    EXPECT_EQ(window.width(), width);
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(main.kewen, lessonOf(2));
}

TEST_F(FullTextWindowTest, PageFontsComeFromTheSettings) {
    struct Case {
        const char* name;
        const char* englishSize;
        const char* englishName;
        const char* chineseSize;
        const char* chineseName;
        float wantEnglishSize;
        const char* wantEnglishName;
        float wantChineseSize;
        const char* wantChineseName;
    };
    // In the second row neither "" nor "big" is a size, so the designed 14.25 and 10.5 stay, while
    // the names are still applied. Both sizes are exact as floats, which lets the test compare
    // with EXPECT_EQ.
    const Case cases[] = {
        {"stored fonts", "20", "Arial", "12", "宋体", 20, "Arial", 12, "宋体"},
        {"sizes not numbers keep the design", "", "Arial", "big", "宋体", 14.25f, "Arial", 10.5f,
         "宋体"},
    };
    begin(lessonOf(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings[8] = QString::fromUtf8(c.englishSize);
        settings[9] = QString::fromUtf8(c.englishName);
        settings[10] = QString::fromUtf8(c.chineseSize);
        settings[11] = QString::fromUtf8(c.chineseName);
        useLesson(lessonOf(1));
        Form2& window = open();
        EXPECT_EQ(window.Label1(0).fontSize(), c.wantEnglishSize);
        EXPECT_EQ(window.Label1(0).fontName(), QString::fromUtf8(c.wantEnglishName));
        EXPECT_EQ(window.Label2(0).fontSize(), c.wantChineseSize);
        EXPECT_EQ(window.Label2(0).fontName(), QString::fromUtf8(c.wantChineseName));
        EXPECT_EQ(window.Label12(13).fontName(), window.Label2(0).fontName());
        EXPECT_EQ(window.Label12(12).fontName(), window.Label1(0).fontName());
        // Element 0 carries the stored font, and the labels loaded for the page's own text must
        // have it as well.
        EXPECT_EQ(window.Label1(1).fontName(), window.Label1(0).fontName());
        EXPECT_EQ(window.Label2(9).fontSize(), c.wantChineseSize);
        window.ExitAll();
    }
}

TEST_F(FullTextWindowTest, WithTheUiFontTheChineseTakesItWhateverTheSetting) {
    Form6& main = begin(lessonOf(1));
    // Set before open, since the window chooses its fonts and places while it loads.
    main.WinOrder = 1;
    const float tlaLeft = 600;
    Form2& window = open();
    EXPECT_EQ(window.Label2(0).fontName(), QStringLiteral("微软雅黑"));
    EXPECT_EQ(window.Label2(0).fontSize(), 10.5f) << "the size setting still holds";
    EXPECT_EQ(window.Label1(0).fontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(window.Label4(0).fontName(), QStringLiteral("Times New Roman"));
    // With this font tla stands 60 further right than its usual 600, at 660.
    EXPECT_EQ(window.tla.left(), tlaLeft + 60);
    // In rows the Chinese sits 30 above the end label's top with this font.
    const int end = window.LabelIndex;
    EXPECT_EQ(window.Label2(end).top(), window.Label1(end).top() - 30);
}

TEST_F(FullTextWindowTest, NextLessonReopensWhereTheWindowWas) {
    Form6& main = begin(testing::sampleLesson(1, 1));
    Form2& window = open();
    window.move(1234, 567);
    // The main window runs the registered procedures: ExitAll remembers 1234 and 567 as it closes
    // the window, and after the new lesson is opened restorePlace moves the window back there.
    main.AllNextLesson();
    EXPECT_EQ(main.CurrentLesson.toVal(), 3);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.left(), 1234);
    EXPECT_EQ(window.top(), 567);
    EXPECT_EQ(main.HelpIndex, 1);
    EXPECT_EQ(main.kewen, testing::sampleLesson(1, 3));
    // The reopened window must carry the new lesson's title, not the one it was first opened with.
    EXPECT_EQ(window.Label12(6).caption(), main.Label1.caption());
}

}  // namespace
}  // namespace lumeno
