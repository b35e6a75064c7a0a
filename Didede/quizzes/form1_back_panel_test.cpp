// Reverse dictation with the mouse: the hint button held and let go, the input clicked letter by
// letter, the fill button, a blank clicked for its cue panel, a right click that covers a word
// again; the test mode refuses the mouse reveals.
#include "Didede/quizzes/quizzes_fixture.h"
#include "platform/runtime/numbers.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;
using platform::testing::pressMouse;
using platform::testing::releaseMouse;

class BackPanel : public QuizTest {};

TEST_F(BackPanel, ThreeClicksOnTheInputSpellTheWordAndAFourthAcceptsIt) {
    Form1& f = lessonIn({{u"cat"_s, u"."_s}, {u"Hi"_s}}, 11);
    // The count is read before the clicks because a word accepted with the mouse must leave it
    // unchanged.
    const double words = f.WriteWordCount.toVal();
    // The third letter completes the word and brings up Picture7(6), which turns the fourth click
    // from a reveal into an acceptance.
    for (const char16_t* shown : {u"c", u"ca", u"cat"}) {
        click(f.BackText);
        EXPECT_EQ(f.BackText.text(), QString::fromUtf16(shown));
    }
    EXPECT_TRUE(f.Picture7(6).isVisible());
    EXPECT_EQ(f.Label1(73).caption(), u"继续点击进入下一词，点击右侧图标可以重写"_s);
    click(f.BackText);
    EXPECT_TRUE(coveredWords(f).isEmpty());
    EXPECT_EQ(f.WriteWordCount.toVal(), words);
    EXPECT_EQ(f.FillDoneKey.toVal(), 6);
    // "cat" is the sentence's only word, as the full stop is never covered, so accepting it ends
    // the sentence and the next click takes the advance path.
    ASSERT_TRUE(f.Picture7(2).isVisible());
    EXPECT_TRUE(f.Label1(64).caption().startsWith(u"句子提示完成，请继续点击拼写框进入下一句"_s));
    // The next click goes on.
    click(f.BackText);
    EXPECT_EQ(f.f.toVal(), 2);
}

TEST_F(BackPanel, TheTestModeRefusesTheMouseReveals) {
    Form1& f = lessonIn({{u"cat"_s, u"."_s}}, 11, true);
    // Earlier messages are cleared so that the two counted below belong to the two clicks, one on
    // the answer box and one on the fill button.
    dialogs.clearRecords();
    click(f.BackText);
    f.BackModeCommand(7).setVisible(true);
    click(f.BackModeCommand(7));
    ASSERT_EQ(dialogs.messages().size(), 2);
    for (const auto& m : dialogs.messages()) {
        EXPECT_EQ(m.text, u"测试模式下请使用键盘进行输入"_s);
        EXPECT_EQ(m.title, u"提示"_s);
    }
    // An empty box and a word still covered show that the refusal came before any reveal.
    EXPECT_TRUE(f.BackText.text().isEmpty());
    EXPECT_EQ(coveredWords(f), QList<int>{1});
}

TEST_F(BackPanel, TheFillButtonFillsTheWordThenAcceptsIt) {
    // Two words are needed here: accepting the first leaves the second covered, so the sentence
    // does not end and the second click is seen purely as an acceptance.
    Form1& f = lessonIn({{u"cat"_s, u"dog"_s}}, 11);
    f.BackModeCommand(7).setVisible(true);
    click(f.BackModeCommand(7));
    EXPECT_EQ(f.BackText.text(), u"cat"_s);
    click(f.BackModeCommand(7));
    EXPECT_EQ(coveredWords(f), QList<int>{2});
    EXPECT_EQ(f.FillDoneKey.toVal(), 1);
}

TEST_F(BackPanel, ABlankClickedOpensItsCuePanelAndASecondClickStepsIt) {
    Form1& f = lessonIn({{u"one"_s, u"two"_s, u"three"_s}}, 11);
    // A fixed, narrow width keeps the panel clear of the window's right limit, so the left edge
    // checked below is the one taken from the word and not the corrected one.
    f.WordCuePicture.setWidth(1935);
    click(f.BackLabel(2));
    EXPECT_EQ(blank(f), 2);
    EXPECT_TRUE(f.BackPickMode);
    EXPECT_TRUE(f.WordCuePicture.isVisible());
    EXPECT_EQ(f.CueChineseLabel.caption(), u"(F1)"_s) << "a fresh panel, no cue given";
    EXPECT_EQ(f.CueWordTextLabel.caption(), u"(F5)"_s);
    EXPECT_FLOAT_EQ(f.WordCuePicture.left(), f.BackModePicture.left() + f.ClickWordLabel(2).left());
    EXPECT_EQ(f.FillDoneKey.toVal(), 7);
    EXPECT_EQ(f.CueLabelIndex.toVal(), 2);
    // The score is read after the panel opens and compared at the end, so it spans a cue step and
    // the opening of a second panel.
    const QString score = f.SenFractionLabel.caption();
    click(f.BackLabel(2));
    EXPECT_NE(f.CueChineseLabel.caption(), u"(F1)"_s) << "the first cue of the order";
    EXPECT_FLOAT_EQ(f.WordCuePicture.top(),
                    f.ClickWordLabel(2).top() + f.ClickWordLabel(2).height() + 1105 * f.DpiRatio);
    click(f.BackLabel(3));
    EXPECT_EQ(blank(f), 3);
    EXPECT_EQ(f.CueChineseLabel.caption(), u"(F1)"_s) << "another blank: a fresh panel";
    EXPECT_EQ(f.SenFractionLabel.caption(), score) << "a practice click costs nothing";
}

TEST_F(BackPanel, TheCuePanelIsPulledInsideANarrowWindow) {
    Form1& f = lessonIn({{u"one"_s, u"two"_s, u"three"_s}}, 11);
    f.WordCuePicture.setWidth(1935);
    // The blank's word far right, so that its panel would end past the window.
    f.ClickWordLabel(3).setLeft(f.width());
    click(f.BackLabel(3));
    // The word's left edge equals the window's width, so the panel lands exactly on the limit that
    // openCuePanel computes.
    EXPECT_FLOAT_EQ(f.WordCuePicture.left(),
                    f.width() - f.WordCuePicture.width() - 180 * f.DpiRatio);
}

TEST_F(BackPanel, ARightClickCoversAWordAgainAndHidesTheEndNotice) {
    Form1& f = lessonIn({{u"Hi"_s, u"Tom"_s, u"."_s}}, 11);
    // The trailing space submits the word, and lower case is accepted for "Hi" and "Tom".
    type(f, u"hi "_s);
    type(f, u"tom "_s);
    ASSERT_TRUE(f.Picture7(2).isVisible());
    const double words = f.WriteWordCount.toVal();
    // Button 2 is the right button; calls without the argument use the left.
    click(f.BackLabel(2), 2);
    EXPECT_EQ(coveredWords(f), QList<int>{2});
    EXPECT_FALSE(f.Picture7(2).isVisible());
    // The position stays at 4, one past the three tokens. Covering a word does not move the input
    // back to it or take it off the count.
    EXPECT_EQ(blank(f), 4);
    EXPECT_EQ(f.WriteWordCount.toVal(), words);
    // Punctuation is never covered.
    click(f.BackLabel(3), 2);
    EXPECT_EQ(coveredWords(f), QList<int>{2});
}

TEST_F(BackPanel, AClickOnPunctuationOnlyMakesItTheCurrentWord) {
    Form1& f = lessonIn({{u"Hi"_s, u"."_s}}, 11);
    // The whole record is compared, so any mark added to the sentence by the click would show up
    // here.
    const QString record = f.BasicLabel(1).caption();
    click(f.BackLabel(2));
    EXPECT_EQ(f.SenCurrentWord.toVal(), 2);
    EXPECT_EQ(f.BasicLabel(1).caption(), record) << "not made a key sentence";
}

TEST_F(BackPanel, AShiftClickOnAShownWordGoesToTheNotebookExceptInTheNotebook) {
    for (const bool notebook : {false, true}) {
        SCOPED_TRACE(notebook ? "notebook" : "course");
        Form1& f = lessonIn({{u"Hi"_s, u"Tom"_s}}, 11);
        type(f, u"hi "_s);
        // The course round keeps the book that the lesson opened with, so the two rounds differ in
        // the book alone while the flag is set in both.
        f.CurrentBook = notebook ? u"我的笔记本"_s : f.CurrentBook;
        f.MarkWordFlag = true;
        dialogs.clearRecords();
        click(f.BackLabel(1));
        // Put into the chosen notebook (its notice, or a message why not); in the notebook
        // itself nothing is put in.
        const bool noted = f.Picture7(23).isVisible() || !dialogs.messages().isEmpty();
        EXPECT_EQ(noted, !notebook);
        // Shift alone leaves the sentence's key mark as it was.
        EXPECT_FALSE(f.BasicLabel(1).caption().endsWith(u"@#"_s));
        // The forms are reset after each round, and the next round fetches its own reference from
        // lessonIn.
        platform::forms::Forms::reset();
    }
}

TEST_F(BackPanel, ACtrlClickOnAShownWordMarksTheSentenceAsAKeySentenceAndBack) {
    Form1& f = lessonIn({{u"Hi"_s, u"Tom"_s}}, 11);
    type(f, u"hi "_s);
    // The flag stays set for both clicks, so the second one shows that the "@#" ending is toggled
    // and not merely added.
    f.AllSetWord = true;
    click(f.BackLabel(1));
    EXPECT_TRUE(f.BasicLabel(1).caption().endsWith(u"@#"_s));
    click(f.BackLabel(1));
    EXPECT_FALSE(f.BasicLabel(1).caption().endsWith(u"@#"_s));
}

TEST_F(BackPanel, TheHintHeldThreeHundredMsAlsoShowsTheSentence) {
    // One hold is well short of the limit and the other exactly on it, which fixes 300 ms itself
    // as long enough.
    for (const int held : {100, 300}) {
        SCOPED_TRACE(held);
        Form1& f = lessonIn({{u"one"_s, u"two"_s}}, 11);
        auto& hint = f.BackModeCommand(4);
        hint.setVisible(true);
        // Both counters are read before the press, since the sentence is shown during the hold and
        // the cue is charged on release.
        const double cues = platform::runtime::val(f.NextCueCountLabel.caption());
        const double shown = platform::runtime::val(f.WordCueCountLabel.caption());
        pressMouse(hint, 1, 0, 10, 10);
        EXPECT_EQ(f.FillDoneKey.toVal(), 3);
        // The test clock moves between press and release, so the hint's timer can fire while the
        // button is still down.
        clock_.advance(held);
        releaseMouse(hint, 1, 0, 10, 10);
        EXPECT_EQ(platform::runtime::val(f.WordCueCountLabel.caption()),
                  shown + (held >= 300 ? 1 : 0));
        EXPECT_NE(f.CueChineseLabel.caption(), u"(F1)"_s) << "one ordered cue step";
        // The cue counter rises by one in both rounds; showing the sentence is counted separately,
        // in WordCueCountLabel.
        EXPECT_EQ(platform::runtime::val(f.NextCueCountLabel.caption()), cues + 1)
            << "charged once";
        EXPECT_TRUE(f.BackPickMode);
        EXPECT_FALSE(f.Timer25(3).enabled());
        platform::forms::Forms::reset();
    }
}

TEST_F(BackPanel, TheButtonsCarryTheirKeysAsTooltips) {
    Form1& f = lessonIn({{u"one"_s}}, 11);
    // The position in this array is the button's index, so the order must follow BackModeCommand 0
    // to 7.
    const char16_t* const tips[] = {u"快捷键：Home",   u"快捷键：PageUp", u"快捷键：PageDown",
                                    u"快捷键：F9",     u"快捷键：F6",     u"快捷键：F12",
                                    u"快捷键：PageUp", u"快捷键：F6"};
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(f.BackModeCommand(i).toolTipText(), QString::fromUtf16(tips[i])) << i;
    }
}

TEST_F(BackPanel, TheResetButtonStartsTheSentenceAgain) {
    Form1& f = lessonIn({{u"one"_s, u"two"_s}}, 11);
    type(f, u"one "_s);
    f.BackModeCommand(5).setVisible(true);
    click(f.BackModeCommand(5));
    // Word 1 had been accepted, so finding it in the list again proves that the whole sentence was
    // covered anew.
    EXPECT_EQ(coveredWords(f), (QList<int>{1, 2}));
}

TEST_F(BackPanel, TheBlankPanelGoesOnFromAFinishedSentence) {
    Form1& f = lessonIn({{u"one"_s}, {u"two"_s}}, 11);
    type(f, u"one "_s);
    ASSERT_TRUE(f.Picture7(2).isVisible());
    // A one-word sentence is finished by then, so this click on an empty part of the panel meets
    // the end notice and moves on.
    click(f.BackModePicture, 1, 0, 30, 30);
    EXPECT_EQ(f.f.toVal(), 2);
}

}  // namespace
}  // namespace Didede
