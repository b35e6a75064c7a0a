// The smaller players and services: RealAudio-style control, interface sounds, speech, and the
// sound-file facts, on the simulated engine and the virtual clock.
#include <gtest/gtest.h>

#include <memory>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/media/interface_sound.h"
#include "platform/media/real_player.h"
#include "platform/media/sound_file.h"
#include "platform/media/speech.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace platform::media {
namespace {

using testing::SimulatedMedia;
using testing::VirtualClock;

class PlayersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        media_.setDuration("/l/1.mp3", 30.0);
    }

    QTemporaryDir dir_;
    VirtualClock clock_;
    SimulatedMedia media_;
};

TEST_F(PlayersTest, RealPlayerRaisesPositionEventsAndItsWatcherHaltsPastTheEnd) {
    RealPlayer real;
    real.setSource("/l/1.mp3");
    real.setVolume(100);
    // Form load: play and halt at once; no event follows.
    real.doPlay();
    real.doStop();
    int events = 0;
    const qint64 end = 5400;
    QObject::connect(&real, &RealPlayer::positionChanged, [&](qint64, qint64) {
        ++events;
        if (real.position() > end) {
            real.doStop();
        }
    });
    clock_.advance(1000);
    EXPECT_EQ(events, 0);
    // A sentence: play, then seek to its start.
    real.doPlay();
    real.seek(5000);
    clock_.advance(1000);
    EXPECT_EQ(events, 5);  // at 5100, 5200, 5300, 5400 (not past) and 5500 (past: halted)
    EXPECT_FALSE(real.isPlaying());
    EXPECT_EQ(real.position(), 5500);
    EXPECT_EQ(real.length(), 30000);
}

TEST_F(PlayersTest, RealPlayerAvailability) {
    const QString marker = dir_.filePath("audio-control.marker");
    struct Case {
        const char* name;
        std::optional<bool> forced;
        bool markerExists;
        bool expected;
    };
    const Case cases[] = {
        {"marker missing", std::nullopt, false, false},
        {"marker present", std::nullopt, true, true},
        {"forced off with marker", false, true, false},
        {"forced on without marker", true, false, true},
    };
    for (const Case& c : cases) {
        QFile::remove(marker);
        if (c.markerExists) {
            QFile f(marker);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        RealPlayer::setMarkerFile(marker);
        RealPlayer::setAvailable(c.forced);
        EXPECT_EQ(RealPlayer::isAvailable(), c.expected) << c.name;
    }
    RealPlayer::setAvailable(std::nullopt);
    RealPlayer::setMarkerFile(QString());
    EXPECT_FALSE(RealPlayer::isAvailable());
}

TEST_F(PlayersTest, InterfaceSoundNewCutsOldAndMissingIsSilent) {
    const QString click = dir_.filePath("click.wav");
    const QString ding = dir_.filePath("ding.wav");
    ASSERT_TRUE(writeWavFile(click, QByteArray(800, '\0'), 8000, 1));
    ASSERT_TRUE(writeWavFile(ding, QByteArray(1600, '\0'), 8000, 1));
    InterfaceSound sound;
    sound.play(click);
    sound.play(ding);
    sound.play(dir_.filePath("missing.wav"));
    const QStringList log = media_.log(1);
    EXPECT_EQ(log, (QStringList{"open \"" + click + "\" playing", "open \"" + ding + "\" playing",
                                "close"}));
    EXPECT_EQ(media_.enginesMade(), 1);
}

// A program-wide player outlives the simulated media of one test: it must not reach back into
// the old one, and it plays through the next one.
TEST_F(PlayersTest, InterfaceSoundOutlivingItsEngineMakerPlaysThroughTheNextOne) {
    const QString click = dir_.filePath("click.wav");
    ASSERT_TRUE(writeWavFile(click, QByteArray(800, '\0'), 8000, 1));
    InterfaceSound sound;
    auto first = std::make_unique<SimulatedMedia>();
    sound.play(click);
    EXPECT_EQ(first->enginesMade(), 1);
    first.reset();
    sound.stop();  // the old engine is cut off: nothing happens, nothing breaks
    SimulatedMedia next;
    sound.play(click);
    EXPECT_EQ(next.enginesMade(), 1);
    EXPECT_EQ(next.log(1), QStringList{"open \"" + click + "\" playing"});
}

class RecordingSpeech : public SpeechBackend {
  public:
    explicit RecordingSpeech(QStringList* spoken) : spoken_(spoken) {}
    bool isAvailable() const override { return true; }
    void speak(const QString& text, bool chinese) override {
        spoken_->append((chinese ? "zh: " : "en: ") + text);
    }
    void stop() override { spoken_->append("stop"); }
    bool isSpeaking() const override { return !spoken_->isEmpty(); }

  private:
    QStringList* spoken_;
};

TEST_F(PlayersTest, SpeechGoesToTheInstalledBackend) {
    QStringList spoken;
    Speech::setBackend(std::make_unique<RecordingSpeech>(&spoken));
    EXPECT_TRUE(Speech::isAvailable());
    Speech::speak("Look after it.");
    Speech::speak("照顾好它。", true);
    Speech::stop();
    EXPECT_EQ(spoken, (QStringList{"en: Look after it.", "zh: 照顾好它。", "stop"}));
    Speech::setBackend(nullptr);
}

// The speech library over a replaced backend, as tests and the program's own speech windows
// replace it: the library's speech made, a recording backend put in its place and taken out
// again, and the library speaks and stops once more (terminated and initialised again, its
// cancel before the next speech waited for ever).
TEST_F(PlayersTest, TheLibrarysSpeechGoesOnAfterItsBackendWasReplaced) {
    QStringList spoken;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Speech::setBackend(nullptr);  // the library's backend
        Speech::speak("Look after it.");
        Speech::speak("Look after it again.");
        Speech::stop();
        EXPECT_FALSE(Speech::isSpeaking());
        Speech::setBackend(std::make_unique<RecordingSpeech>(&spoken));
    }
    Speech::setBackend(nullptr);
    EXPECT_TRUE(spoken.isEmpty());
}

// ---- sound files --------------------------------------------------------------------------

// MPEG-1 layer III, 128 kbit/s, 44100 Hz frames (417 bytes each, no padding).
QByteArray mp3Frames(int count, bool xing = false) {
    QByteArray frame(417, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0x64);
    QByteArray data;
    if (xing) {
        QByteArray info = frame;
        info.replace(36, 4, "Xing");
        info[43] = 1;  // frame count present
        qToBigEndian<quint32>(static_cast<quint32>(count), info.data() + 44);
        data += info;
    }
    for (int i = 0; i < count; ++i) {
        data += frame;
    }
    return data;
}

TEST(SoundFile, DurationTable) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray content;
        std::optional<double> expected;
    };
    QByteArray id3("ID3\x03\x00\x00\x00\x00\x01\x00", 10);  // 128-byte tag body
    id3 += QByteArray(128, '\0');
    const Case cases[] = {
        {"wav 2 s", wavHeader(8000 * 2 * 2, 8000, 1) + QByteArray(8000 * 2 * 2, '\0'), 2.0},
        {"wav stereo 0.5 s", wavHeader(44100 * 4 / 2, 44100, 2) + QByteArray(44100 * 2, '\0'), 0.5},
        {"wav unpatched size", wavHeader(0, 8000, 1) + QByteArray(16000, '\0'), 1.0},
        {"mp3 100 frames", mp3Frames(100), 100 * 1152.0 / 44100},
        {"mp3 after ID3 tag", id3 + mp3Frames(50), 50 * 1152.0 / 44100},
        {"mp3 with Xing count", mp3Frames(40, true), 40 * 1152.0 / 44100},
        {"text file", QByteArray("hello, not a sound"), std::nullopt},
        {"empty file", QByteArray(), std::nullopt},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::number(n++));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        const std::optional<double> got = soundFileDuration(path);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
        if (got) {
            EXPECT_NEAR(*got, *c.expected, 1e-9) << c.name;
        }
    }
    EXPECT_FALSE(soundFileDuration(dir.filePath("missing.mp3")).has_value());
}

TEST(SoundFile, WavWriterWritesAHeaderAndTheSamples) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.wav");
    const QByteArray pcm(1000, '\x01');
    ASSERT_TRUE(writeWavFile(path, pcm, 22050, 1));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    EXPECT_EQ(all.size(), 1044);
    EXPECT_TRUE(all.startsWith("RIFF"));
    EXPECT_EQ(all.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint32>(all.constData() + 24), 22050u);
    EXPECT_EQ(qFromLittleEndian<quint32>(all.constData() + 40), 1000u);
    EXPECT_FALSE(writeWavFile(dir.filePath("no/such/folder/x.wav"), pcm, 22050, 1));
}

}  // namespace
}  // namespace platform::media
