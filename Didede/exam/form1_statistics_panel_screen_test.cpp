// What the learner sees of the statistics panel: opened from its menu item at the design size and
// maximised, every caption, cell, star and button drawn in full and reached at its place, and the
// close picture taking the click that closes it.
#include <QImage>
#include <cmath>

#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::expectShown;
using platform::testing::fullyVisible;

class StatisticsPanelScreen : public LayoutTest {
  protected:
    void writeStar(const char* name, Qt::GlobalColor colour) {
        makeFolder(QStringLiteral("\\Bitmap"));
        QImage star(20, 19, QImage::Format_RGB32);
        star.fill(Qt::white);
        for (int k = 2; k < 17; ++k) {
            star.setPixelColor(k, k, colour);
            star.setPixelColor(19 - k, k, colour);
        }
        ASSERT_TRUE(star.save(
            platform::files::resolve(QStringLiteral("\\Bitmap\\") + QString::fromLatin1(name)),
            "JPG"));
    }
    // The design pictures of the panel: its title band, the title icon, the points icon and the
    // close picture.
    void writeDesignPictures() {
        makeFolder(QStringLiteral("\\Bitmap\\Form1"));
        const auto save = [](const char* control, int w, int h, Qt::GlobalColor colour) {
            QImage image(w, h, QImage::Format_RGB32);
            image.fill(QColor(240, 247, 255));
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w && (control[0] != 'P' || y < 36); ++x) {
                    // A border of the colour round a white face: more than one colour.
                    const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
                    image.setPixelColor(x, y, control[0] == 'P' || edge ? colour : Qt::white);
                }
            }
            ASSERT_TRUE(image.save(
                platform::files::resolve(QStringLiteral("\\Bitmap\\Form1\\") +
                                         QString::fromLatin1(control) + QStringLiteral(".bmp")),
                "BMP"));
        };
        save("Picture7_46", 632, 353, Qt::darkBlue);
        save("IconImage_38", 16, 16, Qt::darkYellow);
        save("IconImage_25", 16, 16, Qt::darkGreen);
        save("Command12_27", 45, 21, Qt::red);
    }
    // Every control of the panel that shows something: title, frames, headings, row captions,
    // cells, stars and buttons.
    static std::vector<Control*> panelControls(Form1& f) {
        std::vector<Control*> all;
        for (Control* c : f.controls()) {
            bool inPanel = false;
            for (const Control* p = c->container(); p; p = p->container()) {
                inPanel = inPanel || p == &f.Picture7(46);
            }
            const bool drawn = c->isVisible() && !(c->name() == QStringLiteral("Label1") &&
                                                   (c->index() == 184 || c->index() == 225));
            if (inPanel && drawn && c != &f.Picture7(21)) {
                all.push_back(c);
            }
        }
        return all;
    }
    // The panel opened from the menu over the view of a tab: nothing of the view may cover it.
    void expectWholePanel(Form1& f, int tab) {
        SCOPED_TRACE(tab);
        platform::testing::click(f.TabImage(tab));
        // A learner who has studied: the first sentence counted.
        clock_.advance(10);
        f.StudyDate = 2;
        form2().OpenWin_Click(2);
        const std::vector<Control*> controls = panelControls(f);
        EXPECT_GE(controls.size(), 80u);
        for (Control* c : controls) {
            // A frame is reached on its caption and edges, between its cells.
            expectShown(f, *c, c->name() != QStringLiteral("Frame1"));
        }
        platform::testing::click(f.Command12(27));
        EXPECT_FALSE(f.Picture7(46).isVisible());
    }
};

TEST_F(StatisticsPanelScreen, EveryFigureStarAndButtonIsDrawnAndReachedAtTheDesignSize) {
    writeStar("Star_1.jpg", Qt::darkYellow);
    writeStar("Star_0.jpg", Qt::gray);
    writeDesignPictures();
    Form1& f = shown();
    for (int tab : {13, 1, 2, 7}) {
        expectWholePanel(f, tab);
    }
}

TEST_F(StatisticsPanelScreen, EveryFigureStarAndButtonIsDrawnAndReachedMaximised) {
    writeStar("Star_1.jpg", Qt::darkYellow);
    writeStar("Star_0.jpg", Qt::gray);
    writeDesignPictures();
    Form1& f = shown();
    f.MaxCommand_Click();
    expectWholePanel(f, 1);
}

// The top line of each figure frame passes above its column headings ("今天", "平均每天", "合计"),
// never through them.
TEST_F(StatisticsPanelScreen, TheFramesTopLinePassesAboveItsColumnHeadings) {
    const struct {
        int frame;
        int headings[3];
    } frames[] = {{1, {197, 196, 195}}, {3, {289, 288, 287}}, {4, {292, 291, 290}}};
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shown();
        if (maximised) {
            f.MaxCommand_Click();
        }
        form2().OpenWin_Click(2);
        for (const auto& frame : frames) {
            SCOPED_TRACE(frame.frame);
            const QImage pixels = platform::testing::shownPixels(f.Frame1(frame.frame))
                                      .convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(pixels.isNull());
            const qreal ratio = pixels.width() / static_cast<qreal>(f.Frame1(frame.frame).width());
            // The line: the first row that leaves the colour above it, near the right edge where
            // neither the caption nor a heading stands.
            const int x = pixels.width() - static_cast<int>(std::lround(12 * 15 * ratio));
            const QRgb above = pixels.pixel(x, 0);
            int line = -1;
            for (int y = 1; y < pixels.height() / 2 && line < 0; ++y) {
                if (pixels.pixel(x, y) != above) {
                    line = y;
                }
            }
            ASSERT_GE(line, 0) << "no top line";
            for (int heading : frame.headings) {
                const Control& label = f.Label1(heading);
                EXPECT_GT(label.top() * ratio, line + 1)
                    << platform::testing::controlName(label).toStdString() << " at "
                    << label.top() * ratio << ", line at " << line;
                EXPECT_TRUE(fullyVisible(f.Label1(heading)));
            }
        }
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
