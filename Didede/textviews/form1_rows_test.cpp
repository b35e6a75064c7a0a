// The two row layouts of the full text and the covered-text blocks they lay out: wrapping, margins,
// sentence numbers, Chinese lines and their wrapping, note and key markers, the vertical rhythm of
// both canvases, and lessons of one sentence or none.
#include "Didede/textviews/textviews_fixture.h"

#include <vector>

#include "Didede/textviews/form1_rows_layout.h"

namespace Didede {
namespace {

using RowLayouts = TextViewTest;

// The label's bottom edge.
float bottom(const platform::forms::Control& c) {
    return c.top() + c.height();
}

// Two labels fixed at 1000 reach margin + 2000, while the canvas less its 600 × r ends at margin +
// 1500. The second label therefore overruns in each case, and its first character alone decides
// whether it wraps or runs on. Both row layouts must follow the same rule.
TEST_F(RowLayouts, AWordPastTheLimitStartsARowOnlyWhenItBeginsWithALetter) {
    const struct {
        const char* name;
        QString token;
        bool wraps;
    } cases[] = {
        {"small letter", word(QStringLiteral("word")), true},
        {"capital letter", word(QStringLiteral("Word")), true},
        {"comma", QStringLiteral(","), false},
        {"digit", QStringLiteral("7"), false},
        {"empty caption", QStringLiteral("$x$$$$$"), true},
    };
    for (const auto& c : cases) {
        for (bool englishOnly : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (englishOnly ? ", English only" : ", with Chinese"));
            Sentence s;
            s.tokens = {word(QStringLiteral("a")), c.token};
            Form1& f = openLesson({s});
            const float r = f.DpiRatio;
            const float margin = 510 * r;
            // Fixed before the layout runs, so the result does not depend on how wide the font
            // draws each caption.
            fixWidth(f, 1, 1000);
            fixWidth(f, 2, 1000);
            f.AllWordTextPicture.setWidth(margin + 1500 + 600 * r);
            englishOnly ? f.OnlyShowEnglish() : f.ShowEnglishChinese();
            const auto& first = f.AllWordTextLabel(1);
            const auto& second = f.AllWordTextLabel(2);
            EXPECT_FLOAT_EQ(first.left(), margin);
            EXPECT_FLOAT_EQ(first.top(), 140 * r);
            if (c.wraps) {
                EXPECT_FLOAT_EQ(second.left(), margin);
                EXPECT_FLOAT_EQ(second.top(), bottom(first) + 30 * r);
            } else {
                EXPECT_FLOAT_EQ(second.left(), margin + 1000);
                EXPECT_FLOAT_EQ(second.top(), first.top());
            }
            EXPECT_TRUE(second.isVisible());
            // The underline 15 under the label, the new-word marker right under it.
            EXPECT_FLOAT_EQ(f.AllWordLine(2).y1(), bottom(second) + 15 * r);
            EXPECT_FLOAT_EQ(f.AllWordLine(2).x2(), second.left() + second.width());
            EXPECT_FLOAT_EQ(f.WordShape(2).top(), bottom(second));
            EXPECT_FLOAT_EQ(f.WordShape(2).width(), 1000);
            platform::forms::Forms::reset();
        }
    }
}

// 120 sentences cross the step from 99 to 100, where the caption grows to three digits and the
// label moves from 75 × r to 165 × r left of the template. The second half switches the numbers
// on: they take the place of the play icons and push the text 60 × r to the right.
TEST_F(RowLayouts, SentenceNumbersHaveTwoOrThreeDigitsAndTheMarginFollowsTheSwitch) {
    Form1& f = openLesson(std::vector<Sentence>(120, words(1)));
    const float r = f.DpiRatio;
    f.ShowEnglishChinese();
    const struct {
        int n;
        const char* caption;
        float offset;
    } cases[] = {{1, "01.", 75},  {7, "07.", 75},     {42, "42.", 75},
                 {99, "99.", 75}, {100, "100.", 165}, {120, "120.", 165}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(f.SenNumLabel(c.n).caption(), QString::fromLatin1(c.caption));
        if (c.n > 1) {
            EXPECT_FLOAT_EQ(f.SenNumLabel(c.n).left(), f.SenNumLabel(0).left() - c.offset * r);
            EXPECT_FLOAT_EQ(f.SenNumLabel(c.n).top(), f.AllVoiceImage(c.n).top() - 15 * r);
        }
    }
    // Play icons while the numbers are hidden; the text at 510, at 570 with the numbers.
    EXPECT_FALSE(f.SenNumLabel(7).isVisible());
    EXPECT_TRUE(f.AllVoiceImage(7).isVisible());
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(1).left(), 510 * r);
    // Sentence 2 and later start 30 right of the margin (behind the anchoring end label).
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(4).left(), 540 * r);
    f.ShowIndexMode = 1;
    form2().ShowIndex.setCaption(QStringLiteral("隐藏句子序号"));
    f.OnlyShowEnglish();
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(1).left(), 570 * r);
    // Label 4 is the first word of sentence 2, as a one-word sentence takes three labels: word,
    // full stop and end label. English-only rows put it at the margin itself, with no anchoring
    // end label before it.
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(4).left(), 570 * r);
    EXPECT_TRUE(f.SenNumLabel(7).isVisible());
    EXPECT_FALSE(f.AllVoiceImage(7).isVisible());
}

// Each row hangs from the bottom of the one above, so gaps between neighbours are measured, not
// absolute heights. Only the gap from the English to its Chinese depends on the font here; the gap
// to the next sentence is 75 × r for both.
TEST_F(RowLayouts, EnglishAndChineseRowsKeepTheirRhythmOnBothCanvases) {
    for (bool yaHei : {false, true}) {
        SCOPED_TRACE(yaHei ? "YaHei" : "Song");
        Form1& f = openLesson({words(1), words(1)});
        const float r = f.DpiRatio;
        f.AllYaHei = yaHei;
        f.ShowEnglishChinese();
        const float gap = (yaHei ? 30 : 75) * r;
        // Full text: Chinese under the last row, the next sentence 75 under the Chinese.
        EXPECT_FLOAT_EQ(f.AllChineseLabel(1).top(), bottom(f.AllWordTextLabel(2)) + gap);
        EXPECT_FLOAT_EQ(f.AllChineseLabel(1).left(), 510 * r);
        EXPECT_TRUE(f.AllChineseLabel(1).isVisible());
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(3).top(), bottom(f.AllChineseLabel(1)) + 75 * r);
        // Label 3 is the end label of sentence 1, yet it stands on the row of sentence 2, 15 × r
        // right of the margin, and label 4 follows it there. Left on its own sentence's row, it
        // could not anchor the next one.
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(3).left(), 525 * r);
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(4).top(), f.AllWordTextLabel(3).top());
        // Covered text: the first block 75 under the Chinese template (150 at its design place),
        // its Chinese under it, the next block 75 lower.
        EXPECT_FLOAT_EQ(f.EnglishTextLabel(1).top(), bottom(f.ChineseTextLabel(0)) + 75 * r);
        EXPECT_FLOAT_EQ(f.ChineseTextLabel(1).top(), bottom(f.EnglishTextLabel(1)) + gap);
        EXPECT_FLOAT_EQ(f.EnglishTextLabel(2).top(), bottom(f.ChineseTextLabel(1)) + 75 * r);
        EXPECT_FLOAT_EQ(f.EnglishTextLabel(1).height(), f.AllWordTextLabel(0).height());
        EXPECT_FLOAT_EQ(f.Text2(1).width(), f.EnglishTextLabel(1).width() + 30 * r);
        EXPECT_FLOAT_EQ(f.SenLine(1).y1(), bottom(f.EnglishTextLabel(1)));
        EXPECT_FLOAT_EQ(f.ChinesePointLabel(1).top(), f.ChineseTextLabel(1).top() - 45 * r);
        EXPECT_FLOAT_EQ(f.MainPicture.height(), bottom(f.ChineseTextLabel(2)) + 180 * r);
        platform::forms::Forms::reset();
    }
}

// With no Chinese line between them, sentence 2 is measured from the row of sentence 1, top to
// top: its own height plus 165 × r. The font switch changes none of these distances, so both
// passes expect the same numbers.
TEST_F(RowLayouts, EnglishOnlyRowsStartEachSentenceAtTheMargin165Lower) {
    for (bool yaHei : {false, true}) {
        SCOPED_TRACE(yaHei ? "YaHei" : "Song");
        Form1& f = openLesson({words(1), words(1)});
        const float r = f.DpiRatio;
        f.AllYaHei = yaHei;
        f.OnlyShowEnglish();
        const auto& first = f.AllWordTextLabel(1);
        const auto& next = f.AllWordTextLabel(4);
        EXPECT_FLOAT_EQ(next.left(), 510 * r);
        EXPECT_FLOAT_EQ(next.top(), first.top() + next.height() + 165 * r);
        EXPECT_FALSE(f.AllChineseLabel(1).isVisible());
        EXPECT_FALSE(f.AllChineseLabel(2).isVisible());
        // Covered blocks 60 apart, whatever the font.
        EXPECT_FLOAT_EQ(f.EnglishTextLabel(1).top(), bottom(f.ChineseTextLabel(0)) + 60 * r);
        // The covered stack still runs through the Chinese label in this layout, so two English
        // blocks are 60 × r, the Chinese label's height and 60 × r apart.
        EXPECT_FLOAT_EQ(f.ChineseTextLabel(1).top(), bottom(f.EnglishTextLabel(1)) + 60 * r);
        EXPECT_FLOAT_EQ(f.EnglishTextLabel(2).top(), bottom(f.ChineseTextLabel(1)) + 60 * r);
        platform::forms::Forms::reset();
    }
}

// The wrap width follows the canvas: its width less the left edge of the English template and 60 ×
// r. The canvas is set from the measured one-line width, first to match it, then one less, then so
// narrow that the wrap width becomes -60 × r, with a new layout each time.
TEST_F(RowLayouts, AChineseLineWiderThanTheWrapWidthWraps) {
    Sentence s = words(1);
    s.chinese = QStringLiteral("这是一个相当长的中文句子，用来试验换行的宽度。");
    Form1& f = openLesson({s});
    const float r = f.DpiRatio;
    f.ShowEnglishChinese();
    // Taken while the label is still on one line; after wrapping, its width would be the wrap
    // width.
    const float natural = f.ChineseTextLabel(1).width();
    const float templateHeight = f.ChineseTextLabel(0).height();
    // Exactly as wide as the wrap width: one line.
    f.MainPicture.setWidth(natural + f.EnglishTextLabel(0).left() + 60 * r);
    f.ShowEnglishChinese();
    EXPECT_FLOAT_EQ(f.ChineseTextLabel(1).width(), natural);
    EXPECT_TRUE(f.ChineseTextLabel(1).autoSize());
    // One twip over: 1 + (W + 45) \ wrap width lines, exactly the wrap width wide.
    f.MainPicture.setWidth(natural - 1 + f.EnglishTextLabel(0).left() + 60 * r);
    f.ShowEnglishChinese();
    const double wrap = f.TextWrapWidth.toVal();
    EXPECT_FLOAT_EQ(f.ChineseTextLabel(1).width(), static_cast<float>(wrap));
    EXPECT_FALSE(f.ChineseTextLabel(1).autoSize());
    const double lines = 1 + std::floor(std::round(natural + 45 * r) / std::round(wrap));
    // Each line as high as the template's, with room between two lines of Chinese.
    const float gap = platform::forms::wrappedLineGap(f.ChineseTextLabel(1).font(), s.chinese);
    EXPECT_GT(gap, 0);
    EXPECT_FLOAT_EQ(f.ChineseTextLabel(1).height(),
                    static_cast<float>(templateHeight * lines + gap * (lines - 1)));
    EXPECT_FLOAT_EQ(f.AllChineseLabel(1).width(), static_cast<float>(wrap));
    // The marker starts 45 × r above the Chinese label, so 90 × r more height leaves 45 × r below
    // it as well, however many lines the label has.
    EXPECT_FLOAT_EQ(f.ChinesePointLabel(1).height(), f.ChineseTextLabel(1).height() + 90 * r);
    // A wrap width of 0 or less wraps nothing.
    f.MainPicture.setWidth(f.EnglishTextLabel(0).left());
    f.ShowEnglishChinese();
    // The label was wrapped by the layout before, so this also shows that a new layout turns
    // auto-size back on.
    EXPECT_TRUE(f.ChineseTextLabel(1).autoSize());
    EXPECT_FLOAT_EQ(f.ChineseTextLabel(1).width(), natural);
}

// Blanks at the end of the last token widen its label, so the marker steps back over them: 30 × r
// past the right edge without a blank, 45 × r inside it with one, 135 × r inside it with two. The
// first blank takes off 75 × r and the second 90 × r, so there is no fixed step per blank.
TEST_F(RowLayouts, TheNoteMarkerStandsIntoTheBlanksOfTheLastToken) {
    const struct {
        const char* name;
        QString last;
        float offset;
    } cases[] = {
        {"no blank", QStringLiteral("go$go$$$$$"), 30},
        {"one blank", QStringLiteral("go $go$$$$$"), -45},
        {"two blanks", QStringLiteral("go  $go$$$$$"), -135},
    };
    for (const auto& c : cases) {
        for (bool englishOnly : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (englishOnly ? ", English only" : ", with Chinese"));
            Sentence s;
            s.tokens = {word(QStringLiteral("We")), QStringLiteral(" "), c.last};
            s.note = QStringLiteral("note");
            Form1& f = openLesson({s, s});
            const float r = f.DpiRatio;
            englishOnly ? f.OnlyShowEnglish() : f.ShowEnglishChinese();
            for (int sentence : {1, 2}) {
                // A sentence takes four labels here (We, blank, go, end label), so the last words
                // are 3 and 7. Sentence 1 has a sentence after it and sentence 2 closes the
                // lesson; both must measure from the last token, not from the end label behind it.
                const auto& last = f.AllWordTextLabel(sentence == 1 ? 3 : 7);
                EXPECT_FLOAT_EQ(f.NoteImage(sentence).left(),
                                last.left() + last.width() + c.offset * r)
                    << sentence;
                EXPECT_FLOAT_EQ(f.NoteImage(sentence).top(), last.top()) << sentence;
            }
            platform::forms::Forms::reset();
        }
    }
}

// The key marker is placed from NoteImage, even for a sentence without a note, so the note markers
// need their places first. Beside a note the distance is the larger of the note picture's width
// and 180 × r; without one it is 60 × r.
TEST_F(RowLayouts, KeyMarkersFollowTheNoteMarkerWithTheMarkerDisplayOnly) {
    Sentence noted = words(1);
    noted.key = true;
    noted.note = QStringLiteral("n");
    Sentence plain = words(1);
    plain.key = true;
    Form1& f = openLesson({noted, plain, words(1)});
    const float r = f.DpiRatio;
    for (int item : {0, 1, 2}) {
        form2().KeySenMode(item).setChecked(item == 0);
    }
    f.ShowEnglishChinese();
    // Beside a shown note the key starts where the note's picture ends, never on it.
    const platform::forms::Image& note = f.NoteImage(1);
    // With a picture of 180 × r or less, the next check would meet the minimum distance instead of
    // the picture's width.
    ASSERT_GT(note.width(), 180 * r) << "the design's note picture";
    EXPECT_FLOAT_EQ(f.KeyImage(1).left(), note.left() + note.width());
    EXPECT_FLOAT_EQ(f.KeyImage(2).left(), f.NoteImage(2).left() + 60 * r);
    EXPECT_FLOAT_EQ(f.KeyImage(1).top(), f.NoteImage(1).top() + f.AllWordTextLabel(1).height() / 2 -
                                             f.KeyImage(1).height() / 2 - 30 * r);
    EXPECT_TRUE(f.KeyImage(1).isVisible());
    EXPECT_TRUE(f.KeyImage(2).isVisible());
    EXPECT_FALSE(f.KeyImage(3).isVisible());
    // A narrower note picture keeps the key 180 twips on.
    f.NoteImage(1).setWidth(120 * r);
    f.SetKeyImage();
    EXPECT_FLOAT_EQ(f.KeyImage(1).left(), f.NoteImage(1).left() + 180 * r);
    f.ShowLessonMode = 1;
    f.SetKeyImage();
    EXPECT_FALSE(f.KeyImage(1).isVisible());
    // Back to 0, so that the last check depends on the menu mode alone.
    f.ShowLessonMode = 0;
    form2().KeySenMode(0).setChecked(false);
    form2().KeySenMode(1).setChecked(true);
    f.SetKeyImage();
    EXPECT_FALSE(f.KeyImage(1).isVisible());
}

// The last sentence has no following one to close it, so its note marker, Chinese line and end
// label must be settled at the end of the labels. The empty lesson then goes into the same window,
// where labels from the first lesson still exist and must be hidden.
TEST_F(RowLayouts, OneSentenceOrNoneLaysOutWithoutFailing) {
    Sentence s = words(2);
    s.note = QStringLiteral("n");
    Form1& f = openLesson({s});
    const float r = f.DpiRatio;
    f.OnlyShowEnglish();
    const auto& last = f.AllWordTextLabel(4);  // "."; 5 is the end label
    EXPECT_FLOAT_EQ(f.NoteImage(1).left(), last.left() + last.width() + 30 * r);
    EXPECT_FLOAT_EQ(f.NoteImage(1).top(), f.AllWordTextLabel(5).top());
    f.ShowEnglishChinese();
    EXPECT_TRUE(f.AllChineseLabel(1).isVisible());
    EXPECT_FALSE(f.AllWordTextLabel(5).isVisible());
    // A lesson without sentences: nothing is laid out and nothing fails.
    writeLesson(course(1), 3, QStringLiteral("*"));
    f.LessonIndex = 3;
    f.LoadData();
    EXPECT_EQ(f.AllSenCount.toVal(), 0);
    f.ShowEnglishChinese();
    f.OnlyShowEnglish();
    EXPECT_FALSE(f.AllWordTextLabel(1).isVisible());
}

// The state a flowing text leaves behind is made by hand. The rows reuse the same labels, so
// without the reset the title's bold would stay on ordinary words and the extra label and picture
// would lie over the rows.
TEST_F(RowLayouts, ARowLayoutTakesTheBoldTitleBackAndHidesTheFlowingExtras) {
    Form1& f = openLesson({words(1), words(1)});
    for (int k : {1, 2}) {
        f.AllWordTextLabel(k).setFontBold(true);
    }
    f.CharLabel(1).setVisible(true);
    f.LessonImage.load(1).setVisible(true);
    f.ShowEnglishChinese();
    EXPECT_FALSE(f.AllWordTextLabel(1).fontBold());
    EXPECT_FALSE(f.AllWordTextLabel(2).fontBold());
    EXPECT_FALSE(f.CharLabel(1).isVisible());
    EXPECT_FALSE(f.LessonImage(1).isVisible());
    EXPECT_TRUE(form2().ShowIndex.isEnabled());
    EXPECT_TRUE(form2().ShowNumForm.isEnabled());
}

// With ends 3 and 7, asking 5 passes 3 and stops at 7, which does not match; asking 7 matches;
// asking 9 runs off the list and gives false. Asking 3 twice gives true twice, because the walk
// moves on only past ends below the label asked.
TEST(SentenceEndWalk, TellsTheEndsOfLabelsAskedInOrder) {
    const struct {
        const char* name;
        std::vector<int> ends;
        std::vector<int> asked;
        std::vector<bool> expected;
    } cases[] = {
        {"every label", {3, 7}, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 1, 0, 0, 0, 1, 0}},
        {"labels skipped", {3, 7}, {2, 5, 7, 9}, {0, 0, 1, 0}},
        {"one asked twice", {3}, {3, 3, 4}, {1, 1, 0}},
        {"no ends", {}, {1, 2}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new walk for each case: its position only moves forward, so a used one could miss
        // early ends.
        textviews::SentenceEndWalk walk(c.ends);
        for (size_t i = 0; i < c.asked.size(); ++i) {
            EXPECT_EQ(walk.isEnd(c.asked[i]), c.expected[i]) << "label " << c.asked[i];
        }
    }
}

// Nothing resets the forms between passes, so each lesson lands in the labels of the one before.
// Label 3 is an end label in pass 0, the second word in pass 1 and an end label again in pass 2;
// ends remembered from the lesson before would hide a word or show a "#".
TEST_F(RowLayouts, ALessonOpenedIntoTheSameLabelsEndsItsSentencesWhereItsOwnRecordsSay) {
    // One-word sentences, then two-word sentences in the same labels, then one-word ones again:
    // each layout finds the ends the captions hold now.
    for (int pass = 0; pass < 3; ++pass) {
        const int n = pass == 1 ? 2 : 1;
        SCOPED_TRACE(n);
        Form1& f = openLesson({words(n), words(n)});
        const float r = f.DpiRatio;
        // Sentence 1: n words, n - 1 blanks, a full stop and its end label.
        const int end = 2 * n + 1;
        for (bool englishOnly : {true, false}) {
            englishOnly ? f.OnlyShowEnglish() : f.ShowEnglishChinese();
            EXPECT_FALSE(f.AllWordTextLabel(end).isVisible());
            EXPECT_TRUE(f.AllWordTextLabel(end - 1).isVisible());
            const auto& next = f.AllWordTextLabel(end + 1);
            EXPECT_TRUE(next.isVisible());
            if (englishOnly) {
                EXPECT_FLOAT_EQ(next.left(), 510 * r);
                EXPECT_FLOAT_EQ(next.top(), f.AllWordTextLabel(1).top() + next.height() + 165 * r);
            } else {
                // The end label anchors the next sentence's first row.
                const auto& anchor = f.AllWordTextLabel(end);
                EXPECT_FLOAT_EQ(anchor.left(), 525 * r);
                EXPECT_FLOAT_EQ(next.left(), anchor.left() + anchor.width());
                EXPECT_FLOAT_EQ(next.top(), bottom(f.AllChineseLabel(1)) + 75 * r);
            }
            // Both sentences have the same length, so the second end label is at twice the first:
            // 6 for one word, 10 for two.
            EXPECT_FALSE(f.AllWordTextLabel(2 * end).isVisible()) << "the second end label";
        }
    }
}

}  // namespace
}  // namespace Didede
