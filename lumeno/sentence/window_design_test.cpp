// The four windows a learner meets first, rendered offscreen as designed: the main window, the
// lesson chooser, the review window and sentence browse. Every caption fits its box in the fonts
// this machine substitutes for the design's, and the controls stand where the design puts them.
#include <QFontMetricsF>
#include <cmath>

#include "lumeno/sentence/form1.h"
#include "lumeno/shell/form11.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "platform/forms/controls.h"
#include "platform/forms/fonts.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::forms::Control;
using platform::forms::Form;
using platform::forms::Label;
using platform::forms::twipsToPixels;

// "Name(index)" of a control.
QString nameOf(const Control& c) {
    // An index below 0 marks a control outside a control array, which goes by its bare name. The
    // tables of places are matched against this text, so its form must stay as they write it, such
    // as "Command7(0)".
    return c.index() >= 0 ? QStringLiteral("%1(%2)").arg(c.name()).arg(c.index()) : c.name();
}

// Opens the windows and measures what stands on them. Both tests call openMain first, because
// openChooser clicks a button of the main window; the review window and sentence browse are shown
// directly.
class WindowDesignTest : public testing::StudyShellTest {
  protected:
    // The windows on show, each as the user opens it.
    Form6& openMain() { return start(); }
    Form7& openChooser() {
        platform::testing::click(form6().Command3);
        return form7();
    }
    Form11& openReview() {
        form11().show();
        return form11();
    }
    Form1& openSentenceBrowse() {
        form1().show();
        return form1();
    }

    // Every shown label of `window` whose caption does not fit its box: wider than it, or taller
    // with characters reaching below it.
    static QStringList clippedCaptions(Form& window) {
        QStringList clipped;
        for (Control* c : window.controls()) {
            auto* label = dynamic_cast<Label*>(c);
            // The null checks must come first, as the later terms use the label and its widget.
            // Qt's isVisible is also false for a label whose parent is hidden, so labels on hidden
            // containers are left out. Wrapped captions are left out because the width below is
            // that of unbroken lines.
            if (label == nullptr || c->widget() == nullptr || !c->widget()->isVisible() ||
                label->caption().isEmpty() || label->wordWrap()) {
                continue;
            }
            const QFontMetricsF fm(platform::forms::toQFont(label->font()));
            // The text measured is what displayText returns for the font name, not the raw
            // caption. Splitting yields at least one entry, even for an empty string, so constLast
            // below has a line to return.
            const QStringList lines =
                platform::forms::displayText(label->caption(), label->fontName())
                    .split(QLatin1Char('\n'));
            double wide = 0;
            for (const QString& line : lines) {
                wide = std::max(wide, fm.horizontalAdvance(line));
            }
            const double tall = fm.height() * static_cast<double>(lines.size());
            // The font is measured in pixels while controls hold twips, so the box is converted
            // before the two are compared.
            const int boxWidth = twipsToPixels(label->width());
            const int boxHeight = twipsToPixels(label->height());
            // A line lower than its font's height still shows whole when the part below the box
            // holds no ink: the label draws from its top, so the lowest point drawn is the last
            // line's baseline plus the deepest descent of its own characters.
            const double inkBottom = fm.height() * static_cast<double>(lines.size() - 1) +
                                     fm.ascent() + fm.tightBoundingRect(lines.constLast()).bottom();
            // Both heights must pass the box. Say the font is 19 px high with an ascent of 15 and
            // the box is 17 px: "Tom" has its lowest ink at about 15 and fits, while "gym" with
            // tails 4 px deep reaches 19 and is cut. Taking off 0.01 before rounding up keeps a
            // measured 17.005 from counting as 18.
            const bool cutAtTheBottom =
                std::ceil(tall - 0.01) > boxHeight && std::ceil(inkBottom - 0.01) > boxHeight;
            // One reason is enough: a line too wide is reported even when its height fits.
            if (std::ceil(wide - 0.01) > boxWidth || cutAtTheBottom) {
                clipped.append(QStringLiteral("%1 \"%2\" needs %3x%4 px in %5x%6")
                                   .arg(nameOf(*c), label->caption())
                                   .arg(std::ceil(wide))
                                   .arg(std::ceil(tall))
                                   .arg(boxWidth)
                                   .arg(boxHeight));
            }
        }
        return clipped;
    }

    // True when `inner` lies inside `outer` (both on one container).
    static bool inside(const Control& inner, const Control& outer) {
        // Touching edges count as inside. Positions are relative to the container, so controls on
        // different containers cannot be compared this way.
        return inner.left() >= outer.left() && inner.top() >= outer.top() &&
               inner.left() + inner.width() <= outer.left() + outer.width() &&
               inner.top() + inner.height() <= outer.top() + outer.height();
    }
};

// Walks through the four windows in one run. The lists are joined into one string and compared
// with "", so a failure prints each clipped label with its needed and its actual size.
TEST_F(WindowDesignTest, EveryCaptionFitsItsBox) {
    Form6& main = openMain();
    EXPECT_EQ(clippedCaptions(main).join(QStringLiteral("; ")).toStdString(), "") << "main window";
    Form7& chooser = openChooser();
    EXPECT_EQ(clippedCaptions(chooser).join(QStringLiteral("; ")).toStdString(), "")
        << "lesson chooser";
    // The placement test makes the same click between the chooser and the review window; keep the
    // two sequences alike when this step changes.
    platform::testing::click(chooser.Command2);
    Form11& review = openReview();
    EXPECT_EQ(clippedCaptions(review).join(QStringLiteral("; ")).toStdString(), "")
        << "review window";
    platform::testing::click(review.Command1);
    Form1& browse = openSentenceBrowse();
    EXPECT_EQ(clippedCaptions(browse).join(QStringLiteral("; ")).toStdString(), "")
        << "sentence browse";
    // The repeat count and the pause sit inside their white boxes.
    EXPECT_TRUE(inside(browse.Label12, browse.Label20(0)));
    EXPECT_TRUE(inside(browse.Label13, browse.Label20(1)));
    // The repeat count and the pause sit inside their white boxes.
    EXPECT_TRUE(inside(browse.Label12, browse.Label20(0)));
    EXPECT_TRUE(inside(browse.Label13, browse.Label20(1)));
}

// A control's design place (and size, where the design gives one; -1 where it does not).
struct Place {
    // Written as nameOf gives it, with the index in brackets for a member of a control array.
    const char* control;
    // Width and height can be left out separately, and any negative value means not checked.
    // {"sounds", 9480, 1920} therefore tests the place alone. The tables hold whole numbers, which
    // a float stores exactly, so they can be compared with ==.
    float left, top, width = -1, height = -1;
};

// Where `window`'s controls stand against `table`: one entry per control that stands elsewhere,
// empty when all stand where the table puts them.
std::string misplaced(const Form& window, std::initializer_list<Place> table) {
    QStringList wrong;
    for (const Place& p : table) {
        const Control* found = nullptr;
        // The scan does not stop at a match, so if two controls had the same name the last one
        // would be compared.
        for (const Control* c : window.controls()) {
            if (nameOf(*c) == QLatin1String(p.control)) {
                found = c;
            }
        }
        // A control that was renamed or removed is reported by name, and the rows after it are
        // still checked.
        if (found == nullptr) {
            wrong.append(QStringLiteral("%1 missing").arg(QLatin1String(p.control)));
            continue;
        }
        const bool sizeOk = (p.width < 0 || found->width() == p.width) &&
                            (p.height < 0 || found->height() == p.height);
        // There is no tolerance: one twip off is an error. The entry shows where the control
        // stands now, not what the table asks for, and gives its size even when only the place is
        // wrong.
        if (found->left() != p.left || found->top() != p.top || !sizeOk) {
            wrong.append(QStringLiteral("%1 at %2,%3 %4x%5")
                             .arg(QLatin1String(p.control))
                             .arg(found->left())
                             .arg(found->top())
                             .arg(found->width())
                             .arg(found->height()));
        }
    }
    return wrong.join(QStringLiteral("; ")).toStdString();
}

// Compares exact places in twips, so a change to the layout of one of these windows has to be made
// in its table here as well.
TEST_F(WindowDesignTest, ControlsStandWhereTheDesignPutsThem) {
    Form6& main = openMain();
    // The setting is read from the window openMain returned, so this cannot move above that call.
    // GTEST_SKIP leaves the whole test, so the other three windows are not checked either.
    if (main.WinOrder.toVal() == 1) {
        GTEST_SKIP() << "with 微软雅黑 installed the interface-font pass moves the labels";
    }
    // A twip is 1/1440 inch; at 96 dots per inch 12000 by 9000 is 800 by 600 pixels.
    EXPECT_EQ(main.width(), 12000);
    EXPECT_EQ(main.height(), 9000);
    // The uneven figures are part of what is checked. The left column steps by 645 from 2180 to
    // 4760, then by 970, then by 640, and Command14 stands at 1050 where its neighbours stand at
    // 1065. Rounding them to a regular grid would make the test fail.
    EXPECT_EQ(misplaced(main, {{"Command3", 1065, 2180, 1365, 435},
                               {"Command1", 1065, 2825, 1365, 435},
                               {"Command12", 1065, 3470, 1365, 435},
                               {"Command5", 1065, 4115, 1365, 435},
                               {"Command14", 1050, 4760, 1365, 435},
                               {"Command4", 1065, 5730, 1365, 435},
                               {"Command13", 1065, 6370, 1365, 435},
                               {"Command6", 1065, 7010, 1365, 435},
                               {"Command8", 1065, 7650, 1365, 435},
                               {"Command7(0)", 11580, 80, 285, 285},
                               {"Command7(1)", 11130, 80, 285, 285},
                               {"Command7(2)", 10770, 1440, 285, 285},
                               {"sounds", 9480, 1920},
                               {"Label3(1)", 3165, 2640},
                               {"Label2", 3825, 2640},
                               {"Label3(0)", 3165, 3030},
                               {"Label1", 3825, 3030, 5565, 435}}),
              "")
        << "main window";

    Form7& chooser = openChooser();
    EXPECT_EQ(chooser.width(), 12000);
    EXPECT_EQ(chooser.height(), 9000);
    // The four Image1 pictures are 1170 wide but step by 1160, so each overlaps the next by 10.
    // Label1(0) and Label1(3) both start 230 to the right of their picture: 1320 + 230 = 1550 and
    // 4800 + 230 = 5030.
    EXPECT_EQ(misplaced(chooser, {{"Label2", 1320, 1470},
                                  {"Label3", 9105, 480},
                                  {"Image1(0)", 1320, 1890, 1170, 405},
                                  {"Image1(1)", 2480, 1890, 1170, 405},
                                  {"Image1(2)", 3640, 1890, 1170, 405},
                                  {"Image1(3)", 4800, 1890, 1170, 405},
                                  {"Label1(0)", 1550, 1995},
                                  {"Label1(3)", 5030, 1995},
                                  {"List1", 1410, 2369, 9105, 5088},
                                  {"Command1", 7170, 7620, 1365, 435},
                                  {"Command2", 8940, 7620, 1365, 435},
                                  {"Command3", 10360, 1395, 285, 285},
                                  {"Command7(0)", 11580, 78, 285, 285},
                                  {"Command7(1)", 11130, 78, 285, 285},
                                  {"Label6", 10590, 2115}}),
              "")
        << "lesson chooser";
    platform::testing::click(chooser.Command2);

    Form11& review = openReview();
    // Command7(0) and Command7(1) are expected at 80 from the top here and at 78 in the chooser,
    // so rows cannot be copied from one table to the other unchecked.
    EXPECT_EQ(misplaced(review, {{"Label1(1)", 1320, 1620},
                                 {"Label1(0)", 1320, 1985},
                                 {"List1", 1245, 2235, 9480, 5088},
                                 {"Command2", 7470, 7560, 1365, 435},
                                 {"Command1", 9210, 7560, 1365, 435},
                                 {"Command12", 10410, 1575, 240, 240},
                                 {"Command7(0)", 11580, 80, 285, 285},
                                 {"Command7(1)", 11130, 80, 285, 285},
                                 {"Label2", 9105, 480}}),
              "")
        << "review window";
    platform::testing::click(review.Command1);

    Form1& browse = openSentenceBrowse();
    EXPECT_EQ(browse.width(), 12000);
    EXPECT_EQ(browse.height(), 9000);
    // Some rows depend on each other and should move together. Image1 to Image4 step by 1350.
    // Label10(1) and Label17(5) stand 60 below the top of the boxes Label20(0) and Label20(1):
    // 6090 against 6030, 6750 against 6690. Command8 stands 270 below Command5, as Command9 does
    // below Command10.
    EXPECT_EQ(misplaced(browse, {{"Label10(7)", 1110, 1500},
                                 {"Label2", 1350, 1905, 9015, 255},
                                 {"Command13", 10075, 1440, 255, 255},
                                 {"Command12", 10560, 1455, 240, 240},
                                 {"Command7(1)", 11130, 80, 285, 285},
                                 {"Command7(0)", 11580, 80, 285, 285},
                                 {"Picture4", 1440, 2430, 225, 1845},
                                 {"Image1", 1440, 4815, 300, 300},
                                 {"Image2", 2790, 4815, 300, 300},
                                 {"Image3", 4140, 4815, 300, 300},
                                 {"Image4", 5490, 4815, 300, 300},
                                 {"Label10(2)", 1860, 4875},
                                 {"Label10(5)", 5910, 4875},
                                 {"Command17", 9750, 4760, 450, 450},
                                 {"Label10(8)", 9360, 4875},
                                 {"Frame2", 1350, 5320, 6225, 1995},
                                 {"Picture7", 1500, 5400, 5940, 1815},
                                 {"Label10(0)", 8220, 5550},
                                 {"Label10(20)", 9450, 5550},
                                 {"Label10(1)", 8220, 6090},
                                 {"Label20(0)", 9000, 6030, 345, 285},
                                 {"Label10(16)", 9450, 6090},
                                 {"Command5", 9690, 5910},
                                 {"Command8", 9690, 6180},
                                 {"Label17(5)", 8220, 6750},
                                 {"Label20(1)", 9000, 6690, 345, 285},
                                 {"Label10(17)", 9450, 6750},
                                 {"Command10", 9690, 6600},
                                 {"Command9", 9690, 6870},
                                 {"Command4", 5655, 7605, 1365, 435},
                                 {"Command2", 7365, 7605, 1365, 435},
                                 {"Command1", 9090, 7605, 1365, 435},
                                 {"Label10(6)", 1500, 7605},
                                 {"Label3", 3821, 7580, 255, 195}}),
              "")
        << "sentence browse";
}

}  // namespace
}  // namespace lumeno
