/*
 * Drives one label of a shared test form through its properties and compares what the label
 * reports with what its Qt widget holds. Sizes are read back in twips, and pixel amounts are
 * converted first, so expectations hold at the scale in use. The tests lean on auto-size being on
 * in the form's design: a caption, font or wrap change is expected to alter width and height
 * without a further call. Widget text is read through the label's own accessor, because a hidden
 * label passes its text on only when it shows or its widget is asked for.
 */
#include "platform/forms/label.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include <QLabel>
#include <cmath>
#include <functional>

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
namespace actions = platform::testing;

TEST_F(ControlsTest, LabelClickAndDoubleClickOrder) {
    auto& f = form();
    f.Label8(0).setBackStyle(0);
    actions::doubleClick(f.Label8(0));
    // The second press arrives as DblClick alone, with no MouseDown or Click of its own, and its
    // release adds the last MouseUp.
    EXPECT_EQ(
        f.log,
        (QStringList{QStringLiteral("Label8_MouseDown 0 1"), QStringLiteral("Label8_MouseUp 0 1"),
                     QStringLiteral("Label8_Click 0"), QStringLiteral("Label8_DblClick 0"),
                     QStringLiteral("Label8_MouseUp 0 1")}))
        << "a transparent label takes clicks too";
}

TEST_F(ControlsTest, AutoSizeLabelMeasuresItsCaption) {
    auto& f = form();
    Label& label = f.Label8(0);
    label.setCaption(QStringLiteral("ab"));
    const float shortWidth = label.width();
    label.setCaption(QStringLiteral("abcdefgh"));
    EXPECT_GT(label.width(), shortWidth);
    EXPECT_GT(label.height(), 0.0f);
    label.setCaption(QStringLiteral("中文中文"));
    // Taken before wrapping goes on, so it is the height of a single line in this font.
    const float oneLine = label.height();
    label.setWordWrap(true);
    // With auto-size and wrapping both on, setting the width measures the height again at once;
    // the width itself stays as the caller gave it.
    label.setWidth(pixelsToTwips(20));
    label.setCaption(QStringLiteral("中文中文中文中文"));
    EXPECT_GT(label.height(), oneLine) << "Chinese wraps at the fixed width";
    // With wrapping off the width comes from the text again. Left on, the width would stay at 20
    // pixels and the font checks below could not see it grow.
    label.setWordWrap(false);
    label.setCaption(QStringLiteral("Tin"));
    const float small = label.width();
    label.setFontSize(24);
    EXPECT_GT(label.width(), small) << "a bigger font re-measures";
    label.setFontName(QStringLiteral("pron"));
    // This font's name makes the label translate characters for display only: the widget gets "θ"
    // for "T", while the caption keeps what was set.
    EXPECT_EQ(qobject_cast<QLabel*>(label.widget())->text(), QStringLiteral("θin"));
    EXPECT_EQ(label.caption(), QStringLiteral("Tin"));
}

// The Chinese faces' lines are one em high and their characters fill them: wrapped lines of
// Chinese are kept a fifth of an em apart, and a label sized to its wrapped text holds that room;
// Latin text wraps as before.
TEST_F(ControlsTest, WrappedChineseLinesKeepRoomBetweenThem) {
    auto& f = form();
    Label& label = f.Label8(0);
    label.setFont({QStringLiteral("宋体"), 10.5f});
    label.setCaption(QStringLiteral("中"));
    // One unwrapped character gives the height of a bare line, with no gap in it.
    const float line = label.height();
    label.setWordWrap(true);
    label.setWidth(pixelsToTwips(60));
    label.setCaption(QStringLiteral("再见莉莉今天我们一起在学校里学习了怎样用英语打招呼"));
    const float gap = wrappedLineGap(label.font(), label.caption());
    EXPECT_GE(gap, pixelsToTwips(2)) << "room between two lines of Chinese";
    const float wrapped = label.height();
    // A wrapped height is n lines plus n - 1 gaps, so adding one more gap makes it n times (line +
    // gap). With a line of 14, a gap of 3 and 5 lines the height is 82, and (82 + 3) / 17 = 5.
    // Rounding absorbs the float error of the twip conversions.
    const int lines = static_cast<int>(std::lround((wrapped + gap) / (line + gap)));
    EXPECT_GE(lines, 3);
    EXPECT_FLOAT_EQ(wrapped, wrappedLinesHeight(label.font(), label.caption(), lines, line));
    // A single line has no neighbour, so no gap is added.
    EXPECT_FLOAT_EQ(wrappedLinesHeight(label.font(), label.caption(), 1, line), line);
    // Latin text keeps its font's own line spacing.
    EXPECT_EQ(wrappedLineGap(label.font(), QStringLiteral("hello there")), 0.0f);
}

TEST_F(ControlsTest, ABorderedAutoSizeLabelKeepsItsBorderOffTheText) {
    auto& f = form();
    Label& label = f.Label8(0);
    label.setCaption(QStringLiteral("int. 再见"));
    const float width = label.width();
    const float height = label.height();
    label.setBorderStyle(1);
    // Each side takes a frame line of 1 pixel and a margin of 2, so both sides together add 2 * (1
    // + 2) = 6 pixels.
    EXPECT_FLOAT_EQ(label.width(), width + pixelsToTwips(6));
    EXPECT_FLOAT_EQ(label.height(), height + pixelsToTwips(6));
    auto* shown = qobject_cast<QLabel*>(label.widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->frameShape(), QFrame::Box);
    // The text's room inside the frame and its margin is the text's own size.
    EXPECT_GE(shown->contentsRect().width() - 2 * shown->margin(), twipsToPixels(width));
    // Changed while the border is on, so this size is a fresh measure with the border's 6 pixels
    // included; taking the border off must then give back exactly those 6.
    label.setCaption(QStringLiteral("v. 有；吃，喝"));
    const float longer = label.width();
    label.setBorderStyle(0);
    EXPECT_FLOAT_EQ(label.width(), longer - pixelsToTwips(6));
    EXPECT_EQ(shown->margin(), 0);
}

TEST_F(ControlsTest, HiddenLabelHoldsItsCaptionAndShowsItWhenMadeVisible) {
    auto& f = form();
    Label& hidden = f.Label8.load(3);
    ASSERT_FALSE(hidden.isVisible());
    hidden.setCaption(QStringLiteral("ab"));
    const float shortWidth = hidden.width();
    hidden.setCaption(QStringLiteral("abcdefgh#第二句#"));
    EXPECT_EQ(hidden.caption(), QStringLiteral("abcdefgh#第二句#")) << "hidden labels hold data";
    EXPECT_GT(hidden.width(), shortWidth) << "a hidden auto-size label still measures";
    // Alignment travels to the widget together with the text, so for a hidden label it waits too
    // and is checked after the label shows.
    hidden.setAlignment(2);
    hidden.setVisible(true);
    auto* shown = qobject_cast<QLabel*>(hidden.widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisibleTo(f.widget()));
    EXPECT_EQ(shown->text(), QStringLiteral("abcdefgh#第二句#"));
    EXPECT_TRUE(shown->alignment() & Qt::AlignHCenter);
    hidden.setVisible(false);
    hidden.setCaption(QStringLiteral("later"));
    EXPECT_EQ(qobject_cast<QLabel*>(hidden.widget())->text(), QStringLiteral("later"))
        << "the widget is brought up to date when asked for";
    f.Label8(0).setVisible(false);
    f.Label8(0).setCaption(QStringLiteral("design member"));
    // Unloading drops the run-time caption; the next use of the member must find the design's
    // caption, in the label and in its widget alike.
    f.unload();
    EXPECT_EQ(f.Label8(0).caption(), QStringLiteral("模板"));
    EXPECT_EQ(qobject_cast<QLabel*>(f.Label8(0).widget())->text(), QStringLiteral("模板"))
        << "the reloaded window shows the design caption";
}

TEST_F(ControlsTest, AutoSizeLabelKeepsItsSizeUntilItsCaptionOrFontChanges) {
    auto& f = form();
    Label& label = f.Label8(0);
    label.setCaption(QStringLiteral("abc"));
    const float width = label.width();
    const float height = label.height();
    // A size set by hand gives way to the measured one when auto-size is asked for again.
    label.setWidth(width * 3);
    label.setHeight(height * 2);
    // Auto-size is already on here; setting it again must still run the measure, which puts the
    // kept one-line size back over the hand-set one.
    label.setAutoSize(true);
    EXPECT_EQ(label.width(), width);
    EXPECT_EQ(label.height(), height);
    // Wrapped and back on one line: the one-line size again.
    label.setWordWrap(true);
    label.setWidth(pixelsToTwips(5));
    label.setWordWrap(false);
    EXPECT_EQ(label.width(), width);
    EXPECT_EQ(label.height(), height);
    // Each pair changes one thing and undoes it. The undo has to restore the starting state
    // exactly, since the width is compared for equality with the one taken at the top.
    const struct {
        const char* name;
        std::function<void(Label&)> change, back;
    } cases[] = {
        {"caption", [](Label& l) { l.setCaption(QStringLiteral("abcdefgh")); },
         [](Label& l) { l.setCaption(QStringLiteral("abc")); }},
        {"font size", [](Label& l) { l.setFontSize(30); }, [](Label& l) { l.setFontSize(12); }},
        {"whole font",
         [](Label& l) {
             Font font = l.font();
             font.size = 30;
             l.setFont(font);
         },
         [](Label& l) {
             Font font = l.font();
             font.size = 12;
             l.setFont(font);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(label);
        // A one-line size kept past the change would leave the old width here.
        EXPECT_GT(label.width(), width) << "measured anew";
        c.back(label);
        EXPECT_EQ(label.width(), width);
    }
}

TEST_F(ControlsTest, ExchangedCaptionIsShownMeasuredAndTheOldOneHandedBackInItsOwnMemory) {
    auto& f = form();
    struct Case {
        const char* name;
        std::function<Label&()> label;
    };
    // The labels are fetched by function so that member 5 is loaded only when its turn comes, not
    // while the table is built.
    const Case cases[] = {
        {"shown auto-size label", [&f]() -> Label& { return f.Label8(0); }},
        {"hidden member", [&f]() -> Label& { return f.Label8.load(5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label& label = c.label();
        label.setAutoSize(true);
        // Built at run time so that the characters live in memory of their own; a string literal
        // would point to static data and the address check would prove less.
        QString old(40, u'o');  // unshared once handed over
        label.setCaption(old);
        const QChar* const oldMemory = old.constData();
        // Drops the test's share of the string, leaving the label's caption as its holder; the
        // exchange can then hand back that same memory.
        old = QString();
        const float oldWidth = label.width();

        QString next = QStringLiteral("ab");
        label.exchangeCaption(next);
        EXPECT_EQ(label.caption(), QStringLiteral("ab"));
        EXPECT_EQ(next, QString(40, u'o')) << "the replaced caption comes back";
        EXPECT_EQ(next.constData(), oldMemory) << "in its own memory, not a copy";
        EXPECT_LT(label.width(), oldWidth) << "measured anew";
        EXPECT_EQ(qobject_cast<QLabel*>(label.widget())->text(), QStringLiteral("ab"));
    }
}

TEST_F(ControlsTest, LabelMeasuresTheCaptionItCopiedOrGotBack) {
    auto& f = form();
    const float design = f.Label8(0).width();
    f.Label8(0).setCaption(QStringLiteral("a much longer caption"));
    const float longer = f.Label8(0).width();
    ASSERT_GT(longer, design);
    // A member loaded at run time measures member 0's caption, then its own.
    Label& copy = f.Label8.load(4);
    // The copy takes over member 0's measured size along with its caption and font.
    EXPECT_EQ(copy.width(), longer);
    copy.setCaption(QStringLiteral("x"));
    EXPECT_LT(copy.width(), longer);
    // Measures from the kept size once more, which must now be that of "x" and not the one copied
    // from member 0.
    copy.setAutoSize(true);
    EXPECT_LT(copy.width(), longer);
    // The window unloaded and loaded again: the design caption and its size.
    f.unload();
    EXPECT_EQ(f.Label8(0).caption(), QStringLiteral("模板"));
    EXPECT_EQ(f.Label8(0).width(), design);
    // Restoring the design must also forget the kept one-line size; otherwise this call would
    // bring back the width of the longer caption.
    f.Label8(0).setAutoSize(true);
    EXPECT_EQ(f.Label8(0).width(), design);
}

}  // namespace
