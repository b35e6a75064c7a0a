// What the learner sees of the covered text when clicking it: an uncovered row shows its words in
// full, and the row, its horn and the scroll thumb each take the press at their place.
#include <QImage>

#include "Didede/textviews/covered_clicks_fixture.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::centreInWindow;
using platform::testing::click;
using platform::testing::expectShown;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

// The pictures the program folder gives the horn and the scroll bar: a bordered block each.
class CoveredClicksScreen : public CoveredClicksTest {
  protected:
    void SetUp() override {
        CoveredClicksTest::SetUp();
        makeFolder(QStringLiteral("\\Bitmap\\Form1"));
        const struct {
            const char* path;
            int width, height;
        } pictures[] = {
            {"\\Bitmap\\SenRead.gif", 17, 18},
            {"\\Bitmap\\Form1\\VScrollImage.bmp", 19, 490},
            {"\\Bitmap\\Form1\\UpCommand.bmp", 17, 17},
            {"\\Bitmap\\Form1\\DownCommand.bmp", 17, 17},
            {"\\Bitmap\\Form1\\MoveImage.bmp", 17, 40},
        };
        for (const auto& p : pictures) {
            QImage image(p.width, p.height, QImage::Format_RGB32);
            image.fill(QColor(0xe9, 0xec, 0xf1));
            for (int x = 0; x < p.width; ++x) {
                image.setPixelColor(x, 0, Qt::black);
                image.setPixelColor(x, p.height - 1, Qt::black);
            }
            // Saved as BMP whatever the name says; the reader goes by the content.
            ASSERT_TRUE(image.save(platform::files::resolve(QString::fromLatin1(p.path)), "BMP"))
                << p.path;
        }
    }
};

TEST_F(CoveredClicksScreen, AnUncoveredRowShowsItsWordsAndTakesTheClickAtItsPlace) {
    Form1& f = openCovered(2);
    f.show();
    platform::testing::paintNow();
    expectShown(f, f.Text2(3), true, false);
    const QImage covered = platform::testing::shownPixels(f.Text2(3));
    click(f.Text2(3));
    EXPECT_NE(platform::testing::shownPixels(f.Text2(3)), covered)
        << "the words are drawn once uncovered";
    EXPECT_TRUE(inkIn(f.Text2(3)));
    expectShown(f, f.Text2(3), true, false);
    // The horn beside it and the Chinese row under it stay drawn and reachable.
    expectShown(f, f.HornImage(3), true, false);
    EXPECT_TRUE(inkIn(f.HornImage(3)));
    // The Chinese row is drawn; a press on it reaches the row, its text or its pad.
    EXPECT_TRUE(fullyVisible(f.ChineseTextLabel(3)))
        << notFullyVisible(f.ChineseTextLabel(3)).toStdString();
    const QPointF chinese = centreInWindow(f.ChineseTextLabel(3));
    const Control* reached =
        topControlAt(f, static_cast<float>(chinese.x()), static_cast<float>(chinese.y()));
    EXPECT_TRUE(reached == &f.ChineseTextLabel(3) || reached == &f.ChinesePointLabel(3))
        << (reached ? platform::testing::controlName(*reached).toStdString() : "nothing");
}

TEST_F(CoveredClicksScreen, AnUncoveredChineseRowShowsItsText) {
    Form1& f = openCovered(1);
    f.show();
    platform::testing::paintNow();
    click(f.ChineseTextLabel(2));
    EXPECT_TRUE(inkIn(f.ChineseTextLabel(2)));
    EXPECT_TRUE(fullyVisible(f.ChineseTextLabel(2)))
        << notFullyVisible(f.ChineseTextLabel(2)).toStdString();
}

TEST_F(CoveredClicksScreen, TheScrollBarOfALongTextIsDrawnAndReached) {
    Form1& f = openCovered(3, {}, 30);
    f.show();
    platform::testing::paintNow();
    ASSERT_GT(f.MainPicture.height(), f.TextPicture.height()) << "thirty rows overhang";
    expectShown(f, f.DownCommand, true, false);
    expectShown(f, f.MoveImage, true, false);
    EXPECT_TRUE(inkIn(f.MoveImage));
    click(f.DownCommand);
    EXPECT_LT(f.MainPicture.top(), 0);
    EXPECT_GT(f.MoveImage.top(), 255 * f.DpiRatio);
    expectShown(f, f.MoveImage, true, false);
}

// Maximising and restoring the window lays the covered text out for the new width and nothing
// more: the rows the learner opened stay open (drawn so), the others covered, and the row at the
// top of the view stays there. A change of the view's setting covers every row again.
TEST_F(CoveredClicksScreen, MaximisingAndRestoringKeepTheOpenedRowsAndTheScroll) {
    Form1& f = openCovered(3, {}, 40);
    f.show();
    platform::testing::paintNow();
    click(f.Text2(12));
    click(f.ChineseTextLabel(14));
    // Scrolled down a few steps, as the down button scrolls.
    for (int n = 0; n < 3; ++n) {
        click(f.DownCommand);
    }
    ASSERT_LT(f.MainPicture.top(), 0);
    // The first row reaching into the view, and its distance from the view's top.
    const auto topRow = [&f]() {
        for (int i = 1; i <= 40; ++i) {
            if (f.EnglishTextLabel(i).top() + f.EnglishTextLabel(i).height() >
                -f.MainPicture.top()) {
                return i;
            }
        }
        return 0;
    };
    const int row = topRow();
    ASSERT_GT(row, 1);
    const float offset = f.EnglishTextLabel(row).top() + f.MainPicture.top();
    const auto expectKept = [&]() {
        EXPECT_FALSE(englishCovered(f, 12));
        EXPECT_FALSE(chineseCovered(f, 14));
        for (int i : {11, 13, 15}) {
            EXPECT_TRUE(englishCovered(f, i)) << i;
            EXPECT_TRUE(chineseCovered(f, i)) << i;
        }
        EXPECT_TRUE(englishCovered(f, 14));
        EXPECT_TRUE(chineseCovered(f, 12));
        EXPECT_EQ(topRow(), row);
        EXPECT_NEAR(f.EnglishTextLabel(row).top() + f.MainPicture.top(), offset, 15);
        platform::testing::paintNow();
        // The opened row is drawn with its words, the covered one next to it without.
        EXPECT_TRUE(inkIn(f.Text2(12)));
        EXPECT_NE(f.Text2(12).foreColor(), f.Text2(12).backColor());
        EXPECT_EQ(f.Text2(13).foreColor(), f.Text2(13).backColor());
    };
    {
        SCOPED_TRACE("maximised");
        click(f.MaxCommand);
        ASSERT_TRUE(f.NormalCommand.isVisible());
        expectKept();
    }
    {
        SCOPED_TRACE("restored");
        click(f.NormalCommand);
        ASSERT_TRUE(f.MaxCommand.isVisible());
        expectKept();
    }
    // A real setting change (the sentence numbers) lays the view out afresh: all covered.
    f.TheSenIndex();
    EXPECT_TRUE(englishCovered(f, 12));
    EXPECT_TRUE(chineseCovered(f, 14));
}

}  // namespace
}  // namespace Didede
