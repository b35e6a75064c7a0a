// What the learner sees of the video mode's bar at the design size and maximised: the
// first-sentence, back, read (or pause), next and play-once buttons and the two subtitle switches
// in one row on the play bar, each drawn in full with its caption or picture and reached by a click
// at its place; the sentence bar's segments under the video area.
#include <QImage>

#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/video/form15.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class VideoModeScreen : public LayoutTest, public ::testing::WithParamInterface<bool> {
  protected:
    // A lesson of a video course open in the video mode, paused, the switch pictures in place.
    Form1& videoMode() {
        setScreen(1280, 1024, 40);
        writeAllCourses(2, 3);
        writeSound(course(1), 1, ".wmv");
        makeFolder(u"\\Bitmap"_s);
        for (const char* name :
             {"EnglishCheck_0", "EnglishCheck_1", "ChineseCheck_0", "ChineseCheck_1"}) {
            QImage image(32, 16, QImage::Format_RGB32);
            image.fill(Qt::white);
            for (int x = 4; x < 28; ++x) {
                image.setPixelColor(x, 8, Qt::black);
            }
            EXPECT_TRUE(image.save(
                platform::files::resolve(u"\\Bitmap\\%1.jpg"_s.arg(QString::fromLatin1(name))),
                "JPG"));
        }
        // The first-sentence button's picture is its whole face, a stop square in a frame.
        makeFolder(u"\\Bitmap\\Form1"_s);
        QImage face(25, 25, QImage::Format_RGB32);
        face.fill(QColor(250, 240, 225));
        for (int y = 7; y < 18; ++y) {
            for (int x = 7; x < 18; ++x) {
                face.setPixelColor(x, y, QColor(150, 75, 0));
            }
        }
        EXPECT_TRUE(face.save(
            platform::files::resolve(u"\\Bitmap\\Form1\\VideoBegainCommand.bmp"_s), "BMP"));
        Form1& f = opened();
        f.show();
        clock_.advance(3000);
        f.MovieName = course(1);
        clickNode(f, 2);
        f.TabImage_Click(5);
        if (GetParam()) {
            f.MaxCommand_Click();
        }
        f.VideoPauseCommand_Click();
        // On the second sentence (in the lesson's order), where the back button is enabled;
        // paused again after its single play.
        f.om = 1;
        f.VideoNextCommand_Click();
        clock_.advance(1500);
        f.VideoPauseCommand_Click();
        f.Image12_MouseUp(1, 0, 0, 0);
        f.Image12_MouseUp(1, 0, 0, 0);
        f.Image13_MouseUp(1, 0, 0, 0);
        f.Image13_MouseUp(1, 0, 0, 0);
        clock_.advance(1000);
        platform::testing::paintNow();
        return f;
    }
};

TEST_P(VideoModeScreen, TheBarsButtonsAndSwitchesAreDrawnAndReached) {
    Form1& f = videoMode();
    ASSERT_EQ(f.ModeIndex.toVal(), 5);
    ASSERT_TRUE(f.VideoModePicture.isVisible());
    platform::forms::Control* controls[] = {
        &f.VideoBegainCommand, &f.VideoBackCommand, &f.VideoReadCommand, &f.VideoNextCommand,
        &f.VideoPlayCommand,   &f.Image12,          &f.Image13,          &f.Label3(1),
        &f.Label3(3)};
    for (platform::forms::Control* c : controls) {
        SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
        platform::forms::Control* reached = platform::testing::topControlAt(f, *c);
        SCOPED_TRACE(reached ? platform::testing::controlName(*reached).toStdString() : "none");
        // (Each segment of the sentence bar overlaps its left neighbour by 15 twips.)
        if (c != &f.Label3(1)) {
            EXPECT_TRUE(platform::testing::fullyVisible(*c))
                << platform::testing::notFullyVisible(*c).toStdString();
        }
        EXPECT_EQ(platform::testing::topControlAt(f, *c), c) << "a click at its place reaches it";
        if (c != &f.Label3(1) && c != &f.Label3(3)) {
            EXPECT_TRUE(platform::testing::inkIn(*c)) << "its caption or picture is drawn";
        }
    }
    // The first-sentence button shows its face whole and centred, no caption drawn beside it.
    const QImage face = platform::testing::shownPixels(f.VideoBegainCommand);
    ASSERT_FALSE(face.isNull());
    const QColor middle = face.pixelColor(face.width() / 2, face.height() / 2);
    EXPECT_NEAR(middle.red(), 150, 40) << "the stop square at the button's centre";
    EXPECT_NEAR(middle.green(), 75, 40);
    int dark = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            dark += qGray(face.pixel(x, y)) < 40 ? 1 : 0;
        }
    }
    EXPECT_EQ(dark, 0) << "no black caption block";
    // The sentence strip spans the video area exactly; the bar is centred under it.
    const float r = f.DpiRatio;
    const int n = static_cast<int>(f.AllSenCount.toVal());
    EXPECT_NEAR(f.Label3(1).left(), f.Picture8.left(), 1);
    EXPECT_NEAR(f.Label3(n).left() + f.Label3(n).width(), f.Picture8.left() + f.Picture8.width(),
                1);
    EXPECT_NEAR(f.Picture4.left() + f.Picture4.width() / 2,
                f.Picture8.left() + f.Picture8.width() / 2, 30 * r);
    // All in the bar, none over another.
    EXPECT_LE(f.Image12.left() + f.Image12.width(), f.Image13.left());
    EXPECT_LE(f.Image13.left() + f.Image13.width(), f.Picture4.width());
    EXPECT_LE(f.VideoPlayCommand.left() + f.VideoPlayCommand.width(), f.Image12.left());

    // The read button by a click: continuous play, the pause button in its place, reached too.
    platform::testing::click(f.VideoReadCommand);
    platform::testing::paintNow();
    EXPECT_TRUE(f.VideoTimer.enabled());
    EXPECT_TRUE(platform::testing::fullyVisible(f.VideoPauseCommand))
        << platform::testing::notFullyVisible(f.VideoPauseCommand).toStdString();
    EXPECT_EQ(platform::testing::topControlAt(f, f.VideoPauseCommand), &f.VideoPauseCommand);
    platform::testing::click(f.VideoPauseCommand);
    EXPECT_FALSE(f.VideoTimer.enabled());
}

// Resting on a segment of the sentence bar shows that sentence in a tip over the bar, drawn in
// full; at the last sentence the pointer on "下一句" shows the lesson-end notice in full.
TEST_P(VideoModeScreen, TheSentenceBarsTipAndTheLastSentenceNoticeShow) {
    Form1& f = videoMode();
    ASSERT_EQ(f.ModeIndex.toVal(), 5);
    platform::testing::hover(f.Label3(3));
    platform::testing::paintNow();
    platform::forms::PictureBox& tip = f.Picture7(36);
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(f.Label1(56).caption(), f.EnglishTextLabel(3).caption());
    for (platform::forms::Control* c :
         std::initializer_list<platform::forms::Control*>{&tip, &f.Label1(56)}) {
        SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
        EXPECT_EQ(platform::testing::notFullyVisible(*c), QString());
        EXPECT_TRUE(platform::testing::inkIn(*c));
    }
    // The move over the bar's strip hides it again.
    platform::testing::hover(f.Picture4);
    EXPECT_FALSE(tip.isVisible());

    // The last sentence, the next lesson reached by "下一句": the notice under the pointer.
    f.f = 3;
    f.ShowSentence();
    f.Picture7(15).setVisible(false);
    if (!form2().AutoNextLesson.isChecked()) {
        form2().AutoNextLesson_Click();
    }
    f.CommandCaption();
    // A trip to full screen and back leaves the video panel in front of the window's foot, where
    // the notice stands: the pointer on "下一句" raises the notice over it.
    form2().AllScreen_Click();
    form2().AllScreen_Click();
    f.Picture7(15).setVisible(false);
    platform::testing::hover(f.VideoNextCommand);
    platform::testing::paintNow();
    ASSERT_TRUE(f.Picture7(15).isVisible());
    EXPECT_EQ(platform::testing::notFullyVisible(f.Picture7(15)), QString());
    EXPECT_EQ(platform::testing::notFullyVisible(f.Label1(131)), QString());
    EXPECT_TRUE(platform::testing::inkIn(f.Label1(131)));
}

INSTANTIATE_TEST_SUITE_P(DesignSizeAndMaximised, VideoModeScreen, ::testing::Bool(),
                         [](const auto& info) {
                             return info.param ? std::string("Maximised") : std::string("Design");
                         });

}  // namespace
}  // namespace Didede
