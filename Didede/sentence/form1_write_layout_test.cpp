// Free spelling's word layout: the runs of the sentence measured in the sentence font and wrapped
// at the line width, the English label and its line sized to the rows, the rows under them in
// every mode; and the video-edition link of the lesson load.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/quizzes/quizzes_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

float rightOf(const platform::forms::Control& c) {
    return c.left() + c.width();
}

// Lays sentences out through SetWriteSenWords and reads the result back from the captions and
// positions of the Label4 runs. Label4(0) is the template that the first run is placed after, so
// the helpers count from 1.
class WriteLayout : public QuizTest {
  protected:
    Form1& spelling(float ratio) {
        // Mode 7 is the one in which SetWriteSenWords measures and wraps the English; in another
        // mode it only stacks the rows below it.
        Form1& f = lessonIn({{u"Hello"_s, u"."_s}}, 7);
        f.DpiRatio = ratio;
        return f;
    }
    // The sentence laid out at line width `width`.
    static void layOut(Form1& f, const QString& sentence, float width) {
        // The layout reads both values from the form, so they are set before the call. The limit
        // is compared with a run's right edge, which makes `width` a coordinate and not a distance
        // from the first run.
        f.SenEnglishTextLabel.setCaption(sentence);
        f.WriteLineWidth = static_cast<double>(width);
        f.SetWriteSenWords();
    }
    static QStringList runs(Form1& f) {
        QStringList captions;
        for (int k = 1; k <= f.Label4.ubound(); ++k) {
            captions << f.Label4(k).caption();
        }
        return captions;
    }
    // The rows by their runs, each row's runs joined.
    static QStringList rows(Form1& f) {
        QStringList out;
        float top = -1;
        for (int k = 1; k <= f.Label4.ubound(); ++k) {
            // A wrapped run takes the bottom of the run before it and the others copy its top, so
            // a changed top means a new row. The start value -1 has to differ from the first run's
            // top, or out.last() would meet an empty list.
            if (f.Label4(k).top() != top) {
                out << QString();
                top = f.Label4(k).top();
            }
            out.last() += f.Label4(k).caption();
        }
        return out;
    }
};

// The margin of RichTextBox2 is 60 * r, so 0.8 expects 48 where 1 expects 60.
const float kRatios[] = {1, 0.8f};

TEST_F(WriteLayout, TheSentenceSplitsIntoWordRunsAndOtherRuns) {
    Form1& f = spelling(1);
    // The apostrophe breaks a word and the hyphen does not. Digits count as non-word characters,
    // so " 1999, " with its blanks and comma is a single run.
    const struct {
        const char16_t* sentence;
        QStringList runs;
    } cases[] = {
        {u"Don't go.", {u"Don"_s, u"'"_s, u"t"_s, u" "_s, u"go"_s, u"."_s}},
        {u"next-door neighbours", {u"next-door"_s, u" "_s, u"neighbours"_s}},
        {u"In 1999, I", {u"In"_s, u" 1999, "_s, u"I"_s}},
        {u"", {QString()}},
        {u"...", {u"..."_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.sentence).toStdString());
        // The limit is too far out for anything to wrap. The form is reused from case to case, so
        // labels left over from a longer sentence would show up as extra captions.
        layOut(f, QString::fromUtf16(c.sentence), 100000);
        EXPECT_EQ(runs(f), c.runs);
        for (int k = 1; k <= f.Label4.ubound(); ++k) {
            EXPECT_FALSE(f.Label4(k).isVisible());
        }
    }
}

TEST_F(WriteLayout, RowsWrapBeforeALetterEndedWordThatCrossesTheLineWidth) {
    for (float r : kRatios) {
        SCOPED_TRACE(testing::Message() << "ratio " << r);
        Form1& f = spelling(r);
        const QString sentence = u"A rather long sentence to wrap"_s;
        layOut(f, sentence, 100000);
        // Six words and the five blanks between them; word k is run 2k - 1, so "sentence", the
        // fourth word, is run 7.
        ASSERT_EQ(f.Label4.ubound(), 11);
        const float x0 = rightOf(f.Label4(0));
        EXPECT_FLOAT_EQ(f.Label4(1).left(), x0);
        const float rowHeight = f.Label4(1).height();
        // With a height of 0 both rows would share one top and rows() could not tell them apart.
        ASSERT_GT(rowHeight, 0);
        // One row: as wide as the sentence.
        EXPECT_EQ(rows(f), QStringList{sentence});
        EXPECT_FLOAT_EQ(f.WriteSenEnglishLabel.height(), rowHeight);
        EXPECT_FLOAT_EQ(f.WriteSenEnglishLabel.width(), rightOf(f.Label4(11)) - x0);
        EXPECT_FLOAT_EQ(f.RichTextBox2.width(), f.WriteSenEnglishLabel.width() + 60 * r);
        EXPECT_FLOAT_EQ(f.RichTextBox2.height(), f.WriteSenEnglishLabel.height());
        EXPECT_EQ(f.WriteSenEnglishLabel.caption(), sentence);

        // The line ends inside "sentence": it starts the second row.
        const float limit = rightOf(f.Label4(7)) - 1;
        // Taken from the one-row layout, before the next call rebuilds the labels. Run 6 is the
        // blank after "long"; it stays on the first row and counts towards its width.
        const float firstRow = rightOf(f.Label4(6)) - x0;
        layOut(f, sentence, limit);
        EXPECT_EQ(rows(f), QStringList({u"A rather long "_s, u"sentence to wrap"_s}));
        EXPECT_FLOAT_EQ(f.Label4(7).left(), x0);
        EXPECT_FLOAT_EQ(f.WriteSenEnglishLabel.height(), 2 * rowHeight);
        EXPECT_FLOAT_EQ(f.WriteSenEnglishLabel.width(),
                        std::max(firstRow, rightOf(f.Label4(11)) - x0));
        platform::forms::Forms::reset();
    }
}

TEST_F(WriteLayout, OnlyRunsEndingInALetterWrap) {
    Form1& f = spelling(1);
    // The blanks after "long" cross the line: they stay; the next word wraps.
    layOut(f, u"long     word"_s, 100000);
    const float blanksRight = rightOf(f.Label4(2));
    // One unit past "long", so that word fits while the run of blanks ends beyond the limit.
    const float limit = rightOf(f.Label4(1)) + 1;
    ASSERT_GT(blanksRight, limit);
    layOut(f, u"long     word"_s, limit);
    EXPECT_EQ(rows(f), QStringList({u"long     "_s, u"word"_s}));

    // A run ending in "-" stays on its row; a capital I wraps.
    layOut(f, u"go well- I"_s, 100000);
    // Run 3 is "well-". The limit lies just inside it, so it and the blank after it both cross the
    // line without wrapping, and "I" is the first run that may move.
    const float wellLimit = f.Label4(3).left() + 1;
    layOut(f, u"go well- I"_s, wellLimit);
    EXPECT_EQ(rows(f), QStringList({u"go well- "_s, u"I"_s}));
}

TEST_F(WriteLayout, AWordWiderThanARowStandsAloneAndSticksOut) {
    Form1& f = spelling(1);
    layOut(f, u"Extraordinarily long."_s, 100000);
    const float x0 = rightOf(f.Label4(0));
    const float wordWidth = f.Label4(1).width();
    // The limit falls in the middle of the first word. That run is moved below the template once
    // but keeps its left edge, and the label's height is measured from its new top, so no empty
    // row comes before it.
    layOut(f, u"Extraordinarily long."_s, x0 + wordWidth / 2);
    EXPECT_EQ(rows(f), QStringList({u"Extraordinarily "_s, u"long."_s}));
    EXPECT_FLOAT_EQ(f.Label4(1).left(), x0);
    EXPECT_GT(f.WriteSenEnglishLabel.width(), wordWidth / 2) << "wider than the row";
}

TEST_F(WriteLayout, AnEmptySentenceIsOneEmptyRow) {
    Form1& f = spelling(1);
    layOut(f, QString(), 100000);
    // The splitter gives one empty run for an empty text, so there is still a last label to take
    // the height from.
    EXPECT_EQ(runs(f), QStringList{QString()});
    EXPECT_FLOAT_EQ(f.WriteSenEnglishLabel.height(), f.Label4(1).height());
    EXPECT_FLOAT_EQ(f.RichTextBox2.width(), f.WriteSenEnglishLabel.width() + 60 * f.DpiRatio);
}

TEST_F(WriteLayout, TheRowsBelowTheEnglishInEveryMode) {
    Form1& f = spelling(1);
    for (const bool yaHei : {false, true}) {
        for (const int mode : {7, 1}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " yaHei " << yaHei);
            // Mode 7 first builds seven runs. In mode 1 the later "Short" must leave them alone,
            // whereas a rebuild would bring the count down to one.
            f.ModeIndex = 7;
            layOut(f, u"A rather long sentence"_s, 100000);
            const int runsBefore = f.Label4.ubound();
            f.ModeIndex = mode;
            f.SenYaHei = yaHei;
            // Mode 7 overwrites this height. Mode 1 keeps it, and the lower rows must stack from
            // it: without SenYaHei the Chinese line then sits 700 + 125 = 825 below the English
            // label's top.
            f.WriteSenEnglishLabel.setHeight(700);
            layOut(f, u"Short"_s, 100000);
            if (mode != 7) {
                EXPECT_EQ(f.Label4.ubound(), runsBefore) << "the runs are not rebuilt";
                EXPECT_FLOAT_EQ(f.WriteSenEnglishLabel.height(), 700);
            }
            const float english = f.WriteSenEnglishLabel.top() + f.WriteSenEnglishLabel.height();
            EXPECT_FLOAT_EQ(f.WriteSenChineseLabel.top(), english + (yaHei ? 60 : 125));
            EXPECT_FLOAT_EQ(f.WriteSenChineseLabel.width(), f.SenChineseLabel.width());
            EXPECT_FLOAT_EQ(f.Label1(4).top(), f.WriteSenChineseLabel.top());
            EXPECT_FLOAT_EQ(f.WriteText.top(),
                            f.WriteSenChineseLabel.top() + f.WriteSenChineseLabel.height() + 110);
            EXPECT_FLOAT_EQ(f.Label1(5).top(), f.WriteText.top() + f.Label1(57).height() / 2 -
                                                   f.Label1(5).height() / 2);
            EXPECT_FLOAT_EQ(f.Label1(6).top(), f.Label1(5).top() - 15);
        }
    }
}

TEST_F(WriteLayout, TheVideoEditionLinkShowsForItsCoursesInTheFullCatalogue) {
    Form1& f = spelling(1);
    const struct {
        const char* catalogue;
        QString book;
        bool shown;
    } cases[] = {
        {"1", u"Kestrane第二册视频版"_s, true},
        {"1", u"Kestrane第一册英音版"_s, true},
        {"1", catalogue::videoEditionCourses().at(0), true},
        {"1", catalogue::videoEditionCourses().at(3), true},
        {"1", u"三年级上册点读版"_s, false},
        {"1", u"The Kestrane"_s, false},
        {"0", u"Kestrane第二册视频版"_s, false},
        {"", catalogue::videoEditionCourses().at(0), false},
    };
    // With four courses, at(0) and at(3) in the cases are the first and the last of the list.
    EXPECT_EQ(catalogue::videoEditionCourses().size(), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book.toStdString() + " in catalogue " + c.catalogue);
        f.FullCatalogueMode = QString::fromLatin1(c.catalogue);
        f.CurrentBook = c.book;
        // Starts from the opposite of the expected state, so LoadLen has to switch the link
        // itself, both on and off.
        f.Label1(230).setVisible(!c.shown);
        f.LoadLen();
        EXPECT_EQ(f.Label1(230).isVisible(), c.shown);
    }
}

TEST_F(WriteLayout, ALessonOfTheGradeBooksNeverShowsTheLink) {
    Form1& f = spelling(1);
    EXPECT_FALSE(f.Label1(230).isVisible());
    // A caption shows that the link has been designed, so it is hidden and not merely blank.
    EXPECT_FALSE(f.Label1(230).caption().isEmpty());
}

}  // namespace
}  // namespace Didede
