// Sentence ordering clicked as a learner clicks it: the tiles' order and rows, right and wrong
// tiles, the accuracy kept in the lesson, the pass rule, the results of the lesson, the restart,
// the hint and the exam's hand-over to the dictation.
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/exam/score_window.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/quizzes/quizzes_fixture.h"
#include "platform/forms/keys.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;

// Drives the ordering exercise through its tiles and buttons, then reads back captions, counters
// and the lesson file. Each test opens a lesson with mode 10, may set the pass mark in
// OrderRightRes, clicks words into the slots and checks what the form shows and stores. The
// helpers find tiles by caption, so a test names words and not positions. form2() and
// scoreWindow() are reached apart from the form under test, and tests that loop over cases call
// Forms::reset() at the end of a pass, so that the next one opens its lesson anew.
class Ordering : public QuizTest {
  protected:
    // Reads the captions of hidden tiles too, so the list keeps its length when words have been
    // placed and can be compared before and after a restart.
    static QStringList tiles(Form1& f) {
        QStringList texts;
        for (int k = 1; k <= f.TestWordCount.toVal(); ++k) {
            texts << f.ShowClickLabel(k).caption();
        }
        return texts;
    }
    // The tile showing `word` (the first one still shown).
    static platform::forms::Label& tileOf(Form1& f, const QString& word) {
        // Hidden tiles are passed over, so with a repeated word the next call finds its second
        // tile once the first has been placed.
        for (int k = 1; k <= f.TestWordCount.toVal(); ++k) {
            if (f.ShowClickLabel(k).caption() == word && f.ShowClickLabel(k).isVisible()) {
                return f.ShowClickLabel(k);
            }
        }
        // With no visible match the caller gets label 0. A check that a placed word has no tile
        // left therefore reads the visibility of label 0.
        return f.ShowClickLabel(0);
    }
    // The button values used here are 1 for left, 2 for right and 4 for middle.
    static void clickTile(Form1& f, const QString& word, int button = 1) {
        click(tileOf(f, word), button);
    }
    QString savedField(int n, int k) {
        const QStringList records =
            lessons::splitRecords(read(lessons::lessonFilePath(course(1), 2)));
        return n <= records.size() ? lessons::recordField(records[n - 1], k) : u"<none>"_s;
    }
    // Clicks the words of the sentence in order, `wrongs` wrong clicks first on `wrongWord`.
    static void order(Form1& f, const QStringList& words, int wrongs = 0,
                      const QString& wrongWord = {}) {
        // The word for the wrong clicks must differ from the one the first slot waits for, or it
        // would be placed. The empty default only suits a call with no wrong clicks.
        for (int i = 0; i < wrongs; ++i) {
            clickTile(f, wrongWord);
        }
        for (const QString& w : words) {
            // Punctuation in the list is stepped over, so a whole sentence can be passed as it
            // stands. Each word must have at least one character, since its first one is read.
            if (w.at(0).isLetter()) {
                clickTile(f, w);
            }
        }
    }
};

TEST_F(Ordering, TilesAreSortedByLettersOrByLengthAndTiesKeepTheirOrder) {
    Form1& f = lessonIn({{u"the"_s, u"apple"_s, u"The"_s, u"zoo"_s}}, 10);
    form2().WordOrderTab(0).setChecked(true);
    form2().WordOrderTab(1).setChecked(false);
    showSentence(f, 1);
    // The sort by letters ignores case: "the" and "The" tie and stay in sentence order, both
    // before "zoo".
    EXPECT_EQ(tiles(f), (QStringList{u"apple"_s, u"the"_s, u"The"_s, u"zoo"_s}));
    form2().WordOrderTab(0).setChecked(false);
    form2().WordOrderTab(1).setChecked(true);
    showSentence(f, 1);
    // The three words of three letters tie and keep their order, and "apple" with five letters
    // goes last.
    EXPECT_EQ(tiles(f), (QStringList{u"the"_s, u"The"_s, u"zoo"_s, u"apple"_s}));

    // A sort by length starts from the order the tiles have.
    Form1& g = lessonIn({{u"zoo"_s, u"the"_s}}, 10);
    form2().WordOrderTab(0).setChecked(false);
    form2().WordOrderTab(1).setChecked(true);
    showSentence(g, 1);
    EXPECT_EQ(tiles(g), (QStringList{u"zoo"_s, u"the"_s}));
    form2().WordOrderTab(0).setChecked(true);
    form2().WordOrderTab(1).setChecked(false);
    // ShowClickSet sorts the tiles as they now lie, without the sentence being shown again, so the
    // outcome of one sort is the input of the next.
    g.ShowClickSet();
    EXPECT_EQ(tiles(g), (QStringList{u"the"_s, u"zoo"_s}));
    form2().WordOrderTab(0).setChecked(false);
    form2().WordOrderTab(1).setChecked(true);
    g.ShowClickSet();
    // Both words have three letters, so the sort by length leaves the letter order standing. The
    // same setting gave "zoo", "the" above, when it started from the sentence.
    EXPECT_EQ(tiles(g), (QStringList{u"the"_s, u"zoo"_s}));
}

TEST_F(Ordering, ATileEndingInACapitalNeverStartsARow) {
    QStringList words;
    // Fourteen long words are more than one row holds, which forces the breaks that the loop below
    // looks at.
    for (int i = 0; i < 14; ++i) {
        words << u"elephants"_s;
    }
    words << u"I"_s << u"."_s;
    Form1& f = lessonIn({words}, 10);
    const float firstTop = f.ShowClickLabel(1).top();
    bool broke = false;
    for (int k = 2; k <= f.TestWordCount.toVal(); ++k) {
        const auto& tile = f.ShowClickLabel(k);
        const auto& before = f.ShowClickLabel(k - 1);
        // A tile whose top differs from that of the tile before it opens a new row. It must not be
        // the "I", and it must start at the left edge of the first slot.
        if (tile.top() != before.top()) {
            broke = true;
            EXPECT_NE(tile.caption(), u"I"_s);
            EXPECT_FLOAT_EQ(tile.left(), f.OrderLabel(1).left());
        }
    }
    // Without a row break the checks inside the loop would never run and the test would pass with
    // nothing proved.
    EXPECT_TRUE(broke);
    EXPECT_FLOAT_EQ(f.ShowClickLabel(1).top(), firstTop);
}

TEST_F(Ordering, RightAndWrongTilesAndTheSentencesAccuracy) {
    // The accuracy is right words / (right words + wrong clicks): 3 / (3 + 1) gives 75 and 4 / (4
    // + 1) gives 80.
    const struct {
        const char* name;
        QStringList words;
        int wrongs;
        const char16_t* accuracy;
    } cases[] = {
        {"three words, none wrong", {u"Hello"_s, u"I"_s, u"am"_s}, 0, u"100"},
        {"three words, one wrong", {u"Hello"_s, u"I"_s, u"am"_s}, 1, u"75"},
        {"four words, one wrong", {u"We"_s, u"like"_s, u"green"_s, u"tea"_s}, 1, u"80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second sentence stays undone, so finishing the first does not also finish the
        // lesson.
        Form1& f = lessonIn({c.words, {u"Bye"_s}}, 10);
        // The wrong tile: the last word clicked first.
        order(f, c.words, c.wrongs, c.words.last());
        EXPECT_TRUE(f.Picture7(1).isVisible());
        EXPECT_EQ(f.OrderAccuracy.toText(), QString::fromUtf16(c.accuracy));
        EXPECT_EQ(f.Label1(248).caption(), QString::fromUtf16(c.accuracy) + u"%"_s);
        // The score is in the file as soon as the last word is placed; the test asks for no save
        // of its own.
        EXPECT_EQ(savedField(1, 12), QString::fromUtf16(c.accuracy));
        // Field 12 only: the rest of the record is as it was.
        EXPECT_EQ(lessons::recordField(f.BasicLabel(1).caption(), 1), u"中文1"_s);
        // A filled slot shows its word and hides its line. A redo turns this round.
        for (int i = 1; i <= f.SenWordCount.toVal(); ++i) {
            EXPECT_TRUE(f.OrderLabel(i).isVisible()) << i;
            EXPECT_FALSE(f.OrderLine(i).isVisible()) << i;
        }
        platform::forms::Forms::reset();
    }
}

// 29 right and 21 wrong make 29 / 50. As a double 0.58 lies just below its decimal value, so times
// 100 it is 57.99999999999999 and is cut to 57. Multiplying first, 2900 / 50, would give 58, so
// changing the order of the sum changes stored scores.
TEST_F(Ordering, TheAccuracyFormsItsQuotientFirst) {
    QStringList words;
    for (int i = 0; i < 29; ++i) {
        // The letters repeat after 26 words, but the number at the end keeps each caption unique,
        // so each click finds exactly one tile.
        words << u"w"_s + QString(QChar(u'a' + i % 26)) + QString::number(i);
    }
    Form1& f = lessonIn({words}, 10);
    // The wrong count is set directly in place of 21 wrong clicks. It has to be set before the
    // last word is placed, when the accuracy is worked out.
    f.OrderWrongCount = 21;
    order(f, words);
    EXPECT_EQ(f.OrderAccuracy.toText(), u"57"_s);
}

TEST_F(Ordering, AWrongTileChangesNeitherTheSlotNorTheWordAndAnEqualWordFitsEitherSlot) {
    Form1& f = lessonIn({{u"a"_s, u"cat"_s, u"and"_s, u"a"_s, u"dog"_s}}, 10);
    clickTile(f, u"dog"_s);
    EXPECT_EQ(f.OrderSlotIndex.toVal(), 1);
    EXPECT_EQ(f.OrderWrongCount.toVal(), 1);
    // The click count takes in wrong clicks as well, while the slot only moves on a right one.
    EXPECT_EQ(f.Label1(247).caption(), u"1"_s);
    EXPECT_TRUE(tileOf(f, u"dog"_s).isVisible());
    // Either "a" tile fills the first slot.
    clickTile(f, u"a"_s);
    EXPECT_EQ(f.OrderSlotIndex.toVal(), 2);
    clickTile(f, u"cat"_s);
    clickTile(f, u"and"_s);
    clickTile(f, u"a"_s);
    // Four right clicks have moved the slot from 1 to 5, where "dog" is waited for. The second "a"
    // filled slot 4 although its twin had gone into slot 1.
    EXPECT_EQ(f.OrderSlotIndex.toVal(), 5);
}

TEST_F(Ordering, ARightClickOnATileShowsItsCardAndWithCtrlMarksTheWordNew) {
    Form1& f = lessonIn({{u"Hello"_s, u","_s, u"Lily"_s, u"!"_s}}, 10);
    const auto marks = [&f] { return f.BasicLabel(1).caption().count(dictionary::kNewWordMark); };
    ASSERT_EQ(marks(), 0);
    clickTile(f, u"Lily"_s, 2);
    EXPECT_EQ(marks(), 0) << "without Ctrl";
    EXPECT_TRUE(wordPictureForm().isVisible());
    int ctrl = platform::forms::vbKeyControl;
    // The click carries only a button, so the key press sent to the form beforehand is what makes
    // it count as a click with Ctrl.
    f.raiseKeyDown(ctrl, 2);
    clickTile(f, u"Lily"_s, 2);
    EXPECT_EQ(marks(), 1) << "with Ctrl held";
    // "Lily" is not the word the first slot waits for, yet a right click neither places nor
    // removes the tile.
    EXPECT_TRUE(tileOf(f, u"Lily"_s).isVisible()) << "the tile stays";
}

// Case is ignored when tiles are sorted but not when they are placed: slot 1 waits for "The", so
// "the" is a wrong click.
TEST_F(Ordering, TheCaseOfATileMatters) {
    Form1& f = lessonIn({{u"The"_s, u"the"_s}}, 10);
    clickTile(f, u"the"_s);
    EXPECT_EQ(f.OrderWrongCount.toVal(), 1);
    EXPECT_EQ(f.OrderSlotIndex.toVal(), 1);
}

TEST_F(Ordering, AMiddleClickOnlyMovesTheTileBack) {
    Form1& f = lessonIn({{u"Hello"_s, u"Tom"_s}}, 10);
    // The tile and its left edge are taken before the click, so that the comparison afterwards is
    // with the place it had at the start.
    auto& tile = tileOf(f, u"Tom"_s);
    const float left = tile.left();
    click(tile, 4);
    EXPECT_FLOAT_EQ(tile.left(), left);
    EXPECT_EQ(f.Label1(247).caption(), u"0"_s);
    EXPECT_EQ(f.OrderSlotIndex.toVal(), 1);
}

// The accuracy must lie above the standard, not just reach it: 90 against 90 fails and 91 passes.
// A standard of 100 cannot be exceeded, so there 100 itself passes. An accuracy of 0 fails even
// against a standard of 0.
TEST_F(Ordering, ThePassRuleAtTheStandard) {
    const struct {
        double standard;
        double accuracy;
        bool passed;
    } cases[] = {{90, 90, false}, {90, 91, true}, {100, 100, true}, {0, 1, true}, {0, 0, false}};
    Form1& f = lessonIn({{u"Hi"_s}}, 10);
    for (const auto& c : cases) {
        f.OrderRightRes = c.standard;
        EXPECT_EQ(f.OrderPassed(c.accuracy), c.passed) << c.standard << " " << c.accuracy;
    }
}

TEST_F(Ordering, TheBlankPanelGoesOnAfterAPassAndRedoesAFail) {
    for (const bool pass : {true, false}) {
        SCOPED_TRACE(pass ? "pass" : "fail");
        Form1& f = lessonIn({{u"Hello"_s, u"Tom"_s}, {u"Bye"_s}}, 10);
        f.OrderRightRes = 90;
        // The failing case has one wrong click: 2 / (2 + 1) is 66.67, shown cut to 66 and below
        // the standard of 90.
        order(f, {u"Hello"_s, u"Tom"_s}, pass ? 0 : 1, u"Tom"_s);
        ASSERT_TRUE(f.Picture7(1).isVisible());
        EXPECT_EQ(
            f.Label1(61).caption(),
            pass
                ? u"本句正确率：100%，您已完成本句排序，请点击页面空白处进入下一句"_s
                : u"本句正确率：66%，低于句子完成标准（正确率90%），您未能完成本句排序，请点击页面空白处重做"_s);
        click(f.OrderModePicture);
        if (pass) {
            EXPECT_EQ(f.f.toVal(), 2);
        } else {
            EXPECT_EQ(f.f.toVal(), 1);
            // The redo takes the message away and empties the slots, so the lines stand again
            // where the words were.
            EXPECT_FALSE(f.Picture7(1).isVisible());
            EXPECT_FALSE(f.OrderLabel(1).isVisible());
            EXPECT_TRUE(f.OrderLine(1).isVisible());
        }
        platform::forms::Forms::reset();
    }
}

// A failed sentence done again starts a new try: its clicks and its accuracy begin from nothing,
// whichever place of the panel the learner clicks to redo it, and the redo's own clicks count.
TEST_F(Ordering, TheRedoOfAFailedSentenceCountsItsOwnClicks) {
    const struct {
        const char* name;
        bool onResults;  // the results box under the message rather than the blank panel
    } cases[] = {
        {"blank panel", false},
        {"results box", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonIn({{u"Hello"_s, u"Tom"_s}, {u"Bye"_s}}, 10);
        f.OrderRightRes = 90;
        // Two wrong clicks before two right ones give 2 / (2 + 2), 50%, which fails against 90.
        order(f, {u"Hello"_s, u"Tom"_s}, 2, u"Tom"_s);
        ASSERT_TRUE(f.Picture7(1).isVisible());
        ASSERT_EQ(f.Label1(248).caption(), u"50%"_s);
        // Both arms are cast to the common base, so the one expression can yield either control.
        click(c.onResults ? static_cast<platform::forms::Control&>(f.Picture7(55))
                          : static_cast<platform::forms::Control&>(f.OrderModePicture));
        ASSERT_FALSE(f.Picture7(1).isVisible()) << "the sentence is done again";
        EXPECT_EQ(f.Label1(247).caption(), u"0"_s) << "点击次数";
        // A dash stands for no accuracy yet, which is different from an accuracy of 0%.
        EXPECT_EQ(f.Label1(248).caption(), u"-"_s) << "正确率";
        clickTile(f, u"Hello"_s);
        EXPECT_EQ(f.Label1(247).caption(), u"1"_s);
        clickTile(f, u"Tom"_s);
        EXPECT_EQ(f.Label1(247).caption(), u"2"_s);
        EXPECT_EQ(f.Label1(248).caption(), u"100%"_s);
        EXPECT_EQ(savedField(1, 12), u"100"_s);
        platform::forms::Forms::reset();
    }
}

// The blank panel clicked at any moment of the first second and a half after the last tile, while
// the sentence's sounds and delays run: the click goes on to the next sentence every time.
TEST_F(Ordering, TheBlankPanelClickedRightAfterTheLastTileGoesOn) {
    // Sixteen moments, 100 ms apart. Each needs a lesson of its own because the click leaves the
    // sentence.
    for (int ms = 0; ms <= 1500; ms += 100) {
        SCOPED_TRACE(testing::Message() << ms << " ms after the last tile");
        Form1& f = lessonIn({{u"Hello"_s, u"Tom"_s}, {u"Bye"_s}}, 10);
        f.show();
        f.ModeSelect();
        f.OrderRightRes = 90;
        order(f, {u"Hello"_s, u"Tom"_s});
        ASSERT_TRUE(f.Picture7(1).isVisible());
        // Time moves only by the test's clock, so the delays are at a known point when the click
        // comes.
        clock_.advance(ms);
        platform::testing::clickPlaceOnScreen(f.OrderModePicture);
        EXPECT_EQ(f.f.toVal(), 2);
        platform::forms::Forms::reset();
    }
}

// Only the last of three sentences done, then the blank panel: the learner stays in the lesson
// at the first sentence still to do, the lesson is not scored, and it is not after a restart.
TEST_F(Ordering, TheLastSentencePassedWithOthersOpenGoesRoundToTheFirstOfThem) {
    Form1& f = lessonIn({{u"Hi"_s, u"Tom"_s}, {u"Bye"_s}, {u"Go"_s, u"on"_s}}, 10);
    // With the automatic next lesson on, a lesson wrongly taken as finished could be left for
    // another one. The title kept below shows that it is not.
    form2().AutoNextLesson.setChecked(true);
    f.OrderRightRes = 90;
    const QString lesson = f.Label1(13).caption();
    // Sentence 1 passed, the third passed: the second is the one left.
    order(f, {u"Hi"_s, u"Tom"_s});
    click(f.OrderModePicture);
    ASSERT_EQ(f.f.toVal(), 2);
    showSentence(f, 3);
    order(f, {u"Go"_s, u"on"_s});
    ASSERT_TRUE(f.Picture7(1).isVisible());
    EXPECT_EQ(f.Label1(61).caption(),
              u"本句正确率：100%，您已完成本句排序，请点击页面空白处进入下一句"_s);
    // Two of the three sentences have passed.
    EXPECT_EQ(f.Label1(249).caption(), u"2"_s);
    click(f.OrderModePicture);
    EXPECT_EQ(f.Label1(13).caption(), lesson);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_FALSE(f.Picture7(1).isVisible());

    // The lesson's scores: the ordering has no score until every sentence has passed.
    ScoreWindow& window = scoreWindow();
    window.load();
    window.showLessonScores();
    EXPECT_EQ(window.List1.list(0), u"   排序：-"_s);
    window.unload();
    // The lesson is opened again after the reset, so the dash that follows has to come from what
    // was stored and not from the earlier form.
    platform::forms::Forms::reset();
    Form1& again = opened();
    clickNode(again, 3);
    scoreWindow().load();
    scoreWindow().showLessonScores();
    EXPECT_EQ(scoreWindow().List1.list(0), u"   排序：-"_s);
    scoreWindow().unload();
}

// The panel's average is the lesson's own: another lesson with nothing passed, and the exam's
// restart of the ordering, read "0%".
TEST_F(Ordering, TheAverageBelongsToTheLessonShown) {
    Form1& f = lessonIn({{u"Hi"_s, u"Tom"_s}, {u"Bye"_s}}, 10);
    order(f, {u"Hi"_s, u"Tom"_s});
    ASSERT_EQ(f.Label1(253).caption(), u"100%"_s);
    // Node 2 is another lesson; node 3, clicked further down, leads back to the one with the
    // passed sentence.
    clickNode(f, 2);
    f.ModeIndex = 10;
    showSentence(f, 1);
    EXPECT_EQ(f.Label1(249).caption(), u"0"_s);
    EXPECT_EQ(f.Label1(253).caption(), u"0%"_s);
    clickNode(f, 3);
    f.ModeIndex = 10;
    showSentence(f, 1);
    // Coming back brings the 100% again, so the "0%" after OrderToReturn is the work of that call.
    ASSERT_EQ(f.Label1(253).caption(), u"100%"_s);
    f.OrderToReturn();
    EXPECT_EQ(f.Label1(253).caption(), u"0%"_s);
    EXPECT_EQ(f.OrderLesson.toText(), u"000"_s);
}

TEST_F(Ordering, RestOrderKeepsTheClicksAndTheTileOrder) {
    Form1& f = lessonIn({{u"Hello"_s, u"I"_s, u"am"_s, u"Lily"_s}}, 10);
    const QStringList before = tiles(f);
    // Slot 1 waits for "Hello", so this is one wrong click. "Hello" then makes two clicks and
    // moves to slot 2, and the hint makes three and frames "I".
    clickTile(f, u"am"_s);
    clickTile(f, u"Hello"_s);
    click(f.OrderModeCommand(6));
    const int hinted = static_cast<int>(f.OrderSlotIndex.toVal());
    ASSERT_EQ(hinted, 2);
    EXPECT_EQ(tileOf(f, u"I"_s).borderStyle(), 1);
    EXPECT_EQ(f.Label1(247).caption(), u"3"_s);
    // The restart clears the wrong count, the slot and the frame but leaves the click count at 3.
    click(f.OrderModeCommand(4));
    EXPECT_EQ(tiles(f), before);
    EXPECT_EQ(f.Label1(247).caption(), u"3"_s);
    EXPECT_EQ(f.OrderWrongCount.toVal(), 0);
    EXPECT_EQ(f.OrderSlotIndex.toVal(), 1);
    EXPECT_EQ(tileOf(f, u"I"_s).borderStyle(), 0);
    EXPECT_TRUE(tileOf(f, u"Hello"_s).isVisible());
}

// A hint is charged as a wrong click: four words placed after one hint make 4 / (4 + 1), 80%.
TEST_F(Ordering, AHintIsChargedAsAWrongClick) {
    Form1& f = lessonIn({{u"Hello"_s, u"I"_s, u"am"_s, u"Lily"_s}, {u"Bye"_s}}, 10);
    click(f.OrderModeCommand(6));
    EXPECT_EQ(f.OrderWrongCount.toVal(), 1);
    order(f, {u"Hello"_s, u"I"_s, u"am"_s, u"Lily"_s});
    EXPECT_EQ(f.Label1(248).caption(), u"80%"_s);
    // The hint adds to the click count as well: one hint and four tiles make 5.
    EXPECT_EQ(f.Label1(247).caption(), u"5"_s);
}

TEST_F(Ordering, TheHintOnAFinishedSentenceOnlySaysSo) {
    Form1& f = lessonIn({{u"Hi"_s, u"Tom"_s}, {u"Bye"_s}}, 10);
    order(f, {u"Hi"_s, u"Tom"_s});
    // Drops the messages shown so far, so the single one expected below must come from the hint.
    dialogs.clearRecords();
    const QString clicks = f.Label1(247).caption();
    click(f.OrderModeCommand(6));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text, u"本句已排序完成！"_s);
    EXPECT_EQ(f.Label1(247).caption(), clicks);
}

// Only sentences that pass the mark of 80 count. With 85, 95, 50 and an empty field two have
// passed and the average is (85 + 95) / 2 = 90, stored as the three digits "090". The 50 is left
// out of it.
TEST_F(Ordering, TheResultsOfTheLesson) {
    const struct {
        const char* name;
        QStringList stored;  // field 12 of the four sentences
        const char16_t* passed;
        const char16_t* lesson;
        const char16_t* average;
        bool bar;
    } cases[] = {
        // With nothing passed the lesson's score is none, not what another lesson left.
        {"nothing done", {u""_s, u""_s, u""_s, u""_s}, u"0", u"000", u"0%", false},
        {"seven", {u"7"_s, u""_s, u""_s, u""_s}, u"0", u"000", u"0%", false},
        {"85 and 95", {u"85"_s, u"95"_s, u"50"_s, u""_s}, u"2", u"090", u"90%", true},
        {"all at 100", {u"100"_s, u"100"_s, u"100"_s, u"100"_s}, u"4", u"100", u"100%", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAllCourses(2, 3);
        QStringList records;
        for (int i = 0; i < 4; ++i) {
            QString record = lessons::normaliseRecord(tokens(i + 1, {u"Word"_s}));
            records << lessons::replaceRecordField(record, 12, c.stored[i]);
        }
        // The scores must be in the file before the form opens, as the form is to take them from
        // there.
        writeLesson(course(1), 2, lessons::joinRecords(records));
        Form1& f = opened();
        f.OrderRightRes = 80;
        // Figures left from another lesson are put in first, so the cases with nothing passed show
        // that they are really replaced.
        f.OrderLesson = u"098"_s;
        f.Label1(253).setCaption(u"98%"_s);
        clickNode(f, 3);
        f.ModeIndex = 10;
        showSentence(f, 1);
        f.OrderRes();
        EXPECT_EQ(f.Label1(249).caption(), QString::fromUtf16(c.passed));
        EXPECT_EQ(f.Label1(251).caption(), u"4"_s);
        EXPECT_EQ(f.OrderLesson.toText(), QString::fromUtf16(c.lesson));
        EXPECT_EQ(f.Label1(318).caption(), QString::fromUtf16(c.average));
        EXPECT_EQ(f.Label1(253).caption(), QString::fromUtf16(c.average));
        EXPECT_EQ(f.Label1(257).isVisible(), c.bar);
        // This label appears only when all four sentences have passed.
        EXPECT_EQ(f.Label1(295).isVisible(), QString::fromUtf16(c.passed) == u"4"_s);
        // The sentence's own accuracy is shown even below the mark: a stored 7 reads "7%" while
        // the lesson still counts nothing.
        EXPECT_EQ(f.Label1(248).caption(), c.stored[0].isEmpty() ? u"-"_s : c.stored[0] + u"%"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(Ordering, TheLessonEndOpensTheScoreWindowAndLaterClicksCountNothing) {
    // With a single sentence, passing it ends the lesson.
    Form1& f = lessonIn({{u"Hi"_s, u"Tom"_s}}, 10);
    order(f, {u"Hi"_s, u"Tom"_s});
    EXPECT_TRUE(f.IconImage(59).isVisible());
    EXPECT_TRUE(scoreWindow().isVisible());
    EXPECT_EQ(scoreWindow().List1.list(0), u"▶ 排序：100"_s);
    EXPECT_EQ(
        f.Label1(61).caption(),
        u"本句正确率：100%，恭喜您已完成本课全部句子的排序，如需重新进行测试点击“再次测试”。"_s);
    dialogs.clearRecords();
    // The restart brings the tiles back but does not reopen the finished lesson, so the next click
    // meets the message and leaves the count alone.
    f.RestOrder();
    const QString clicks = f.Label1(247).caption();
    clickTile(f, u"Hi"_s);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text, u"您已完成本课排序，请点击“再次测试”重新开始"_s);
    EXPECT_EQ(f.Label1(247).caption(), clicks);
}

TEST_F(Ordering, TheLessonEndButtonsTipNamesTheKeyThatDoesWhatTheButtonDoes) {
    // Each way the tick stands: the tip shows, and its key lands where the click lands.
    const struct {
        bool nextLesson;
        const char16_t* tip;
        int key;
    } cases[] = {{true, u"快捷键：PageDown", platform::forms::vbKeyPageDown},
                 {false, u"快捷键：Home", platform::forms::vbKeyHome}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nextLesson ? "自动跳转下一课" : "back to the first sentence");
        // Slot 0 holds where the click led and slot 1 where the key led. The two are compared once
        // both passes are done.
        std::pair<double, double> landed[2];
        for (const bool byKey : {false, true}) {
            Form1& f = lessonIn({{u"Hi"_s, u"Tom"_s}, {u"Big"_s, u"trees"_s}}, 10);
            form2().AutoNextLesson.setChecked(c.nextLesson);
            // Comes after the tick is set and before the tip is read, so that the button follows
            // the new setting.
            f.CommandCaption();
            showSentence(f, 2);
            platform::forms::CommandButton& end = f.OrderModeCommand(0);
            ASSERT_TRUE(end.isVisible());
            EXPECT_EQ(end.toolTipText(), QString::fromUtf16(c.tip));
            // The hover shows the end notice with its delay as every panel's end button does.
            f.Timer25(7).setEnabled(false);
            // The notice and its timer are put out first, so only the hover can account for both
            // being on afterwards.
            f.Picture7(17).setVisible(false);
            platform::testing::hover(end);
            EXPECT_TRUE(f.Picture7(17).isVisible());
            EXPECT_TRUE(f.Timer25(7).enabled());
            if (byKey) {
                platform::testing::pressKey(f.OrderModePicture, c.key);
            } else {
                click(end);
            }
            landed[byKey ? 1 : 0] = {f.LessonIndex.toVal(), f.f.toVal()};
            platform::forms::Forms::reset();
        }
        EXPECT_EQ(landed[1], landed[0]);
        // The lesson opened has index 2. The next one here has index 1, and without the tick the
        // lesson stays the same.
        EXPECT_EQ(landed[0].first, c.nextLesson ? 1 : 2);
        EXPECT_EQ(landed[0].second, 1);
    }
}

// The exam's last test is a scored dictation: the dictation test for the first writing sub-mode,
// reverse dictation for the other two, free spelling (no score) included.
TEST_F(Ordering, TheExamMessageAddsTheWeightedScore) {
    const struct {
        int item;
        int writeMode;
    } subModes[] = {{0, 2}, {1, 5}, {2, 1}};
    for (const auto& sub : subModes) {
        const bool wordOrder = sub.item == 0;
        SCOPED_TRACE(sub.item);
        Form1& f = lessonIn(
            {{u"Hello"_s, u"I"_s, u"am"_s, u"Lily"_s, u"here"_s, u"now"_s}, {u"Bye"_s}}, 10);
        f.Picture7(89).setVisible(true);
        // Ten points are taken as earned before the ordering, so the test can tell adding to the
        // score from replacing it.
        f.TestNum = 10;
        f.WriteMode = sub.writeMode;
        for (int i = 0; i <= 2; ++i) {
            form2().LookWriteModeSet(i).setChecked(i == sub.item);
        }
        f.OrderRightRes = 80;
        // Sentence 2 passed before; sentence 1 at 6 / 7 = 85.
        f.BasicLabel(2).setCaption(lessons::replaceRecordField(
            lessons::normaliseRecord(f.BasicLabel(2).caption()), 12, u"85"_s));
        dialogs.clearRecords();
        // Six words and one wrong click give 6 / 7, cut to 85. With the 85 set for sentence 2 the
        // lesson is complete and its average is 85.
        order(f, {u"Hello"_s, u"I"_s, u"am"_s, u"Lily"_s, u"here"_s, u"now"_s}, 1, u"now"_s);
        EXPECT_EQ(f.OrderLesson.toText(), u"085"_s);
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_EQ(dialogs.messages().last().text,
                  u"排序练习得分：85分，请点击确定或按回车继续\r\n下一考试科目：听写测试"_s);
        // The ordering counts for three tenths: 10 + 25.5 = 35.5.
        EXPECT_DOUBLE_EQ(f.TestNum.toVal(), 10 + 85 * 0.3);
        // In the exam the message takes the place of the score window that opens at the end of an
        // ordinary lesson.
        EXPECT_FALSE(scoreWindow().isLoaded());
        // Sub-mode 0 leads to mode 4 and its panel, the other two to mode 11 and the reverse
        // dictation panel.
        EXPECT_EQ(f.ModeIndex.toVal(), wordOrder ? 4 : 11);
        EXPECT_EQ(f.WriteWordModePicture.isVisible(), wordOrder);
        EXPECT_EQ(f.BackModePicture.isVisible(), !wordOrder);
        EXPECT_FALSE(f.WriteModePicture.isVisible());
        EXPECT_EQ(f.f.toVal(), 1);
        EXPECT_EQ(f.WriteTestMode.toVal(), 1);
        platform::forms::Forms::reset();
    }
}

TEST_F(Ordering, AKeySentenceViewWritesTheRightWholeLessonRecord) {
    Form1& f = lessonIn({{u"One"_s}, {u"Two"_s}, {u"Three"_s}}, 10);
    // A view of sentences 3 and 1 of the lesson, as a filtered view keeps them.
    for (int i = 1; i <= 3; ++i) {
        // The copies of the whole lesson are taken in lesson order, before the labels below are
        // overwritten with the view.
        f.Label2.load(i).setCaption(f.BasicLabel(i).caption());
    }
    // Both captions are saved first, because setting label 1 would otherwise destroy the text that
    // label 2 needs.
    const QString third = f.BasicLabel(3).caption();
    const QString first = f.BasicLabel(1).caption();
    f.BasicLabel(1).setCaption(third);
    f.BasicLabel(2).setCaption(first);
    f.SenCountLabel.setCaption(u"2"_s);
    f.ShowLessonMode = 1;
    // Maps a place in the view to a sentence of the lesson. Places count from 1, so entry 0 is a
    // filler: place 1 is sentence 3 and place 2 is sentence 1.
    f.ViewLessonIndex = {0, 3, 1};
    showSentence(f, 1);
    if (!f.WholeLessonCopiesHeld()) {
        GTEST_SKIP() << "the view does not hold the whole lesson's copies here";
    }
    clickTile(f, u"Three"_s);
    // The score belongs to copy 3, the sentence behind place 1 of the view. Using the place itself
    // as the index would write it into copy 1.
    EXPECT_EQ(lessons::recordField(f.Label2(3).caption(), 12), u"100"_s);
    EXPECT_EQ(lessons::recordField(f.Label2(1).caption(), 12), QString());
}

// Maximising and restoring lay the window out again, in lesson order and in a sorted order, with
// the lesson's page there to fit: the tiles placed stay placed, the click and wrong counts and
// the slot in hand stay.
TEST_F(Ordering, MaximisingAndRestoringKeepThePlacedTilesAndTheClicks) {
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted order" : "lesson order");
        Form1& f = lessonIn({{u"Hello"_s, u"I"_s, u"am"_s, u"Lily"_s}, {u"Bye"_s}}, 10);
        writeLessonPage(2);
        if (sorted) {
            sortedOrder(f, {1, 2});
        }
        clickTile(f, u"Hello"_s);
        // Slot 2 waits for "I", so this click is wrong. The three clicks give a click count of 3,
        // a wrong count of 1 and slot 3.
        clickTile(f, u"Lily"_s);
        clickTile(f, u"I"_s);
        ASSERT_EQ(f.Label1(247).caption(), u"3"_s);
        ASSERT_EQ(f.OrderSlotIndex.toVal(), 3);
        const auto expectKept = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(f.f.toVal(), 1);
            EXPECT_EQ(f.Label1(247).caption(), u"3"_s);
            EXPECT_EQ(f.OrderClickCount.toVal(), 3);
            EXPECT_EQ(f.OrderWrongCount.toVal(), 1);
            EXPECT_EQ(f.OrderSlotIndex.toVal(), 3);
            EXPECT_TRUE(f.OrderLabel(1).isVisible());
            EXPECT_TRUE(f.OrderLabel(2).isVisible());
            EXPECT_FALSE(f.OrderLabel(3).isVisible());
            EXPECT_FALSE(tileOf(f, u"Hello"_s).isVisible());
            EXPECT_FALSE(tileOf(f, u"I"_s).isVisible());
            EXPECT_TRUE(tileOf(f, u"am"_s).isVisible());
            EXPECT_TRUE(tileOf(f, u"Lily"_s).isVisible());
        };
        platform::testing::click(f.MaxCommand);
        // Gives delayed layout work time to run before the state is checked.
        clock_.advance(1000);
        expectKept("maximised");
        platform::testing::click(f.NormalCommand);
        clock_.advance(1000);
        expectKept("restored");
        clickTile(f, u"am"_s);
        clickTile(f, u"Lily"_s);
        EXPECT_TRUE(f.Picture7(1).isVisible());
        // The wrong click from before the two layouts still counts: 4 / (4 + 1) is 80.
        EXPECT_EQ(f.OrderAccuracy.toText(), u"80"_s);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
