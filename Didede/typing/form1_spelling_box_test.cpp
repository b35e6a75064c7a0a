// Word study's spelling box: the word typed from memory, a terminator after a long enough text
// taken out with the wrong part selected, the right word counted once and noticed, the reveals,
// and the keys and clicks that go on or leave.
#include <QApplication>

#include "Didede/typing/word_fill_fixture.h"
#include "Didede/typing/word_fill_p.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

class SpellingBox : public WordFillTest {
  protected:
    // The word panel on the first new word, its word shown as `word`.
    Form1& wordStudy(const QString& word = u"what"_s) {
        Form1& f = onWords(threeWords());
        f.ModeIndex = 6;
        f.ModeSelect();
        f.WordFrist();
        f.Label1(142).setCaption(word);
        f.Text1(3).setText(QString());
        f.SpellLetterCount = 0;
        settle(f);
        return f;
    }
    static void spell(Form1& f, const QString& text) {
        platform::testing::typeText(f.Text1(3), text);
    }
};

TEST_F(SpellingBox, ATerminatorAfterALongEnoughTextSelectsTheWrongPart) {
    struct Case {
        const char* what;
        QString typed;
        QString text;
        int selStart, selLength;
        int wnt;  // -1: unchanged
        bool wrongSound;
        bool right;
        int counted;  // "what" on the way counts once
    } cases[] = {
        {"too short: the blank stays", u"wha "_s, u"wha "_s, 4, 0, -1, false, false, 0},
        {"a wrong letter", u"whet "_s, u"whet"_s, 2, 2, 2, true, false, 0},
        {"one letter too many", u"whatt,"_s, u"whatt"_s, 4, 1, 4, true, false, 1},
        {"after the right word: taken out silently, not counted again", u"what."_s, u"what"_s, 4, 0,
         -1, false, true, 1},
        {"case does not matter", u"WHAT"_s, u"WHAT"_s, 4, 0, -1, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = wordStudy();
        f.wnt = 9;
        f.WriteWordCount = 0;
        spell(f, c.typed);
        EXPECT_EQ(f.Text1(3).text(), c.text);
        EXPECT_EQ(f.Text1(3).selStart(), c.selStart);
        EXPECT_EQ(f.Text1(3).selLength(), c.selLength);
        EXPECT_EQ(f.wnt.toVal(), c.wnt < 0 ? 9 : c.wnt);
        // "Wrong.wav" and "wrong.wav" are one file.
        EXPECT_EQ(sounds().contains(u"wrong.wav"_s, Qt::CaseInsensitive), c.wrongSound);
        // Every key typed clicks, the terminator too.
        EXPECT_EQ(sounds().count(u"type.wav"_s), c.typed.size());
        EXPECT_EQ(f.Picture7(10).isVisible(), c.right);
        // A text judged wrong is told, not only marked.
        EXPECT_EQ(f.Picture7(124).isVisible(), c.wrongSound);
        EXPECT_EQ(f.WriteWordCount.toVal(), c.counted);
        platform::forms::Forms::reset();
    }
}

TEST_F(SpellingBox, TheRightWordIsNoticedCountedAndTheBoxFitsItsText) {
    Form1& f = wordStudy();
    const float r = f.DpiRatio;
    f.WriteWordCount = 3;
    f.CurrentWriteCount = 0;
    f.TodayWordCount = 7;
    spell(f, u"what"_s);
    EXPECT_TRUE(f.Picture7(10).isVisible());
    EXPECT_EQ(f.WriteWordCount.toVal(), 4);
    EXPECT_EQ(f.CurrentWriteCount.toVal(), 1);
    EXPECT_EQ(f.TodayWordCount.toVal(), 8);
    EXPECT_EQ(f.Label1(148).caption(), u"拼写正确，请按空格继续，或按删除键重写"_s);
    EXPECT_FLOAT_EQ(f.Picture7(10).width(), f.Label1(148).width() + 145 * r);
    EXPECT_FLOAT_EQ(f.ModeShape(26).width(), f.Picture7(10).width());
    const float width = f.Text1(3).width();
    EXPECT_FLOAT_EQ(width, std::max(1060 * r, f.Label1(67).width()));
    EXPECT_FLOAT_EQ(f.Picture7(10).left(), f.Text1(3).left() + width + 250 * r);
    EXPECT_FLOAT_EQ(f.Picture7(40).width(), width);
    EXPECT_FLOAT_EQ(f.IconImage(32).left(), f.Text1(3).left() + width);
    // A long text widens the box.
    spell(f, u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"_s);
    EXPECT_GT(f.Text1(3).width(), 1060 * r);
    EXPECT_FALSE(f.Picture7(10).isVisible());
    // Without new words the notice says how to set them.
    f.Text1(3).setText(QString());
    f.WordCountLabel.setCaption(u"0"_s);
    spell(f, u"what"_s);
    EXPECT_EQ(f.Label1(148).caption(),
              u"拼写正确，使用更多单词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词"_s);
}

TEST_F(SpellingBox, RevealsGiveTheWordLetterByLetterInItsOwnCase) {
    Form1& f = wordStudy(u"What"_s);
    f.WriteWordCount = 0;
    spell(f, u"\\"_s);
    EXPECT_EQ(f.Text1(3).text(), u"W"_s);
    platform::testing::click(f.Text1(3));
    EXPECT_EQ(f.Text1(3).text(), u"Wh"_s);
    spell(f, u"\\\\"_s);
    EXPECT_EQ(f.Text1(3).text(), u"What"_s);
    EXPECT_TRUE(f.Picture7(10).isVisible());
    EXPECT_EQ(f.WriteWordCount.toVal(), 1);
    // Now a click goes on to the next new word, which empties the box.
    settle(f);
    platform::testing::click(f.Text1(3));
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"2"_s);
    EXPECT_EQ(f.Text1(3).text(), QString());
    EXPECT_EQ(f.SpellLetterCount.toVal(), 0);
    EXPECT_TRUE(sounds().contains(u"WordRight.wav"_s));
}

TEST_F(SpellingBox, SpaceGoesOnOnlyOnTheRightWordAndEnterLeaves) {
    Form1& f = wordStudy();
    spell(f, u"wh "_s);
    EXPECT_EQ(f.Text1(3).text(), u"wh "_s);
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"1"_s);
    f.Text1(3).setText(QString());
    f.Label1(142).setCaption(u"what"_s);
    settle(f);
    spell(f, u"what "_s);
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"2"_s);
    // Four key clicks, then the right word's sound for the Space that goes on.
    EXPECT_EQ(sounds(), (QStringList{u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s,
                                     u"WordRight.wav"_s}));
    // Enter: back to the mode of the last tab clicked.
    f.TabModeIndex = 2;
    spell(f, u"\r"_s);
    EXPECT_EQ(f.ModeIndex.toVal(), 2);
    EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(2).left() - 30 * f.DpiRatio);
}

// Enter on a word typed wrong answers it: the learner is told, the wrong part selected, and the
// text stays to be mended; the mended word takes the notice away.
TEST_F(SpellingBox, EnterOnAWrongWordTellsTheLearnerAndKeepsTheText) {
    const struct {
        const char* what;
        QString typed;
        int selStart, selLength;
    } cases[] = {
        {"a wrong letter", u"wht"_s, 2, 1},
        {"too short", u"wha"_s, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = wordStudy();
        f.TabModeIndex = 2;
        spell(f, c.typed);
        settle(f);
        spell(f, u"\r"_s);
        EXPECT_EQ(f.ModeIndex.toVal(), 6) << "the panel stays";
        EXPECT_EQ(f.Text1(3).text(), c.typed);
        EXPECT_EQ(f.Text1(3).selStart(), c.selStart);
        EXPECT_EQ(f.Text1(3).selLength(), c.selLength);
        EXPECT_TRUE(f.Picture7(124).isVisible());
        EXPECT_TRUE(f.Label1(494).caption().startsWith(u"拼写错误"_s));
        // As wide as its text, with its frame drawn whole round it.
        EXPECT_FLOAT_EQ(f.Picture7(124).width(), f.Label1(494).width() + 145 * f.DpiRatio);
        EXPECT_FLOAT_EQ(f.ModeShape(64).width(), f.Picture7(124).width());
        EXPECT_TRUE(sounds().contains(u"wrong.wav"_s, Qt::CaseInsensitive));
        EXPECT_FALSE(f.Picture7(10).isVisible());
        f.Text1(3).setSelStart(0);
        f.Text1(3).setSelLength(static_cast<int>(c.typed.size()));
        spell(f, u"what"_s);
        EXPECT_FALSE(f.Picture7(124).isVisible());
        EXPECT_TRUE(f.Picture7(10).isVisible());
        // An empty box still leaves for the tab's mode.
        f.Text1(3).setText(QString());
        spell(f, u"\r"_s);
        EXPECT_EQ(f.ModeIndex.toVal(), 2);
        platform::forms::Forms::reset();
    }
}

// Word study opened from the mini window: Enter goes back to the strip, as a click on the
// panel's blank does, and not to a mode without a panel.
TEST_F(SpellingBox, EnterGoesBackToTheMiniWindowItCameFrom) {
    Form1& f = wordStudy();
    f.TabModeIndex = 12;
    f.Picture7(63).setVisible(true);
    spell(f, u"\r"_s);
    EXPECT_EQ(f.ModeIndex.toVal(), 12);
    EXPECT_TRUE(f.MiniModePicture.isVisible()) << "the strip, not the word panel";
    EXPECT_TRUE(f.isTopmost());
}

// The clear icon empties the box and leaves the keyboard in it, at the design size and maximised:
// the word typed after it is exactly what the box holds, and it is judged right. The panel is in
// its browse view (浏览模式), where the spelling row shows; the meaning choice's panel covers it.
TEST_F(SpellingBox, AfterTheClearIconTheBoxHoldsExactlyWhatIsTypedNext) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = wordStudy();
        ASSERT_TRUE(platform::testing::pickMenuItem(form2().WordLate(0)));
        ASSERT_FALSE(f.SelectModePicture.isVisible());
        f.show();
        QApplication::setActiveWindow(f.widget());
        if (maximised) {
            platform::testing::click(f.MaxCommand);
        }
        platform::testing::paintNow();
        f.Text1(3).setFocus();
        ASSERT_TRUE(f.Text1(3).widget()->hasFocus());
        typeAtFocus(u"apl"_s);
        ASSERT_EQ(f.Text1(3).text(), u"apl"_s);
        ASSERT_TRUE(f.IconImage(32).isVisible());
        platform::testing::clickOnScreen(f.IconImage(32));
        EXPECT_EQ(f.Text1(3).text(), QString());
        EXPECT_TRUE(f.Text1(3).widget()->hasFocus());
        // The word the panel shows now, typed as the learner reads it.
        const QString word = f.Label1(142).caption().toLower();
        ASSERT_FALSE(word.isEmpty());
        typeAtFocus(word);
        EXPECT_EQ(f.Text1(3).text(), word);
        EXPECT_TRUE(f.Picture7(10).isVisible()) << "the word typed after the icon is right";
        EXPECT_FALSE(f.Picture7(wordfill::kSpellWrongNotice).isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(SpellingBox, FullWidthAndTypographicFormsCount) {
    Form1& f = wordStudy(u"don’t"_s);
    spell(f, u"don't"_s);
    EXPECT_TRUE(f.Picture7(10).isVisible());
    f.Text1(3).setText(QString());
    f.Label1(142).setCaption(u"what"_s);
    spell(f, u"ｗｈａｔ"_s);
    EXPECT_EQ(f.Text1(3).text(), u"what"_s);
    EXPECT_TRUE(f.Picture7(10).isVisible());
}

}  // namespace
}  // namespace Didede
