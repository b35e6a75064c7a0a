// The cues of a word being typed: the five cue labels and their two states, the two orders of
// the panel's boxes, its widths and its place, what each use of a cue costs in practice and in
// the test, the ordered cue step with F6, word fill's buttons for practice or test, the word-fill
// cue line, the delete button's hold and the first-sentence notice.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/typing/typing_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

// Drives the cues of Form1 through its own methods, keys, mouse events and timers, then checks
// captions, places, scores and the index of the word being written. Each test gets its form from
// dictation(), whose second argument picks the test over practice, and sets form state such as
// CueWordIndex, TestWordCount or StartCount by hand before the step it checks. The cue texts come
// from the shared word card, so a test with its own card text fills the card before it calls a
// label's setter. Lengths are written in twips and multiplied by DpiRatio. Loops that need a fresh
// score end each round with Forms::reset().
constexpr int kF1 = 112;
constexpr int kF4 = 115;
constexpr int kF6 = 117;

class Cues : public DictationTest {
  protected:
    // The order is fixed by cue, not by where the boxes stand: meaning, letters, read, phonetic,
    // word. Entry k - 1 therefore belongs to WordCueImage(k) and to kWaiting[k - 1], and the tests
    // index both lists that way.
    static QStringList captions(Form1& f) {
        return {f.CueChineseLabel.caption(), f.CueFristLabel.caption(), f.WordReadLabel.caption(),
                f.CuePronLabel.caption(), f.CueWordTextLabel.caption()};
    }
    static WordPictureForm& card() { return wordPictureForm(); }
    // The card as a looked-up word leaves it.
    static void cardOf(const QString& word, const QString& meaning, const QString& pron = {}) {
        // The setters of the cue labels read these three labels, so this has to run before them. A
        // call without pron empties the phonetic text rather than leaving the last word's.
        card().WordEnglishTextLabel.setCaption(word);
        card().WordChineseTextLabel.setCaption(meaning);
        card().WordPronTextLabel.setCaption(pron);
    }
    static void click(platform::forms::Control& c, int button = 1) {
        // Sends the release alone, without a press, because the release is what these controls act
        // on. Button 1 is the left one, 2 the right one.
        platform::testing::releaseMouse(c, button, 0, 10, 10);
    }
    static const QStringList kWaiting;
};

const QStringList Cues::kWaiting = {u"(F1)"_s, u"(F2)"_s, u"(F3)"_s, u"(F4)"_s, u"(F5)"_s};

TEST_F(Cues, EachLabelWaitsWithItsKeyAndShowsItsCueInItsStyle) {
    Form1& f = dictation({kHello});
    const float r = f.DpiRatio;
    // One row per window order; both rows run on the same form, so the second also shows that the
    // first row's fonts, places and greys are replaced and not kept.
    const struct {
        int winOrder;
        const char* waitingFont;
        float waitingTop;
        int waitingGrey;
        const char* meaningFont;
        float meaningTop;
        int meaningGrey;
    } cases[] = {
        {1, "微软雅黑", 75, 30, "微软雅黑", 45, 20},
        {0, "新宋体", 120, 50, "Arial", 90, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winOrder);
        f.WinOrder = c.winOrder;
        f.SetCueStart();
        EXPECT_EQ(captions(f), kWaiting);
        for (platform::forms::Label* l : {&f.CueChineseLabel, &f.CuePronLabel}) {
            EXPECT_EQ(l->fontName(), QString::fromUtf8(c.waitingFont));
            EXPECT_FLOAT_EQ(l->fontSize(), 9 * r);
            EXPECT_FLOAT_EQ(l->top(), c.waitingTop * r);
            EXPECT_EQ(l->foreColor(),
                      platform::forms::rgb(c.waitingGrey, c.waitingGrey, c.waitingGrey));
        }
        EXPECT_FALSE(f.CuePronLabel.fontBold());
        // The icon and the two boxes belong to the shown word cue, so they must be gone while it
        // waits; they are checked again once SetCueWordTextLabel has run.
        EXPECT_FALSE(f.IconImage(68).isVisible());
        EXPECT_FALSE(f.Picture7(66).isVisible());
        EXPECT_FALSE(f.Picture7(58).isVisible());

        cardOf(u"hello"_s, u"int. 你好"_s, u"he'lou"_s);
        f.SetCueChineseLabel();
        EXPECT_EQ(f.CueChineseLabel.caption(), u"int. 你好"_s);
        EXPECT_EQ(f.CueChineseLabel.fontName(), QString::fromUtf8(c.meaningFont));
        EXPECT_FLOAT_EQ(f.CueChineseLabel.fontSize(), 10.5f * r);
        EXPECT_FLOAT_EQ(f.CueChineseLabel.top(), c.meaningTop * r);
        EXPECT_EQ(f.CueChineseLabel.foreColor(),
                  platform::forms::rgb(c.meaningGrey, c.meaningGrey, c.meaningGrey));
        f.SetWordReadLabel();
        EXPECT_EQ(f.WordReadLabel.caption(), u"复读"_s);
        EXPECT_FLOAT_EQ(f.WordReadLabel.top(), c.meaningTop * r);
        f.SetCuePronLabel();
        EXPECT_EQ(f.CuePronLabel.caption(), u"he'lou"_s);
        EXPECT_EQ(f.CuePronLabel.fontName(), u"pron"_s);
        EXPECT_TRUE(f.CuePronLabel.fontBold());
        EXPECT_FLOAT_EQ(f.CuePronLabel.top(), 90 * r);
        f.SetCueWordTextLabel();
        EXPECT_EQ(f.CueWordTextLabel.caption(), u"hello"_s);
        EXPECT_EQ(f.CueWordTextLabel.fontName(), u"Arial"_s);
        EXPECT_FLOAT_EQ(f.CueWordTextLabel.fontSize(), 12 * r);
        EXPECT_FLOAT_EQ(f.CueWordTextLabel.top(), 75 * r);
        EXPECT_TRUE(f.IconImage(68).isVisible());
        EXPECT_TRUE(f.Picture7(66).isVisible());
        // The study box only when it holds a count (a new word).
        EXPECT_EQ(f.Picture7(58).isVisible(), f.Picture7(58).width() > 15 * r);
        // The icon keeps at least 120 twips to the right of the word, however wide the word is;
        // the 1 taken off leaves slack for rounding.
        EXPECT_GE(f.IconImage(68).left(),
                  f.CueWordTextLabel.left() + f.CueWordTextLabel.width() + 120 * r - 1);
        // A meaning that reads like a key is still a shown cue.
        cardOf(u"hello"_s, u"(F3)"_s);
        // A waiting cue is told from a shown one by its caption, as the tests here do it, so a
        // meaning of "(F3)" left as it stands would pass for a waiting cue. The label must change
        // it enough to match none of the five keys.
        f.SetCueChineseLabel();
        EXPECT_NE(f.CueChineseLabel.caption(), u"(F1)"_s);
        EXPECT_FALSE(kWaiting.contains(f.CueChineseLabel.caption()));
        f.SetCueStart();
        EXPECT_FALSE(f.CuePronLabel.fontBold());
    }
}

// The word leaving the cue panel counts as studied, once in a row.
TEST_F(Cues, ResettingTheWordCueCountsAStudyOfTheCurrentWord) {
    Form1& f = dictation({kHello});
    const auto studies = [&f](const QString& word) {
        const QString data = f.WordStudyData.toText();
        // An entry is looked up as "*word$" and its count read up to the next "$": "*zebra$2$"
        // gives 2. The leading star keeps a word from matching the tail of a longer one, and a
        // word without an entry counts as 0.
        const qsizetype at = data.indexOf(u"*"_s + word + u"$"_s);
        return at < 0 ? 0 : data.mid(at).section(u'$', 1, 1).toInt();
    };
    f.CurrentWord = u"zebra"_s;
    f.SetCueStart();
    EXPECT_EQ(studies(u"zebra"_s), 1);
    f.SetCueStart();
    EXPECT_EQ(studies(u"zebra"_s), 1) << "the same word in a row";
    // Both resets share the memory of the last word counted. Another word in between lifts the
    // block on a repeat, so zebra goes from 1 to 2 below although SetCueStart counted it first and
    // CueWordTextLabelF5 counts it now.
    f.CurrentWord = u"yak"_s;
    f.CueWordTextLabelF5();
    EXPECT_EQ(studies(u"yak"_s), 1);
    f.CurrentWord = u"zebra"_s;
    f.CueWordTextLabelF5();
    EXPECT_EQ(studies(u"zebra"_s), 2);
}

TEST_F(Cues, FirstLettersAreTheHeadwordsLeadingLettersAndTheLabelClickShowsOne) {
    Form1& f = dictation({kHello});
    const struct {
        const char* word;
        // wnt is the number of leading letters to show. It may run past the word's end: 5 on "cat"
        // still gives "cat", and 0 gives an empty caption.
        int wnt;
        const char* shown;
    } cases[] = {{"cat", 0, ""}, {"cat", 2, "ca"}, {"cat", 3, "cat"}, {"cat", 5, "cat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wnt);
        cardOf(QString::fromLatin1(c.word), u"猫"_s);
        f.wnt = c.wnt;
        f.SetCueFristLabel();
        EXPECT_EQ(f.CueFristLabel.caption(), QString::fromLatin1(c.shown));
    }
    // Starting from 3 tells a restart from a step on: one more letter would leave "cat" and 4,
    // while the click must bring back "c" and 1.
    f.wnt = 3;
    f.CueFristLabel.raiseClick();
    EXPECT_EQ(f.CueFristLabel.caption(), u"c"_s);
    EXPECT_EQ(f.wnt.toVal(), 1);
}

TEST_F(Cues, TheTwoOrdersPlaceTheBoxesAndTickBothMenus) {
    Form1& f = dictation({kHello});
    const float r = f.DpiRatio;
    const struct {
        int order;
        float tops[5];
        // The place in the order of each cue, listed by cue number like tops. In order 2 the read
        // cue (3) stands at 60 and has place 1, letters at 480 place 2, phonetic at 900 place 3,
        // meaning at 1320 place 4 and the word at 1745 place 5, which gives {4, 2, 1, 3, 5}.
        int ah[5];
    } cases[] = {
        {1, {60, 480, 900, 1320, 1745}, {1, 2, 3, 4, 5}},
        {2, {1320, 480, 60, 900, 1745}, {4, 2, 1, 3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        form2().CueOrderNum(c.order - 1).choose();
        const Variant* ah[] = {&f.ah1, &f.ah2, &f.ah3, &f.ah4, &f.ah5};
        for (int k = 1; k <= 5; ++k) {
            EXPECT_FLOAT_EQ(f.CueOrderPicture(k).top(), c.tops[k - 1] * r) << k;
            EXPECT_EQ(ah[k - 1]->toVal(), c.ah[k - 1]) << k;
        }
        EXPECT_TRUE(form2().CueOrderNum(c.order - 1).isChecked());
        EXPECT_TRUE(form2().BackOrderNum(c.order - 1).isChecked());
        // 2 - order is the index of the other menu item: 1 for order 1, 0 for order 2. The cue
        // menu and the back menu must agree, with one of the pair ticked.
        EXPECT_FALSE(form2().BackOrderNum(2 - c.order).isChecked());
    }
    // Any other value changes nothing.
    f.CueOrderMode = 3;
    f.WriteCueOrder();
    // Order 2 was the last one chosen in the loop, so box 3 must still be on top with place 1.
    EXPECT_FLOAT_EQ(f.CueOrderPicture(3).top(), 60 * r);
    EXPECT_EQ(f.ah3.toVal(), 1);
}

TEST_F(Cues, ThePanelWidensForItsCuesKeepsItsWidthAndStaysInsideTheWindow) {
    Form1& f = dictation({kHello});
    const float r = f.DpiRatio;
    f.ResetCuePanel();
    EXPECT_FLOAT_EQ(f.WordCuePicture.width(), 1935 * r);
    // The boxes are narrower than the panel by 538 twips, 1397 at the reset width. The widening
    // below is measured against this box width, not the panel's.
    EXPECT_FLOAT_EQ(f.CueOrderPicture(1).width(), (1935 - 538) * r);
    EXPECT_FLOAT_EQ(f.CueOrderPicture(4).width(), f.CueOrderPicture(1).width());
    EXPECT_FLOAT_EQ(f.WordCueImage(2).width(), f.WordCuePicture.width());
    EXPECT_FLOAT_EQ(f.ModeShape(17).width(), f.WordCuePicture.width() - 45 * r);

    cardOf(u"hello"_s, u"int. 你好；喂；（用于打招呼、接电话或引起注意）"_s);
    f.SetCueChineseLabel();
    f.SetCueWidth();
    const float need = f.CueChineseLabel.left() + f.CueChineseLabel.width() + 185 * r;
    // Guards the rest of the test: a meaning that fits into the 1397 twips would not widen the
    // panel, and the checks on the new width would prove nothing.
    ASSERT_GT(need, (1935 - 538) * r);
    const float wide = f.CueOrderPicture(1).left() + need + 15 * r;
    EXPECT_FLOAT_EQ(f.WordCuePicture.width(), wide);
    EXPECT_FLOAT_EQ(f.Shape1.width(), wide);
    EXPECT_FLOAT_EQ(f.ModeShape(17).width(), wide - 45 * r);
    for (int k = 1; k <= 5; ++k) {
        // After widening, the boxes keep the same margin on both sides, so their width follows
        // from the panel's width and box 1's left edge.
        EXPECT_FLOAT_EQ(f.CueOrderPicture(k).width(), wide - 2 * f.CueOrderPicture(1).left());
        EXPECT_FLOAT_EQ(f.WordCueImage(k).width(), wide);
    }
    // A short meaning afterwards leaves it wide, until the next reset.
    cardOf(u"hi"_s, u"嗨"_s);
    f.SetCueChineseLabel();
    f.SetCueWidth();
    EXPECT_FLOAT_EQ(f.WordCuePicture.width(), wide);
    f.ResetCuePanel();
    EXPECT_FLOAT_EQ(f.WordCuePicture.width(), 1935 * r);

    // Under the word being written, and 180 twips clear of the window's right edge.
    f.CueWordIndex = 5;
    // Picture7(5) is the sentence-end notice, which keeps the panel from showing, so it has to be
    // hidden before the placing is tried.
    f.Picture7(5).setVisible(false);
    f.PlaceClickWordCue();
    const auto& lily = f.ClickWordLabel(5);
    EXPECT_TRUE(f.WordCuePicture.isVisible());
    EXPECT_FLOAT_EQ(f.WordCuePicture.top(), lily.top() + lily.height() + 1045 * r);
    // The word label's left edge is relative to BackModePicture, while the panel's is relative to
    // the window, hence the sum.
    const float left = f.BackModePicture.left() + lily.left();
    // Where the panel would pass the right margin it is moved left instead, so this place can only
    // be expected when it fits.
    if (left + f.WordCuePicture.width() <= f.width() - 180 * r) {
        EXPECT_FLOAT_EQ(f.WordCuePicture.left(), left);
    }
    // Pushes the word to the window's right edge so that the panel cannot fit and the margin rule
    // must apply.
    f.ClickWordLabel(5).setLeft(f.width());
    f.PlaceClickWordCue();
    EXPECT_FLOAT_EQ(f.WordCuePicture.left() + f.WordCuePicture.width(), f.width() - 180 * r);
    // Not over the sentence-end notice.
    f.WordCuePicture.setVisible(false);
    f.Picture7(5).setVisible(true);
    f.PlaceClickWordCue();
    EXPECT_FALSE(f.WordCuePicture.isVisible());
}

TEST_F(Cues, ASmallCueCostsByTheSentencesTestWordsAndNeverGoesBelowZero) {
    Form1& f = dictation({kHello});
    // The price falls as the sentence grows: 3 up to five test words, 2 from six to ten, 1 from
    // eleven on. An unset count is priced like a short sentence. The score stops at 0, so 2 - 3
    // gives 0, and a caption that is no number is taken as 0.
    const struct {
        const char* name;
        Variant words;
        const char* before;
        const char* after;
    } cases[] = {
        {"5 words", 5, "100", "97"},       {"6 words", 6, "100", "98"},
        {"10 words", 10, "100", "98"},     {"11 words", 11, "100", "99"},
        {"unset", Variant(), "100", "97"}, {"2 left", 4, "2", "0"},
        {"0 left", 4, "0", "0"},           {"no number", 4, "x", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.TestWordCount = c.words;
        f.SenFractionLabel.setCaption(QString::fromLatin1(c.before));
        f.NextCueCountLabel.setCaption(u"2"_s);
        f.CueCountAdd();
        EXPECT_EQ(f.SenFractionLabel.caption(), QString::fromLatin1(c.after));
        // The number of cues used goes up by one in each case, even when the score has nothing
        // left to lose.
        EXPECT_EQ(f.NextCueCountLabel.caption(), u"3"_s);
    }
}

TEST_F(Cues, AClickOnABoxImageCostsOnlyInTheTestAndTheWholeWordOnlyInTheDictation) {
    const struct {
        const char* name;
        int mode;
        int image;
        int testWords;
        // The whole word costs five times a small cue at each sentence length: 15, 10 or 5 against
        // 3, 2 or 1. In mode 8 the word costs nothing even in the test, while the meaning keeps
        // its price.
        int practiceCost;
        int testCost;
    } cases[] = {
        {"meaning, 5 words", 4, 1, 5, 0, 3},  {"letters, 6 words", 4, 2, 6, 0, 2},
        {"read, 11 words", 4, 3, 11, 0, 1},   {"phonetic, 5 words", 4, 4, 5, 0, 3},
        {"word, 5 words", 4, 5, 5, 0, 15},    {"word, 6 words", 4, 5, 6, 0, 10},
        {"word, 11 words", 4, 5, 11, 0, 5},   {"recall meaning", 8, 1, 5, 0, 3},
        {"recall word never", 8, 5, 5, 0, 0},
    };
    for (const auto& c : cases) {
        for (const bool test : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(test ? "test" : "practice");
            Form1& f = dictation({kHello}, test);
            f.ModeIndex = c.mode;
            f.TestWordCount = c.testWords;
            f.CueWordIndex = 1;
            f.ResetCuePanel();
            click(f.WordCueImage(c.image));
            EXPECT_EQ(f.SenFractionLabel.caption(),
                      QString::number(100 - (test ? c.testCost : c.practiceCost)));
            // Needed because a cost of 0 would also be seen if the click had done nothing at all.
            EXPECT_NE(captions(f)[c.image - 1], kWaiting[c.image - 1]) << "the cue is shown";
            // Ends the round's forms, so that the next dictation() starts again from a score of
            // 100 with all cues waiting.
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(Cues, TheWholeWordImageShowsThenFinishesTheWord) {
    Form1& f = dictation({kHello});
    // The beginner's hint depends on a low start count.
    f.StartCount = 1;
    f.CueWordIndex = 1;
    f.ResetCuePanel();
    f.WordCuePicture.setVisible(true);
    click(f.WordCueImage(5));
    EXPECT_EQ(f.CueWordTextLabel.caption(), u"hello"_s);
    EXPECT_TRUE(f.Picture7(26).isVisible()) << "the beginner's hint";
    EXPECT_FLOAT_EQ(f.Picture7(26).top(),
                    f.WordCuePicture.top() + f.WordCuePicture.height() + 45 * f.DpiRatio);
    EXPECT_EQ(at(f), 1);
    click(f.WordCueImage(5));
    EXPECT_FALSE(f.Picture7(26).isVisible());
    // The second click finds the word already shown and therefore writes it. The index goes from 1
    // to 3 because index 2 is passed over, as it is when the word is typed.
    EXPECT_EQ(at(f), 3) << "practice: the next word";
    // Tells this way of finishing a word from the buttons: the press of the fill button sets 1 and
    // that of the cue button 3.
    EXPECT_EQ(f.FillDoneKey.toVal(), 9);
    // A right click shows the card and costs nothing.
    click(f.WordCueImage(5), 2);
    EXPECT_EQ(score(f), u"100"_s);
}

TEST_F(Cues, APhraseBringsItsHintForTheFirstThreeTimes) {
    // A space and a hyphen each make a phrase here: words 1 and 3 are phrases, words 2 and 4 are
    // not.
    Form1& f = dictation({{u"Look at"_s, u"the"_s, u"well-known"_s, u"cat"_s, u"."_s}}, true);
    f.StartCount = 1;
    const struct {
        int word;
        bool hint;
    } cases[] = {{1, true}, {4, false}, {3, true}, {1, true}, {3, false}};
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(++round);
        f.CueWordIndex = c.word;
        f.ResetCuePanel();
        // Hidden by hand each round, so that a hint left over from the round before is not taken
        // for a new one.
        f.Picture7(43).setVisible(false);
        click(f.WordCueImage(5));
        EXPECT_EQ(f.Picture7(43).isVisible(), c.hint);
        EXPECT_FALSE(f.Picture7(26).isVisible()) << "the fill hint is practice's";
    }
    // Five clicks less the one on "cat", which is not counted. The count goes on past three, and
    // it is the fourth phrase that gets no hint.
    EXPECT_EQ(f.PhraseCueCount.toVal(), 4);
    f.StartCount = 5;
    // Back to 0, so that only the start count can hold the hint back.
    f.PhraseCueCount = 0;
    f.ResetCuePanel();
    f.CueWordIndex = 1;
    click(f.WordCueImage(5));
    EXPECT_FALSE(f.Picture7(43).isVisible()) << "from the fifth start on";
}

TEST_F(Cues, TheMenuOptionsGiveTheirCueAtOnceAndCostOnlyInTheTest) {
    const struct {
        const char* name;
        // The menu handlers are called directly through member pointers; no box image is clicked,
        // so each must open the panel itself.
        void (Form1::*op)();
        int cue;
        int cost;
    } cases[] = {
        {"meaning", &Form1::CueChineseClick, 1, 3}, {"letters", &Form1::CueFristClick, 2, 3},
        {"read", &Form1::CueReadClick, 3, 3},       {"phonetic", &Form1::CuePronClick, 4, 3},
        {"word", &Form1::CueWordClick, 5, 15},
    };
    for (const auto& c : cases) {
        for (const bool test : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(test ? "test" : "practice");
            Form1& f = dictation({kHello}, test);
            f.TestWordCount = 4;
            f.ResetCuePanel();
            (f.*c.op)();
            EXPECT_TRUE(f.WordCuePicture.isVisible());
            EXPECT_NE(captions(f)[c.cue - 1], kWaiting[c.cue - 1]);
            EXPECT_EQ(score(f), QString::number(100 - (test ? c.cost : 0)));
            // A menu option has no word of its own to point at, so it must aim the panel at the
            // word being written.
            EXPECT_EQ(f.CueWordIndex.toVal(), f.WriteWordIndex.toVal());
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(Cues, TheOrderedStepGivesTheFirstWaitingCueOfTheOrderThenFinishesTheWord) {
    const struct {
        const char* name;
        int order;
        QList<int> before;  // keys pressed first
        QStringList steps;  // the cue each F6 shows, "done" when the word is written
    } cases[] = {
        {"order 2, fresh word",
         2,
         {},
         {u"read"_s, u"letters"_s, u"phonetic"_s, u"meaning"_s, u"word"_s, u"done"_s}},
        {"order 1 after F4 and F1", 1, {kF4, kF1}, {u"letters"_s, u"read"_s, u"word"_s, u"done"_s}},
    };
    const QStringList names = {u"meaning"_s, u"letters"_s, u"read"_s, u"phonetic"_s, u"word"_s};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = dictation({kHello});
        form2().CueOrderNum(c.order - 1).choose();
        for (int k : c.before) {
            key(f, k);
        }
        QStringList steps;
        // One key press per expected step, so a step that never finishes the word cannot loop for
        // ever. A press that showed two cues would add two names and fail the comparison.
        for (int i = 0; i < c.steps.size(); ++i) {
            const QStringList was = captions(f);
            media_.clearLog();
            key(f, kF6);
            // Checked before the captions, so that whatever the move to the next word does to the
            // labels is not read as a cue.
            if (at(f) != 1) {
                steps << u"done"_s;
                break;
            }
            for (int k = 0; k < 5; ++k) {
                if (captions(f)[k] != was[k]) {
                    steps << names[k];
                }
            }
        }
        EXPECT_EQ(steps, c.steps);
        // With no keys first this is 100 - 15 = 85; with F4 and F1 first it is 100 - 15 - 2 * 3 =
        // 79.
        EXPECT_EQ(score(f), QString::number(100 - 15 - 3 * static_cast<int>(c.before.size())))
            << "practice: the keys and the whole word cost, the small steps do not";
        platform::forms::Forms::reset();
    }
}

TEST_F(Cues, FiveF6InTheTestThenTheWordsTypedStore73) {
    Form1& f = dictation({kHello, kHello}, true);
    for (int i = 0; i < 5; ++i) {
        key(f, kF6);
    }
    // Four small cues at 3 and the whole word at 15 make 27, and 100 - 27 = 73. Here the ordered
    // steps do cost, unlike in practice.
    EXPECT_EQ(score(f), u"73"_s);
    EXPECT_EQ(at(f), 1) << "the test never writes the word for the learner";
    type(f, u"hello i am lily "_s);
    // The stored score equals the one shown before typing, so writing the words correctly takes
    // nothing more off.
    EXPECT_EQ(field(f, 1, 5), u"73"_s);
}

TEST_F(Cues, F1InRecallShowsAHiddenPanel) {
    Form1& f = dictation({kHello});
    f.ModeIndex = 8;
    f.CueWordIndex = 1;
    // Hidden by hand, so that only the key can have brought the panel back.
    f.WordCuePicture.setVisible(false);
    key(f, kF1);
    EXPECT_TRUE(f.WordCuePicture.isVisible());
    EXPECT_NE(f.CueChineseLabel.caption(), u"(F1)"_s);
}

TEST_F(Cues, WordFillsButtonsAndWordCueFollowItsPracticeOrTest) {
    Form1& f = dictation({kHello});
    const float r = f.DpiRatio;
    const struct {
        const char* tm48;
        float cue, read, sentence;
        bool test;
        // The word shows only for "0"; "1" is the test and "2" is practice without the word. The
        // buttons stand 1185 twips apart, and outside the test the row starts one such step
        // further right, at 4815 instead of 3630.
        bool wordShown;
    } cases[] = {
        {"1", 3630, 4815, 6000, true, false},
        {"0", 4815, 6000, 7185, false, true},
        {"2", 4815, 6000, 7185, false, false},
    };
    card().WordEnglishTextLabel.setCaption(u"hello"_s);
    // Ticked for all three cases, so that TM48 alone decides whether the word shows.
    form2().CurrentWordEnglish.setChecked(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tm48);
        f.TM48 = QString::fromLatin1(c.tm48);
        f.tzm();
        EXPECT_FLOAT_EQ(f.Command7(1).left(), c.cue * r);
        EXPECT_FLOAT_EQ(f.Command7(0).left(), c.read * r);
        EXPECT_FLOAT_EQ(f.Command8.left(), c.sentence * r);
        EXPECT_EQ(form2().CurrentWordEnglish.isEnabled(), !c.test);
        EXPECT_EQ(form2().SetTheWord(5).isVisible(), c.test);
        EXPECT_EQ(f.CurrentWordTextLabel(0).caption(), c.wordShown ? u"  hello"_s : QString());
        if (!c.wordShown) {
            EXPECT_FLOAT_EQ(f.CurrentWordTextLabel(0).width(), 15 * r);
        }
    }
    // In practice with "提示单词" not ticked the word cue stays as it was.
    form2().CurrentWordEnglish.setChecked(false);
    // A marker text that tzm() would not write itself, so any rewriting or clearing of the label
    // is seen.
    f.CurrentWordTextLabel(0).setCaption(u"kept"_s);
    f.TM48 = u"0"_s;
    f.tzm();
    EXPECT_EQ(f.CurrentWordTextLabel(0).caption(), u"kept"_s);
}

TEST_F(Cues, TheWordFillCueLineStandsUnderTheChineseLine) {
    Form1& f = dictation({kHello});
    const float r = f.DpiRatio;
    // The index is not the place in the row: from left to right the labels are 1, 3, 2 and 0, each
    // placed from the right edge of the one before.
    auto& meaning = f.CurrentWordTextLabel(1);
    auto& letters = f.CurrentWordTextLabel(3);
    auto& phonetic = f.CurrentWordTextLabel(2);
    auto& word = f.CurrentWordTextLabel(0);
    // An empty cue is not hidden but shrunk to 15 twips, the width tzm() also leaves, so it still
    // takes up room in the row.
    const auto empty = [&](platform::forms::Label& l) {
        l.setCaption(QString());
        l.setWidth(15 * r);
    };
    for (const bool yaHei : {false, true}) {
        SCOPED_TRACE(yaHei);
        f.SenYaHei = yaHei;
        // All four cues.
        meaning.setCaption(u"你好  "_s);
        letters.setCaption(u"h   "_s);
        phonetic.setCaption(u"he'lou   "_s);
        word.setCaption(u"hello  "_s);
        f.SetCue();
        EXPECT_FLOAT_EQ(meaning.top(), f.SenChineseLabel.top() + f.SenChineseLabel.height() +
                                           (yaHei ? 90 : 165) * r);
        EXPECT_FLOAT_EQ(letters.left(), meaning.left() + meaning.width() + 60 * r);
        EXPECT_FLOAT_EQ(phonetic.left(), letters.left() + letters.width());
        EXPECT_FLOAT_EQ(word.left(), phonetic.left() + phonetic.width());
        EXPECT_FLOAT_EQ(f.IconImage(66).left(), word.left() + word.width() + 30 * r);
        EXPECT_FLOAT_EQ(f.Picture7(0).top(), meaning.top() + meaning.height() + 132 * r);
        // Only the word cue: three empty labels and the gap before it.
        empty(meaning);
        empty(letters);
        empty(phonetic);
        f.SetCue();
        // The empty meaning takes 15, the gap 60, and the empty letters and phonetic 15 each, so
        // the word starts 105 twips from the row's left.
        EXPECT_FLOAT_EQ(word.left(), meaning.left() + 3 * 15 * r + 60 * r);
        // None: the notice still under the (empty) cue row, clear of the Chinese line; the star
        // at the hint line's left.
        empty(word);
        f.SetCue();
        EXPECT_FLOAT_EQ(f.Picture7(0).top(), meaning.top() + meaning.height() + 132 * r);
        EXPECT_GT(f.Picture7(0).top(), f.SenChineseLabel.top() + f.SenChineseLabel.height());
        // With no cue in the row the star has no word to follow and moves to the hint line instead
        // of standing 30 twips after an empty label.
        EXPECT_FLOAT_EQ(f.IconImage(66).left(), f.Label1(118).left());
    }
}

TEST_F(Cues, HoldingDeleteStepsBackAfter300msThenEvery50msUntilTheFirstWord) {
    Form1& f = dictation({kHello});
    type(f, u"hello i am "_s);
    ASSERT_EQ(at(f), 5);
    // The press starts the delay (the buttons' own press is the dictation panel's).
    f.CueKeyHeld = false;
    f.Timer16.setEnabled(true);
    // Two timers make up the hold: Timer16 runs once for 300 ms and starts Timer17, whose first
    // tick comes 50 ms later. At 340 ms the repeat is therefore on, but no step back has been
    // made.
    clock_.advance(340);
    EXPECT_EQ(at(f), 5) << "nothing before 350 ms";
    EXPECT_TRUE(f.Timer17.enabled());
    clock_.advance(10);
    EXPECT_EQ(at(f), 4) << "the first step at 350 ms";
    EXPECT_TRUE(f.CueKeyHeld);
    clock_.advance(50);
    EXPECT_EQ(at(f), 3) << "the second at 400 ms";
    // At the first word the button is disabled: the repeat stops and the automatic cue runs
    // (turned on, no cue ticked: it only shows the panel).
    form2().OpenAutoCue.setCaption(u"关闭自动提示"_s);
    for (platform::forms::Menu* item : {&form2().CueChinese, &form2().CueFrist, &form2().CueRead,
                                        &form2().CuePron, &form2().CueWord}) {
        item->setChecked(false);
    }
    // A value other than 0, so that its clearing at the first word can be seen.
    f.wnt = 2;
    // The limit of ten ticks keeps the test from hanging if the repeat does not stop.
    for (int i = 0; i < 10 && f.Timer17.enabled(); ++i) {
        clock_.advance(50);
    }
    EXPECT_EQ(at(f), 1);
    EXPECT_FALSE(f.Timer17.enabled());
    EXPECT_FALSE(f.CueKeyHeld);
    EXPECT_EQ(f.wnt.toVal(), 0);
    // The panel must still be hidden here, or its showing 10 ms later would prove nothing about
    // Timer20.
    ASSERT_FALSE(f.WordCuePicture.isVisible());
    clock_.advance(10);
    EXPECT_TRUE(f.WordCuePicture.isVisible()) << "Timer20, 10 ms later";
    // Hidden again by hand, so that a second run of the timer would show it and fail the check
    // below.
    f.WordCuePicture.setVisible(false);
    clock_.advance(100);
    EXPECT_FALSE(f.WordCuePicture.isVisible()) << "once";
}

TEST_F(Cues, TheFirstSentenceNoticeGoesAfterASecondWithTheFirstWordNotices) {
    Form1& f = dictation({kHello, kHello});
    // These two notices are switched on by hand to show that the same timer that hides the
    // first-sentence notice clears them too.
    f.Picture7(19).setVisible(true);
    f.Picture7(28).setVisible(true);
    // The qualified name is needed: a bare click would find the fixture's own, which sends only a
    // release. The form stands on its first sentence, so the step back of button 9 ends in the
    // notice.
    platform::testing::click(f.WriteCommand(9));
    EXPECT_TRUE(f.Picture7(29).isVisible());
    EXPECT_EQ(f.Label1(95).caption(), u"当前已是第1句"_s);
    // The notice has to last the full second: still there at 990 ms, gone at 1000.
    clock_.advance(990);
    EXPECT_TRUE(f.Picture7(29).isVisible());
    clock_.advance(10);
    for (int notice : {29, 19, 28}) {
        EXPECT_FALSE(f.Picture7(notice).isVisible()) << notice;
    }
}

}  // namespace
}  // namespace Didede
