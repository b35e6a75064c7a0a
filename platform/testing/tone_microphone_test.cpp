/*
 * Checks that recordings made from the tone last as long as the virtual clock ran, both through
 * Recorder directly and through an MciDevice that records and then plays back. Time passes only
 * when a test advances the clock, so lengths are known beforehand. Files go to a temporary folder,
 * and playback uses the simulated engine, which reads the recording's length from the disk.
 */
#include "platform/testing/tone_microphone.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/media/mci_device.h"
#include "platform/media/recorder.h"
#include "platform/media/sound_file.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace platform::testing {
namespace {

using media::MciDevice;
using media::Recorder;

class ToneMicrophoneTest : public ::testing::Test {
  protected:
    // Comes first because the tone and the simulated engines both take their time from the current
    // clock.
    VirtualClock clock_;
    SimulatedMedia media_;
    QTemporaryDir dir_;
};

TEST_F(ToneMicrophoneTest, ARecordingLastsAsLongAsTheClockRan) {
    ToneMicrophone microphone;
    EXPECT_TRUE(Recorder::inputAvailable());
    Recorder recorder;
    const QString file = dir_.filePath("take.wav");
    ASSERT_TRUE(recorder.start(file));
    clock_.advance(1250);
    ASSERT_TRUE(recorder.stop());
    EXPECT_EQ(recorder.recordedMs(), 1250);
    const std::optional<double> seconds = media::soundFileDuration(file);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_NEAR(*seconds, 1.25, 0.001);
    // Not silence: the tone is there.
    QFile wav(file);
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    // Leaves out the first 44 bytes, the length of a plain PCM WAV header, whose letters alone
    // would make the check pass. Single zero bytes are fine, as a sine starts at 0; they must just
    // not be all there is.
    const QByteArray samples = wav.readAll().mid(44);
    EXPECT_NE(samples.count('\0'), samples.size());
    EXPECT_EQ(microphone.recordingsStarted(), 1);
}

TEST_F(ToneMicrophoneTest, AWaveDeviceRecordsAndPlaysBackWhatItRecorded) {
    ToneMicrophone microphone;
    const QString carrier = dir_.filePath("Recorder.wav");
    // 2205 samples at 22050 Hz are 0.1 s of silence, so the 0.8 s found below can only come from
    // the recording.
    ASSERT_TRUE(media::writeWavFile(carrier, QByteArray(2205 * 2, '\0'), 22050, 1));
    const QByteArray before = [&] {
        QFile f(carrier);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    MciDevice mci;
    mci.setDeviceType("WaveAudio");
    mci.setFileName(carrier);
    mci.setCommand("open");
    mci.setCommand("record");
    EXPECT_EQ(mci.mode(), MciDevice::Recording);
    clock_.advance(800);
    mci.setCommand("stop");
    mci.setFrom(0);
    mci.setCommand("play");
    EXPECT_EQ(mci.mode(), MciDevice::Playing);
    ASSERT_NE(mci.engine(), nullptr);
    EXPECT_NEAR(mci.engine()->duration(), 0.8, 0.001);
    // 100 ms more than the recording lasts, so playing must have come to its end by itself.
    clock_.advance(900);
    EXPECT_EQ(mci.mode(), MciDevice::Stopped);
    mci.setCommand("close");
    QFile f(carrier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);  // the carrier is never written
}

TEST_F(ToneMicrophoneTest, RemovingItGivesTheMicrophoneBack) {
    { ToneMicrophone microphone; }
    // With input switched off, start() must fail whether or not the machine has a microphone.
    Recorder::setInputDisabled(true);
    Recorder recorder;
    EXPECT_FALSE(recorder.start(dir_.filePath("none.wav")));
    // The switch is static and would carry over into later tests.
    Recorder::setInputDisabled(false);
}

}  // namespace
}  // namespace platform::testing
