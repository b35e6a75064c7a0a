// The libmpv engine on real generated sound, with null audio and video output so it runs on a
// machine without a sound card. Waits pump the real event loop with generous upper bounds; no
// assertion depends on how fast the machine is.
#include "platform/media/mpv_engine.h"
#include "platform/testing/event_loop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>
#include <cmath>
#include <functional>

#include "platform/media/mci_device.h"
#include "platform/media/media_player.h"
#include "platform/media/mpv_library.h"
#include "platform/media/real_player.h"
#include "platform/media/recorder.h"
#include "platform/media/sound_file.h"
#include "platform/media/video_surface.h"
#include "platform/runtime/clock.h"

namespace platform::media {
namespace {

constexpr int kRate = 44100;

// Tones separated by silences: 0.5 s tone, 0.5 s silence, repeated `pairs` times.
QByteArray tonesAndSilences(int pairs) {
    QByteArray pcm;
    const int half = kRate / 2;
    pcm.resize(static_cast<qsizetype>(pairs) * 2 * half * 2);
    auto* out = reinterpret_cast<qint16*>(pcm.data());
    for (int p = 0; p < pairs; ++p) {
        for (int i = 0; i < half; ++i) {
            const double t = static_cast<double>(i) / kRate;
            *out++ =
                qToLittleEndian<qint16>(static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * t)));
        }
        for (int i = 0; i < half; ++i) {
            *out++ = 0;
        }
    }
    return pcm;
}

// How many of every fourth pixel on every fourth row are not black.
int litPixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            lit += (image.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        }
    }
    return lit;
}

// A ten-second raw video (YUV4MPEG2) of a plain coloured picture.
bool writeTestVideo(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    constexpr int kWidth = 160;
    constexpr int kHeight = 120;
    file.write("YUV4MPEG2 W160 H120 F25:1 Ip A1:1 C420jpeg\n");
    const QByteArray luma(kWidth * kHeight, static_cast<char>(140));
    const QByteArray blue(kWidth * kHeight / 4, static_cast<char>(200));
    const QByteArray red(kWidth * kHeight / 4, static_cast<char>(90));
    for (int frame = 0; frame < 250; ++frame) {
        file.write("FRAME\n");
        file.write(luma);
        file.write(blue);
        file.write(red);
    }
    return file.error() == QFileDevice::NoError;
}

// Little-endian numbers and RIFF chunks for the video below.
QByteArray le32(quint32 v) {
    QByteArray out(4, '\0');
    qToLittleEndian(v, out.data());
    return out;
}
QByteArray le16(quint16 v) {
    QByteArray out(2, '\0');
    qToLittleEndian(v, out.data());
    return out;
}
QByteArray riffChunk(const char* id, const QByteArray& data) {
    QByteArray out = QByteArray(id, 4) + le32(static_cast<quint32>(data.size())) + data;
    if (data.size() % 2 != 0) {
        out += '\0';
    }
    return out;
}
QByteArray riffList(const char* type, const QByteArray& data) {
    return riffChunk("LIST", QByteArray(type, 4) + data);
}

// A four-second uncompressed AVI of a plain coloured picture with the tones above as its sound,
// as a video lesson has its spoken sentences.
bool writeTestVideoWithSound(const QString& path) {
    constexpr int kWidth = 160;
    constexpr int kHeight = 120;
    constexpr int kFps = 10;
    constexpr int kFrames = 40;
    constexpr int kFrameBytes = kWidth * kHeight * 3;
    constexpr int kSoundPerFrame = kRate / kFps * 2;
    const QByteArray sound = tonesAndSilences(kFrames / kFps);
    QByteArray picture;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        picture += QByteArray("\xC8\x60\x30", 3);  // blue, green, red
    }
    const QByteArray avih = le32(1000000 / kFps) + le32(0) + le32(0) + le32(0x10) + le32(kFrames) +
                            le32(0) + le32(2) + le32(0) + le32(kWidth) + le32(kHeight) +
                            QByteArray(16, '\0');
    const QByteArray videoHeader = QByteArray("vids", 4) + le32(0) + le32(0) + le32(0) + le32(0) +
                                   le32(1) + le32(kFps) + le32(0) + le32(kFrames) +
                                   le32(kFrameBytes) + le32(0xFFFFFFFF) + le32(0) + le16(0) +
                                   le16(0) + le16(kWidth) + le16(kHeight);
    const QByteArray videoFormat = le32(40) + le32(kWidth) + le32(kHeight) + le16(1) + le16(24) +
                                   le32(0) + le32(kFrameBytes) + QByteArray(16, '\0');
    const QByteArray soundHeader =
        QByteArray("auds", 4) + le32(0) + le32(0) + le32(0) + le32(0) + le32(2) + le32(kRate * 2) +
        le32(0) + le32(static_cast<quint32>(sound.size() / 2)) + le32(kSoundPerFrame) +
        le32(0xFFFFFFFF) + le32(2) + QByteArray(8, '\0');
    const QByteArray soundFormat =
        le16(1) + le16(1) + le32(kRate) + le32(kRate * 2) + le16(2) + le16(16) + le16(0);
    QByteArray movi;
    QByteArray index;
    auto add = [&](const char* id, const QByteArray& data) {
        index += QByteArray(id, 4) + le32(0x10) + le32(static_cast<quint32>(4 + movi.size())) +
                 le32(static_cast<quint32>(data.size()));
        movi += riffChunk(id, data);
    };
    for (int frame = 0; frame < kFrames; ++frame) {
        add("00db", picture);
        add("01wb", sound.mid(static_cast<qsizetype>(frame) * kSoundPerFrame, kSoundPerFrame));
    }
    const QByteArray header = riffList(
        "hdrl",
        riffChunk("avih", avih) +
            riffList("strl", riffChunk("strh", videoHeader) + riffChunk("strf", videoFormat)) +
            riffList("strl", riffChunk("strh", soundHeader) + riffChunk("strf", soundFormat)));
    const QByteArray body =
        QByteArray("AVI ", 4) + header + riffList("movi", movi) + riffChunk("idx1", index);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(riffChunk("RIFF", body)) > 0 &&
           file.flush();
}

class MpvEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setNullOutput(true);
        ASSERT_TRUE(dir_.isValid());
        wav_ = dir_.filePath("tones.wav");
        ASSERT_TRUE(writeWavFile(wav_, tonesAndSilences(4), kRate, 1));
    }

    QTemporaryDir dir_;
    QString wav_;
};

TEST_F(MpvEngineTest, OpensPausedWithItsDuration) {
    std::unique_ptr<Engine> engine = Engine::create();
    ASSERT_NE(engine, nullptr);
    bool opened = false;
    QObject::connect(engine.get(), &Engine::opened, [&] { opened = true; });
    engine->open(wav_, true);
    EXPECT_EQ(engine->state(), PlayState::Paused);
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return opened; }));
    EXPECT_NEAR(engine->duration(), 4.0, 0.01);
    EXPECT_NEAR(engine->position(), 0.0, 0.001);
    EXPECT_EQ(engine->state(), PlayState::Paused);
}

TEST_F(MpvEngineTest, SeeksExactlyBeforeAndAfterOpening) {
    std::unique_ptr<Engine> engine = Engine::create();
    ASSERT_NE(engine, nullptr);
    bool opened = false;
    QObject::connect(engine.get(), &Engine::opened, [&] { opened = true; });
    engine->open(wav_, true);
    engine->seek(1.234, true);  // before the file has loaded
    EXPECT_NEAR(engine->position(), 1.234, 1e-9);
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return opened; }));
    ASSERT_TRUE(platform::testing::pumpUntil([&] {
        return std::abs(engine->position() - 1.234) < 0.001;
    })) << engine->position();
    engine->seek(2.5005, true);
    ASSERT_TRUE(platform::testing::pumpUntil([&] {
        return std::abs(engine->position() - 2.5005) < 0.001;
    })) << engine->position();
}

TEST_F(MpvEngineTest, PlaysASpanAndAWatcherPausesItPastTheEnd) {
    std::unique_ptr<Engine> engine = Engine::create();
    ASSERT_NE(engine, nullptr);
    std::vector<PlayState> states;
    QObject::connect(engine.get(), &Engine::stateChanged,
                     [&](PlayState s) { states.push_back(s); });
    engine->open(wav_, true);
    engine->seek(1.0, true);
    engine->play();
    const double end = 1.5;
    std::vector<double> seen;
    // The program's 10 ms watcher, on the real clock.
    std::function<void()> watch;
    bool halted = false;
    watch = [&] {
        const double at = engine->position();
        seen.push_back(at);
        if (at > end) {
            engine->pause();
            halted = true;
            return;
        }
        runtime::Clock::current().schedule(10, watch);
    };
    runtime::Clock::current().schedule(10, watch);
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return halted; }));
    EXPECT_EQ(engine->state(), PlayState::Paused);
    EXPECT_GT(engine->position(), end);
    EXPECT_LT(engine->position(), end + 1.0);  // generous: stopped well before the file's end
    ASSERT_GE(seen.size(), 2u);
    EXPECT_GE(seen.front(), 1.0 - 1e-6);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], seen[i - 1]) << "position went back at poll " << i;
    }
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return states.size() >= 3; }));
    EXPECT_EQ(states,
              (std::vector<PlayState>{PlayState::Paused, PlayState::Playing, PlayState::Paused}));
}

TEST_F(MpvEngineTest, EndOfFileIsReportedAsStoppedOnceWithThePositionKept) {
    std::unique_ptr<Engine> engine = Engine::create();
    ASSERT_NE(engine, nullptr);
    int ends = 0;
    std::vector<PlayState> states;
    QObject::connect(engine.get(), &Engine::endOfFile, [&] { ++ends; });
    QObject::connect(engine.get(), &Engine::stateChanged,
                     [&](PlayState s) { states.push_back(s); });
    engine->open(wav_, true);
    engine->seek(3.7, true);
    engine->play();
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return ends > 0; }));
    EXPECT_EQ(engine->state(), PlayState::Stopped);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), PlayState::Stopped);
    EXPECT_NEAR(engine->position(), 4.0, 0.05);
    platform::testing::pumpUntil([] { return false; }, 200);
    EXPECT_EQ(ends, 1);
    // Played again at the end: nothing plays, the end is reported again.
    engine->play();
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return ends == 2; }));
    EXPECT_EQ(engine->state(), PlayState::Stopped);
    // After a seek back it plays again.
    engine->seek(3.9, true);
    engine->play();
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return ends == 3; }));
}

// Played again after a pause or a stop, the position waits where it stood until mpv reports its
// sound moving: a core slow to start again must not find the sentence's end passed before any of
// it has been heard. The position is read at once after play(), before mpv can have reported
// anything, and then by the program's 10 ms watcher with the sentence's end 0.2 s ahead.
TEST_F(MpvEngineTest, PlayedAgainAfterAPauseOrAStopThePositionWaitsForTheSound) {
    struct Case {
        const char* name;
        void (Engine::*halt)();
        PlayState halted;
    };
    const Case cases[] = {
        {"after a pause", &Engine::pause, PlayState::Paused},
        {"after a stop", &Engine::stop, PlayState::Stopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Engine> engine = Engine::create();
        ASSERT_NE(engine, nullptr);
        engine->open(wav_, true);
        engine->seek(1.0, true);
        engine->play();
        ASSERT_TRUE(platform::testing::pumpUntil([&] { return engine->position() > 1.2; }));
        (engine.get()->*c.halt)();
        EXPECT_EQ(engine->state(), c.halted);
        // The halt settles, and the learner waits a moment before going on.
        platform::testing::pumpUntil([] { return false; }, 400);
        const double held = engine->position();
        engine->play();
        std::vector<double> seen{engine->position()};
        EXPECT_NEAR(seen.front(), held, 0.005) << "ran ahead of a sound not yet playing";
        const double end = held + 0.2;
        std::function<void()> watch;
        bool halted = false;
        watch = [&] {
            const double at = engine->position();
            seen.push_back(at);
            if (at > end) {
                engine->pause();
                halted = true;
                return;
            }
            runtime::Clock::current().schedule(10, watch);
        };
        runtime::Clock::current().schedule(10, watch);
        ASSERT_TRUE(platform::testing::pumpUntil([&] { return halted; }));
        ASSERT_GE(seen.size(), 3u) << "the end was found passed at the first look";
        EXPECT_NEAR(seen[1], held, 0.1);
        for (size_t i = 1; i < seen.size(); ++i) {
            EXPECT_GE(seen[i], seen[i - 1]) << "position went back at poll " << i;
        }
    }
}

TEST_F(MpvEngineTest, EndSetInsideTheFileEndsPlaybackThere) {
    std::unique_ptr<Engine> engine = Engine::create();
    ASSERT_NE(engine, nullptr);
    int ends = 0;
    QObject::connect(engine.get(), &Engine::endOfFile, [&] { ++ends; });
    engine->open(wav_, true);
    engine->seek(0.5, true);
    engine->setEnd(0.8);
    engine->play();
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return ends > 0; }));
    EXPECT_EQ(engine->state(), PlayState::Stopped);
    EXPECT_NEAR(engine->position(), 0.8, 0.05);
}

TEST_F(MpvEngineTest, MissingFileFailsQuietly) {
    std::unique_ptr<Engine> engine = Engine::create();
    ASSERT_NE(engine, nullptr);
    bool failed = false;
    QObject::connect(engine.get(), &Engine::failed, [&] { failed = true; });
    engine->open(dir_.filePath("missing.wav"), false);
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return failed; }));
    EXPECT_EQ(engine->state(), PlayState::Closed);
    engine->play();
    EXPECT_EQ(engine->state(), PlayState::Closed);
    EXPECT_EQ(engine->position(), 0.0);
}

TEST_F(MpvEngineTest, NamesThatLookLikeProtocolsAreRefused) {
    std::unique_ptr<Engine> engine = Engine::create();
    ASSERT_NE(engine, nullptr);
    for (const char* name : {"http://127.0.0.1:9/x.mp3", "av://lavfi:sine", "edl://a.wav"}) {
        bool failed = false;
        auto connection = QObject::connect(engine.get(), &Engine::failed, [&] { failed = true; });
        engine->open(QString::fromLatin1(name), false);
        EXPECT_EQ(engine->state(), PlayState::Closed) << name;
        EXPECT_TRUE(platform::testing::pumpUntil([&] { return failed; }, 5000)) << name;
        QObject::disconnect(connection);
    }
}

TEST_F(MpvEngineTest, MediaPlayerRateAndVolumeReachTheEngine) {
    MediaPlayer player;
    ASSERT_TRUE(player.isCreated());
    player.setAutoStart(false);
    player.setRate(0.5);
    player.setVolume(70);
    player.setUrl(wav_);
    player.setCurrentPosition(2.0);
    player.play();
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return player.currentPosition() > 2.1; }));
    player.pause();
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);
    EXPECT_DOUBLE_EQ(player.rate(), 0.5);
    EXPECT_EQ(player.volume(), 70);
}

TEST_F(MpvEngineTest, WithTheOrdinaryOutputASoundPlaysInTimeAlsoWithoutASoundDevice) {
    // The desktop's output where there is one (at volume 0 here), else the null output: either
    // way the position moves and a sentence reaches its end.
    setNullOutput(false);
    MediaPlayer player;
    ASSERT_TRUE(player.isCreated());
    player.setAutoStart(false);
    player.setVolume(0);
    player.setUrl(wav_);
    player.setCurrentPosition(1.0);
    player.play();
    EXPECT_TRUE(platform::testing::pumpUntil([&] { return player.currentPosition() > 1.3; }))
        << player.currentPosition();
    player.pause();
    setNullOutput(true);
}

TEST_F(MpvEngineTest, RecorderWithoutInputFailsQuietly) {
    Recorder::setInputDisabled(true);
    Recorder recorder;
    EXPECT_FALSE(recorder.start(dir_.filePath("me.wav")));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(recorder.stop());
    EXPECT_FALSE(recorder.playBack());
    Recorder::setInputDisabled(false);
}

// Needs a display with OpenGL (e.g. under Xvfb); skipped on the offscreen platform.
TEST_F(MpvEngineTest, VideoIsDrawnIntoTheHostedSurfaceAndSurvivesFullScreen) {
    QOpenGLContext probe;
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !probe.create()) {
        GTEST_SKIP() << "no OpenGL on this platform";
    }
    qputenv("MEDIA_VIDEO_OUTPUT", "libmpv");
    {
        QWidget host;
        host.resize(400, 300);
        MediaPlayer player;
        VideoSurface* surface = player.videoSurface();
        surface->setParent(&host);
        surface->setGeometry(0, 0, 320, 240);
        host.show();
        // A generated picture stands in for a video lesson.
        const QString video = dir_.filePath("picture.y4m");
        ASSERT_TRUE(writeTestVideo(video));
        player.setUrl(video);
        platform::testing::pumpUntil([&] { return player.currentPosition() > 0.5; });
        EXPECT_TRUE(platform::testing::pumpUntil(
            [&] { return litPixels(surface->grabFramebuffer()) > 100; }, 5000));
        player.setFullScreen(true);
        platform::testing::pumpUntil([] { return false; }, 300);
        player.setFullScreen(false);
        EXPECT_EQ(surface->parentWidget(), &host);
        EXPECT_TRUE(platform::testing::pumpUntil(
            [&] { return litPixels(surface->grabFramebuffer()) > 100; }, 5000));
    }
    qunsetenv("MEDIA_VIDEO_OUTPUT");
}

// A video lesson opened while its picture has nowhere to be drawn yet (its window not shown, or
// no OpenGL at all) still plays its sound: mpv would otherwise give up the whole file.
TEST_F(MpvEngineTest, AVideoOpenedBeforeItsPictureCanBeDrawnPlaysItsSound) {
    qputenv("MEDIA_VIDEO_OUTPUT", "libmpv");
    {
        QWidget host;
        MediaPlayer player;
        player.videoSurface()->setParent(&host);
        const QString video = dir_.filePath("lesson.avi");
        ASSERT_TRUE(writeTestVideoWithSound(video));
        player.setUrl(video);
        EXPECT_TRUE(platform::testing::pumpUntil([&] { return player.currentPosition() > 0.5; }));
        EXPECT_EQ(player.playState(), MediaPlayer::Playing);
        EXPECT_DOUBLE_EQ(player.duration(), 4.0);
    }
    qunsetenv("MEDIA_VIDEO_OUTPUT");
}

// A window that shows its picture only after the lesson has been opened (the host of a video
// course is shown by the layout, after the sentence player has opened the file): the picture is
// drawn once the window shows. Needs OpenGL, as above.
TEST_F(MpvEngineTest, VideoOpenedBeforeItsHostShowsIsDrawnWhenTheHostShows) {
    QOpenGLContext probe;
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !probe.create()) {
        GTEST_SKIP() << "no OpenGL on this platform";
    }
    qputenv("MEDIA_VIDEO_OUTPUT", "libmpv");
    {
        QWidget host;
        host.resize(400, 300);
        MediaPlayer player;
        VideoSurface* surface = player.videoSurface();
        surface->setParent(&host);
        surface->setGeometry(0, 0, 320, 240);
        const QString video = dir_.filePath("lesson.avi");
        ASSERT_TRUE(writeTestVideoWithSound(video));
        player.setUrl(video);
        // The file is open and has passed the point where its picture would have needed a
        // place to go.
        ASSERT_TRUE(platform::testing::pumpUntil([&] { return player.currentPosition() > 0.5; }));
        host.show();
        EXPECT_TRUE(platform::testing::pumpUntil(
            [&] { return litPixels(surface->grabFramebuffer()) > 100; }, 5000));
        // It goes on where it was, still playing.
        EXPECT_EQ(player.playState(), MediaPlayer::Playing);
        EXPECT_TRUE(platform::testing::pumpUntil([&] { return player.currentPosition() > 0.6; }));
    }
    qunsetenv("MEDIA_VIDEO_OUTPUT");
}

// A window that owns the video window (the main window of a video lesson) still redraws what a
// window above it uncovers. The video window is hosted and given its owner before it first shows,
// as the programs do; it used to leave the owner showing the other window's pixels on a display
// without a compositor. Needs a real display, as above.
TEST(VideoSurfaceOnX, AnOwnerOfAVideoWindowRedrawsWhatAnotherWindowUncovers) {
    QOpenGLContext probe;
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !probe.create()) {
        GTEST_SKIP() << "no OpenGL on this platform";
    }
    const auto filled = [](QWidget& widget, Qt::GlobalColor colour) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, colour);
        widget.setPalette(palette);
        widget.setAutoFillBackground(true);
    };
    const auto screenColour = [](QPoint at) {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), 1, 1)
            .toImage()
            .pixel(0, 0);
    };
    QWidget owner;
    filled(owner, Qt::yellow);
    owner.setGeometry(40, 40, 300, 200);
    owner.show();
    ASSERT_TRUE(platform::testing::pumpUntil(
        [&] {
            return screenColour({190, 140}) == QColor(Qt::yellow).rgb();
        },
        5000));

    QWidget videoWindow;
    videoWindow.resize(160, 120);
    auto* surface = new VideoSurface();
    surface->setParent(&videoWindow);
    surface->setGeometry(videoWindow.rect());
    videoWindow.setParent(&owner, videoWindow.windowFlags() | Qt::Window);
    videoWindow.move(400, 40);
    videoWindow.show();
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return surface->drawsVideo(); }, 5000));

    QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    filled(cover, Qt::green);
    cover.setGeometry(40, 40, 300, 200);
    cover.show();
    ASSERT_TRUE(platform::testing::pumpUntil(
        [&] {
            return screenColour({190, 140}) == QColor(Qt::green).rgb();
        },
        5000));
    cover.hide();
    EXPECT_TRUE(platform::testing::pumpUntil(
        [&] {
            return screenColour({190, 140}) == QColor(Qt::yellow).rgb();
        },
        5000));
}

// libmpv is loaded when the first engine is made; every function the engine calls is found in the
// installed library.
TEST(MpvLibrary, TheInstalledLibraryGivesEveryFunction) {
    const MpvApi* api = mpvApi();
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->clientApiVersion() >> 16, MPV_CLIENT_API_VERSION >> 16);
    EXPECT_NE(api->renderContextFree, nullptr);
    EXPECT_EQ(mpvApi(), api);  // loaded once
}

// Without a usable libmpv no engine is made, and the players take their quiet road: nothing
// plays, nothing fails loudly, reads give nothing.
TEST(MpvLibrary, AMissingOrWrongLibraryGivesPlayersThatPlayNothing) {
    setNullOutput(true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wav = dir.filePath("tones.wav");
    ASSERT_TRUE(writeWavFile(wav, tonesAndSilences(1), kRate, 1));
    struct Case {
        const char* name;
        QString library;
    };
    const Case cases[] = {
        {"no such library", dir.filePath("libmpv-missing.so.2")},
        {"a library without mpv's functions",
         QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMpvLibraryName(c.library);
        EXPECT_EQ(mpvApi(), nullptr);
        EXPECT_EQ(Engine::create(), nullptr);

        MediaPlayer player;
        EXPECT_FALSE(player.isCreated());
        player.setUrl(wav);
        player.play();
        MciDevice mci;
        mci.setFileName(wav);
        mci.setCommand(QStringLiteral("open"));
        EXPECT_EQ(mci.error(), MciDevice::CannotCreate);
        mci.setCommand(QStringLiteral("play"));
        RealPlayer real;
        EXPECT_FALSE(real.isCreated());
        real.setSource(wav);
        real.doPlay();
        platform::testing::pumpUntil([] { return false; }, 100);
        EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
        EXPECT_EQ(player.duration(), 0.0);
        EXPECT_EQ(mci.mode(), MciDevice::NotOpen);
        EXPECT_EQ(real.position(), 0);
    }
    setMpvLibraryName(QString());
    EXPECT_NE(mpvApi(), nullptr);  // the real library is found again
    EXPECT_NE(Engine::create(), nullptr);
}

}  // namespace
}  // namespace platform::media
