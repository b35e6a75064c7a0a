// What the learner sees of word fill and of word study's spelling box: the toolbar in one row
// ("填写" reached in practice, covered by "提示" in the test), the answer box over the blank, the
// completion notice with its whole text, the test panel's counts; the spelling box with its clear
// icon and its right notice. At the design size and maximised.
#include "Didede/typing/word_fill_fixture.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::expectShown;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

class WordFillScreen : public WordFillTest {
  protected:
    Form1& shown(bool test, bool maximised) {
        Form1& f = wordFill(test);
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.WordFrist();
        platform::testing::paintNow();
        return f;
    }
};

TEST_F(WordFillScreen, TheToolbarTheBoxAndTheNotice) {
    for (const bool test : {false, true}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(maximised ? "maximised" : "design size");
            SCOPED_TRACE(test ? "test" : "practice");
            Form1& f = shown(test, maximised);
            type(f, u"T"_s);
            platform::testing::paintNow();
            QList<Control*> row = {&f.Command1, &f.Command7(2), &f.Command7(1), &f.Command7(0),
                                   &f.Command8};
            if (!test) {
                row << &f.Command9;
            }
            for (Control* c : row) {
                expectShown(f, *c);
                // One row, as the panels' other button bars: the exam's bar covers none of it.
                EXPECT_FLOAT_EQ(c->top(), f.Command5.top());
            }
            EXPECT_FLOAT_EQ(f.Command9.top(), f.Command5.top());
            // The previous word's look-alike at the first word (its twin lies over it).
            expectShown(f, f.Command7(4));
            if (test) {
                // "填写" lies under "提示".
                EXPECT_EQ(topControlAt(f, f.Command9), &f.Command7(1));
            }
            expectShown(f, f.CurrentWordWriteText, true, true);
            // A wrong letter first: the test stores the long wrong mark.
            type(f, u"ox"_s);
            key(f, platform::forms::vbKeyLeft);
            type(f, u"Tom"_s);
            platform::testing::paintNow();
            expectShown(f, f.Picture7(0), false);
            expectShown(f, f.Label1(46), false);
            if (test) {
                for (Control* c : std::initializer_list<Control*>{&f.Picture7(72), &f.Label1(219),
                                                                  &f.Label1(298), &f.Label1(299)}) {
                    expectShown(f, *c, false);
                }
            }
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(WordFillScreen, TheSpellingBoxItsIconAndItsNotice) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = onWords(threeWords());
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.ModeIndex = 6;
        f.ModeSelect();
        // The browsing view: the meaning choice's options would cover the spelling row.
        form2().WordLate(0).choose();
        f.WordFrist();
        platform::testing::paintNow();
        expectShown(f, f.Text1(3), true, false);
        // Its picture comes with the program's design pictures, which the tests do not write.
        expectShown(f, f.IconImage(32), true, false);
        platform::testing::typeText(f.Text1(3), f.Label1(142).caption());
        platform::testing::paintNow();
        expectShown(f, f.Picture7(10), false);
        expectShown(f, f.Label1(148), false);
        platform::forms::Forms::reset();
    }
}

// The wrong-word notices: word fill's under the cues (practice and test), the spelling box's right
// of the box, each whole with its text, at the design size and maximised.
TEST_F(WordFillScreen, TheWrongWordNotices) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        for (const bool test : {false, true}) {
            SCOPED_TRACE(test ? "test" : "practice");
            Form1& f = shown(test, maximised);
            type(f, u"Tx\r"_s);
            platform::testing::paintNow();
            ASSERT_TRUE(f.Picture7(123).isVisible());
            expectShown(f, f.Picture7(123), false);
            expectShown(f, f.Label1(493), false);
            expectShown(f, f.CurrentWordWriteText, true, true);
            if (test) {
                // The test's figures under the notice, none covered by it.
                for (Control* c : std::initializer_list<Control*>{&f.Picture7(72), &f.Label1(219),
                                                                  &f.Label1(298), &f.Label1(299)}) {
                    expectShown(f, *c, false);
                }
            }
            platform::forms::Forms::reset();
        }
        Form1& f = onWords(threeWords());
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.ModeIndex = 6;
        f.ModeSelect();
        form2().WordLate(0).choose();
        f.WordFrist();
        platform::testing::typeText(f.Text1(3), u"qqqqqqqqqqqq\r"_s);
        platform::testing::paintNow();
        ASSERT_TRUE(f.Picture7(124).isVisible());
        expectShown(f, f.Picture7(124), false);
        expectShown(f, f.Label1(494), false);
        expectShown(f, f.Text1(3), true, true);
        platform::forms::Forms::reset();
    }
}

// The cue line's labels stand empty and one pixel wide until a cue is given; they must leave no
// mark on the panel (an opaque empty label draws a grey line beside the stars): the screen is the
// same with each empty cue hidden.
TEST_F(WordFillScreen, EmptyCueLabelsLeaveNoMarkOnThePanel) {
    for (const bool test : {false, true}) {
        SCOPED_TRACE(test ? "test" : "practice");
        Form1& f = shown(test, false);
        int checked = 0;
        for (int i = 0; i <= 4; ++i) {
            platform::forms::Label& cue = f.CurrentWordTextLabel(i);
            SCOPED_TRACE(platform::testing::controlName(cue).toStdString());
            if (!cue.isVisible() || !cue.caption().isEmpty()) {
                continue;
            }
            const QImage with = platform::testing::shownPixels(cue);
            if (with.isNull()) {
                continue;  // no width at all: nothing to draw
            }
            cue.setVisible(false);
            platform::testing::paintNow();
            const QImage without = platform::testing::shownPixels(cue);
            cue.setVisible(true);
            EXPECT_EQ(with, without);
            ++checked;
        }
        EXPECT_GE(checked, 3);
        platform::forms::Forms::reset();
    }
}

// Each cue key writes its cue on the line under the Chinese line, whole and readable, beside the
// ones given before; the button "提示" gives the next one the same way.
TEST_F(WordFillScreen, EachCueIsShownWholeOnTheCueLine) {
    const struct {
        int key;
        int label;
    } cues[] = {{platform::forms::vbKeyF1, 1},
                {platform::forms::vbKeyF1 + 1, 3},
                {platform::forms::vbKeyF1 + 3, 2},
                {platform::forms::vbKeyF1 + 4, 0},
                // F3 reads the word and leaves "复读" at the line's end, a click to read again.
                {platform::forms::vbKeyF1 + 2, 4}};
    for (const bool test : {false, true}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(maximised ? "maximised" : "design size");
            SCOPED_TRACE(test ? "test" : "practice");
            Form1& f = wordFill(test);
            f.WordData = u"$tom[tɒm]n. 汤姆$"_s;
            f.LastLookupWord = QString();
            f.show();
            if (maximised) {
                f.WinMax();
            }
            f.WordFrist();
            for (int i = 0; i <= 3; ++i) {
                ASSERT_TRUE(f.CurrentWordTextLabel(i).caption().isEmpty()) << i;
            }
            for (const auto& cue : cues) {
                key(f, cue.key);
                platform::testing::paintNow();
                platform::forms::Label& label = f.CurrentWordTextLabel(cue.label);
                ASSERT_FALSE(label.caption().trimmed().isEmpty()) << cue.key;
                // Every cue given so far stays in sight with it.
                for (const auto& shown : cues) {
                    expectShown(f, f.CurrentWordTextLabel(shown.label));
                    if (&shown == &cue) {
                        break;
                    }
                }
                EXPECT_GE(label.top(), f.SenChineseLabel.top() + f.SenChineseLabel.height());
            }
            EXPECT_TRUE(f.CurrentWordTextLabel(0).caption().startsWith(u"tom"_s));
            platform::forms::Forms::reset();
        }
    }
    // "提示" gives the first cue not shown yet, readable too.
    Form1& f = wordFill(false);
    f.WordData = u"$tom[tɒm]n. 汤姆$"_s;
    f.LastLookupWord = QString();
    f.show();
    f.WordFrist();
    platform::testing::click(f.Command7(1));
    platform::testing::paintNow();
    EXPECT_EQ(f.CurrentWordTextLabel(1).caption().trimmed(), u"n. 汤姆"_s);
    expectShown(f, f.CurrentWordTextLabel(1));
    platform::forms::Forms::reset();
}

// A word that is not tested shows its tip in a row of its own, under the progress bar: every
// figure of the test panel stays readable.
TEST_F(WordFillScreen, TheTipOfAWordNotTestedLeavesEveryFigureInSight) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shown(true, maximised);
        f.ClickWordIndex = 1;  // "Hello", no new word
        f.GetWord();
        platform::testing::paintNow();
        ASSERT_TRUE(f.Picture7(75).isVisible());
        // Its words name the next-word button as it stands.
        expectShown(f, f.Picture7(75), false);
        expectShown(f, f.Label1(501), false);
        EXPECT_EQ(f.Label1(501).caption(),
                  QStringLiteral(u"提示：当前单词非测试词，请点击“%1”开始测试")
                      .arg(f.Command6.isVisible() ? f.Command6.caption() : f.Command1.caption()));
        for (int i : {300, 299, 303, 309, 310, 313, 314, 470, 298, 311, 312, 302, 219}) {
            expectShown(f, f.Label1(i), false);
        }
        // The typed-word count has its caption before it.
        EXPECT_LT(f.Label1(470).left() + f.Label1(470).width(), f.Label1(298).left());
        EXPECT_FLOAT_EQ(f.Label1(470).top(), f.Label1(298).top());
        expectShown(f, f.Picture7(76), false, false);
        // Back on a test word the tip goes; its row stays inside the panel.
        f.WordFrist();
        platform::testing::paintNow();
        EXPECT_FALSE(f.Picture7(75).isVisible());
        EXPECT_LE(f.Picture7(75).top() + f.Picture7(75).height(), f.Picture7(72).height());
        platform::forms::Forms::reset();
    }
}

TEST_F(WordFillScreen, ALessonWithoutNewWordsSaysSoAndLeadsToTheNextLesson) {
    const QStringList plain = {
        sentence({token(u"Look"_s, u"look"_s), token(u"at"_s, u"at"_s), u"."_s}, 1),
        sentence({token(u"This"_s, u"this"_s), token(u"is"_s, u"be"_s), u"."_s}, 2),
    };
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = wordFill(false, plain);
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.WordFrist();
        platform::testing::paintNow();
        ASSERT_EQ(f.WordCountLabel.caption(), u"0"_s);
        // The notice says why, whole; "下一课" stands in the next word's place and is enabled.
        EXPECT_EQ(f.Label1(46).caption(), u"本课没有生词，请点击“下一课”进入下一课"_s);
        expectShown(f, f.Picture7(0), false);
        expectShown(f, f.Label1(46), false);
        // One notice: no tip to start a test, no pass tick or "再次测试" for a test of no words.
        EXPECT_FALSE(f.Picture7(75).isVisible());
        EXPECT_FALSE(f.IconImage(34).isVisible());
        EXPECT_FALSE(f.Label1(262).isVisible());
        // The Chinese line (covered or shown) stays clear of the notice and of the return notice.
        f.Picture7(59).setVisible(true);
        platform::testing::paintNow();
        expectShown(f, f.Picture7(59), false);
        int lines = 0;
        for (int i : {118, 119}) {
            if (f.Label1(i).isVisible()) {
                SCOPED_TRACE(i);
                const QString wrong = notFullyVisible(f.Label1(i));
                EXPECT_FALSE(wrong.contains(u"Picture7(0)"_s)) << wrong.toStdString();
                EXPECT_FALSE(wrong.contains(u"Picture7(59)"_s)) << wrong.toStdString();
                EXPECT_EQ(topControlAt(f, f.Label1(i)), &f.Label1(i));
                ++lines;
            }
        }
        EXPECT_EQ(lines, 1);
        f.Picture7(59).setVisible(false);
        EXPECT_EQ(f.Command6.caption(), u"下一课"_s);
        EXPECT_TRUE(f.Command6.isEnabled());
        expectShown(f, f.Command6);
        const int lesson = static_cast<int>(f.LessonIndex.toVal());
        platform::testing::click(f.Command6);
        EXPECT_NE(static_cast<int>(f.LessonIndex.toVal()), lesson) << "the next lesson opened";
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
