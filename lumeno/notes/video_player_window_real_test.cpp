// The player window with the real engine: it shows the sample teaching video. Needs a display
// with OpenGL (e.g. under Xvfb); skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>

#include "lumeno/notes/video_player_window.h"
#include "platform/forms/keys.h"
#include "platform/media/media_player.h"
#include "platform/media/video_surface.h"
#include "platform/testing/event_loop.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

// How many of every fourth pixel of the picture are not black.
int litPixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            lit += (image.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return lit;
}

TEST(VideoPlayerWindowReal, PlaysTheSampleTeachingVideoInItsWindow) {
    QOpenGLContext probe;
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !probe.create()) {
        GTEST_SKIP() << "no OpenGL on this platform";
    }
    qputenv("MEDIA_VIDEO_OUTPUT", "libmpv");
    {
        VideoPlayerWindow& window = videoPlayerWindow();
        window.Play(QStringLiteral(SAMPLE_LUMENO_DIR "/Video/1/1.rm"));
        ASSERT_NE(window.player(), nullptr);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(platform::testing::pumpUntil(
            [&] { return window.player()->currentPosition() > 0.5; }, 10000));
        platform::media::VideoSurface* surface = window.player()->videoSurface();
        EXPECT_TRUE(platform::testing::pumpUntil(
            [&] { return litPixels(surface->grabFramebuffer()) > 100; }, 5000));
        platform::testing::pressKey(window, platform::forms::vbKeySpace);
        EXPECT_TRUE(platform::testing::pumpUntil(
            [&] { return window.player()->playState() == platform::media::MediaPlayer::Paused; }));
        window.requestClose();
        EXPECT_EQ(window.player(), nullptr);
    }
    platform::forms::Forms::reset();
    qunsetenv("MEDIA_VIDEO_OUTPUT");
}

}  // namespace
}  // namespace lumeno
