// The maximised layout of the lesson-notes window and the maximise toggle.
#include "lumeno/notes/notes_fixture.h"

namespace lumeno::testing {
namespace {

using platform::testing::click;
using platform::testing::doubleClick;

// The Left (or Top) of every element of a tiled array, in index order.
QList<float> lefts(const platform::forms::ControlArray<platform::forms::Image>& slices) {
    QList<float> result;
    for (platform::forms::Control* c : slices.members()) {
        result << c->left();
    }
    return result;
}
QList<float> tops(const platform::forms::ControlArray<platform::forms::Image>& slices) {
    QList<float> result;
    for (platform::forms::Control* c : slices.members()) {
        result << c->top();
    }
    return result;
}

TEST_F(NotesTest, MaximisedAboveABottomTaskbarTheFrameIsTiledToTheScreen) {
    // 1920 × 1080 pixels with a 40-pixel taskbar at the bottom, at 96 dpi.
    Form20& notes = open(true, true);
    EXPECT_EQ(notes.left(), 0);
    EXPECT_EQ(notes.top(), 0);
    EXPECT_EQ(notes.width(), 28800);
    EXPECT_EQ(notes.height(), 15600);
    EXPECT_EQ(notes.RichTextBox1.width(), 25935);
    EXPECT_EQ(notes.RichTextBox1.height(), 12390);

    // Title band: element 0 stays hidden at its design place; nineteen copies, 1080 apart, the
    // last one the first beyond the right edge.
    const QList<float> band = lefts(notes.Image6);
    ASSERT_EQ(band.size(), 20);
    EXPECT_EQ(band[0], 9315);
    EXPECT_FALSE(notes.Image6(0).isVisible());
    for (int n = 1; n < band.size(); ++n) {
        EXPECT_EQ(band[n], 10395 + (n - 1) * 1080) << n;
        EXPECT_TRUE(notes.Image6(n).isVisible()) << n;
    }
    EXPECT_EQ(band.last(), 29835);

    // Left edge: 975 apart from 7785; the eighth, first placed at 14610, ends 400 above the
    // bottom.
    const QList<float> edge = tops(notes.Image7);
    ASSERT_EQ(edge.size(), 9);
    for (int n = 1; n < 8; ++n) {
        EXPECT_EQ(edge[n], 7785 + (n - 1) * 975) << n;
    }
    EXPECT_EQ(edge[8], 14165);

    // Bottom and right edges, corners and buttons.
    EXPECT_EQ(notes.Image9(0).top(), 15600 - 915);
    EXPECT_GT(notes.Image9.members().last()->left(), 28800);
    EXPECT_EQ(notes.Image10(0).left(), 28800 - 1515);
    EXPECT_EQ(notes.Image10.members().last()->top(), 15600 - 400 - 945);
    EXPECT_EQ(notes.Image11.top(), 15600 - 1515);
    EXPECT_EQ(notes.Image12.left(), 28800 - 1725);
    EXPECT_EQ(notes.Image12.top(), 15600 - 1020);
    EXPECT_EQ(notes.Image13.left(), 28800 - 1980);
    EXPECT_EQ(notes.Label4.left(), 28800 - notes.Label4.width() - 1700);
    EXPECT_EQ(notes.Command7(0).left(), 28380);
    EXPECT_EQ(notes.Command7(1).left(), 28800 - 870);
    EXPECT_EQ(notes.Command3.left(), 28800 - 1665);
    EXPECT_EQ(notes.Label13(0).left(), 28800 - 2780);
}

TEST_F(NotesTest, WithoutATaskbarAtTheBottomTheMaximisedWindowIsAsHighAsTheScreen) {
    struct Case {
        const char* name;
        QRect workArea;
    };
    const Case cases[] = {
        {"at the top", QRect(0, 40, 1920, 1040)},
        {"at the left side", QRect(60, 0, 1860, 1080)},
        {"hidden", QRect(0, 0, 1920, 1080)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useScreen(QRect(0, 0, 1920, 1080), c.workArea);
        Form20& notes = open(true, true);
        EXPECT_EQ(notes.width(), 28800);
        EXPECT_EQ(notes.height(), 16200);
        click(notes.Command3);
    }
}

TEST_F(NotesTest, TheToggleNegatesWinMaxIntoBothTicksAndReopensOnTabZero) {
    struct Case {
        const char* name;
        bool winMax, clickMax;
        bool onTitleBand;  // a click on a title-band slice, else a double-click on the background
    };
    const Case cases[] = {
        {"maximised, both ticked, background", true, true, false},
        {"maximised, ClickMax unticked, title band", true, false, true},
        {"normal, both unticked, background", false, false, false},
        {"normal, ClickMax ticked, background", false, true, false},
    };
    writeRtf(QStringLiteral("\\Note\\1\\1\\0.rtf"), QStringLiteral("导读"));
    writeRtf(QStringLiteral("\\Note\\1\\1\\2.rtf"), QStringLiteral("习惯用语"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form20& notes = open(c.winMax, c.clickMax);
        Form6& main = form6();
        const QString stored = main.Label10(7).caption();
        click(notes.Label1(2));
        ASSERT_EQ(notes.RichTextBox1.text(), QStringLiteral("习惯用语"));
        if (c.onTitleBand) {
            click(notes.Image6(3));
        } else {
            doubleClick(notes);
        }
        EXPECT_EQ(form18().WinMax.isChecked(), !c.winMax);
        EXPECT_EQ(form18().ClickMax.isChecked(), !c.winMax);
        EXPECT_EQ(main.Label10(7).caption(), stored);
        EXPECT_TRUE(notes.isVisible());
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(notes.NoteIndex, 0);
        EXPECT_EQ(notes.RichTextBox1.text(), QStringLiteral("导读"));
        if (c.winMax) {
            // Back to the main window's place and size, the frame no longer tiled.
            EXPECT_EQ(notes.left(), main.left());
            EXPECT_EQ(notes.top(), main.top());
            EXPECT_EQ(notes.width(), main.width());
            EXPECT_EQ(notes.height(), main.height());
            EXPECT_EQ(notes.Image6.count(), 1);
            EXPECT_EQ(notes.RichTextBox1.width(), 9135);
        } else {
            EXPECT_EQ(notes.width(), 28800);
            EXPECT_EQ(notes.height(), 15600);
        }
        click(notes.Command3);
    }
}

}  // namespace
}  // namespace lumeno::testing
