// The layout pass's sentence block: the English and Chinese lines wrapped to the wrap width, the
// gaps under them by the sentence font, the copies, and the message and cue panels of the modes.
#include <algorithm>

#include "Didede/layout/form1_layout_p.h"
#include "Didede/menus/form2.h"
#include "Didede/sentence/sentence_fixture.h"

namespace Didede {
namespace {

using SentenceBlock = SentenceTest;

// The bottom is measured within the control's own container, so two of them compare directly just
// when both controls stand in one panel. For a control outside it the container's top is added
// first, as the dictation result tests do with SenModePicture and BackModePicture.
float bottom(const platform::forms::Control& c) {
    return c.top() + c.height();
}

// At a ratio of 1 a scaled and an unscaled distance are equal, so a forgotten factor would pass;
// 0.8 tells them apart (800 against 640).
const float kRatios[] = {1, 0.8f};

// Each case fixes how many wrap widths the one-line text fills and derives the text view's width
// from that, so the test holds whatever the font measures. A text of about two widths is expected
// on three lines, the same as one of two and a half.
TEST_F(SentenceBlock, TheEnglishWrapsOnlyWhenWiderThanTheWrapWidth) {
    const struct {
        float widths;  // the one-line width in wrap widths
        int lines;
    } cases[] = {{0.8f, 1}, {2, 3}, {2.5f, 3}};
    for (float r : kRatios) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "r " << r << " widths " << c.widths);
            Form1& f = withLesson({sentence(
                {QStringLiteral("A"), QStringLiteral("rather"), QStringLiteral("long"),
                 QStringLiteral("sentence"), QStringLiteral("to"), QStringLiteral("wrap")},
                QStringLiteral("一个要换行的长句子"), QStringLiteral("1"), QStringLiteral("2"))});
            f.DpiRatio = r;
            show(f, 1);
            // With this caption LayoutEnglishLine takes TextPicture as its base; with another one
            // it would take Picture8, and the width set below would have no effect.
            form2().AllScreen.setCaption(QStringLiteral("全屏播放"));
            // Wrapping goes off and auto-size on before the width is read, so that it is the width
            // of the whole text on one line and not of an earlier wrap.
            f.SenEnglishTextLabel.setWordWrap(false);
            f.SenEnglishTextLabel.setAutoSize(true);
            const float oneLine = f.SenEnglishTextLabel.width();
            ASSERT_GT(oneLine, 0);
            // A whole number of twips keeps the sum and difference with 800 * r close enough for
            // the float comparison. A line of 3000 at 2 widths gives 1500.
            const float wrap = std::round(oneLine / c.widths);
            // This turns round the subtraction in LayoutEnglishLine: at r 0.8 a wrap width of 1500
            // needs a view of 2140, from which the method takes 640 again.
            f.TextPicture.setWidth(wrap + 800 * r);
            f.LayoutEnglishLine();
            EXPECT_FLOAT_EQ(static_cast<float>(f.SenLineWidth.toVal()), wrap);
            if (c.lines == 1) {
                EXPECT_FLOAT_EQ(f.SenEnglishTextLabel.width(), oneLine);
                EXPECT_TRUE(f.SenEnglishTextLabel.autoSize());
            } else {
                EXPECT_FLOAT_EQ(f.SenEnglishTextLabel.width(), wrap);
                // Label1(57) serves as the height of one line: LayoutEnglishLine hands its height
                // to WrapSentenceLabel, so three lines must measure three times that.
                EXPECT_FLOAT_EQ(f.SenEnglishTextLabel.height(),
                                static_cast<float>(c.lines) * f.Label1(57).height());
            }
            EXPECT_FLOAT_EQ(f.VoiceEnglishTextLabel.width(), f.SenEnglishTextLabel.width());
            EXPECT_FLOAT_EQ(f.VoiceEnglishTextLabel.height(), f.SenEnglishTextLabel.height());
            EXPECT_FLOAT_EQ(static_cast<float>(f.WriteLineWidth.toVal()),
                            f.TextPicture.width() - 760 * r);
            // The forms are dropped after each pair so that ratios, captions and sizes set here do
            // not reach the next one; f is fetched anew at the top of the loop.
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(SentenceBlock, InFullScreenVideoTheWrapWidthFollowsTheVideoArea) {
    Form1& f = withPlainLesson(1);
    f.DpiRatio = 0.8f;
    show(f, 1);
    f.TextPicture.setWidth(9000);
    f.Picture8.setWidth(12000);
    form2().AllScreen.setCaption(QStringLiteral("退出全屏"));
    f.LayoutEnglishLine();
    // The base is Picture8 here, as the caption differs from the one LayoutEnglishLine compares
    // with: 12000 - 640 = 11360. After the caption changes back, the same call gives 9000 - 640 =
    // 8360.
    EXPECT_FLOAT_EQ(static_cast<float>(f.SenLineWidth.toVal()), 12000 - 800 * 0.8f);
    form2().AllScreen.setCaption(QStringLiteral("全屏播放"));
    f.LayoutEnglishLine();
    EXPECT_FLOAT_EQ(static_cast<float>(f.SenLineWidth.toVal()), 9000 - 800 * 0.8f);
}

TEST_F(SentenceBlock, AWrapWidthOfZeroOrLessKeepsTheLineWhole) {
    Form1& f = withPlainLesson(1);
    f.DpiRatio = 1;
    show(f, 1);
    form2().AllScreen.setCaption(QStringLiteral("全屏播放"));
    // A view of 800 gives a wrap width of exactly 0 and one of 300 gives -500, so both the limit
    // and a negative width are covered.
    for (float viewport : {800.0f, 300.0f}) {
        f.TextPicture.setWidth(viewport);
        // The English line goes first because it stores SenLineWidth, which must hold this round's
        // value before the Chinese line is sized.
        f.LayoutEnglishLine();
        f.LayoutChineseLineSizeAndNote();
        EXPECT_TRUE(f.SenEnglishTextLabel.autoSize()) << viewport;
        EXPECT_GT(f.SenEnglishTextLabel.width(), 0) << viewport;
        EXPECT_TRUE(f.SenChineseLabel.autoSize()) << viewport;
    }
}

TEST_F(SentenceBlock, TheGapsUnderTheLinesAreTighterInTheYaHeiFont) {
    const struct {
        bool yaHei;
        // These are the gaps in twips before scaling; at r 0.8 the plain 135 becomes 108 and the
        // tight 75 becomes 60.
        float chinese, note, writeChinese, orderHints;
    } cases[] = {{false, 135, 155, 125, 150}, {true, 75, 90, 60, 90}};
    for (float r : kRatios) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "r " << r << " YaHei " << c.yaHei);
            Form1& f = withPlainLesson(2);
            show(f, 1);
            f.DpiRatio = r;
            f.SenYaHei = c.yaHei;
            // LayoutOrderingHints returns early unless the tile numbered TestWordCount is loaded
            // and that count is at least 1, so both are set up before the pass.
            f.ShowClickLabel.load(1).move(300, 900, 600, 300);
            f.TestWordCount = 1;
            // The whole layout pass runs here, and it moves the reference controls too. The checks
            // below therefore read each reference after the pass instead of using positions noted
            // before it.
            f.WinMax();
            const int last = static_cast<int>(f.SenWordCount.toVal());
            ASSERT_GE(last, 1);
            EXPECT_FLOAT_EQ(f.SenChineseLabel.top(), bottom(f.SenWordLabel(last)) + c.chinese * r);
            EXPECT_FLOAT_EQ(f.SoundChineseModePicture.top(), f.SenChineseLabel.top());
            EXPECT_FLOAT_EQ(f.SenNoteText.top(), bottom(f.SenChineseLabel) + c.note * r);
            EXPECT_FLOAT_EQ(f.Label1(2).top(), f.SenNoteText.top());
            // As high as its lines, at most down to 690 twips above the panel's bottom and no
            // further than 60 inside the panel's frame.
            const float frameBottom = f.ModeShape(3).top() + f.ModeShape(3).height() - 60 * r;
            EXPECT_FLOAT_EQ(f.SenNoteText.height(),
                            std::min(std::min(f.SenModePicture.height() - 690 * r, frameBottom) -
                                         f.SenNoteText.top(),
                                     f.SenNoteText.textHeight()));
            EXPECT_FLOAT_EQ(f.WriteSenChineseLabel.top(),
                            bottom(f.WriteSenEnglishLabel) + c.writeChinese * r);
            // The ordering panel's mask under its last tile, wherever the relayout's word flow put
            // it.
            EXPECT_FLOAT_EQ(f.Label1(120).top(), bottom(f.ShowClickLabel(1)) + c.orderHints * r);
            EXPECT_FLOAT_EQ(f.Label1(121).top(), f.Label1(120).top());
            // The copies of the Chinese line.
            EXPECT_EQ(f.ClickWordChineseLabel.caption(), f.SenChineseLabel.caption());
            EXPECT_FLOAT_EQ(f.ClickWordChineseLabel.top(), f.SenChineseLabel.top());
            EXPECT_FLOAT_EQ(f.WriteWordChineseLabel.top(), f.SenChineseLabel.top() + 30 * r);
            // The typing box hangs from the copied Chinese line, so the copy must have taken
            // SenChineseLabel's height before the box is placed; otherwise the box would follow
            // the old height.
            EXPECT_FLOAT_EQ(f.WriteText.top(), bottom(f.WriteSenChineseLabel) + 110 * r);
            const platform::forms::Control& frame = f.ModeShape(7);
            // WriteLineWidth is the text view less 760, and the box takes off 60 more, all scaled.
            // The frame's inner edge wins where that would reach past it.
            EXPECT_FLOAT_EQ(f.WriteText.width(),
                            std::min(static_cast<float>(f.WriteLineWidth.toVal()) - 60 * r,
                                     frame.left() + frame.width() - 60 * r - f.WriteText.left()));
            platform::forms::Forms::reset();
        }
    }
}

// A count of 0 points at the template label, which is no word. Both rules must stop on the count
// itself, and the tops set by hand show that nothing moved the two lines.
TEST_F(SentenceBlock, WithNoSentenceLaidOutTheChineseLineStays) {
    Form1& f = withPlainLesson(1);
    f.DpiRatio = 1;
    f.SenWordCount = 0;
    f.SenChineseLabel.setTop(1234);
    // The tile is loaded although the count is 0, so it is the count and not a missing control
    // that stops LayoutOrderingHints.
    f.ShowClickLabel.load(1);
    f.TestWordCount = 0;
    f.Label1(120).setTop(777);
    f.WinMax();
    EXPECT_FLOAT_EQ(f.SenChineseLabel.top(), 1234);
    EXPECT_FLOAT_EQ(f.Label1(120).top(), 777);
}

// In mode 11 LayoutDictationResultPanel hands over to PlaceBackNotice and returns before it picks
// one of its own distances. The strip is then measured from the notice while that shows, and from
// the input area otherwise.
TEST_F(SentenceBlock, ReverseDictationsResultStripSitsUnderItsInputAreaAndNotice) {
    for (float r : kRatios) {
        for (const bool noticeShown : {false, true}) {
            SCOPED_TRACE(testing::Message() << "r " << r << " notice " << noticeShown);
            Form1& f = withPlainLesson(1);
            f.DpiRatio = r;
            f.ModeIndex = 11;
            f.Picture7(2).setVisible(noticeShown);
            f.LayoutDictationResultPanel();
            // These tops are read after the call, so they are the final ones. They count from
            // BackModePicture's top, which is why it is added in the check below.
            const float above = noticeShown ? f.Picture7(2).top() + f.Picture7(2).height()
                                            : f.Picture7(3).top() + f.Picture7(3).height();
            EXPECT_FLOAT_EQ(f.Picture7(27).top(), f.BackModePicture.top() + above + 90 * r);
            platform::forms::Forms::reset();
        }
    }
}

// In mode 4 the distance depends on Picture7(5) alone: the second row shows Picture7(2) and still
// expects 210. In mode 2 with neither shown it is 645. Distances are scaled, so 590 becomes 472 at
// r 0.8.
TEST_F(SentenceBlock, TheDictationResultPanelSitsUnderTheChineseLineByModeAndMessage) {
    const struct {
        int mode;
        bool dictationDone;  // Picture7(5)
        bool backDone;       // Picture7(2)
        float k;
    } cases[] = {{4, true, false, 590}, {4, false, true, 210}, {2, false, false, 645}};
    for (float r : kRatios) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "r " << r << " mode " << c.mode << " k " << c.k);
            Form1& f = withPlainLesson(1);
            f.DpiRatio = r;
            f.ModeIndex = c.mode;
            f.Picture7(5).setVisible(c.dictationDone);
            f.Picture7(2).setVisible(c.backDone);
            f.LayoutDictationResultPanel();
            EXPECT_FLOAT_EQ(f.Picture7(27).top(),
                            f.SenModePicture.top() + bottom(f.SenChineseLabel) + c.k * r);
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(SentenceBlock, TheWordFillBoxIsNeverNarrowerThanOneLetter) {
    Form1& f =
        withLesson({sentence({QStringLiteral("I"), QStringLiteral("understand")},
                             QStringLiteral("我明白"), QStringLiteral("1"), QStringLiteral("2"))});
    f.DpiRatio = 1;
    show(f, 1);
    f.Label1(60).setCaption(QStringLiteral("AAAAAAAAAA"));  // wider than "I"
    // One cue must have text, because LayoutWordFillCueRow returns before it places the box and
    // the line when all four are empty.
    f.CurrentWordTextLabel(1).setCaption(QStringLiteral("我"));
    f.CurrentWordTextLabel(1).move(100, 2000, 500, 300);
    // The line's ends are copied just when both lines of the current index are loaded. Four
    // different values would show up a swapped coordinate.
    f.WriteWordLine.load(1);
    f.WriteWordLine(1).setX1(11);
    f.WriteWordLine(1).setX2(22);
    f.WriteWordLine(1).setY1(33);
    f.WriteWordLine(1).setY2(44);
    f.CurrentWordSenLine.load(1);
    int word = 0;
    // The label is looked up by its text, so the test does not depend on which index the word flow
    // gave to the word. The result stays 0 if nothing matches, which the assertion below catches.
    for (int i = 1; i <= f.SenWordCount.toVal(); ++i) {
        if (f.SenWordLabel(i).caption().trimmed() == QStringLiteral("I")) {
            word = i;
        }
    }
    ASSERT_GE(word, 1);
    // Without this the last width check would prove nothing: the word has to be narrower than the
    // ten-letter gauge for the box to show which minimum it follows.
    ASSERT_LT(f.SenWordLabel(word).width(), f.Label1(60).width());
    f.CurrentWriteIndex = word;
    if (word != 1) {
        f.WriteWordLine.load(word);
        f.CurrentWordSenLine.load(word);
    }
    f.LayoutWordFillCueRow();
    EXPECT_FLOAT_EQ(f.CurrentWordWriteText.left(), f.SenWordLabel(word).left());
    EXPECT_FLOAT_EQ(f.CurrentWordWriteText.top(), f.SenWordLabel(word).top());
    // One letter at least, not the dictation's wider gauge: the words after a short blank stay
    // in sight.
    const float letter = layout::answerBoxNarrowest(f);
    // answerBoxNarrowest puts an "A" into Label1(59), measures it and puts the old caption back,
    // so calling it here leaves the form as it was.
    EXPECT_GT(letter, 0);
    EXPECT_FLOAT_EQ(f.CurrentWordWriteText.width(), std::max(f.SenWordLabel(word).width(), letter));
    EXPECT_LT(f.CurrentWordWriteText.width(), f.Label1(60).width());
    EXPECT_FLOAT_EQ(f.CurrentWordWriteText.height(), f.SenWordLabel(word).height());
    // The notice stands 132 under the cue label's bottom: 2000 + 300 + 132 = 2432, wherever the
    // word itself is.
    EXPECT_FLOAT_EQ(f.Picture7(0).top(), 2000 + 300 + 132);
    EXPECT_FLOAT_EQ(f.Picture7(59).top(), f.Picture7(0).top());
    if (word == 1) {
        EXPECT_FLOAT_EQ(f.CurrentWordSenLine(1).x1(), 11);
        EXPECT_FLOAT_EQ(f.CurrentWordSenLine(1).y2(), 44);
    }
    // No cue at all: the messages stay under the (empty) cue row, off the Chinese line.
    for (int i = 0; i <= 3; ++i) {
        f.CurrentWordTextLabel(i).setCaption(QString());
    }
    // The notices are placed before the early return for empty cues, so this second call still
    // moves them.
    f.LayoutWordFillCueRow();
    EXPECT_FLOAT_EQ(f.Picture7(0).top(), bottom(f.CurrentWordTextLabel(1)) + 132);
    EXPECT_GT(f.Picture7(0).top(), bottom(f.SenChineseLabel));
}

TEST_F(SentenceBlock, TheReverseDictationCueStaysOffTheRightEdge) {
    for (float r : kRatios) {
        SCOPED_TRACE(r);
        Form1& f = withPlainLesson(1);
        f.DpiRatio = r;
        f.ModeIndex = 11;
        // This is the minimum width that Form_Resize enforces outside the mini window, so the
        // resize event leaves it as set and the edge below can be worked out from it.
        f.setWidth(15090 * r);
        f.BackModePicture.setLeft(3090 * r);
        // An input area that ends above the panel's place, which then holds.
        f.Picture7(3).move(200, 1500, 8000, 500);
        f.WordCuePicture.setWidth(3000);
        const float edge = f.width() - 180 * r;
        // Near the left: where the input box is, 15 unscaled twips to its left.
        f.BackText.setLeft(100);
        f.LayoutBackDictationMarkers();
        // At r 1 this is 3090 + 200 + 100 - 15 = 3375. The panel then ends at 6375, well left of
        // the edge at 14910, so it is not pulled back.
        EXPECT_FLOAT_EQ(f.WordCuePicture.left(), 3090 * r + 200 + 100 - 15);
        EXPECT_FLOAT_EQ(f.WordCuePicture.top(), 1500 + 1515 * r);
        // Near the right edge: pulled back to 180 × r from it.
        f.BackText.setLeft(10000);
        f.LayoutBackDictationMarkers();
        // At r 1 the panel would start at 13275 and end at 16275, past the edge at 14910, so it
        // moves to 11910. Its width stays 3000.
        EXPECT_FLOAT_EQ(f.WordCuePicture.left(), edge - 3000);
        // In another mode the cue stays.
        f.ModeIndex = 2;
        // A left of 5 is a place the mode 11 rule would not give here, so finding it unchanged
        // shows that the rule was skipped.
        f.WordCuePicture.setLeft(5);
        f.LayoutBackDictationMarkers();
        EXPECT_FLOAT_EQ(f.WordCuePicture.left(), 5);
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceBlock, TheOrderingResultPanelFollowsItsMessageOrTheHints) {
    Form1& f = withPlainLesson(1);
    f.DpiRatio = 1;
    // The message is put lower than the hints, so measuring from the wrong one gives a clearly
    // different top: 3460 while the message shows, 2385 once it is hidden.
    f.Picture7(1).move(0, 3000, 5000, 400);
    f.Label1(120).move(0, 2000, 100, 250);
    f.Picture7(1).setVisible(true);
    f.LayoutOrderResultPanel();
    EXPECT_FLOAT_EQ(f.Picture7(55).top(), 3400 + 60);
    f.Picture7(1).setVisible(false);
    f.LayoutOrderResultPanel();
    EXPECT_FLOAT_EQ(f.Picture7(55).top(), 2250 + 135);
}

}  // namespace
}  // namespace Didede
