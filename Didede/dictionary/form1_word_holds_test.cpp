// A press held on a word opens the word fill or the word study panel on it: the full text's word
// chosen and its sentence made current, the sound, the mode and its hint, the tab left alone, the
// browse view, full screen left first; a release sooner does only the view's own click. On the
// word lesson, the simulated engine and the virtual clock.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/video/video_form.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

class WordHoldTest : public WordTest {
  protected:
    // The window in the full text (chosen on its tab) on sentence 1, nothing pending.
    Form1& inFullText() {
        Form1& f = onWords();
        f.TabImage_Click(1);
        clock_.advance(1000);
        f.Picture7(59).setVisible(false);
        f.Picture7(63).setVisible(false);
        return f;
    }
    // Underlined full-text labels.
    static QList<int> underlined(Form1& f) {
        QList<int> lines;
        for (int i = 1; i <= static_cast<int>(f.AllWordCount.toVal()); ++i) {
            if (f.AllWordLine(i).isVisible()) {
                lines << i;
            }
        }
        return lines;
    }
};

TEST_F(WordHoldTest, AFullTextPressHeldOpensAWordModeOnThePressedWordASoonerReleaseDoesNot) {
    const struct {
        int label;
        bool alt;
        qint64 held;
        int mode;  // 1: the press did only its click
        int sentence, position;
        const char* word;
    } cases[] = {
        {7, false, 400, 6, 2, 2, "like"},   // a word of sentence 2 into word study
        {7, true, 400, 9, 2, 2, "like"},    // with Alt into word fill
        {7, false, 200, 1, 2, 0, ""},       // released at 200 ms
        {7, true, 200, 1, 2, 0, ""},        //
        {17, false, 400, 6, 4, 2, "yes"},   // punctuation opening its sentence: the label after
        {9, false, 400, 6, 2, 3, "apple"},  // punctuation inside: the label before
        {2, false, 400, 6, 1, 1, "hello"},  // the first sentence: position = label
        {12, false, 400, 6, 3, 2, "tree"},  //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << " alt " << c.alt << " " << c.held);
        Form1& f = inFullText();
        f.AllMiniWord = c.alt;
        platform::forms::Label& word = f.AllWordTextLabel(c.label);
        word.raiseMouseDown(vbLeftButton, 0, 0, 0);
        clock_.advance(c.held);
        word.raiseMouseUp(vbLeftButton, 0, 0, 0);
        clock_.advance(500);
        EXPECT_EQ(f.ModeIndex.toVal(), c.mode);
        EXPECT_EQ(f.TabModeIndex.toVal(), 1) << "the tabs keep the chosen mode";
        EXPECT_EQ(f.f.toVal(), c.sentence);
        EXPECT_FALSE(f.Timer25(34).enabled() || f.Timer25(39).enabled());
        if (c.mode == 1) {
            EXPECT_FALSE(f.Picture7(59).isVisible() || f.Picture7(63).isVisible());
            continue;
        }
        EXPECT_EQ(f.SenWordIndex.toVal(), c.position);
        EXPECT_EQ(f.CurrentWord.toText(), QString::fromUtf8(c.word));
        EXPECT_EQ(f.Picture7(59).isVisible(), c.mode == 9);
        EXPECT_EQ(f.Picture7(63).isVisible(), c.mode == 6);
        EXPECT_FALSE(f.Picture7(49).isVisible());
        EXPECT_FALSE(f.AllMiniWord) << "the mode switch resets the held keys";
        EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(c.mode).left());
        EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(c.mode).left() - 30 * f.DpiRatio);
        EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15 * f.DpiRatio);
    }
}

TEST_F(WordHoldTest, TheHeldWordsSentenceIsFoundBetweenItsBoundariesAndShownAsAClickShowsIt) {
    const struct {
        int label;
        int sentence;
        int before;
    } cases[] = {{12, 3, 10}, {3, 1, 0}, {14, 3, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Form1& f = inFullText();
        // The underline the current-sentence routine draws for that sentence, which it draws
        // again over the walks' own.
        f.f = c.sentence;
        f.ShowSentence();
        const QList<int> lines = underlined(f);
        f.f = 2;
        f.ShowSentence();
        f.nzc = c.label;
        f.SelectHeldFullTextWord(c.label);
        EXPECT_EQ(f.f.toVal(), c.sentence);
        EXPECT_EQ(underlined(f), lines);
        EXPECT_EQ(f.AllWordIndex.toVal(), c.before);
        EXPECT_EQ(f.AllCurrentWord.toVal(), c.label);
        EXPECT_EQ(f.LessonWordIndex.toVal(), c.label);
        EXPECT_FALSE(f.NoteReadSen);
    }
}

TEST_F(WordHoldTest, APressTheTextCannotPlaceOnlyStopsItsElement) {
    // Outside the text, and the first label as punctuation with nothing before it to move to.
    Form1& f = inFullText();
    for (int label : {0, 21, 99}) {
        SCOPED_TRACE(label);
        f.nzc = label;
        f.Timer25(39).setEnabled(true);
        clock_.advance(300);
        EXPECT_EQ(f.ModeIndex.toVal(), 1);
        EXPECT_FALSE(f.Timer25(39).enabled());
    }
    // A sentence without its closing boundary: the last boundary's caption lost.
    f.AllWordTextLabel(20).setCaption(u"Yes"_s);
    f.nzc = 18;
    f.Timer25(34).setEnabled(true);
    clock_.advance(300);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_EQ(f.HeldFullTextLabel(), 0);
    // Label 1 is a word; as punctuation it stays where it is.
    f.AllWordTextLabel(1).setCaption(u","_s);
    f.nzc = 1;
    EXPECT_EQ(f.HeldFullTextLabel(), 1);
}

TEST_F(WordHoldTest, EachMemberReadsTheWordOnlyWhenItsRuleSays) {
    const struct {
        int element;
        bool readTicked;
        bool reads;
        int mode;
    } cases[] = {
        {34, true, true, 9}, {34, false, false, 9}, {39, false, true, 6}, {37, false, true, 9},
        {41, true, true, 6}, {42, true, false, 6},  {40, false, true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        Form1& f = inFullText();
        f.nzc = 7;
        form2().CurrentWordRead.setChecked(c.readTicked);
        // After a press on the full text the word modes play nothing of their own, so only the
        // member's own reading, made before the switch, sounds.
        f.ski = true;
        f.Timer25(6).setEnabled(false);
        f.Timer25(c.element).setEnabled(true);
        clock_.advance(300);
        EXPECT_EQ(f.Timer25(6).enabled(), c.reads) << "the word's sound waits its 10 ms";
        EXPECT_EQ(f.ModeIndex.toVal(), c.mode);
        EXPECT_EQ(f.Picture7(c.mode == 9 ? 59 : 63).isVisible(), true);
        // The study members look the word up (38) 10 ms later.
        EXPECT_EQ(f.Timer25(38).enabled(), c.mode == 6);
        clock_.advance(100);
    }
}

TEST_F(WordHoldTest, TheStudyMembersOpenOnTheBrowseViewTheFillMembersLeaveItAlone) {
    for (int element : {34, 37, 39, 40, 41, 42}) {
        SCOPED_TRACE(element);
        Form1& f = inFullText();
        f.nzc = 7;
        Form2& menus = form2();
        menus.WordLate(0).setChecked(false);
        menus.WordLate(1).setChecked(true);
        f.Timer25(element).setEnabled(true);
        clock_.advance(300);
        const bool study = element != 34 && element != 37;
        EXPECT_EQ(menus.WordLate(0).isChecked(), study);
        EXPECT_EQ(menus.WordLate(1).isChecked(), !study);
    }
}

TEST_F(WordHoldTest, TheFillMembersPutTheStatusStripUnderTheMeaningCue) {
    for (int element : {34, 36, 37}) {
        SCOPED_TRACE(element);
        Form1& f = inFullText();
        f.nzc = 7;
        f.ListRowIndex = 1;
        f.Picture7(72).setTop(0);
        f.Timer25(element).setEnabled(true);
        clock_.advance(300);
        const platform::forms::Label& meaning = f.CurrentWordTextLabel(1);
        EXPECT_FLOAT_EQ(f.Picture7(72).top(), meaning.top() + meaning.height() + 620 * f.DpiRatio);
    }
}

TEST_F(WordHoldTest, AHoldDuringFullScreenVideoLeavesFullScreenFirst) {
    for (int element : {34, 39, 37, 42}) {
        SCOPED_TRACE(element);
        Form1& f = inFullText();
        f.nzc = 7;
        f.ModeIndex = 5;
        form2().AllScreen.setCaption(u"退出全屏"_s);
        f.Timer25(element).setEnabled(true);
        clock_.advance(300);
        EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s);
        EXPECT_EQ(f.ModeIndex.toVal(), element == 34 || element == 37 ? 9 : 6);
    }
    // The card's and the list's members do not look at the video.
    Form1& f = inFullText();
    f.ModeIndex = 5;
    form2().AllScreen.setCaption(u"退出全屏"_s);
    f.Timer25(41).setEnabled(true);
    clock_.advance(300);
    EXPECT_EQ(form2().AllScreen.caption(), u"退出全屏"_s);
}

TEST_F(WordHoldTest, OnTheCurrentSentenceEitherButtonHeldOpensTheWordModeOnTheFullTextOnlyLeft) {
    const struct {
        bool sentence;
        int button;
        int mode;
    } cases[] = {{true, vbLeftButton, 6},
                 {true, vbRightButton, 6},
                 {false, vbLeftButton, 6},
                 {false, vbRightButton, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sentence << " " << c.button);
        Form1& f = inFullText();
        platform::forms::Label& word = c.sentence ? f.SenWordLabel(1) : f.AllWordTextLabel(1);
        word.raiseMouseDown(c.button, 0, 0, 0);
        clock_.advance(400);
        word.raiseMouseUp(c.button, 0, 0, 0);
        EXPECT_EQ(f.ModeIndex.toVal(), c.mode);
    }
}

TEST_F(WordHoldTest, AReleaseOnTheWordStudyPanelsBlankReturnsToTheFullText) {
    Form1& f = inFullText();
    platform::forms::Label& word = f.AllWordTextLabel(8);
    word.raiseMouseDown(vbLeftButton, 0, 0, 0);
    clock_.advance(400);
    word.raiseMouseUp(vbLeftButton, 0, 0, 0);
    ASSERT_EQ(f.ModeIndex.toVal(), 6);
    ASSERT_TRUE(f.Picture7(63).isVisible());
    EXPECT_EQ(f.Label1(142).caption(), u"apple"_s) << "the panel shows the held word";
    actions::click(f.VoiceModePicture, vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_TRUE(f.AllWordModePicture.isVisible());
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(1).left());
}

TEST_F(WordHoldTest, ALeftHoldOnTheCardsHeadwordOpensWordStudyOnThatWord) {
    Form1& f = inFullText();
    choose(f, 2, 3);
    f.CurrentWord = f.WordLemma;
    f.FindCurrentWord();
    f.WordPictureSet();
    f.ShowWordPicture();
    WordPictureForm& card = wordPictureForm();
    actions::pressMouse(card.IconImage(25), vbLeftButton, 0, 10, 10);
    clock_.advance(300);
    EXPECT_TRUE(f.Picture7(63).isVisible()) << "at the hold";
    clock_.advance(100);
    EXPECT_TRUE(f.Picture7(63).isVisible()) << "after the lookup";
    // The click that ends the press hides the hint and opens the word menu.
    const qsizetype popped = dialogs.popups().size();
    actions::releaseMouse(card.IconImage(25), vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.ModeIndex.toVal(), 6);
    EXPECT_TRUE(f.VoiceModePicture.isVisible());
    EXPECT_EQ(f.Label1(142).caption(), u"apple"_s);
    EXPECT_EQ(f.TabModeIndex.toVal(), 1);
    EXPECT_FALSE(f.Picture7(63).isVisible());
    ASSERT_EQ(dialogs.popups().size(), popped + 1);
    EXPECT_TRUE(dialogs.popups().last().contains(u"查看单词详解"_s));
}

TEST_F(WordHoldTest, TheFirstNoticesCloseAfterASecond) {
    Form1& f = inFullText();
    for (int notice : {19, 28, 29}) {
        f.Picture7(notice).setVisible(true);
    }
    f.Timer25(4).setEnabled(true);
    clock_.advance(990);
    EXPECT_TRUE(f.Picture7(29).isVisible());
    clock_.advance(10);
    for (int notice : {19, 28, 29}) {
        EXPECT_FALSE(f.Picture7(notice).isVisible()) << notice;
    }
    EXPECT_FALSE(f.Timer25(4).enabled());
}

TEST_F(WordHoldTest, TheVideoWindowIsPlacedTwoSecondsAfterALoad) {
    Form1& f = inFullText();
    f.Timer25(5).setEnabled(false);
    clock_.advance(3000);
    // Outside the video mode the video window stands over the box beside the tree.
    videoForm().move(0, 0);
    f.Timer25(5).setEnabled(true);
    clock_.advance(1990);
    EXPECT_EQ(QPointF(videoForm().left(), videoForm().top()), QPointF(0, 0));
    clock_.advance(10);
    EXPECT_EQ(QPointF(videoForm().left(), videoForm().top()),
              QPointF(f.left() + 30 * f.DpiRatio, f.top() + 1020 * f.DpiRatio));
    EXPECT_FALSE(f.Timer25(5).enabled());
}

}  // namespace
}  // namespace Didede
