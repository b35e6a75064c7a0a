// The sentence orders as the learner chooses them in the full-text menu: the rows of both text
// views stacked in the order and numbered from "01.", the order's first sentence current, stepping
// and a size change following the order, and the flowing text shown as rows while sorted.
#include <QWidget>

#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/textviews/textviews_fixture.h"

namespace Didede {
namespace {

// Gives the tests a lesson whose sentences all differ in word count, so the length and word-count
// orders have no ties and the expected lists are exact.
class SentenceOrder : public TextViewTest {
  protected:
    // Sentences of 3, 1, 5 and 2 words (lengths rising with the words).
    static std::vector<Sentence> fourLengths() { return {words(3), words(1), words(5), words(2)}; }
};

float bottom(const platform::forms::Control& c) {
    return c.top() + c.height();
}

QList<int> listedSentences(Form1& f) {
    QList<int> sentences;
    for (int i = 0; i < f.List4.listCount(); ++i) {
        // An item ends in "*" and its sentence number: "001:w1.*1" gives 1. Everything after the
        // first "*" is read, so the test sentences must hold no "*" themselves.
        sentences << f.List4.list(i).section(QLatin1Char('*'), 1).toInt();
    }
    return sentences;
}

// The menu items are not the values of om: ListOrder turns 1, 3, 4, 6 and 7 into 2 to 6. For item
// 7 the key is 100 less the score, so scores 3, 1, 5 and 2 become 097, 099, 095 and 098, and the
// rising sort puts sentence 3 first.
TEST_F(SentenceOrder, EachOrderListsTheSentencesAndMakesItsFirstCurrent) {
    const struct {
        int item;
        QList<int> order;
    } cases[] = {
        {1, {1, 2, 3, 4}},  // "w1 ..." alphabetical: w1 w2 w3. < w1. < ... by characters
        {3, {2, 4, 1, 3}},  // shortest first
        {4, {3, 1, 4, 2}},  // longest first
        {6, {2, 4, 1, 3}},  // fewest words first (every word weighs 1)
        {7, {3, 1, 4, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Form1& f = openLesson(fourLengths());
        form2().LessonOrder_Click(c.item);
        // The alphabetical listing itself is not compared; the checks below take the first
        // sentence from the list, whatever the collation made of it.
        if (c.item != 1) {
            EXPECT_EQ(listedSentences(f), c.order);
        }
        const int first = listedSentences(f).value(0);
        EXPECT_EQ(f.f.toVal(), first);
        EXPECT_EQ(f.List4Index.toVal(), 0);
        EXPECT_EQ(f.List4.listIndex(), 0);
        // The top row holds the order's first sentence and shows "01.".
        EXPECT_EQ(f.SenNumLabel(1).caption(), QStringLiteral("01."));
        EXPECT_FLOAT_EQ(f.SenNumLabel(1).top(), f.AllVoiceImage(first).top() - 15 * f.DpiRatio);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_LE(f.AllVoiceImage(first).top(), f.AllVoiceImage(n).top());
        }
        EXPECT_FALSE(f.Picture7(90).isVisible()) << "the sorting notice goes when done";
        EXPECT_FALSE(f.HornImage(0).isVisible());
        platform::forms::Forms::reset();
    }
}

// With om at 1, LessonShowOrder returns before it refills the list, so the stale item survives; a
// refill would clear it. The method is called directly because ListOrder empties List4 too.
TEST_F(SentenceOrder, LessonOrderMovesNothingAndLeavesTheList) {
    Form1& f = openLesson(fourLengths());
    const float top3 = f.AllVoiceImage(3).top();
    f.List4.addItem(QStringLiteral("stale*9"));
    f.om = 1;
    f.LessonShowOrder();
    EXPECT_FLOAT_EQ(f.AllVoiceImage(3).top(), top3);
    EXPECT_EQ(f.List4.listCount(), 1);
    EXPECT_FALSE(f.Picture7(90).isVisible());
}

TEST_F(SentenceOrder, FullTextRowsStackUnderTheRowAboveWithChineseShownAndHidden) {
    for (int chinese : {1, 0}) {
        SCOPED_TRACE(chinese);
        Form1& f = window();
        f.AllChineseCheck = chinese;
        openLesson(fourLengths());
        const float r = f.DpiRatio;
        float chineseGap[5], noteGap[5];
        const float firstRow = f.AllVoiceImage(1).top();
        for (int n = 1; n <= 4; ++n) {
            chineseGap[n] = f.AllChineseLabel(n).top() - f.AllVoiceImage(n).top();
            noteGap[n] = f.NoteImage(n).top() - f.AllVoiceImage(n).top();
        }
        form2().LessonOrder_Click(4);  // 3, 1, 4, 2
        const QList<int> order = listedSentences(f);
        ASSERT_EQ(order, (QList<int>{3, 1, 4, 2}));
        const float line = f.AllWordTextLabel(0).height();
        // The first row where the lesson's first row stood (centred on its first word label).
        EXPECT_FLOAT_EQ(f.AllVoiceImage(3).top(), firstRow);
        // Each row was placed from the final position of the row before it, so the targets can be
        // worked out again afterwards. With Chinese, the icon is centred on a line that starts 45
        // × r under the Chinese. Without it, the row hangs from the note marker: a line height of
        // 415 × r gives 210 × r + 100 × r × 1.3 = 340 × r.
        for (int p = 1; p < 4; ++p) {
            const int n = order[p], m = order[p - 1];
            const float expected = chinese == 1
                                       ? bottom(f.AllChineseLabel(m)) + 45 * r + line / 2 -
                                             f.AllVoiceImage(n).height() / 2
                                       : bottom(f.NoteImage(m)) + 210 * r + (line - 315 * r) * 1.3f;
            EXPECT_FLOAT_EQ(f.AllVoiceImage(n).top(), expected)
                << "position " << p << " n " << n << " m " << m << " chinese m "
                << f.AllChineseLabel(m).top() << "+" << f.AllChineseLabel(m).height() << " vis "
                << f.AllChineseLabel(m).isVisible() << " note m " << f.NoteImage(m).top()
                << " icon m " << f.AllVoiceImage(m).top() << " line " << line;
            EXPECT_FLOAT_EQ(f.SenNumLabel(p + 1).top(), f.AllVoiceImage(n).top() - 15 * r);
            EXPECT_FLOAT_EQ(f.SenNumLabel(p + 1).left(), f.SenNumLabel(0).left() - 75 * r);
        }
        // The Chinese line and the note marker move with their row.
        for (int n = 1; n <= 4; ++n) {
            if (chinese == 1) {
                EXPECT_FLOAT_EQ(f.AllChineseLabel(n).top() - f.AllVoiceImage(n).top(),
                                chineseGap[n]);
            }
            // Checked in both passes, since with the Chinese hidden the next row is measured from
            // this marker.
            EXPECT_FLOAT_EQ(f.NoteImage(n).top() - f.AllVoiceImage(n).top(), noteGap[n]);
        }
        platform::forms::Forms::reset();
    }
}

// LessonShowOrder walks back from the label before the sentence's end label: for sentence 2 it
// moves 7 and 6, then 5, whose "#" stops it. The end label of sentence 1 thus travels with
// sentence 2, and label 8 stays where it was. The key marker is not part of that walk; SetKeyImage
// places it again from the moved note marker.
TEST_F(SentenceOrder, WordLabelsUnderlinesAndMarkersMoveWithTheirRow) {
    Sentence key = words(1);
    key.key = true;
    Form1& f = openLesson({words(2), key});
    for (int item : {0, 1, 2}) {
        form2().KeySenMode(item).setChecked(item == 0);
    }
    f.SetKeyImage();
    ASSERT_TRUE(f.KeyImage(2).isVisible());
    const float keyTop = f.KeyImage(2).top();
    // Sentence 1: labels w1, " ", w2, "." and its end label (1 to 5); sentence 2: w1, "." and
    // its end label (6 to 8).
    const float wordTop = f.AllWordTextLabel(6).top();
    const float iconTop = f.AllVoiceImage(2).top();
    const float shapeTop = f.WordShape(6).top();
    const float lineY = f.AllWordLine(6).y1();
    const float oneWordTop = f.AllWordTextLabel(1).top();
    form2().LessonOrder_Click(3);  // the shorter sentence 2 first
    ASSERT_EQ(listedSentences(f), (QList<int>{2, 1}));
    // Positive when the row moved up; the labels, shape and underline of the row must all shift by
    // this same amount.
    const float delta = iconTop - f.AllVoiceImage(2).top();
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(6).top(), wordTop - delta);
    EXPECT_FLOAT_EQ(f.WordShape(6).top(), shapeTop - delta);
    EXPECT_FLOAT_EQ(f.AllWordLine(6).y1(), lineY - delta);
    EXPECT_FLOAT_EQ(f.AllWordLine(6).y2(), f.AllWordLine(6).y1());
    EXPECT_FLOAT_EQ(f.KeyImage(2).top(), keyTop - delta) << "the key marker with its row";
    EXPECT_TRUE(f.KeyImage(2).isVisible());
    EXPECT_GT(f.AllWordTextLabel(1).top(), oneWordTop) << "the first sentence goes below";
    EXPECT_GT(f.AllVoiceImage(1).top(), f.AllVoiceImage(2).top());
}

TEST_F(SentenceOrder, CoveredRowsStartAt135Or180AndStackSixtyApart) {
    for (bool yaHei : {false, true}) {
        SCOPED_TRACE(yaHei);
        Form1& f = window();
        f.AllYaHei = yaHei;
        openLesson(fourLengths());
        const float r = f.DpiRatio;
        form2().LessonOrder_Click(3);  // 2, 4, 1, 3
        const QList<int> order = listedSentences(f);
        // The anchor's bottom is at -135 × r + 210 × r = 75 × r, or 120 × r with YaHei, whatever
        // its height; the 60 × r gap then gives 135 and 180.
        EXPECT_FLOAT_EQ(f.EnglishTextLabel(order[0]).top(), (yaHei ? 180 : 135) * r);
        for (int p = 0; p < 4; ++p) {
            const int n = order[p];
            const auto& english = f.EnglishTextLabel(n);
            if (p > 0) {
                EXPECT_FLOAT_EQ(english.top(), bottom(f.ChineseTextLabel(order[p - 1])) + 60 * r);
            }
            EXPECT_FLOAT_EQ(f.Text2(n).top(), english.top());
            EXPECT_FLOAT_EQ(f.SenLine(n).y1(), bottom(english));
            EXPECT_FLOAT_EQ(f.ChineseTextLabel(n).top(), bottom(english) + (yaHei ? 15 : 60) * r);
            EXPECT_FLOAT_EQ(f.ChinesePointLabel(n).top(), f.ChineseTextLabel(n).top() - 45 * r);
            // Heights are rounded and halved as whole numbers before the subtraction: 315 and 240
            // give 157 - 120 = 37, not 37.5.
            const int h1 = qRound(f.EnglishTextLabel(0).height());
            const int h2 = qRound(f.HornImage(n).height());
            EXPECT_FLOAT_EQ(f.HornImage(n).top(), english.top() + (h1 / 2 - h2 / 2));
        }
        platform::forms::Forms::reset();
    }
}

// Stepping goes by place in List4, not by sentence number, so from 3 it reaches 1 and then 4. The
// re-lay overwrites f with each sentence it places, so the current one must be put back and its
// place, 2, found again.
TEST_F(SentenceOrder, SteppingFollowsTheOrderAndASizeChangeKeepsTheSentence) {
    Form1& f = openLesson(fourLengths());
    form2().LessonOrder_Click(4);  // 3, 1, 4, 2
    ASSERT_EQ(f.f.toVal(), 3);
    f.SenNextCommand_Click();
    EXPECT_EQ(f.f.toVal(), 1) << "the second item";
    EXPECT_EQ(f.List4Index.toVal(), 1);
    f.SenNextCommand_Click();
    EXPECT_EQ(f.f.toVal(), 4);
    f.tnk();
    EXPECT_EQ(f.f.toVal(), 4) << "a size change keeps the current sentence";
    EXPECT_EQ(f.List4Index.toVal(), 2);
    EXPECT_FLOAT_EQ(f.SenNumLabel(1).top(), f.AllVoiceImage(3).top() - 15 * f.DpiRatio);
}

// The course, the Chinese switch and the stored order are all set before the lesson opens, so the
// opening itself must choose the layout. Only a sorted order with the Chinese hidden calls for
// English-only rows; item 0 leaves the text flowing.
TEST_F(SentenceOrder, AFlowingTextCourseWithChineseHiddenShowsRowsWhenSorted) {
    const QString flowing = QStringLiteral("英语美文朗诵");
    ASSERT_TRUE(catalogue::flowingTextCourseList().contains(flowing));
    const struct {
        int item;
        int chinese;  // AllChineseCheck
    } cases[] = {{0, 0}, {3, 0}, {3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.chinese);
        Form1& f = window();
        f.AllChineseCheck = c.chinese;
        f.TM57 = QString::number(c.item);
        openLesson({words(1), words(1)}, flowing);
        // Sentence 2's first word: after sentence 1 on its line as flowing text, at the margin of
        // its own row as English-only rows.
        const auto& second = f.AllWordTextLabel(4);
        if (c.item == 0) {
            EXPECT_GT(second.left(), 600 * f.DpiRatio);
        } else if (c.chinese == 0) {
            EXPECT_FLOAT_EQ(second.left(), 510 * f.DpiRatio);
        }
        // Sorted with the Chinese shown, the rows keep their Chinese lines.
        if (c.chinese == 1) {
            EXPECT_TRUE(f.AllChineseLabel(1).isVisible());
            EXPECT_TRUE(f.AllChineseLabel(2).isVisible());
        }
        platform::forms::Forms::reset();
    }
}

// The scores 1, 5 and 11 give the keys 001, 005 and 011, and falling 099, 095 and 089. The three
// digits make the text sort agree with the numbers: as plain text, "11" would come before "5".
TEST_F(SentenceOrder, DifficultyOrdersUseTheClassListsAndNewWords) {
    Form1& f = window();
    form4().WordSort5 = QStringLiteral("$w2$");  // an exam word weighs 4
    Sentence easy = words(1);                    // 1
    Sentence hard = words(2);                    // 1 + 4
    Sentence fresh;
    fresh.tokens = {word(QStringLiteral("Zed"), true)};  // 1 + 10
    openLesson({easy, hard, fresh});
    form2().LessonOrder_Click(6);
    EXPECT_EQ(f.List4.list(0), QStringLiteral("001:w1.*1"));
    EXPECT_EQ(listedSentences(f), (QList<int>{1, 2, 3}));
    form2().LessonOrder_Click(7);
    EXPECT_EQ(f.List4.list(0), QStringLiteral("089:Zed*3"));
    EXPECT_EQ(listedSentences(f), (QList<int>{3, 2, 1}));
    EXPECT_EQ(f.f.toVal(), 3);
}

// The count is read from the caption, so "0" leaves nothing to list although one sentence is
// loaded. Order 3 gets past the early return, and the notice must then be hidden on the way out
// for an empty list.
TEST_F(SentenceOrder, ALessonWithoutSentencesSortsNothingAndHidesTheNotice) {
    Form1& f = openLesson({words(1)});
    f.SenCountLabel.setCaption(QStringLiteral("0"));
    f.om = 3;
    f.List4.clear();
    f.LessonShowOrder();
    EXPECT_EQ(f.List4.listCount(), 0);
    EXPECT_FALSE(f.Picture7(90).isVisible());
}

TEST_F(SentenceOrder, TheLastSentenceOfTheOrderNeedsAListOfTheWholeLesson) {
    Form1& f = openLesson(fourLengths());
    form2().LessonOrder_Click(3);  // 2, 4, 1, 3
    EXPECT_EQ(f.LastSentenceOfOrder(), std::optional<int>(3));
    // Three items against a count of four: the list no longer covers the lesson, so no last
    // sentence is given.
    f.List4.removeItem(0);
    EXPECT_EQ(f.LastSentenceOfOrder(), std::nullopt);
}

}  // namespace
}  // namespace Didede
