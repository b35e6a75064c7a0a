// The options panel's picture as the learner sees it over the main window: its frame runs round
// the whole panel, and no line of it crosses the settings.
#include <QImage>
#include <cstdlib>
#include <initializer_list>

#include "lumeno/screen/screen_fixture.h"
#include "lumeno/shell/form6.h"
#include "platform/forms/controls.h"
#include "platform/forms/screen.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

class OptionsPanelScreenTest : public testing::ScreenTest {};

// True when two colours differ by no more than the picture file's compression makes them.
bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) <=
           48;
}

// True when every pixel of row `y` of `image` from column `left` up to `right` (excluded) has
// about the colour `edge`.
bool lineAt(const QImage& image, int y, int left, int right, QRgb edge) {
    for (int x = left; x < right; ++x) {
        if (!near(image.pixel(x, y), edge)) {
            return false;
        }
    }
    return right > left;
}

// A picture drawn for the panel's former, shorter size left its lower edge across "选择语音"
// and left the panel's lower part without a frame.
TEST_F(OptionsPanelScreenTest, ThePanelsFrameRunsRoundTheWholePanelAndCrossesNoSetting) {
    startProgram();
    Form6& main = logIn();
    platform::testing::click(main.sounds);
    ASSERT_TRUE(main.Picture2.isVisible());
    const QImage panel =
        platform::testing::shownPixels(main.Picture2).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(panel.isNull());
    ASSERT_GT(panel.height(), 100);
    const qreal ratio =
        double(panel.height()) / platform::forms::twipsToPixels(main.Picture2.height());
    // The frame's colour, on its left edge.
    const QRgb edge = panel.pixel(0, panel.height() / 2);
    // Between the panel's edge and the settings' boxes, from the first setting's top down to the
    // panel's bottom edge: no line of the frame's colour. (The boxes hide such a line where they
    // stand; it shows beside them, on both sides of "选择语音".)
    const int settingsTop = int(platform::forms::twipsToPixels(main.Frame4.top()) * ratio);
    const int margin = int(platform::forms::twipsToPixels(main.Frame4.left()) * ratio);
    const int bottom = panel.height() - 1;
    ASSERT_GT(margin, 2);
    QList<int> crossing;
    for (int y = settingsTop; y < bottom - int(ratio); ++y) {
        if (lineAt(panel, y, 1, margin, edge) ||
            lineAt(panel, y, panel.width() - margin, panel.width() - 1, edge)) {
            crossing << y;
        }
    }
    EXPECT_EQ(crossing, QList<int>()) << "rows of the panel a frame line crosses";
    // The frame runs along the panel's bottom and down both its sides.
    EXPECT_TRUE(lineAt(panel, bottom, 0, panel.width(), edge));
    for (int y = settingsTop; y < bottom; ++y) {
        ASSERT_TRUE(near(panel.pixel(0, y), edge)) << "left side at row " << y;
        ASSERT_TRUE(near(panel.pixel(panel.width() - 1, y), edge)) << "right side at row " << y;
    }
    platform::testing::click(main.Command16);
    EXPECT_FALSE(main.Picture2.isVisible());
}

// Opened by "选项", the panel leaves the book and lesson lines in sight ("书本：", "课程：" and
// the two names after them): it opened over them.
TEST_F(OptionsPanelScreenTest, ThePanelLeavesTheBookAndLessonLinesInSight) {
    startProgram();
    Form6& main = logIn();
    platform::testing::click(main.sounds);
    ASSERT_TRUE(main.Picture2.isVisible());
    platform::testing::paintNow();
    for (platform::forms::Control* line : std::initializer_list<platform::forms::Control*>{
             &main.Label3(1), &main.Label2, &main.Label3(0), &main.Label1, &main.sounds}) {
        EXPECT_EQ(platform::testing::notFullyVisible(*line), QString())
            << platform::testing::controlName(*line).toStdString();
    }
    EXPECT_EQ(platform::testing::notFullyVisible(main.Picture2), QString());
}

// The speed hint as the learner saw it: it lay over "选择语音" (英音, 美音) with its third line
// ("听写时可直接按Alt键切换。") cut at its bottom. It shows whole, each line drawn, and every
// setting of the panel stays in sight and within reach of a click while it shows.
TEST_F(OptionsPanelScreenTest, TheSpeedHintShowsWholeAndCoversNoSetting) {
    startProgram();
    Form6& main = logIn();
    platform::testing::click(main.sounds);
    ASSERT_TRUE(main.Picture2.isVisible());
    for (platform::forms::Control* speed :
         std::initializer_list<platform::forms::Control*>{&main.Option6, &main.Option7}) {
        SCOPED_TRACE(platform::testing::controlName(*speed).toStdString());
        platform::testing::hover(*speed);
        platform::testing::paintNow();
        ASSERT_TRUE(main.Picture4.isVisible());
        EXPECT_EQ(platform::testing::notFullyVisible(main.Picture4), QString());
        EXPECT_EQ(platform::testing::notFullyVisible(main.Label20), QString());
        EXPECT_TRUE(platform::testing::inkIn(main.Label20));
        // The last line is drawn: ink in the text's lowest line.
        const QImage text = platform::testing::shownPixels(main.Label20);
        ASSERT_FALSE(text.isNull());
        const QRgb back = text.pixel(0, 0);
        bool inkLow = false;
        for (int y = text.height() * 3 / 4; y < text.height() && !inkLow; ++y) {
            for (int x = 0; x < text.width() && !inkLow; ++x) {
                inkLow = !near(text.pixel(x, y), back);
            }
        }
        EXPECT_TRUE(inkLow) << "the third line drawn";
        for (platform::forms::Control* setting : std::initializer_list<platform::forms::Control*>{
                 &main.Frame4, &main.Option6, &main.Option7, &main.Frame2, &main.Option1,
                 &main.Option5, &main.Option2, &main.Frame1, &main.Option3, &main.Option4,
                 &main.Check2, &main.Check1, &main.Command16}) {
            EXPECT_EQ(platform::testing::notFullyVisible(*setting), QString())
                << platform::testing::controlName(*setting).toStdString();
            if (dynamic_cast<platform::forms::Frame*>(setting) == nullptr) {
                EXPECT_EQ(platform::testing::topControlAt(main, *setting), setting)
                    << platform::testing::controlName(*setting).toStdString();
            }
        }
        platform::testing::hover(main.Picture2);
        EXPECT_FALSE(main.Picture4.isVisible());
    }
}

}  // namespace
}  // namespace lumeno
