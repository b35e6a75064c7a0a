// The closing steps of the current-sentence routine: merge previews, the last mode hooks, the
// score panel's place and the study bookkeeping.
#include "Didede/lessons/merged_record.h"
#include "Didede/menus/form2.h"
#include "Didede/sentence/sentence_fixture.h"
#include "Didede/video/form15.h"

namespace Didede {
namespace {

using ClosingTest = SentenceTest;

// Each preview joins the shown sentence with one neighbour, so it exists only where that neighbour
// does: sentence 1 of 3 has a next preview but no previous one, and a one-sentence lesson has
// neither.
TEST_F(ClosingTest, TheMergePreviewsFollowTheSentence) {
    const struct {
        const char* name;
        int sentences;
        int current;
        bool previous, next;
    } cases[] = {
        {"middle", 3, 2, true, true},
        {"first", 3, 1, false, true},
        {"last", 3, 3, true, false},
        {"one-sentence lesson", 1, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = withPlainLesson(c.sentences);
        // Leftover text in both previews makes the empty results below prove that showing a
        // sentence clears a preview without a neighbour, not merely that nothing was written.
        f.NextMergedRecord = QStringLiteral("stale");
        f.LastMergedRecord = QStringLiteral("stale");
        show(f, c.current);
        // Joins record first with the one after it. With sentence 2 of 3 shown, the previous
        // preview is merged(1), records 1 and 2, and the next is merged(2), records 2 and 3.
        const auto merged = [&f](int first) {
            return lessons::mergedRecord(f.BasicLabel(first).caption(),
                                         f.BasicLabel(first + 1).caption())
                .value_or(QString());
        };
        EXPECT_EQ(form2().TwoSen(0).isEnabled(), c.previous);
        EXPECT_EQ(form2().TwoSen(1).isEnabled(), c.next);
        EXPECT_EQ(f.LastMergedRecord.toText(), c.previous ? merged(c.current - 1) : QString());
        EXPECT_EQ(f.NextMergedRecord.toText(), c.next ? merged(c.current) : QString());
        platform::forms::Forms::reset();
    }
}

// The two records differ in every field that matters: the start time must come from the first, the
// end time from the second, and the notes must be joined in sentence order.
TEST_F(ClosingTest, MergingJoinsTokensChineseTimesAndNotes) {
    Form1& f = withLesson({sentence({QStringLiteral("Good")}, QStringLiteral("早上好"),
                                    QStringLiteral("1.5"), QStringLiteral("2.5")),
                           withField(withField(lessons::normaliseRecord(QStringLiteral(
                                                   "^morning$morning$$$$$^.^#你好#2.5#3.9#B#")),
                                               16, QStringLiteral("@")),
                                     14, QStringLiteral("■"))});
    // Fields count from 0: tokens, Chinese, start, end, then the note at 4. With "A" here and "B"
    // in the second record, the merged note is "AB".
    f.BasicLabel(1).setCaption(withField(f.BasicLabel(1).caption(), 4, QStringLiteral("A")));
    show(f, 1);
    // Four separators stand before the note and 13 follow it, so fields 5 to 17 are empty. The
    // second record's "■" in field 14 and "@" in field 16 must therefore both be gone.
    const QString merged =
        QStringLiteral("^Good$good$$$$$^ ^morning$morning$$$$$^.^#早上好 你好#1.5#3.9#AB") +
        QString(13, QLatin1Char('#'));
    EXPECT_EQ(f.NextMergedRecord.toText(), merged);
    show(f, 2);
    EXPECT_EQ(f.LastMergedRecord.toText(), merged)
        << "both directions build the same record; the key mark is not carried over";
}

TEST_F(ClosingTest, ADamagedNeighbourOrAFilteredViewMergesNothing) {
    {
        Form1& f = withPlainLesson(3);
        // This record stops after its third field, so it has no end time. Only the preview that
        // needs it, 2 with 3, is refused; 1 with 2 still merges.
        f.BasicLabel(3).setCaption(QStringLiteral("^Broken$broken$$$$$^#半#3"));
        show(f, 2);
        EXPECT_TRUE(form2().TwoSen(0).isEnabled());
        EXPECT_FALSE(form2().TwoSen(1).isEnabled());
        EXPECT_EQ(f.NextMergedRecord.toText(), QString());
        platform::forms::Forms::reset();
    }
    Form1& f = withPlainLesson(3);
    // Sentence 2 of 3 has sound neighbours on both sides, so only the view mode can be what turns
    // both previews off here.
    f.ShowLessonMode = 1;
    show(f, 2);
    EXPECT_FALSE(form2().TwoSen(0).isEnabled());
    EXPECT_FALSE(form2().TwoSen(1).isEnabled());
    EXPECT_EQ(f.LastMergedRecord.toText(), QString());
    EXPECT_EQ(f.NextMergedRecord.toText(), QString());
}

TEST_F(ClosingTest, TheScorePanelStandsUnderTheChineseByTheNoticeShown) {
    const struct {
        int mode;
        int notice;  // the Picture7 that decides
        bool visible;
        int k;
    } cases[] = {{4, 5, false, 210}, {4, 5, true, 590}, {2, 2, false, 645}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        Form1& f = withPlainLesson(2);
        f.ModeIndex = c.mode;
        // Showing the sentence runs the layout and the closing steps once. The positions and the
        // notice are set afterwards, and the closing steps run again, so that the layout cannot
        // overwrite the numbers under test.
        show(f, 1);
        f.SenModePicture.setTop(600);
        f.SenChineseLabel.move(300, 1200, 6000, 450);
        f.Picture7(c.notice).setVisible(c.visible);
        f.CloseSentenceSteps();
        // The Chinese ends at 600 + 1200 + 450 = 2250. At a ratio of 1 the panel stands at 2460 in
        // mode 4, at 2840 with its notice, and at 2895 in mode 2 without one.
        EXPECT_FLOAT_EQ(f.Picture7(27).top(), 600 + 1200 + 450 + c.k * f.DpiRatio);
        platform::forms::Forms::reset();
    }
    // Reverse dictation's input area stands under its Chinese line: the strip goes under the
    // input area, and under the sentence-complete notice while that shows.
    for (const bool notice : {false, true}) {
        SCOPED_TRACE(notice);
        Form1& f = withPlainLesson(2);
        f.ModeIndex = 11;
        show(f, 1);
        f.Picture7(2).setVisible(notice);
        f.CloseSentenceSteps();
        // In mode 11 the closing steps first place the strip by the Chinese line, then
        // PlaceBackNotice overrides that, so the expected top is measured from the control above
        // it.
        const platform::forms::Control& above = notice ? f.Picture7(2) : f.Picture7(3);
        EXPECT_FLOAT_EQ(f.Picture7(27).top(),
                        f.BackModePicture.top() + above.top() + above.height() + 90 * f.DpiRatio);
        platform::forms::Forms::reset();
    }
}

TEST_F(ClosingTest, TheLastHooksAndTheBookkeepingRunInOrder) {
    // Mode 2 takes neither special hook, mode 5 runs xdp and mode 8 runs ClickModeRest, so mode 2
    // shows that the hooks stay out of other modes.
    for (int mode : {2, 5, 8}) {
        SCOPED_TRACE(mode);
        Form1& f = withPlainLesson(6);
        f.ModeIndex = mode;
        f.NodeIndex = 37;
        // The score, both word lists and the two visible controls start out dirty, so each reset
        // has something to undo.
        f.OrderAccuracy = 80;
        f.Label1(89).setCaption(QStringLiteral("*1*2*"));
        f.Label1(153).setCaption(QStringLiteral("*3*"));
        f.ModeShape(31).setVisible(true);
        f.Picture7(57).setVisible(true);
        // The subtitle layout centres the Chinese line wherever it stood.
        form15().Label2.setLeft(-12345);
        show(f, 5);
        // The id is the two numbers written one after the other, "37" and "5", not their sum.
        EXPECT_EQ(f.CurrentStudyId.toText(), QStringLiteral("375"));
        EXPECT_EQ(f.OrderAccuracy.toVal(), 0);
        EXPECT_EQ(f.Label1(89).caption(), QStringLiteral("*"));
        EXPECT_EQ(f.Label1(153).caption(), QStringLiteral("*"));
        EXPECT_FALSE(f.ModeShape(31).isVisible());
        EXPECT_FALSE(f.Picture7(57).isVisible());
        // The masks are laid over sentence browse's Chinese just before the closing steps.
        EXPECT_FLOAT_EQ(f.Label1(114).top(), f.SenChineseLabel.top());
        EXPECT_FLOAT_EQ(f.Label1(114).width(), f.SenChineseLabel.width());
        // The dictation's click hint waits out of sight (SetUseNum, before the bookkeeping).
        EXPECT_FLOAT_EQ(f.Picture7(33).top(), -880 * f.DpiRatio);
        EXPECT_EQ(form15().Label2.left() != -12345, mode == 5) << "the subtitles laid out";
        // Last of all the listen-and-choose options take the sentence's Chinese; in mode 8 the
        // other options follow.
        EXPECT_EQ(f.Label8(1).caption(), f.SenChineseLabel.caption());
        EXPECT_EQ(f.Timer25(52).enabled(), mode == 8);
        // The study count follows 10 ms later.
        EXPECT_TRUE(f.Timer25(46).enabled());
        // The count is still pending until the clock moves; the timer then fires once and switches
        // itself off.
        clock_.advance(10);
        EXPECT_FALSE(f.Timer25(46).enabled());
        EXPECT_EQ(f.LastStudyId.toText(), QStringLiteral("375")) << "counted";
        EXPECT_EQ(lessons::recordField(f.BasicLabel(5).caption(), 13), QStringLiteral("1"));
        // The sentence shown is marked studied, also when shown for an instant.
        EXPECT_EQ(lessons::recordField(f.BasicLabel(5).caption(), 14), QStringLiteral("■"));
        EXPECT_EQ(lessons::recordField(f.BasicLabel(4).caption(), 14), QString());
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
