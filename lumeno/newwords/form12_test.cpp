// The new-word browse as a learner meets it: opening at the saved word, the card, the timed
// reading cycle, stepping, the number boxes, the spelling box, the switches and the way out.
#include <gtest/gtest.h>

#include <cstring>

#include "lumeno/newwords/form12_fixture.h"
#include "lumeno/phonetic/form19.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/user_list.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/media/sound_file.h"

namespace lumeno::testing {
namespace {

using platform::forms::rgb;
using platform::testing::click;

// Each row drives Form_Load's choice of start word: it sets Label12 to one less than that word and
// calls Command1_Click, so the first step shows the card and brings the count to its value.
// Position "9" is cut to the five words of the lesson, while "1.5" is not rounded but falls back
// to 1.
TEST_F(NewWordTest, OpensAtTheSavedWordWithItsCard) {
    struct Case {
        const char* position;
        const char* word;
        const char* phonetic;
        const char* meaning;
        // Expected caption of Label12, the number of the word shown.
        const char* m;
        bool previousEnabled;
    };
    const Case cases[] = {
        {"1", "new", "[nju:]", "adj. 新的", "1", false},
        {"2", "student", "['stju:dnt]", "n. 学生", "2", true},
        // Not a whole number, below 1 or missing: word 1; beyond the last word: the last word.
        {"abc", "new", "[nju:]", "adj. 新的", "1", false},
        {"0", "new", "[nju:]", "adj. 新的", "1", false},
        {"1.5", "new", "[nju:]", "adj. 新的", "1", false},
        {"", "new", "[nju:]", "adj. 新的", "1", false},
        {"9", "seven", "['sevn]", "num. 七", "5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Form6& main = startWith({"1", "0", "1", "0", QString::fromUtf8(c.position), "0", "0"});
        // The marked word and its dictionary entry have to be in place before open(), because
        // Form_Load counts the "☆" marks as the window loads. This one raises the count in Label11
        // to 5.
        main.kewen += QStringLiteral("I get up at seven☆.#七点。#000##6#7#6#7*");
        main.ciku += QStringLiteral("seven['sevn]num. 七$");
        Form12& w = open();
        ASSERT_TRUE(w.isVisible());
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(w.Label1.caption(), QString::fromUtf8(c.word));
        EXPECT_EQ(w.Label4.caption(), QString::fromUtf8(c.phonetic));
        EXPECT_EQ(w.Label5.caption(), QString::fromUtf8(c.meaning));
        EXPECT_EQ(w.Label11.caption(), QStringLiteral("5"));
        EXPECT_EQ(w.Label12.caption(), QString::fromUtf8(c.m));
        // Form_Load disables Command2 when the count stands at 1, so the fallback rows expect it
        // disabled and the rows for words 2 and 5 expect it enabled.
        EXPECT_EQ(w.Command2.isEnabled(), c.previousEnabled);
        // gtest runs SetUp and TearDown once per test, not per table row, so the loop calls them
        // itself. The window is closed first, while the main window that ExitKey writes to still
        // exists.
        w.ExitKey();
        TearDown();
        SetUp();
    }
}

TEST_F(NewWordTest, APhoneticClickShowsThePhoneticChart) {
    startWith({"1", "0", "1", "0", "1", "0", "0"});
    Form12& w = open();
    // Checked before the click, so that the chart seen afterwards can only come from it.
    EXPECT_FALSE(form19().isLoaded());
    click(w.Label4);
    EXPECT_TRUE(form19().isVisible());
    EXPECT_TRUE(w.isVisible());
    w.ExitKey();
}

TEST_F(NewWordTest, CardShowsTheSentenceWithTheWordMarkedAndItsChinese) {
    Form6& main = startWith({"1", "0", "1", "0", "2", "0", "0"});
    // The mark colour is kept as a decimal number in the caption of Label18(7), and it is set
    // before the card is built.
    main.Label18(7).setCaption(QString::number(rgb(0, 0, 255)));
    Form12& w = open();
    QStringList tokens;
    QStringList marked;
    // Index 0 is skipped because it carries no token of the sentence; the words, blanks and
    // punctuation start at 1.
    for (const int i : w.Label3.indexes()) {
        if (i > 0) {
            tokens << w.Label3(i).caption();
            if (w.Label3(i).foreColor() == rgb(0, 0, 255)) {
                marked << w.Label3(i).caption();
            }
        }
    }
    // Joining without a separator gives back the whole sentence, so blanks are among the tokens
    // and the "☆" marks are not.
    EXPECT_EQ(tokens.join(QString()), QStringLiteral("I am a new student here."));
    EXPECT_EQ(marked, QStringList{QStringLiteral("student")});
    EXPECT_EQ(w.Label2.caption(), QStringLiteral("我是这里的新学生。"));
    // The two values bound the sentence in its recording: 3.0 less 1.5 gives the 1.5 seconds of
    // sound that the automatic cycle waits for, and 1.5 is where it seeks to.
    EXPECT_EQ(main.kv1.toVal(), 1.5);
    EXPECT_EQ(main.kv2.toVal(), 3.0);
}

// Two neighbouring marks, "get" and "up", are joined into one card when stepping forward, while
// stepping back moves by single marks. The count therefore goes 4, 5 and back to 4, but the card
// at 4 changes from "get up" to "up".
TEST_F(NewWordTest, TwoMarkedWordsFormingAPhraseShowOneCard) {
    Form6& main = startWith({"1", "0", "1", "0", "3", "0", "0"});
    // With Check2 off, Command1 on the last word offers the first word ("首词"); with it on, the
    // same button offers the next lesson.
    main.Check2.setValue(0);
    // A mark stands directly after its word, so this makes "seven" the fifth new word and leaves a
    // word to step to after the phrase.
    main.kewen.replace(QStringLiteral("seven."), QStringLiteral("seven☆."));
    main.ciku += QStringLiteral("seven['sevn]num. 七$");
    Form12& w = open();
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("get up"));
    EXPECT_EQ(w.Label4.caption(), QString());
    EXPECT_EQ(w.Label5.caption(), QStringLiteral("起床"));
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("4"));  // the phrase counts as two words
    click(w.Command1);
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("seven"));
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("5"));
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("首词"));
    // Back from the word after the phrase: its second word on its own.
    click(w.Command2);
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("up"));
    EXPECT_EQ(w.Label4.caption(), QStringLiteral("[ʌp]"));
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("4"));
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("下一词"));
}

TEST_F(NewWordTest, WordWithoutEntryShowsItselfAndNothingOfThePreviousCard) {
    Form6& main = startWith({"1", "0", "1", "0", "1", "0", "0"});
    // Entries stand between "$" signs. Replacing the whole dictionary leaves "new" with an entry
    // and "student" without one, so a phonetic or meaning left over from the first card would
    // show.
    main.ciku = QStringLiteral("$new[nju:]adj. 新的$");
    Form12& w = open();
    click(w.Command1);
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("student"));
    EXPECT_EQ(w.Label4.caption(), QString());
    EXPECT_EQ(w.Label5.caption(), QString());
    // Label5_Click copies nys into the meaning label, so a leftover here would bring back the
    // meaning of "new" on a click.
    EXPECT_EQ(w.nys, QString());
}

TEST_F(NewWordTest, AutomaticCycleReadsWordThenSentenceThenMovesOn) {
    // Two readings, a 2 second pause after the word and after the sentence, start at word 1,
    // delayed meaning on, automatic mode on. SetPauseIntervals turns a pause of 2 into 2 * 1000 +
    // 10 = 2010 ms.
    Form6& main = startWith({"2", "2", "1", "2", "1", "1", "1"});
    // The size sets the wait: 4000 bytes is below 5000 and gives 1000 ms. The sound must exist
    // before open(), which already starts the first reading.
    addWordSound(QStringLiteral("new"), 4000);
    Form12& w = open();
    // The meaning is masked while the word is read.
    EXPECT_EQ(w.Label5.caption(), QString(7, QChar(0x25A0)));
    EXPECT_EQ(w.Label5.foreColor(), rgb(218, 218, 218));
    EXPECT_EQ(wordOpenings(), 1) << media.log().join(u'\n').toStdString();
    // Each reading: 1000 ms for the word sound, then 2010 ms of pause.
    run(3000);
    EXPECT_EQ(wordOpenings(), 1);
    run(20);
    EXPECT_EQ(wordOpenings(), 2);
    // The second reading ends at 2 * 3010 = 6020 ms, and the clock now stands at 6120.
    run(3100);  // second wait and pause done: meaning shown, sentence read
    EXPECT_EQ(w.Label5.caption(), QStringLiteral("adj. 新的"));
    EXPECT_EQ(w.Label5.foreColor(), rgb(255, 255, 255));
    EXPECT_TRUE(media.log().join(u'\n').contains(QStringLiteral(" seek 1.5")));
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("new"));
    // The sentence takes 1500 ms and its pause 2010, so the step falls near 9530 ms; the clock
    // reaches 10120, early in the cycle of "student".
    run(4000);  // the sentence (1.5 s) and its pause: the next word
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("student"));
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("2"));
    EXPECT_EQ(main.PlayNum.toVal(), 0);
}

TEST_F(NewWordTest, ManualModeStaysOnTheWord) {
    startWith({"1", "0", "1", "0", "1", "0", "0"});
    Form12& w = open();
    // Ten seconds is far longer than one full cycle with 10 ms pauses, so a step that manual mode
    // failed to hold back would have shown by now.
    run(10000);
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("new"));
    EXPECT_EQ(w.Label5.caption(), QStringLiteral("adj. 新的"));
    EXPECT_TRUE(media.log().join(u'\n').contains(QStringLiteral(" seek 1.5")));
    // Switching to automatic reads the word again and then moves on.
    dialogs.queueMenuPick(QStringLiteral("切换至自动模式"));
    click(w.Command11);
    // The menu caption names the mode a pick would switch to, so the offer of manual mode means
    // automatic is on. ExitKey reads the mode back from this same caption.
    EXPECT_EQ(form18().WordPlayMode.caption(), QStringLiteral("切换至手动模式"));
    run(10000);
    EXPECT_NE(w.Label1.caption(), QStringLiteral("new"));
}

TEST_F(NewWordTest, WordSoundSizeSetsTheReadingWait) {
    struct Case {
        qint64 bytes;
        int wait;
    };
    // The sizes sit on both sides of the two limits: 4999 and 5000 bytes part 1000 ms from 1300,
    // 6999 and 7000 part 1300 from 1600.
    for (const Case& c : {Case{4999, 1000}, Case{5000, 1300}, Case{6999, 1300}, Case{7000, 1600}}) {
        SCOPED_TRACE(c.bytes);
        startWith({"1", "0", "0", "0", "1", "0", "0"});
        addWordSound(QStringLiteral("new"), c.bytes);
        Form12& w = open();
        // No time has to run: opening the window reads the word, and that has already set the
        // interval.
        EXPECT_EQ(w.Timer4.interval(), c.wait);
        w.ExitKey();
        TearDown();
        SetUp();
    }
}

TEST_F(NewWordTest, NumberBoxesStepWithTheirBounds) {
    struct Case {
        int box;
        const char* before;
        int button;
        const char* after;
        int interval;  // of the box's timer; -1 none
    };
    // Box 6 never falls below 1: a right click on "1" gives 0, which is raised to 1, and a left
    // click on "0" also ends at 1. The other boxes stop at 0. A left click on "65" in box 7 gives
    // 66, cut back to 65, so the interval of 65010 ms stays under the 65535 a timer takes. The
    // caption "x" counts as 0.
    const Case cases[] = {
        {6, "1", platform::forms::vbRightButton, "1", -1},
        {6, "1", platform::forms::vbLeftButton, "2", -1},
        {6, "0", platform::forms::vbRightButton, "1", -1},
        {6, "0", platform::forms::vbLeftButton, "1", -1},
        {7, "0", platform::forms::vbRightButton, "0", 10},
        {7, "0", platform::forms::vbLeftButton, "1", 1010},
        {7, "65", platform::forms::vbLeftButton, "65", 65010},
        {7, "x", platform::forms::vbLeftButton, "1", 1010},
        {8, "1", platform::forms::vbRightButton, "0", -1},
        {8, "0", platform::forms::vbRightButton, "0", -1},
        {9, "3", platform::forms::vbRightButton, "2", 2010},
        {9, "", platform::forms::vbLeftButton, "1", 1010},
    };
    startWith({"1", "0", "1", "0", "1", "0", "0"});
    Form12& w = open();
    // Same order as the tables in NumberBox_MouseDown and NumberBox_MouseMove, so box number less
    // 6 is the index.
    Form12::Label* boxes[] = {&w.Label6, &w.Label7, &w.Label8, &w.Label9};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box << " " << c.before << " " << c.button);
        Form12::Label& box = *boxes[c.box - 6];
        box.setCaption(QString::fromUtf8(c.before));
        click(box, c.button);
        EXPECT_EQ(box.caption(), QString::fromUtf8(c.after));
        if (c.interval >= 0) {
            // Box 7 sets the pause of Timer1 and box 9 that of Timer2; boxes 6 and 8 drive no
            // timer and carry -1 in the table.
            EXPECT_EQ((c.box == 7 ? w.Timer1 : w.Timer2).interval(), c.interval);
        }
    }
    // Hovering over a box brings up the hint panel Picture1, which stays until the pointer moves
    // over the form itself.
    platform::testing::hover(w.Label6);
    EXPECT_TRUE(w.Picture1.isVisible());
    EXPECT_EQ(w.Label14.caption(), QStringLiteral("鼠标左右键调节"));
}

TEST_F(NewWordTest, SpellingBoxJudgesTheWord) {
    struct Case {
        const char* typed;
        const char* text;    // what the box holds afterwards
        const char* select;  // the selected part
        bool right;          // the panel shows
    };
    // Typing is judged once it is as long as the word, ignoring case. "nev " is found wrong at the
    // third letter, "v" is selected and the blank is not taken in. "ne " is still too short to
    // judge and keeps its blank. In "newt?" the surplus "t" is selected and the "?" dropped.
    const Case cases[] = {
        {"new", "new", "", true},      {"NeW", "NeW", "", true},  {"nev ", "nev", "v", false},
        {"newt?", "newt", "t", false}, {"ne ", "ne ", "", false}, {"new.", "new", "", true},
    };
    for (const char* name : {"type.wav", "wordright.wav"}) {
        platform::files::makeFolder(QStringLiteral("\\soundeffect"));
        ASSERT_TRUE(platform::media::writeWavFile(
            platform::files::resolve(QStringLiteral("\\soundeffect\\") + QLatin1String(name)),
            QByteArray(2 * 441, '\0'), 22050, 1));
    }
    // The plays of a sound: each opens its file.
    auto played = [this](const char* name) {
        // The log holds other lines for a sound as well, so filtering on the opening gives one
        // entry per play.
        return media.log().filter(QStringLiteral(" open ")).filter(QString::fromUtf8(name)).size();
    };
    startWith({"1", "0", "1", "0", "1", "0", "0"});
    Form12& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // All rows share one window, so the box and the log are emptied before each, or the counts
        // would add up across rows.
        w.Text3.setText(QString());
        media.clearLog();
        platform::testing::typeText(w.Text3, QString::fromUtf8(c.typed));
        EXPECT_EQ(w.Text3.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(w.Text3.selText(), QString::fromUtf8(c.select));
        // The panel appears as soon as the word is right, without a further key.
        EXPECT_EQ(w.Picture7(10).isVisible(), c.right);
        EXPECT_GE(w.Text3.width(), 1020 * w.dpiFactor());
        // Every key typed clicks, the closing one too.
        EXPECT_EQ(played("type.wav"), static_cast<qsizetype>(std::strlen(c.typed)));
        // Being right is silent at this point; the right-word sound belongs to the step to the
        // next word, checked after the loop.
        EXPECT_EQ(played("wordright.wav"), 0);
    }
    // Right: Space goes on to the next word with the right-word sound and leaves the box empty;
    // that Space does not click.
    w.Text3.setText(QString());
    media.clearLog();
    platform::testing::typeText(w.Text3, QStringLiteral("new "));
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("student"));
    EXPECT_EQ(w.Text3.text(), QString());
    EXPECT_EQ(played("wordright.wav"), 1);
    // Three clicks for "n", "e" and "w"; a fourth would mean the closing Space had clicked too.
    EXPECT_EQ(played("type.wav"), 3);
}

TEST_F(NewWordTest, ClosingWritesTheSettingsBack) {
    struct Case {
        const char* mode;
        const char* delayed;
    };
    // Both switches are tried on and off because ExitKey does not copy them from the settings: it
    // works out the mode from the menu caption and the delayed meaning from Check1.
    for (const Case& c : {Case{"1", "1"}, Case{"0", "0"}}) {
        SCOPED_TRACE(c.mode);
        Form6& main = startWith(
            {"3", "2", "1", "4", "2", QString::fromUtf8(c.delayed), QString::fromUtf8(c.mode)});
        Form12& w = open();
        // A left click takes the first box from "3" to "4", which proves that the changed value is
        // written back and not the one loaded.
        click(w.Label6);
        // Index 0 closes through ExitKey; index 1 would just minimise the window.
        click(w.Command7(0));
        EXPECT_FALSE(w.isLoaded());
        EXPECT_TRUE(main.isVisible());
        const QStringList expected = {
            "4", "2", "1", "4", "2", QString::fromUtf8(c.delayed), QString::fromUtf8(c.mode)};
        // The eighth caption, the mark colour, is left out because ExitKey does not write it;
        // Command3_Click stores it when a colour is picked.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(main.Label18(i).caption(), expected[i]) << i;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(NewWordTest, MarkColourFollowsTheColourDialog) {
    Form6& main = startWith({"1", "0", "1", "0", "1", "0", "0"});
    main.Label18(7).setCaption(QStringLiteral("8404992"));
    Form12& w = open();
    auto markedColour = [&w] {
        for (const int i : w.Label3.indexes()) {
            if (i > 0 && w.Label3(i).caption() == QStringLiteral("new")) {
                return w.Label3(i).foreColor();
            }
        }
        // No token reads "new"; -1 matches none of the colours expected here.
        return -1;
    };
    EXPECT_EQ(markedColour(), 8404992);
    dialogs.queueColor(std::nullopt);  // cancelled: nothing changes
    w.Command3_Click();
    EXPECT_EQ(markedColour(), 8404992);
    EXPECT_EQ(main.Label18(7).caption(), QStringLiteral("8404992"));
    // Command3_Click recolours the tokens that still have the old colour, then stores the new
    // number and reads the word again. The old colour must therefore be the one in Label18(7), or
    // no token would match.
    dialogs.queueColor(255);
    w.Command3_Click();
    EXPECT_EQ(markedColour(), 255);
    EXPECT_EQ(main.Label18(7).caption(), QStringLiteral("255"));
}

TEST_F(NewWordTest, LastWordGoesOnToTheNextLessonAtItsFirstWord) {
    // Position 4 is the last of the lesson's four marks, so the window opens with the next-lesson
    // offer already on Command1.
    Form6& main = startWith({"1", "0", "1", "0", "4", "0", "0"});
    addLesson(1, 2);
    main.Check2.setValue(1);
    Form12& w = open();
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("下一课"));
    // Form_Load centres the window, so finding it at 300, 450 after the change of lesson shows
    // that its place was carried over.
    w.move(300, 450);
    click(w.Command1);
    // The rest of the test reads the same window object, so it stops here if the window did not
    // load again.
    ASSERT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("Tom"));
    // The new lesson starts at its own first word, not at the saved position 4.
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("1"));
    EXPECT_EQ(w.left(), 300);
    EXPECT_EQ(w.top(), 450);
}

TEST_F(NewWordTest, NextLessonWithoutNewWordsLeavesTheMainWindow) {
    Form6& main = startWith({"1", "0", "1", "0", "4", "0", "0"});
    addLesson(1, 2);
    // Overwrites the user's text of lesson 2 with a sentence that has no "☆". Form_Load then
    // counts 0 words, shows and enables the main window and unloads itself before any card is
    // built.
    writeRtf(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("2")),
             QStringLiteral("*Good morning.#早上好。#000##3#5.5#2.75#5*"));
    main.Check2.setValue(1);
    Form12& w = open();
    click(w.Command1);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(platform::testing::lastMessageText(dialogs),
              QStringLiteral("本课暂无生词，请在“课文初记”或“全文浏览”界面按Ctrl+鼠标点击添加"));
}

TEST_F(NewWordTest, KeysStepAndReadAsTheTableSays) {
    startWith({"1", "0", "1", "0", "1", "0", "0"});
    Form12& w = open();
    // The key handler asks Command2.isEnabled() first, and the button is disabled on word 1, so
    // the count stays at 1.
    platform::testing::pressKey(w, platform::forms::vbKeyPageUp);  // nothing before word 1
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("1"));
    platform::testing::pressKey(w, platform::forms::vbKeyPageDown);
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("student"));
    // Enter steps on here because the spelling box is empty; with text in it, the key would check
    // the spelling instead.
    platform::testing::pressKey(w, platform::forms::vbKeyReturn);
    EXPECT_EQ(w.Label1.caption(), QStringLiteral("get up"));
    platform::testing::pressKey(w, platform::forms::vbKeyPageUp);
    // The phrase "get up" had brought the count to 4, and one step back lowers it by 1.
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("3"));
    const int before = wordOpenings();
    platform::testing::pressKey(w, 117);  // F6
    EXPECT_EQ(wordOpenings(), before + 1);
    // Escape hides the window's title as well as minimising it: the caption is emptied and the
    // window state set to 1.
    platform::testing::pressKey(w, platform::forms::vbKeyEscape);
    EXPECT_EQ(w.caption(), QString());
    EXPECT_EQ(w.windowState(), 1);
}

TEST_F(NewWordTest, DelayedMeaningSwitchesFromTheSettingsMenu) {
    startWith({"1", "0", "1", "0", "1", "0", "0"});
    Form12& w = open();
    EXPECT_EQ(w.Label5.caption(), QStringLiteral("adj. 新的"));
    // The pick goes by the caption shown, which names the change on offer. Once the delay is on,
    // the same entry has to be picked as "关闭词义缓出".
    dialogs.queueMenuPick(QStringLiteral("启用词义缓出"));
    click(w.Command11);
    EXPECT_EQ(platform::testing::lastMessageText(dialogs),
              QStringLiteral("如需调节词义缓出的时间，请增加单词的朗读次数或间隔时间"));
    EXPECT_EQ(w.Check1.value(), 1);
    // Switching on masks the card already showing, not just the ones that follow.
    EXPECT_EQ(w.Label5.caption(), QString(7, QChar(0x25A0)));
    EXPECT_EQ(w.Label5.foreColor(), rgb(218, 218, 218));
    // A click on the masked meaning reveals it.
    click(w.Label5);
    EXPECT_EQ(w.Label5.caption(), QStringLiteral("adj. 新的"));
    EXPECT_EQ(w.Label5.foreColor(), rgb(255, 255, 255));
    dialogs.queueMenuPick(QStringLiteral("关闭词义缓出"));
    click(w.Command11);
    EXPECT_EQ(w.Check1.value(), 0);
}

TEST_F(NewWordTest, AltSwitchesTheSpeedOnlyWithTheMediaPlayer) {
    struct Case {
        const char* engine;
        bool message;
    };
    // Engine "1" is the one for which Option1 is set; with the others Alt gives a message and
    // leaves the speed alone.
    for (const Case& c : {Case{"1", false}, Case{"3", true}, Case{"2", true}}) {
        SCOPED_TRACE(c.engine);
        Form6& main = startWith({"1", "0", "1", "0", "1", "0", "0"}, c.engine);
        main.Option6.setValue(true);
        Form12& w = open();
        // Drops what opening the window may have recorded, so the count covers the key press
        // alone.
        dialogs.clearRecords();
        platform::testing::pressKey(w, platform::forms::vbKeyMenu);
        EXPECT_EQ(dialogs.messages().size(), c.message ? 1 : 0);
        EXPECT_EQ(main.Option7.value() != 0, !c.message);
        if (!c.message) {
            EXPECT_TRUE(form18().SlowPlay.isChecked());
            // The second press finds Option6 off and takes the other branch, back to normal speed.
            platform::testing::pressKey(w, platform::forms::vbKeyMenu);
            EXPECT_NE(main.Option6.value(), 0);
            EXPECT_TRUE(form18().NormalPlay.isChecked());
        }
        w.ExitKey();
        TearDown();
        SetUp();
    }
}

// A sentence longer than its row wraps only before the word that would pass the row's edge at
// 7400 twips: each row is filled up to that word, no word runs past the edge, and the words of a
// row stand one after another in the order of the sentence.
TEST_F(NewWordTest, ALongSentenceFillsEachRowToItsEdgeBeforeItWraps) {
    Form6& main = startWith({"1", "0", "1", "0", "1", "0", "0"});
    main.kewen = QStringLiteral(
        "*I am a new☆ student here and I like to read books about animals and plants every day "
        "with my friends.#我和朋友们每天读书。#000##1.5#3#1.25#2.75*");
    Form12& w = open();
    platform::testing::paintNow();
    const float edge = 7400;
    QList<int> rowStarts;
    // No token has this top, so the first one counts as the start of a row.
    float rowTop = -1;
    for (const int i : w.Label3.indexes()) {
        if (i == 0) {
            continue;
        }
        const auto& token = w.Label3(i);
        if (token.top() != rowTop) {
            rowStarts << i;
            rowTop = token.top();
            // Label3(0) holds no word but is the left anchor: the rows begin at its right edge.
            EXPECT_FLOAT_EQ(token.left(), w.Label3(0).left() + w.Label3(0).width())
                << token.caption().toStdString() << " starts its row";
        } else {
            EXPECT_FLOAT_EQ(token.left(), w.Label3(i - 1).left() + w.Label3(i - 1).width())
                << token.caption().toStdString() << " follows the one before";
        }
        // Blanks and punctuation are exempt from the limit, so a row may end with a blank that
        // reaches past the edge.
        if (token.caption().back().isLetter()) {
            EXPECT_LE(token.left() + token.width(), edge) << token.caption().toStdString();
        }
    }
    ASSERT_GE(rowStarts.size(), 2) << "the sentence wraps";
    // Starts at 1 because the first row has none before it to compare with.
    for (int r = 1; r < rowStarts.size(); ++r) {
        // The row before ends with a blank after its last word: that word and the one that
        // starts this row would have passed the edge together.
        const auto& first = w.Label3(rowStarts[r]);
        const auto& blank = w.Label3(rowStarts[r] - 1);
        EXPECT_GT(blank.left() + blank.width() + first.width(), edge)
            << first.caption().toStdString() << " would have fitted on the row before";
    }
}

}  // namespace
}  // namespace lumeno::testing

namespace lumeno::testing {
namespace {

// Enter reaches the form's key handler first, which calls CheckSpelling when the box holds text
// and Command1_Click when it is empty, and then clears the key code so the box never receives it.
TEST_F(NewWordTest, EnterChecksATypedWordBeforeItStepsOn) {
    for (const char* name : {"wordwrong.wav", "wordright.wav"}) {
        platform::files::makeFolder(QStringLiteral("\\soundeffect"));
        ASSERT_TRUE(platform::media::writeWavFile(
            platform::files::resolve(QStringLiteral("\\soundeffect\\") + QLatin1String(name)),
            QByteArray(2 * 441, '\0'), 22050, 1));
    }
    auto played = [this](const char* name) {
        // Counts every log line that names the sound, not just its opening, so the checks below
        // ask whether it is above 0 and not how often it played.
        return media.log().filter(QString::fromUtf8(name)).size();
    };
    struct Case {
        const char* typed;
        const char* word;    // the word shown after Enter
        const char* text;    // the box afterwards
        const char* select;  // the selected part
        bool wrongSound, rightSound;
    };
    // "ne" is too short to be judged while typing, yet Enter finds it wrong, with nothing
    // selected. "NEW" passes because case is ignored, and the step empties the box. The last row
    // steps on without either sound.
    const Case cases[] = {
        {"nev", "new", "nev", "v", true, false},  // wrong: checked, stays on the word
        {"ne", "new", "ne", "", true, false},     // too short is wrong as well
        {"NEW", "student", "", "", false, true},  // right: on to the next word
        {"", "student", "", "", false, false},    // nothing typed: Enter steps on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::forms::Forms::reset();
        startWith({"1", "0", "1", "0", "1", "0", "0"});
        Form12& w = open();
        ASSERT_EQ(w.Label1.caption(), QStringLiteral("new"));
        platform::testing::typeText(w.Text3, QString::fromUtf8(c.typed));
        // Cleared after the typing, so the sounds found below come from Enter.
        media.clearLog();
        platform::testing::pressKey(w.Text3, platform::forms::vbKeyReturn);
        EXPECT_EQ(w.Label1.caption(), QString::fromUtf8(c.word));
        EXPECT_EQ(w.Text3.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(w.Text3.selText(), QString::fromUtf8(c.select));
        EXPECT_EQ(played("wordwrong.wav") > 0, c.wrongSound);
        EXPECT_EQ(played("wordright.wav") > 0, c.rightSound);
    }
}

}  // namespace
}  // namespace lumeno::testing
