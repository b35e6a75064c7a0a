// The fill-in drill as a learner uses it: "填空" opens it on the saved sentence with the blanks of
// the blank mode, typed words are checked with their sounds, the sentence is read the set number
// of times with its gap, the spinners and the blank mode change, and the settings go back to the
// main window when the window closes.
#include <gtest/gtest.h>

#include "lumeno/fillin/form8_fixture.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/lesson_text.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::pressKey;
using platform::testing::typeText;
using testing::blankTexts;
using testing::cellTexts;
using testing::FillInTest;

// Key code in the form pressKey takes; further down F4 (115) and F10 (121) are passed as bare
// numbers.
constexpr int kF11 = 122;

// Neither sentence passed in holds a "☆", so the button has nothing to drill. It answers with a
// message, and the main window has to stay visible because no drill window takes its place.
TEST_F(FillInTest, ALessonWithoutNewWordsOpensNoWindow) {
    const QString plain =
        testing::dictationLesson({QStringLiteral("Hello there."), QStringLiteral("Good bye.")});
    Form6& main = startFillIn(1, "1", plain);
    click(main.Command4);
    EXPECT_EQ(platform::testing::lastMessageText(dialogs),
              QStringLiteral("本课暂无用于做填空的生词，请在“课文初记”或“全文浏览”界面按Ctrl+"
                             "鼠标点击添加。"));
    EXPECT_FALSE(form8().isLoaded());
    EXPECT_TRUE(main.isVisible());
}

// "What is your name?" splits into 8 cells: 4 words, 3 spaces and the "?". Only the words become
// blanks, so one blank weighs 100 / 4 = 25. Previous is enabled because sentence 3 has records
// before it.
TEST_F(FillInTest, TheButtonOpensTheSavedSentenceWithEveryWordABlank) {
    setFillIn("句子", "3");
    Form6& main = startFillIn();
    click(main.Command4);
    Form8& w = form8();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(main.HelpIndex, 3);
    EXPECT_EQ(main.SoundIndex.toVal(), 5);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("3"));
    EXPECT_EQ(w.Label6.caption(), QStringLiteral("5"));
    EXPECT_EQ(w.Label11(12).caption(), main.Label1.caption());
    EXPECT_EQ(cellTexts(w), (QStringList{"What", " ", "is", " ", "your", " ", "name", "?"}));
    EXPECT_EQ(blankTexts(w), (QStringList{"What", "is", "your", "name"}));
    EXPECT_EQ(w.WordCount, 4);
    EXPECT_DOUBLE_EQ(w.BlankWeight, 25);
    EXPECT_EQ(w.CurrentBlank, 1);
    EXPECT_TRUE(w.Command2.isEnabled());
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("下一句"));
    EXPECT_EQ(w.Label11(10).caption(), QStringLiteral("(按相应键可提示)"));
    EXPECT_TRUE(w.Option2.value());
    EXPECT_TRUE(w.Option3.value());
}

// A saved number above the lesson's 5 sentences comes down to 5; zero, a negative, an empty text
// or a text that is no number gives 1. Previous is enabled only where the sentence shown is not
// the first.
TEST_F(FillInTest, SavedSentencesOutsideTheLessonOpenAnExistingOne) {
    struct Case {
        const char* saved;
        const char* shown;
        bool previous;
    };
    const Case cases[] = {
        {"1", "1", false}, {"5", "5", true},   {"9", "5", true},  {"0", "1", false},
        {"", "1", false},  {"-2", "1", false}, {"x", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Each case starts from fresh windows, and the setting is stored before the drill opens
        // because the opening is what reads it. Stored settings outlive the reset, so tests that
        // vary something else store theirs once, ahead of the loop.
        platform::forms::Forms::reset();
        setFillIn("句子", c.saved);
        Form8& w = openFillIn();
        EXPECT_EQ(w.Label7.caption(), QString::fromUtf8(c.shown));
        EXPECT_EQ(w.Command2.isEnabled(), c.previous);
    }
}

// Only sentences 2 and 5 hold a "☆" here. The blanks are the marked words alone, yet WordCount
// still takes in the whole sentence: 6 words with 2 blanks in sentence 2.
TEST_F(FillInTest, NewWordModeOpensTheFirstSentenceWithANewWordAndSkipsTheOthers) {
    setFillIn("只听写关键词", "1");
    Form8& w = openFillIn();
    EXPECT_EQ(w.FillMode, 1);
    EXPECT_TRUE(w.Option1.value());
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    EXPECT_EQ(blankTexts(w), (QStringList{"new", "student"}));
    EXPECT_EQ(w.WordCount, 6);
    EXPECT_FALSE(w.Command2.isEnabled());  // no new word before this one
    // Next skips sentences 3 and 4; the number still counts every record.
    click(w.Command1);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("5"));
    EXPECT_EQ(blankTexts(w), QStringList{"meet"});
    EXPECT_TRUE(w.Command2.isEnabled());
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("首句"));
    // In this mode Command2_Click cannot just subtract one from the number. It searches backwards
    // for a "☆", takes the record around it and counts the "*" up to RecordStart: two of them for
    // sentence 2, so 5 becomes 2.
    click(w.Command2);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    EXPECT_FALSE(w.Command2.isEnabled());
    // Past the last new word: back to the first.
    click(w.Command1);
    // The first click goes from 2 to 5. The second finds no "☆" after RecordEnd and, with Check2
    // unticked, takes the first new word from the start of the text and disables Command2.
    click(w.Command1);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    EXPECT_FALSE(w.Command2.isEnabled());
}

// Test mode overrides two stored choices while it runs: FillMode is 0 although new words only was
// stored, and the word length hint is off although "True" was stored.
TEST_F(FillInTest, TestModeWritesEveryWordWithTheHintSwitchesOff) {
    setFillIn("听写模式", "2");
    setFillIn("只听写关键词", "1");
    setFillIn("词长", "True");
    Form8& w = openFillIn();
    EXPECT_TRUE(w.Option4.value());
    EXPECT_EQ(w.FillMode, 0);
    EXPECT_TRUE(w.Option1.value());  // the option keeps the stored choice
    EXPECT_FALSE(w.Option5(3).value());
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    EXPECT_EQ(w.Label3(3).caption(), QString());
    // Closing hands back the stored blank mode, 1, and not the FillMode of 0 that test mode worked
    // with; otherwise one test would change the learner's choice for later practice.
    click(w.Command7(0));
    EXPECT_EQ(form6().Label9(11).caption(), QStringLiteral("2"));
    EXPECT_EQ(form6().Label9(10).caption(), QStringLiteral("1"));
}

// Sentence 3 has four blanks of weight 25. The first three are filled the same way in each case,
// so the cases differ only in how the last word is submitted.
TEST_F(FillInTest, TypedWordsAreCheckedIgnoringCaseAndPunctuation) {
    setFillIn("句子", "3");  // What is your name?
    struct Case {
        const char* typed;  // before the submitting key
        char key;
        bool right;
        int lettersShown;
        int selStart, selLength;
    };
    // After a wrong try the matching start of the word counts as shown and the selection marks the
    // first wrong letter: "names" against "name" matches 4 letters and selects the fifth. "nam"
    // matches 3 and has no wrong letter, so the cursor stands at its end with nothing selected. An
    // empty box submitted with a space is a wrong try too.
    const Case cases[] = {
        {"Name", ' ', true, 0, 0, 0},  {"names", ' ', false, 4, 4, 1}, {"nam", ' ', false, 3, 3, 0},
        {"name,", '?', true, 0, 0, 0}, {"", ' ', false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::forms::Forms::reset();
        Form8& w = openFillIn();
        // The first three blanks filled, "name" is current.
        for (const char* word : {"what ", "is ", "your "}) {
            // The space at the end of each word submits it; without it the text would stay in the
            // box and the next word would be added to it.
            typeText(w.Text1, QString::fromUtf8(word));
        }
        ASSERT_EQ(blankTexts(w), QStringList{"name"});
        // The log already holds the sounds of the first three words; cleared here, it counts only
        // those of the word under test.
        media.clearLog();
        w.Text1.setText(QString::fromUtf8(c.typed));  // pasted, as the box takes it
        typeText(w.Text1, QString(QChar(c.key)));
        EXPECT_EQ(blankTexts(w).isEmpty(), c.right);
        EXPECT_EQ(opened(QStringLiteral("wright.wav")) > 0, c.right);
        EXPECT_EQ(opened(QStringLiteral("wordwrong.wav")) > 0, !c.right);
        EXPECT_GT(opened(QStringLiteral("type.wav")), 0);
        if (c.right) {
            EXPECT_TRUE(w.Text1.locked());
            EXPECT_TRUE(w.Frame5.isVisible());
            EXPECT_EQ(w.Label11(10).caption(), QStringLiteral("(拼写完成)"));
            // With no blank left the fill button has nothing to fill, so it is disabled together
            // with the locking of the box.
            EXPECT_FALSE(w.Command15.isEnabled());
            EXPECT_TRUE(w.Command17.isVisible());
            EXPECT_DOUBLE_EQ(w.Costs.WrongTryCost, 0);
        } else {
            EXPECT_TRUE(w.Picture11.isVisible());
            EXPECT_EQ(w.LettersShown, c.lettersShown);
            EXPECT_EQ(w.Text1.selStart(), c.selStart);
            EXPECT_EQ(w.Text1.selLength(), c.selLength);
            // One wrong try costs half the weight of a blank: 25 / 2 = 12.5.
            EXPECT_DOUBLE_EQ(w.Costs.WrongTryCost, 12.5);
        }
    }
}

// The prompt depends on the text in the box alone, before any submitting key: "hell" is not yet
// the word, and "hellO" is, since case is ignored.
TEST_F(FillInTest, TheContinuePromptShowsWhenTheTypedTextIsTheWord) {
    Form8& w = openFillIn();
    typeText(w.Text1, QStringLiteral("hell"));
    EXPECT_FALSE(w.Picture10.isVisible());
    typeText(w.Text1, QStringLiteral("O"));
    EXPECT_TRUE(w.Picture10.isVisible());
    EXPECT_GT(w.Picture10.left(), w.Text1.left());
}

TEST_F(FillInTest, TestModeScoresTheSentenceInMemoryOnly) {
    setFillIn("听写模式", "2");
    setFillIn("句子", "3");
    Form8& w = openFillIn();
    // Field 3 as it stands before the drill scores anything; both later comparisons, in memory and
    // in the file, are made against this copy.
    const QString before = LessonText(form6().kewen).sentence(3).scores;
    typeText(w.Text1, QStringLiteral("wat "));  // one wrong try
    pressKey(w.Text1, 115);                     // F4, one meaning hint
    // A rejected word stays in the box, so it is emptied here before the right words are typed.
    w.Text1.setText(QString());
    for (const char* word : {"what ", "is ", "your "}) {
        typeText(w.Text1, QString::fromUtf8(word));
    }
    media.clearLog();
    typeText(w.Text1, QStringLiteral("name "));
    // The wrong try takes half of 25, leaving 87.5 of 100, and the meaning hint brings the score
    // down to 82. The history takes it with three digits, "082", and the sound for a full score
    // stays silent.
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("82"));
    EXPECT_TRUE(w.ScoreHistory.endsWith(QStringLiteral("082")));
    EXPECT_EQ(opened(QStringLiteral("sen100.wav")), 0);
    // The lesson keeps its field 3, in memory and on disk after the program's exit.
    EXPECT_EQ(LessonText(form6().kewen).sentence(3).scores, before);
    const QString file = lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1"));
    click(w.Command7(0));
    // The file is read only after the drill has closed and the program has exited, so whatever
    // either step writes is already in it.
    form6().ExitMain();
    EXPECT_EQ(LessonText(read(file)).sentence(3).scores, before);
}

// The same faultless typing runs in both modes. Test mode gives 100, adds it to the history and
// plays the sound; practice leaves the score at 0 and the history as it was.
TEST_F(FillInTest, AFullScorePlaysItsSoundAndPracticeScoresNothing) {
    for (const char* mode : {"2", "1"}) {
        SCOPED_TRACE(mode);
        platform::forms::Forms::reset();
        setFillIn("听写模式", mode);
        setFillIn("句子", "3");
        Form8& w = openFillIn();
        for (const char* word : {"what ", "is ", "your "}) {
            typeText(w.Text1, QString::fromUtf8(word));
        }
        media.clearLog();
        typeText(w.Text1, QStringLiteral("name "));
        const bool test = *mode == '2';
        EXPECT_EQ(opened(QStringLiteral("sen100.wav")) > 0, test);
        EXPECT_EQ(w.Label9.caption(), test ? QStringLiteral("100") : QStringLiteral("0"));
        EXPECT_EQ(w.ScoreHistory.endsWith(QStringLiteral("100")), test);
        // Space goes on to the next sentence.
        typeText(w.Text1, QStringLiteral(" "));
        EXPECT_EQ(w.Label7.caption(), QStringLiteral("4"));
    }
}

// Filling costs the full weight of a blank, 25 here, twice the price of a wrong try. The charge
// stays when a shown word is made a blank again, so the cost only grows within the sentence.
TEST_F(FillInTest, TheFillButtonAndACellClickChargeAWholeWord) {
    setFillIn("句子", "3");
    Form8& w = openFillIn();
    click(w.Command15);
    EXPECT_EQ(blankTexts(w), (QStringList{"is", "your", "name"}));
    EXPECT_DOUBLE_EQ(w.Costs.FillCost, 25);
    // A click on a blank reveals it; on a shown word it makes a blank again, for nothing.
    click(w.Label1(5));  // "your"
    EXPECT_EQ(blankTexts(w), (QStringList{"is", "name"}));
    EXPECT_DOUBLE_EQ(w.Costs.FillCost, 50);
    click(w.Label1(1));  // "What"
    EXPECT_EQ(blankTexts(w), (QStringList{"What", "is", "name"}));
    // The reopened blank comes before the others, so it becomes the current one and the next fill
    // starts with it.
    EXPECT_EQ(w.CurrentBlank, 1);
    EXPECT_DOUBLE_EQ(w.Costs.FillCost, 50);
    // F2 fills; once complete it goes on.
    for (int i = 0; i < 3; ++i) {
        pressKey(w.Text1, platform::forms::vbKeyF2);
    }
    EXPECT_TRUE(blankTexts(w).isEmpty());
    pressKey(w.Text1, platform::forms::vbKeyF2);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("4"));
}

TEST_F(FillInTest, EachSentenceSoundsTheSetNumberOfTimesWithItsGap) {
    setFillIn("朗读次数", "3");
    setFillIn("间隔时间", "2");
    Form6& main = startFillIn();
    media.clearLog();
    // The moment of opening in milliseconds, from which the starts are measured. Within this test
    // the name hides the fixture's opened() counter.
    const qint64 opened = clock.elapsedMs();
    click(main.Command4);
    // Advances the clock in steps of 10 ms and gives each new seek line in the log the time at
    // which it is first seen. `seen` keeps the place in the log, so a line is counted once; a
    // start can be dated up to one step late, which is what the tolerances below allow for.
    auto seeks = [&](int steps) {
        QList<double> starts;
        int seen = 0;
        for (int step = 0; step < steps; ++step) {
            const QStringList log = media.log();
            for (; seen < log.size(); ++seen) {
                if (log[seen].contains(QStringLiteral(" seek "))) {
                    starts.append((clock.elapsedMs() - opened) / 1000.0);
                }
            }
            clock.advance(10);
        }
        return starts;
    };
    // 1500 steps are 15 s. Three plays start near 1.2, 5.2 and 9.2 s; a fourth would start near
    // 13.2 s and still fall inside, so the size check also proves that the reading stops.
    const QList<double> starts = seeks(1500);
    ASSERT_EQ(starts.size(), 3);
    EXPECT_NEAR(starts[0], 1.2, 0.02);
    for (int i = 1; i < 3; ++i) {
        // From one start to the next there are 2 s of sound and then the wait of Timer1, which is
        // the gap of 2 s plus 10 ms.
        const double gap = starts[i] - starts[i - 1];
        EXPECT_GE(gap, 2 + 2.01 - 0.011) << "play " << i;
        EXPECT_LE(gap, 2 + 2.01 + 0.02 + 0.011) << "play " << i;
    }
    // "朗读" afterwards plays it once.
    media.clearLog();
    // The repeat count was used up by the opening. Timer1_Timer plays again only while the number
    // of plays is below Label12, so this reading stays single; a repeat would be due after about 4
    // s, and 800 steps cover 8 s.
    click(form8().Command4);
    int more = 0;
    for (int step = 0; step < 800; ++step) {
        clock.advance(10);
    }
    for (const QString& line : media.log()) {
        more += line.contains(QStringLiteral(" seek ")) ? 1 : 0;
    }
    EXPECT_EQ(more, 1);
}

// The count can pass 60 but not fall below 0, while the gap stays between 0 and 60 seconds. The
// interval follows the gap as seconds times 1000 plus 10, so 60 gives 60010 and 0 gives 10.
TEST_F(FillInTest, TheSpinnersKeepTheCountAndTheGapInRange) {
    struct Case {
        const char* count;
        const char* gap;
        // The handler of the spinner under test, held as a member pointer so that one loop can
        // drive all four buttons.
        void (Form8::*button)();
        const char* countAfter;
        const char* gapAfter;
        int interval;
    };
    const Case cases[] = {
        {"60", "0", &Form8::Command6_Click, "61", "0", 10},
        {"1", "0", &Form8::Command8_Click, "0", "0", 10},
        {"0", "0", &Form8::Command8_Click, "0", "0", 10},
        // A count or gap that is no number takes the master's, 2 times and 3 seconds.
        {"x", "0", &Form8::Command6_Click, "3", "0", 10},
        {"1", "60", &Form8::Command10_Click, "1", "60", 60010},
        {"1", "59", &Form8::Command10_Click, "1", "60", 60010},
        {"1", "0", &Form8::Command9_Click, "1", "0", 10},
        {"1", "x", &Form8::Command9_Click, "1", "2", 2010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + "/" + c.gap);
        platform::forms::Forms::reset();
        setFillIn("朗读次数", c.count);
        setFillIn("间隔时间", c.gap);
        Form8& w = openFillIn();
        (w.*c.button)();
        EXPECT_EQ(w.Label12.caption(), QString::fromUtf8(c.countAfter));
        EXPECT_EQ(w.Label13.caption(), QString::fromUtf8(c.gapAfter));
        // Only the two gap buttons are held to an interval; the count has no part in it.
        if (c.button == &Form8::Command10_Click || c.button == &Form8::Command9_Click) {
            EXPECT_EQ(w.Timer1.interval(), c.interval);
        }
    }
    // A gap of nothing waits 10 ms; a negative one is damage and takes the master gap, 3 s.
    platform::forms::Forms::reset();
    setFillIn("间隔时间", "0");
    EXPECT_EQ(openFillIn().Timer1.interval(), 10);
    platform::forms::Forms::reset();
    setFillIn("间隔时间", "-3");
    EXPECT_EQ(openFillIn().Timer1.interval(), 3010);
}

// Sentence 3 holds no "☆", so switching to new words cannot stay on it and moves forward to 5.
// Switching back has no such need, and the sentence is only rebuilt with all its words blank.
TEST_F(FillInTest, F11OnASentenceWithoutNewWordsMovesToTheNextWithOne) {
    setFillIn("句子", "3");
    Form8& w = openFillIn();
    pressKey(w.Text1, kF11);
    EXPECT_EQ(w.FillMode, 1);
    EXPECT_TRUE(w.Option1.value());
    // The main window's copy of the blank mode changes with the key press itself, without waiting
    // for the drill to close.
    EXPECT_EQ(form6().Label9(10).caption(), QStringLiteral("1"));
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("5"));
    EXPECT_EQ(blankTexts(w), QStringList{"meet"});
    // Back to every word: the same sentence rebuilt.
    pressKey(w.Text1, kF11);
    EXPECT_EQ(w.FillMode, 0);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("5"));
    EXPECT_EQ(blankTexts(w), (QStringList{"Nice", "to", "meet", "you", "Tom"}));
    EXPECT_EQ(form6().Label9(10).caption(), QStringLiteral("0"));
}

// The option buttons lead to the same result as F11, including the move from sentence 3 to 5 and
// the copy kept in the main window.
TEST_F(FillInTest, TheOptionButtonsChangeTheBlankMode) {
    setFillIn("句子", "3");
    Form8& w = openFillIn();
    click(w.Command14);
    EXPECT_TRUE(w.Picture7.isVisible());
    click(w.Option1);
    EXPECT_EQ(w.FillMode, 1);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("5"));
    EXPECT_EQ(form6().Label9(10).caption(), QStringLiteral("1"));
    click(w.Option2);
    EXPECT_EQ(w.FillMode, 0);
    EXPECT_EQ(form6().Label9(10).caption(), QStringLiteral("0"));
    click(w.Check3);
    // The Chinese line and its mask share one switch: when Label4 goes, Label11(2) takes its
    // place.
    EXPECT_FALSE(w.Label4.isVisible());
    EXPECT_TRUE(w.Label11(2).isVisible());
    click(w.Command3);
    EXPECT_FALSE(w.Picture7.isVisible());
}

TEST_F(FillInTest, ThankYouIsOneBlankThatCountsAsTwoWords) {
    setFillIn("只听写关键词", "1");
    setFillIn("句子", "5");
    Form8& w = openFillIn(3);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("5"));
    EXPECT_EQ(blankTexts(w), QStringList{"Thank you"});
    // "Thank you" fills one blank but adds two to the count. The weight is worked out per word,
    // 100 / 4 = 25, and not per blank.
    EXPECT_EQ(w.WordCount, 4);
    EXPECT_DOUBLE_EQ(w.BlankWeight, 25);
    // Typed in one piece: the space goes into the box.
    typeText(w.Text1, QStringLiteral("thank you "));
    EXPECT_TRUE(blankTexts(w).isEmpty());
}

TEST_F(FillInTest, TheChineseLineIsMaskedUntilF10) {
    setFillIn("显示中文", "0");
    Form8& w = openFillIn();
    EXPECT_FALSE(w.Label4.isVisible());
    EXPECT_TRUE(w.Label11(2).isVisible());
    EXPECT_FALSE(w.Label11(2).caption().isEmpty());
    // One "■" stands for each character of the Chinese line except "，" and "。", which are left out
    // of the count.
    EXPECT_EQ(w.Label11(2).caption().count(QStringLiteral("■")),
              w.Label4.caption().size() - w.Label4.caption().count(u'，') -
                  w.Label4.caption().count(u'。'));
    pressKey(w.Text1, 121);
    EXPECT_TRUE(w.Label4.isVisible());
    EXPECT_FALSE(w.Label11(2).isVisible());
    EXPECT_FALSE(w.Frame4.isVisible());  // F10 hides the prompt
    // Revealing the Chinese is free and does not touch the setting: no cost is added and Check3
    // stays unticked.
    EXPECT_DOUBLE_EQ(w.Costs.sum(), 0);
    EXPECT_EQ(w.Check3.value(), 0);
}

// Enter on an empty box moves to sentence 2, then the count and the gap are each raised by one, so
// the values handed back differ from those the window opened with.
TEST_F(FillInTest, ClosingHandsTheSettingsBack) {
    Form8& w = openFillIn();
    pressKey(w.Text1, platform::forms::vbKeyReturn);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    click(w.Command6);
    click(w.Command10);
    w.requestClose();  // the window manager's close acts as the close button
    Form6& main = form6();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.Label9(0).caption(), QStringLiteral("1"));
    EXPECT_EQ(main.Label9(1).caption(), QStringLiteral("1"));
    EXPECT_EQ(main.Label9(2).caption(), QStringLiteral("1"));
    EXPECT_EQ(main.Label9(11).caption(), QStringLiteral("1"));
    EXPECT_EQ(main.Label9(12).caption(), QStringLiteral("2"));
    // Opening again shows that the sentence number handed back is the one used next. The window is
    // asked for through form8() because the earlier one has been unloaded.
    click(main.Command4);
    EXPECT_EQ(form8().Label7.caption(), QStringLiteral("2"));
}

// Each of the three engines is tried with both ways out, the close button and ExitWord.
TEST_F(FillInTest, LeavingTheDrillStopsTheSentenceInEveryEngine) {
    struct Case {
        const char* engine;  // 1 media player, 2 RealAudio, 3 MCI
        bool closeButton;    // the close button, else the exit the main window calls
    };
    const Case cases[] = {{"1", true},  {"1", false}, {"2", true},
                          {"2", false}, {"3", true},  {"3", false}};
    auto playing = [this] {
        for (const platform::testing::SimulatedEngine* engine : media.engines()) {
            if (engine->state() == platform::media::PlayState::Playing) {
                return true;
            }
        }
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "engine " << c.engine << (c.closeButton ? " close button" : " exit"));
        platform::forms::Forms::reset();
        Form8& w = openFillIn(1, c.engine);
        click(w.Command4);  // "朗读"
        // Waits up to 3 s of simulated time for the sound to begin. The limit turns an engine that
        // never starts into a failed assertion instead of an endless loop.
        for (int step = 0; step < 300 && !playing(); ++step) {
            clock.advance(10);
        }
        ASSERT_TRUE(playing()) << "the sentence plays";
        if (c.closeButton) {
            click(w.Command7(0));
        } else {
            w.ExitWord();
        }
        EXPECT_FALSE(form8().isLoaded());
        EXPECT_FALSE(playing()) << "the sentence stops with the window";
        // Five more seconds give a repeat or a delayed reading time to fire, which would show a
        // timer that outlived the window.
        clock.advance(5000);
        EXPECT_FALSE(playing()) << "and nothing plays on after it";
    }
}

TEST_F(FillInTest, TheNextLessonReopensTheWindowWhereItWas) {
    setFillIn("句子", "4");
    Form8& w = openFillIn();
    // Ticked while sentence 4 is showing, so the next step onto the last sentence already offers
    // the next lesson.
    form6().Check2.setValue(1);
    w.move(300, 450);
    click(w.Command1);
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("下一课"));
    // In Command1_Click the record start moves to the end of the last record, which is no longer
    // below the text's size; with Check2 ticked and the opening over, WordNextLesson runs instead
    // of the wrap to sentence 1.
    click(w.Command1);
    // Asked for again because the change of lesson closes the window and opens it anew. The
    // position set by the move must survive that, which WordLastLeft shows.
    Form8& next = form8();
    EXPECT_TRUE(next.isVisible());
    EXPECT_FALSE(form6().isVisible());
    EXPECT_EQ(form6().CurrentLesson.toVal(), 3);
    EXPECT_EQ(next.Label7.caption(), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(next.left(), 300);
    EXPECT_FLOAT_EQ(next.top(), 450);
    EXPECT_FLOAT_EQ(next.WordLastLeft, 300);
    EXPECT_EQ(form6().SoundIndex.toVal(), 5);
}

// Opened in new-word mode at a saved sentence past the lesson's last new word, the window shows
// the lesson's first new word, even with automatic next lesson ticked: handing over from inside
// its own opening would close and reopen the window while it is still being loaded.
TEST_F(FillInTest, AnOpeningPastTheLastNewWordWrapsInsteadOfChangingTheLesson) {
    setFillIn("只听写关键词", "1");
    setFillIn("句子", "3");
    // Three records with the only "☆" in the first. From the saved sentence 3 a search forward
    // finds nothing, which is the case where the next lesson would be due.
    Form6& main =
        startFillIn(1, "1",
                    QStringLiteral("*A new☆ day.#新的一天。#000# #1#2#3#4*Good.#好。#000# #5#6#7#8"
                                   "*Fine.#好的。#000# #9#10#11#12*"));
    // Ticked before the drill opens, so that loading_ alone keeps Command1_Click from calling
    // WordNextLesson; it goes on to the first new word instead and disables Command2.
    main.Check2.setValue(1);
    const double lesson = main.CurrentLesson.toVal();
    click(main.Command4);
    Form8& w = form8();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(main.CurrentLesson.toVal(), lesson);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    EXPECT_EQ(blankTexts(w), QStringList{"new"});
    EXPECT_FALSE(w.Command2.isEnabled());
}

TEST_F(FillInTest, TheLastSentenceTipLeadsBackToTheFirst) {
    setFillIn("句子", "5");
    Form8& w = openFillIn();
    form6().Check2.setValue(1);
    click(w.Command5);  // redo: same sentence
    // Check2 was ticked after the window had opened on sentence 5. Going back to 4 and forward
    // again makes the step onto the last sentence run with the box ticked, which gives the button
    // its caption for the next lesson.
    pressKey(w.Text1, platform::forms::vbKeyPageUp);
    pressKey(w.Text1, platform::forms::vbKeyPageDown);
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("下一课"));
    // Command1_MouseMove shows the tip only while the button carries exactly this caption, so the
    // check above is a precondition of the hover.
    platform::testing::hover(w.Command1);
    EXPECT_TRUE(w.SenTipPicture.isVisible());
    click(w.ThisLabel);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    EXPECT_FALSE(w.SenTipPicture.isVisible());
    EXPECT_FALSE(w.Command2.isEnabled());
}

// Five words make each worth 20. Nothing is filled during the first 265 ms; three fills then leave
// "is" and "Anna" and cost 3 * 20 = 60. The last second proves that releasing the button ends the
// repeat.
TEST_F(FillInTest, HoldingTheFillButtonFillsWordAfterWord) {
    Form8& w = openFillIn();  // Hello, my name is Anna.
    w.Command15_MouseDown(platform::forms::vbLeftButton, 0, 0, 0);
    clock.advance(265);  // the second tick of the hold starts the repeat
    EXPECT_EQ(blankTexts(w).size(), 5);
    clock.advance(70);  // three fills 30 ms apart
    w.Command15_MouseUp(platform::forms::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(blankTexts(w), (QStringList{"is", "Anna"}));
    EXPECT_EQ(w.FillHoldTicks, 0);
    clock.advance(1000);
    EXPECT_EQ(blankTexts(w).size(), 2);
    EXPECT_DOUBLE_EQ(w.Costs.FillCost, 60);
}

// With engine 3 the key only brings up a message, and Option6 stays chosen. With the default
// engine it selects Option7 and the player itself runs at half speed.
TEST_F(FillInTest, AltTogglesTheSpeedOnlyWithTheMediaPlayer) {
    Form8& w = openFillIn(1, "3");
    pressKey(w.Text1, platform::forms::vbKeyMenu);
    EXPECT_EQ(platform::testing::lastMessageText(dialogs),
              QStringLiteral("该功能仅在使用默认发音引擎时有效。"));
    EXPECT_TRUE(form6().Option6.value());
    platform::forms::Forms::reset();
    Form8& again = openFillIn();
    pressKey(again.Text1, platform::forms::vbKeyMenu);
    EXPECT_TRUE(form6().Option7.value());
    EXPECT_DOUBLE_EQ(form14().WindowsMediaPlayer1().rate(), 0.5);
}

TEST_F(FillInTest, AShortRecordReadsItsMissingFieldsAsEmpty) {
    // The record ends after its second field. The "☆" marks the word but is not part of the blank,
    // which reads "Hello", and the closing "*" starts no second record, so the sentence count is
    // 1.
    Form8& w = openFillIn(1, "1", QStringLiteral("*Hello☆ world#你好*"));
    EXPECT_EQ(blankTexts(w), (QStringList{"Hello", "world"}));
    EXPECT_EQ(w.Label4.caption(), QStringLiteral("你好"));
    // The copy's missing fields are the book lesson's (a new copy's score history).
    EXPECT_EQ(w.ScoreHistory, QStringLiteral("000"));
    EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 0);
    EXPECT_EQ(w.Label6.caption(), QStringLiteral("1"));
}

TEST_F(FillInTest, ALongLessonMovesItsCountLeft) {
    QStringList sentences;
    for (int i = 0; i < 12; ++i) {
        // Each sentence carries a "☆" because a lesson without one would not open the drill at
        // all. Twelve of them give the count a second digit, which moves its label from 9225 to
        // 9200.
        sentences << QStringLiteral("Word%1 here☆.").arg(QChar(u'a' + i));
    }
    Form8& w = openFillIn(1, "1", testing::dictationLesson(sentences));
    EXPECT_EQ(w.Label6.caption(), QStringLiteral("12"));
    EXPECT_FLOAT_EQ(w.Label6.left(), 9200);
    platform::forms::Forms::reset();
    EXPECT_FLOAT_EQ(openFillIn().Label6.left(), 9225);
}

TEST_F(FillInTest, EscMinimisesWithAnEmptyCaption) {
    Form8& w = openFillIn();
    pressKey(w.Text1, platform::forms::vbKeyEscape);
    EXPECT_EQ(w.caption(), QString());
    EXPECT_EQ(w.windowState(), 1);
}

// Enter does two jobs: with text in the box it checks the word, and with an empty box it goes on,
// even when blanks remain. That differs from the space, which counts an empty box as a wrong try.
TEST_F(FillInTest, EnterChecksATypedWordAndGoesOnOnlyOnceTheSentenceIsDone) {
    setFillIn("听写模式", "2");  // test mode: a finished sentence is scored
    setFillIn("句子", "3");      // What is your name?
    struct Case {
        const char* typed;
        bool right;          // the blank is filled
        const char* label7;  // the sentence shown afterwards
    };
    const Case cases[] = {
        {"What", true, "3"},
        {"wat", false, "3"},
        {"", false, "4"},  // nothing typed: Enter goes on, as PageDown does
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::forms::Forms::reset();
        Form8& w = openFillIn();
        ASSERT_EQ(w.Label7.caption(), QStringLiteral("3"));
        typeText(w.Text1, QString::fromUtf8(c.typed));
        media.clearLog();
        pressKey(w.Text1, platform::forms::vbKeyReturn);
        EXPECT_EQ(w.Label7.caption(), QString::fromUtf8(c.label7));
        // Once Enter has gone on, the blanks and costs belong to sentence 4, so the word checks
        // apply only where sentence 3 is still showing.
        if (QByteArray(c.label7) == "3") {
            EXPECT_EQ(blankTexts(w).contains(QStringLiteral("What")), !c.right);
            EXPECT_EQ(opened(QStringLiteral("wright.wav")) > 0, c.right);
            EXPECT_EQ(opened(QStringLiteral("wordwrong.wav")) > 0, !c.right);
            EXPECT_EQ(w.Picture11.isVisible(), !c.right);  // the wrong mark
            // A right word empties the box for the next blank; a wrong one stays there to be
            // corrected.
            EXPECT_EQ(w.Text1.text(), c.right ? QString() : QString::fromUtf8(c.typed));
            EXPECT_DOUBLE_EQ(w.Costs.WrongTryCost, c.right ? 0 : 12.5);
        }
    }

    // The whole sentence typed word by word with Enter: scored, then Enter goes on.
    platform::forms::Forms::reset();
    Form8& w = openFillIn();
    for (const char* word : {"what", "is", "your", "name"}) {
        typeText(w.Text1, QString::fromUtf8(word));
        pressKey(w.Text1, platform::forms::vbKeyReturn);
        // Checked after the last word as well: the Enter that completes the sentence must not also
        // leave it, or the score would pass unseen.
        ASSERT_EQ(w.Label7.caption(), QStringLiteral("3")) << word;
    }
    EXPECT_TRUE(blankTexts(w).isEmpty());
    EXPECT_TRUE(w.Frame5.isVisible());
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("100"));
    EXPECT_TRUE(w.ScoreHistory.endsWith(QStringLiteral("100")));
    // No sentence was finished in the cases above, so this sound can only come from the one just
    // completed.
    EXPECT_GT(opened(QStringLiteral("sen100.wav")), 0);
    pressKey(w.Text1, platform::forms::vbKeyReturn);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("4"));
}

}  // namespace
}  // namespace lumeno
