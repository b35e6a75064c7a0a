// The fill-in drill's hints: asked for by F3 to F9 and the hint labels, switched on for every new
// blank, each with its cost; the word looked up once per blank, its phrase and its sound.
#include <gtest/gtest.h>

#include "lumeno/fillin/form8_fixture.h"
#include "platform/forms/keys.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::pressKey;
using platform::testing::typeText;
using testing::blankTexts;
using testing::FillInTest;

// The Windows key code of F3. The other function keys follow without a gap, so kF3 + 6 is F9.
constexpr int kF3 = 114;

// The four blanks of the sentence weigh 25 each. That gives 25/10 for the length, 25/5 for
// meaning, phonetic and sound, 25/2 for one letter of the two in "My", 25/2 for the word and 3 ×
// 25 for the sentence.
TEST_F(FillInTest, EachHintShowsAndCostsItsShare) {
    setFillIn("句子", "4");  // My name is Tom.
    struct Case {
        int key;  // F3 … F9
        // -1 stands for the sound hint, which has no label to read; only its cost is checked.
        int label;
        const char* shown;
        double cost;
    };
    const Case cases[] = {
        {kF3, 3, " 2", 2.5},
        {kF3 + 1, 4, " pron. 我的", 5},
        {kF3 + 2, 5, "  maɪ", 5},
        {kF3 + 3, -1, "", 5},
        {kF3 + 4, 7, "  M", 12.5},
        {kF3 + 5, 8, " My", 12.5},
        {kF3 + 6, 9, "My name is Tom.", 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A fresh window for each key, so that the sum of the costs holds that one hint alone.
        platform::forms::Forms::reset();
        Form8& w = openFillIn();
        // The costs in the table are worked out for this weight, so a different one stops the test
        // here.
        ASSERT_EQ(w.BlankWeight, 25);
        pressKey(w.Text1, c.key);
        if (c.label > 0) {
            EXPECT_EQ(w.Label3(c.label).caption(), QString::fromUtf8(c.shown));
        }
        EXPECT_FALSE(w.Frame4.isVisible());
        EXPECT_DOUBLE_EQ(w.Costs.sum(), c.cost);
    }
}

// The fourth blank is "name". After the wrong try "nam" the count stands at 3, so the first F7
// completes the word and sets the count back to 0, and the second starts again at "n".
TEST_F(FillInTest, TheLetterHintShowsOneMoreLetterEachTimeAndAfterAWrongTry) {
    setFillIn("句子", "3");
    Form8& w = openFillIn();
    for (const char* word : {"what ", "is ", "your "}) {
        typeText(w.Text1, QString::fromUtf8(word));
    }
    typeText(w.Text1, QStringLiteral("nam "));
    EXPECT_EQ(w.LettersShown, 3);
    pressKey(w.Text1, kF3 + 4);
    EXPECT_EQ(w.Label3(7).caption(), QStringLiteral("  name"));
    EXPECT_EQ(w.LettersShown, 0);
    pressKey(w.Text1, kF3 + 4);
    EXPECT_EQ(w.Label3(7).caption(), QStringLiteral("  n"));
    // Two requests at 25/4 each make 12.5; the wrong try adds nothing to this cost.
    EXPECT_DOUBLE_EQ(w.Costs.LetterHintCost, 2 * 25.0 / 4);
}

// The five blanks of the default sentence weigh 20 each, so one length hint costs 2 and the double
// click costs 4. The label still shows the length of "Hello" just once.
TEST_F(FillInTest, ADoubleClickOnAHintLabelChargesTwice) {
    Form8& w = openFillIn();
    platform::testing::doubleClick(w.Label14(3));
    EXPECT_EQ(w.Label3(3).caption(), QStringLiteral(" 5"));
    EXPECT_DOUBLE_EQ(w.Costs.LengthHintCost, 2 * 20.0 / 10);
}

// Checks that the captions follow the blank: "5" and "H" for "Hello" become "2" and "m" for "my"
// once the first word is typed.
TEST_F(FillInTest, LengthAndLetterSwitchedOnShowForEveryNewBlank) {
    setFillIn("词长", "True");
    setFillIn("字母", "1");
    Form8& w = openFillIn();  // Hello, my name is Anna.
    EXPECT_TRUE(w.Option5(3).value());
    EXPECT_TRUE(w.Option5(7).value());
    EXPECT_TRUE(w.Image2(3).picture().endsWith(QStringLiteral("/checked.bmp")));
    EXPECT_TRUE(w.Image2(4).picture().endsWith(QStringLiteral("/unchecked.bmp")));
    EXPECT_EQ(w.Label3(3).caption(), QStringLiteral("5 "));
    EXPECT_EQ(w.Label3(7).caption(), QStringLiteral("H  "));
    EXPECT_EQ(w.LettersShown, 1);
    // Length costs 20/10 and one letter of five costs 20/5, so the first blank starts with 6
    // already charged.
    EXPECT_DOUBLE_EQ(w.Costs.sum(), 20.0 / 10 + 20.0 / 5);
    EXPECT_FALSE(w.Frame4.isVisible());
    typeText(w.Text1, QStringLiteral("hello "));
    EXPECT_EQ(w.Label3(3).caption(), QStringLiteral("2 "));
    EXPECT_EQ(w.Label3(7).caption(), QStringLiteral("m  "));
    // The next letter hint on demand shows two letters.
    pressKey(w.Text1, kF3 + 4);
    EXPECT_EQ(w.Label3(7).caption(), QStringLiteral("  my"));
}

TEST_F(FillInTest, TheSoundSwitchPlaysTheWordOnce350msLater) {
    setFillIn("读音", "True");
    setFillIn("句子", "3");
    Form8& w = openFillIn();
    for (const char* word : {"what ", "is "}) {
        typeText(w.Text1, QString::fromUtf8(word));
    }
    // Earlier blanks play their sounds too; clearing the log leaves only what follows.
    media.clearLog();
    typeText(w.Text1, QStringLiteral("your "));  // "name" is current: its sound follows
    // Timer6 waits 350 ms: at 340 nothing has been opened, at 360 the file has been opened once,
    // and a further second adds nothing.
    clock.advance(340);
    EXPECT_EQ(opened(QStringLiteral("name.wav")), 0);
    clock.advance(20);
    EXPECT_EQ(opened(QStringLiteral("name.wav")), 1);
    clock.advance(1000);
    EXPECT_EQ(opened(QStringLiteral("name.wav")), 1);
    EXPECT_TRUE(w.WordLookedUp);
    EXPECT_EQ(w.Lookup.SoundWord, QStringLiteral("name"));
}

// Mode "1" is practice and "2" is the test. In the test a click changes the check image, while the
// switch, the stored setting, the hint and the cost stay as they were.
TEST_F(FillInTest, AHintSwitchIsStoredInPracticeAndStaysOffInTest) {
    for (const char* mode : {"1", "2"}) {
        SCOPED_TRACE(mode);
        platform::forms::Forms::reset();
        setFillIn("听写模式", mode);
        Form8& w = openFillIn();
        click(w.Image2(3));
        const bool practice = *mode == '1';
        EXPECT_EQ(w.Option5(3).value(), practice);
        EXPECT_TRUE(w.Image2(3).picture().endsWith(QStringLiteral("/checked.bmp")));
        EXPECT_EQ(form6().Label9(3).caption(),
                  practice ? QStringLiteral("True") : QStringLiteral("False"));
        // Switched on in practice it shows at once, with its cost.
        EXPECT_EQ(w.Label3(3).caption(), practice ? QStringLiteral(" 5") : QString());
        EXPECT_DOUBLE_EQ(w.Costs.LengthHintCost, practice ? 2 : 0);
        // The second click switches the hint off and empties its label as well.
        click(w.Image2(3));
        EXPECT_FALSE(w.Option5(3).value());
        EXPECT_EQ(w.Label3(3).caption(), QString());
    }
}

// The dictionary written here has "go" but no "goes", so the meaning can only come through the
// base form.
TEST_F(FillInTest, TheWordIsLookedUpOncePerBlankThroughItsBaseForm) {
    const QString text = testing::dictationLesson({QStringLiteral("She goes☆ home.")});
    writeRtf(
        QStringLiteral("\\dkl.ocb"),
        QStringLiteral("$go[ɡəʊ]v. 去$go home[ɡəʊ həʊm]回家$home[həʊm]n. 家$she[ʃiː]pron. 她$"));
    Form8& w = openFillIn(1, "1", text);
    typeText(w.Text1, QStringLiteral("she "));
    // With "she" typed, "goes" is the current blank and "home" the cell after it, which the phrase
    // search needs.
    ASSERT_EQ(blankTexts(w), (QStringList{"goes", "home"}));
    pressKey(w.Text1, kF3 + 1);
    EXPECT_EQ(w.Label3(4).caption(), QStringLiteral(" v. 去"));
    EXPECT_EQ(w.Lookup.LookupWord, QStringLiteral("go"));
    // The two-word phrase from the headword: "go home".
    EXPECT_EQ(w.Label3(10).caption(), QStringLiteral("[词组]"));
    EXPECT_EQ(w.Label3(11).caption(), QStringLiteral("回家"));
    pressKey(w.Text1, kF3 + 5);
    // The word hint shows the form in the sentence, "goes", while the phrase beside it keeps the
    // dictionary's "go home".
    EXPECT_EQ(w.Label3(8).caption(), QStringLiteral(" goes"));
    EXPECT_EQ(w.Label3(12).caption(), QStringLiteral("go home"));
    EXPECT_TRUE(w.WordLookedUp);
}

// Presses all keys from F3 to F9 after the last word; ShowHint returns before its switch, so the
// sum stays 0.
TEST_F(FillInTest, NoHintAfterTheSentenceIsComplete) {
    setFillIn("句子", "4");
    Form8& w = openFillIn();
    for (const char* word : {"my ", "name ", "is ", "tom "}) {
        typeText(w.Text1, QString::fromUtf8(word));
    }
    ASSERT_TRUE(blankTexts(w).isEmpty());
    for (int key = kF3; key <= kF3 + 6; ++key) {
        pressKey(w.Text1, key);
    }
    EXPECT_DOUBLE_EQ(w.Costs.sum(), 0);
}

}  // namespace
}  // namespace lumeno
