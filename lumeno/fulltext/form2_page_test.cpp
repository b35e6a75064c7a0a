// The full-text page as it is laid out: the runs of each sentence, new words in the marker
// colour, the wrap at the right margin, numbers or play icons, note icons and the Chinese, in the
// flowing text and in the sentence rows.
#include <gtest/gtest.h>

#include "lumeno/fulltext/form2_fixture.h"

namespace lumeno {
namespace {

using platform::testing::click;
using testing::lessonOf;

// Opens the full-text window on short made-up lessons and reads the finished page back from its
// controls: captions, colours, positions and visibility. Each test writes its settings first and
// then calls openOn, because the window takes them over as it opens; openOn itself fills setting 0
// with the layout. A second openOn closes the window before it, so a test finishes with one page
// before it opens the next. The bare distances, such as 615 or 280, are the page's own figures at
// a DpiFactor of 1. The helper record builds a lesson of one sentence, and joined puts the text
// together again from the page, to prove that nothing was lost on the way.
class FullTextPageTest : public testing::FullTextTest {
  protected:
    // Opens the window on `lesson` in `layout`. The first call of a test logs in; the later ones
    // share that program: the window the call before opened leaves through its exit procedure
    // and the main window takes the lesson and the settings again.
    Form2& openOn(const QString& lesson, const char* layout) {
        // Set ahead of both branches, so that the lesson is taken up with this layout whether the
        // program is starting or already running.
        settings[0] = QString::fromUtf8(layout);
        // Existence is asked first, and form6() is reached only when the main window is there.
        if (platform::forms::Forms::exists<Form6>() && form6().isLoaded()) {
            if (form2().isLoaded()) {
                form2().ExitAll();
            }
            useLesson(lesson);
        } else {
            begin(lesson);
        }
        return open();
    }
    // The lesson text the page holds: "*", every caption, "☆" after each new word.
    static QString joined(Form2& window) {
        // The first "*" belongs to no caption. Every later one closes an end label and also opens
        // the next record, so it must be added just once, here.
        QString text = QStringLiteral("*");
        for (int i = 1; i <= window.LabelIndex; ++i) {
            text += window.Label1(i).caption();
            // The page drops the mark from the text and keeps it only as the word's colour. In "a
            // new☆ word" run 3 has the marker colour, so the star returns between "new" and the
            // blank.
            if (window.Label1(i).foreColor() == window.Labelcol.foreColor()) {
                text += QStringLiteral("☆");
            }
        }
        return text;
    }
};

// The end label begins with "#", so splitting it gives an empty field 0, then the Chinese, "000"
// and the note as field 3. The default note is a single blank, the one value that shows no note
// icon.
QString record(const QString& english, const QString& note = QStringLiteral(" ")) {
    return QStringLiteral("*") + english + QStringLiteral("#中文#000#") + note +
           QStringLiteral("#1#2#3#4*");
}

TEST_F(FullTextPageTest, EachSentenceIsCutIntoRuns) {
    struct Case {
        const char* english;
        QStringList runs;
        QList<int> newWords;  // indexes of the runs in the marker colour
    };
    // Only A to Z in either case count as letters, so " 5 " is one run and "é" ends the word
    // "caf". A star is taken out only where it opens a run that follows another: after "new" it
    // does, but in ".☆" and "é☆ " it comes later in the run and stays in the caption.
    const Case cases[] = {
        {"Hello, world.", {"Hello", ", ", "world", "."}, {}},
        {"It's 5 o'clock.", {"It", "'", "s", " 5 ", "o", "'", "clock", "."}, {}},
        {"a new☆ word", {"a", " ", "new", " ", "word"}, {3}},
        {"end.☆", {"end", ".☆"}, {}},
        {"café☆ au lait", {"caf", "é☆ ", "au", " ", "lait"}, {}},
    };
    // The cut must not depend on the layout, so the flowing text and the rows get the same cases.
    for (const char* layout : {"1", "2"}) {
        for (const Case& c : cases) {
            const QString english = QString::fromUtf8(c.english);
            SCOPED_TRACE(QStringLiteral("layout %1: %2")
                             .arg(QString::fromUtf8(layout), english)
                             .toStdString());
            Form2& window = openOn(record(english), layout);
            const int n = static_cast<int>(c.runs.size());
            // The extra one is the end label. A wrong count stops the test here, before the loop
            // below reads members that may not be loaded.
            ASSERT_EQ(window.LabelIndex, n + 1);
            EXPECT_EQ(runs(window, 1, n), c.runs);
            for (int i = 1; i <= n; ++i) {
                EXPECT_EQ(window.Label1(i).foreColor() == window.Labelcol.foreColor(),
                          c.newWords.contains(i))
                    << "run " << i;
                EXPECT_TRUE(window.Label1(i).isVisible());
                EXPECT_EQ(window.Label1(i).height(), window.Label1(1).height()) << "one line pitch";
            }
            // The end label: the rest of the record, invisible, one twip wide.
            EXPECT_EQ(window.Label1(n + 1).caption(), QStringLiteral("#中文#000# #1#2#3#4*"));
            EXPECT_FALSE(window.Label1(n + 1).isVisible());
            EXPECT_EQ(window.Label1(n + 1).width(), 1);
            // The round trip: captions and colours together must give back the record exactly,
            // stars included.
            EXPECT_EQ(joined(window), record(english));
        }
    }
}

TEST_F(FullTextPageTest, RunsFollowEachOtherAndWrapAtTheRightMargin) {
    const QString english = QStringLiteral(
        "The quick brown fox jumps over the lazy dog, and then of course the dog wakes up and "
        "chases the fox all the way back home again over the hills.");
    // With a single sentence no new record moves the text down, so each change of top in the loop
    // below is a wrap.
    Form2& window = openOn(record(english), "1");
    const float rowStart = window.Label1(1).left();
    EXPECT_EQ(rowStart, 615);
    EXPECT_EQ(window.Label1(1).top(), 230);
    // The same limit the page wraps by, 435 short of the page's width.
    const float margin = window.Picture6.width() - 435;
    int wraps = 0;
    // Ends before LabelIndex, as the end label is always set at the row's start and would pass for
    // a wrap.
    for (int i = 2; i < window.LabelIndex; ++i) {
        Form2::Label& run = window.Label1(i);
        Form2::Label& prev = window.Label1(i - 1);
        if (run.top() == prev.top()) {
            EXPECT_EQ(run.left(), prev.left() + prev.width()) << run.caption().toStdString();
        } else {
            ++wraps;
            EXPECT_EQ(run.left(), rowStart);
            EXPECT_EQ(run.top(), prev.top() + prev.height());
            EXPECT_TRUE(run.caption().back().isLetter()) << "only words wrap";
            // Had the word stayed after the previous run, it would have crossed the margin; this
            // rules out wraps that come too early.
            EXPECT_GT(prev.left() + prev.width() + run.width(), margin);
        }
        // Runs without a closing letter may pass the margin, and a word at the row's start has no
        // better place to go, so neither is held to the limit.
        if (run.caption().back().isLetter() && run.left() != rowStart) {
            EXPECT_LE(run.left() + run.width(), margin) << run.caption().toStdString();
        }
    }
    // Without at least one wrap the checks in the other branch would never have run.
    EXPECT_GE(wraps, 1);
}

TEST_F(FullTextPageTest, AClosingLowerCaseFLeansThirtyIntoTheNextRun) {
    Form2& window = openOn(record(QStringLiteral("of OF")), "1");
    // [of] [ ] [OF]
    Form2::Label& measure = window.Label1(0);
    // The template sizes itself to its caption, so it serves as a ruler for the plain width of a
    // text. The runs are already laid out and do not change with it.
    measure.setCaption(QStringLiteral("of"));
    EXPECT_EQ(window.Label1(1).width(), measure.width() + 30);
    measure.setCaption(QStringLiteral("OF"));
    EXPECT_EQ(window.Label1(3).width(), measure.width());
    // The added 30 belongs to the run's width, so the next run moves right by it too.
    EXPECT_EQ(window.Label1(2).left(), window.Label1(1).left() + window.Label1(1).width());
}

TEST_F(FullTextPageTest, NumbersFromTenStandFurtherLeftAndFollowTheTick) {
    // Setting 12 turns the numbers on, and must be in place before the window opens.
    settings[12] = QStringLiteral("True");
    Form2& window = openOn(lessonOf(11), "2");
    // Each sentence "Sentence number k is here." has 8 runs and an end label.
    const int firstOf9 = 8 * 9 + 1;
    // Nine labels to a sentence: nine sentences take 1 to 81, so the tenth starts at 82, as the
    // ninth starts at 73. Numbers and icons carry the index of their sentence's first run.
    const int firstOf10 = 9 * 9 + 1;
    EXPECT_EQ(window.Label4(0).caption(), QStringLiteral("1."));
    EXPECT_EQ(window.Label4(firstOf9).caption(), QStringLiteral("9."));
    EXPECT_EQ(window.Label4(firstOf10).caption(), QStringLiteral("10."));
    EXPECT_EQ(window.Label4(firstOf9).left(), 280);
    // The shift applies from 10 on, so 9 keeps 280 and 10 stands at 145.
    EXPECT_EQ(window.Label4(firstOf10).left(), 280 - 135);
    EXPECT_TRUE(window.Label4(firstOf10).isVisible());
    EXPECT_FALSE(window.Image8(firstOf10).isVisible());
    // Centred on the first line, raised by 40.
    Form2::Label& run = window.Label1(firstOf10);
    EXPECT_FLOAT_EQ(window.Label4(firstOf10).top(),
                    run.top() + run.height() / 2 - window.Label4(firstOf10).height() / 2 - 40);

    // One click must reach four places: the menu's tick, the numbers, the icons and the setting's
    // text in Label10(12). Picking the menu item below must bring all of them back.
    window.Command12_Click();
    EXPECT_FALSE(form18().ShowNum.isChecked());
    EXPECT_EQ(form6().Label10(12).caption(), QStringLiteral("False"));
    EXPECT_FALSE(window.Label4(0).isVisible());
    EXPECT_TRUE(window.Image8(0).isVisible());
    EXPECT_TRUE(window.Image8(firstOf10).isVisible());
    platform::testing::pickMenuItem(form18().ShowNum);
    EXPECT_TRUE(form18().ShowNum.isChecked());
    EXPECT_EQ(form6().Label10(12).caption(), QStringLiteral("True"));
    EXPECT_TRUE(window.Label4(firstOf10).isVisible());
    EXPECT_FALSE(window.Image8(firstOf10).isVisible());
}

TEST_F(FullTextPageTest, NoteIconsShowForEveryNoteButASingleBlank) {
    struct Case {
        const char* english;
        const char* note;
        bool icon;
        float gap;  // after the last run
    };
    // Only a note of exactly one blank hides the icon; an empty note shows it. The gap depends on
    // the last run: "Hi." gets 60, while "Hi " ends in a blank that already makes room and gets 0.
    const Case cases[] = {
        {"Hi.", " ", false, 60},
        {"Hi.", "", true, 60},
        {"Hi.", " text", true, 60},
        {"Hi ", "note", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Form2& window =
            openOn(record(QString::fromUtf8(c.english), QString::fromUtf8(c.note)), "2");
        const int e = window.LabelIndex;
        Form2::Label& last = window.Label1(e - 1);
        EXPECT_EQ(window.Image3(e).isVisible(), c.icon);
        // Checked for the hidden icon as well, since the page places it either way.
        EXPECT_EQ(window.Image3(e).left(), last.left() + last.width() + c.gap);
        EXPECT_EQ(window.Image3(e).top(), last.top() + 27);
    }
}

TEST_F(FullTextPageTest, RowsStackEnglishChineseAndTheNextRow) {
    Form2& window = openOn(lessonOf(2), "2");
    // Eight runs and then the end label make 9 for the first sentence, and 18 for the second.
    const int end1 = 9;
    Form2::Label& chinese = window.Label2(end1);
    EXPECT_EQ(chinese.caption(), QStringLiteral("第1句。"));
    EXPECT_TRUE(chinese.isVisible());
    // The distance depends on the font: 15 down here, but 30 up when the Chinese is set in 微软雅黑.
    EXPECT_EQ(chinese.top(), window.Label1(end1).top() + 15);
    EXPECT_EQ(chinese.left(), 615 + 15);
    // The next row is measured from the bottom of the Chinese, so a Chinese text of several lines
    // pushes it down.
    EXPECT_EQ(window.Label1(end1 + 1).top(), chinese.top() + chinese.height() + 100);
    EXPECT_EQ(window.Picture6.height(), window.Label2(18).top() + window.Label2(18).height() + 90);
    EXPECT_EQ(window.Picture2.height(), window.Picture6.height());

    // The flowing text keeps the Chinese hidden and starts each sentence 100 below the last line.
    Form2& flowing = openOn(lessonOf(2), "1");
    EXPECT_FALSE(flowing.Label2(end1).isVisible());
    // Hidden, yet still placed: the page's height is taken from the last Chinese label in the
    // flowing text too.
    EXPECT_EQ(flowing.Label2(end1).top(), flowing.Label1(end1).top() - 255);
    EXPECT_EQ(flowing.Label1(end1 + 1).top(), flowing.Label1(end1).top() + 100);
    EXPECT_FALSE(flowing.Frame3.isVisible());
    EXPECT_TRUE(flowing.Frame2.isVisible());
}

TEST_F(FullTextPageTest, ALongChineseBecomesABlockOfWholeLines) {
    // 300 characters, enough to pass the width at which the page starts to wrap the Chinese.
    QString chinese;
    for (int i = 0; i < 60; ++i) {
        chinese += QStringLiteral("很长的中文");
    }
    const QString lesson = QStringLiteral("*Long.#") + chinese + QStringLiteral("#000# #1#2#3#4*");
    Form2& window = openOn(lesson, "2");
    Form2::Label& block = window.Label2(window.LabelIndex);
    const float widest = window.Picture6.width() - 735;
    EXPECT_EQ(block.width(), widest);
    const float lines = block.height() / window.Label12(13).height();
    EXPECT_EQ(lines, std::floor(lines));
    EXPECT_GE(lines, 2);
    // Measured on one line, the text is this many widths long.
    window.Label2(0).setCaption(chinese);
    // The page divides the rounded widths as whole numbers and adds one: a text 2.5 widths long
    // gets 2 + 1 = 3 lines.
    EXPECT_EQ(lines, std::floor(std::round(window.Label2(0).width()) / std::round(widest)) + 1);
}

TEST_F(FullTextPageTest, LayoutThreeRevealsChineseByClickLayoutFourCoversTheEnglish) {
    Form2& window = openOn(lessonOf(2), "3");
    const int end1 = 9;
    Form2::Label& chinese = window.Label2(end1);
    // Layout 3 hides the Chinese by painting it in its background's colour. The label itself stays
    // visible, so it can still take the click that reveals it.
    const int hidden = window.Label2(0).backColor();
    EXPECT_EQ(chinese.foreColor(), hidden);
    // Shown by hand first, so that the check below proves the click put the card away.
    window.Picture4.setVisible(true);
    click(chinese);
    EXPECT_EQ(chinese.foreColor(), window.Label2(0).foreColor());
    EXPECT_FALSE(window.Picture4.isVisible());
    click(chinese);
    EXPECT_EQ(chinese.foreColor(), hidden);
    EXPECT_FALSE(window.Frame2.isVisible());

    Form2& covered = openOn(lessonOf(2), "4");
    EXPECT_EQ(covered.Label4(0).left(), 120);
    // End labels get no cover, so the loop stops before the first one.
    for (int i = 1; i < end1; ++i) {
        Form2::Label& run = covered.Label1(i);
        Form2::Label& cover = covered.Label7(i);
        EXPECT_FALSE(run.isVisible());
        EXPECT_TRUE(cover.isVisible());
        EXPECT_EQ(QRectF(cover.left(), cover.top(), cover.width(), cover.height()),
                  QRectF(run.left(), run.top(), run.width(), run.height()));
    }
    EXPECT_TRUE(covered.Label2(end1).isVisible());
    EXPECT_EQ(covered.Label2(end1).foreColor(), 0);
    click(covered.Label2(end1));
    EXPECT_EQ(covered.Label2(end1).foreColor(), 0) << "only layout 3 toggles";
}

TEST_F(FullTextPageTest, ThePauseSetsTheAfterReadTimerWithinWhatItCanHold) {
    const struct {
        // The pause is held between 0 and 60 seconds, turned into milliseconds and raised by 10:
        // "1.5" gives 1510, "90" is cut to 60 and gives 60010, while "-3" and an empty text count
        // as 0 and give 10.
        const char* pause;
        int interval;
    } cases[] = {{"0", 10}, {"1.5", 1510}, {"90", 60010}, {"-3", 10}, {"", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pause);
        settings[2] = QString::fromUtf8(c.pause);
        Form2& window = openOn(lessonOf(1), "2");
        EXPECT_EQ(window.Timer6.interval(), c.interval);
        // Only the timer is held to the range; the label keeps the text as it was set.
        EXPECT_EQ(window.Label13.caption(), QString::fromUtf8(c.pause));
    }
}

}  // namespace
}  // namespace lumeno
