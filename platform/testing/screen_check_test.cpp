/*
 * Checks the screen checks themselves against real forms that are shown and painted. ScreenForm
 * lays out one fixed scene of overlapping, cut, empty and self-sizing controls; most tests fetch
 * it through the fixture, change a property and ask again, so that a different answer has a known
 * cause. RichForm does the same for rows of text measured against the height of their box. The
 * last test also sends clicks and records whose handler ran. The expected points and faults follow
 * from the twip geometry in the constructors, so moving a control there means working them out
 * again.
 */
#include "platform/testing/screen_check.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace platform::testing {
namespace {

using namespace platform::forms;

// Two panels, the later one over the earlier; a button and a line on the first; labels.
class ScreenForm : public Form {
  public:
    // The member controls are already built when this body runs, so it can place and nest them. A
    // nested control's position counts from its container: Command1 at 150,150 in Panel1 at
    // 300,300 lies at 450,450 in the window.
    ScreenForm() : Form(QStringLiteral("ScreenForm")) {
        move(0, 0, 7200, 5400);
        Panel1.move(300, 300, 3000, 1800);
        Panel1.setBackColor(rgb(255, 255, 255));
        // Panel1 spans 300..3300 x 300..2100 and this one 2400..5400 x 1200..3000, so they share
        // 2400..3300 x 1200..2100.
        Panel2.move(2400, 1200, 3000, 1800);
        Panel2.setBackColor(rgb(0, 0, 255));
        Command1.setContainer(&Panel1);
        Command1.move(150, 150, 1200, 375);
        Command1.setCaption(QStringLiteral("确定"));
        Line1.setContainer(&Panel1);
        Line1.setPoints(0, 300, 3000, 300);
        Label1.move(300, 3600, 2400, 300);
        Label1.setCaption(QStringLiteral("Hello"));
        Label2.move(3000, 3600, 1200, 300);
        Label3.move(300, 4200, 600, 300);
        Label3.setCaption(QStringLiteral("A caption far too long for its box"));
        Label4.move(3000, 4200, 600, 300);
        Label4.setAutoSize(true);
        Label4.setCaption(QStringLiteral("A caption that sizes its box"));
        Shape1.setContainer(&Panel1);
        Shape1.move(1500, 900, 1200, 600);
        Shape1.setFillStyle(0);
        Label5.setContainer(&Panel1);
        // In the window this is 2700..3900 x 1800..2100: 600 twips stick out past Panel1's right
        // edge at 3300, and the whole box lies under Panel2.
        Label5.move(2400, 1500, 1200, 300);
        Label5.setCaption(QStringLiteral("边"));
    }
    // Members are constructed in the order they are declared, and the tests count on the later
    // sibling being on top, so Panel2 has to stay below Panel1 in this list.
    PictureBox Panel1{this, QStringLiteral("Panel1")};
    CommandButton Command1{this, QStringLiteral("Command1")};
    Line Line1{this, QStringLiteral("Line1")};
    Shape Shape1{this, QStringLiteral("Shape1")};
    Label Label5{this, QStringLiteral("Label5")};
    PictureBox Panel2{this, QStringLiteral("Panel2")};
    Label Label1{this, QStringLiteral("Label1")};
    Label Label2{this, QStringLiteral("Label2")};
    Label Label3{this, QStringLiteral("Label3")};
    Label Label4{this, QStringLiteral("Label4")};
};

class ScreenCheckTest : public ::testing::Test {
  protected:
    // Tests move, hide and disable controls on the form they get from Forms; the reset keeps those
    // changes from reaching the next test. It runs before the fixture's clock is destroyed.
    void TearDown() override { Forms::reset(); }
    ScreenForm& shown() {
        auto& f = Forms::get<ScreenForm>();
        f.show();
        return f;
    }
    VirtualClock clock;
};

TEST_F(ScreenCheckTest, AControlCoveredByALaterSiblingIsReportedCovered) {
    auto& f = shown();
    EXPECT_TRUE(fullyVisible(f.Panel2)) << notFullyVisible(f.Panel2).toStdString();
    const QString fault = notFullyVisible(f.Panel1);
    EXPECT_TRUE(fault.contains(QStringLiteral("covered by Panel2"))) << fault.toStdString();
    EXPECT_TRUE(fullyVisible(f.Command1)) << notFullyVisible(f.Command1).toStdString();
    // The left edge at 3600 is past Panel1's right edge at 3300, so the overlap is gone.
    f.Panel2.setLeft(3600);
    EXPECT_TRUE(fullyVisible(f.Panel1))
        << "moved clear: " << notFullyVisible(f.Panel1).toStdString();
    f.Panel2.setVisible(false);
    EXPECT_TRUE(notFullyVisible(f.Panel2).contains(QStringLiteral("hidden")));
}

TEST_F(ScreenCheckTest, ALabelWithTextHasInkAndAnEmptyOneNone) {
    auto& f = shown();
    EXPECT_TRUE(inkIn(f.Label1));
    EXPECT_FALSE(inkIn(f.Label2));
    EXPECT_TRUE(inkIn(f.Command1)) << "the button's face and caption";
    // Hides the window and not the label, whose own properties stay as they were when it had ink.
    f.hide();
    EXPECT_FALSE(inkIn(f.Label1)) << "nothing is on the screen of a hidden window";
    EXPECT_TRUE(shownPixels(f.Label1).isNull());
}

TEST_F(ScreenCheckTest, ACutCaptionOrBoxIsReported) {
    auto& f = shown();
    const QString cut = notFullyVisible(f.Label3);
    EXPECT_TRUE(cut.contains(QStringLiteral("text cut: needs"))) << cut.toStdString();
    // Label4 starts with the same 600-twip width as Label3, but its box grows with its caption, so
    // a long text alone is no fault.
    EXPECT_TRUE(fullyVisible(f.Label4)) << notFullyVisible(f.Label4).toStdString();
    EXPECT_TRUE(fullyVisible(f.Label1)) << notFullyVisible(f.Label1).toStdString();

    f.Command1.setCaption(QStringLiteral("一个放不下的很长很长的按钮标题"));
    const QString button = notFullyVisible(f.Command1);
    EXPECT_TRUE(button.contains(QStringLiteral("text cut"))) << button.toStdString();

    const QString edge = notFullyVisible(f.Label5);
    // Panel2 covers this label as well, yet the message still has to name the container that cuts
    // it.
    EXPECT_TRUE(edge.contains(QStringLiteral("cut by its container Panel1"))) << edge.toStdString();
    // The window is 7200 twips wide, which leaves 300 for a caption that needs far more.
    f.Label4.setLeft(6900);
    EXPECT_TRUE(notFullyVisible(f.Label4).contains(QStringLiteral("cut by its window")));
}

// Two rows of text in a rich-text box sized to exactly those rows: a flat box shows them whole,
// a framed one of the same size cuts the second row.
class RichForm : public Form {
  public:
    RichForm() : Form(QStringLiteral("RichForm")) {
        move(0, 0, 7200, 5400);
        Rich1.move(300, 300, 3000, 3000);
        Rich1.setText(QStringLiteral("first row\r\nsecond row"));
    }
    RichTextBox Rich1{this, QStringLiteral("Rich1")};
};

TEST_F(ScreenCheckTest, RichTextRowsPastTheBoxAreReportedCut) {
    auto& f = Forms::get<RichForm>();
    f.Rich1.setFlat(true);
    f.show();
    EXPECT_TRUE(fullyVisible(f.Rich1)) << notFullyVisible(f.Rich1).toStdString();
    const auto* edit = qobject_cast<const QTextEdit*>(f.Rich1.widget());
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(edit, nullptr);
    const double rows = edit->document()->size().height();
    // The document height is a fractional pixel count that includes the document's margins.
    // Rounding up keeps the box from ending a fraction of a pixel above the last row.
    f.Rich1.setHeight(pixelsToTwips(std::ceil(rows)));
    EXPECT_TRUE(fullyVisible(f.Rich1)) << notFullyVisible(f.Rich1).toStdString();
    // The outer height stays the same, so the frame takes its room from the text.
    f.Rich1.setFlat(false);
    const QString framed = notFullyVisible(f.Rich1);
    EXPECT_TRUE(framed.contains(QStringLiteral("text cut"))) << framed.toStdString();
    // Flat again, so that the halved height is the one cause of the cut.
    f.Rich1.setFlat(true);
    f.Rich1.setHeight(pixelsToTwips(std::ceil(rows / 2)));
    EXPECT_TRUE(notFullyVisible(f.Rich1).contains(QStringLiteral("text cut")));
}

TEST_F(ScreenCheckTest, TheTopControlAtAPointTakesThePressAndShapesAndLinesAreSeenThrough) {
    auto& f = shown();
    // Command1 at 450..1650 x 450..825 in the window; Line1 crosses it at y = 600.
    EXPECT_EQ(topControlAt(f, 900, 500), &f.Command1);
    EXPECT_EQ(topControlAt(f, 900, 600), &f.Command1) << "the line is drawn, not hit";
    EXPECT_EQ(topControlAt(f, 2000, 1000), &f.Panel1);
    EXPECT_EQ(topControlAt(f, 2200, 1500), &f.Panel1) << "the filled shape is drawn, not hit";
    EXPECT_TRUE(inkIn(f.Shape1));
    EXPECT_EQ(topControlAt(f, 3000, 1500), &f.Panel2) << "the later panel is on top";
    EXPECT_EQ(topControlAt(f, 6900, 300), nullptr) << "the window itself";
    // The press then falls to Panel1, the container under the button at this point.
    f.Command1.setEnabled(false);
    EXPECT_EQ(topControlAt(f, 900, 500), &f.Panel1) << "a disabled control passes the press on";
    f.Panel2.setVisible(false);
    EXPECT_EQ(topControlAt(f, 3000, 1500), &f.Panel1);
}

// An on-screen click meant for a control that another control covers fails the test: the press is
// the other's, with its handlers and its focus. A click at the place goes to whatever shows there.
TEST_F(ScreenCheckTest, AnOnScreenClickOnACoveredControlFailsTheTest) {
    auto& f = shown();
    QStringList pressed;
    f.Label5.onMouseDown([&](int, int, float, float) { pressed << QStringLiteral("Label5"); });
    f.Panel2.onMouseDown([&](int, int, float, float) { pressed << QStringLiteral("Panel2"); });
    // The macro passes when the click reports exactly one non-fatal failure containing this text,
    // and keeps that failure from failing this test.
    EXPECT_NONFATAL_FAILURE(clickOnScreen(f.Label5), "the click on Label5 lands on Panel2");
    // The click is still delivered despite the failure, and it reaches the covering panel once.
    EXPECT_EQ(pressed, QStringList{QStringLiteral("Panel2")});
    pressed.clear();
    clickPlaceOnScreen(f.Label5);
    EXPECT_EQ(pressed, QStringList{QStringLiteral("Panel2")});
    pressed.clear();
    f.Panel2.setVisible(false);
    clickOnScreen(f.Label5);
    EXPECT_EQ(pressed, QStringList{QStringLiteral("Label5")});
}

}  // namespace
}  // namespace platform::testing
