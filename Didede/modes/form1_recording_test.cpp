// Recording the learner's reading in sentence browse with both recording engines: the three
// button states, the last recording only, "\Recorder.wav" never written, the stop that also stops
// the lesson sound and its pending after-read timer, play back from the start, no microphone.
#include "Didede/modes/modes_fixture.h"
#include "Didede/modes/second_recorder.h"
#include "platform/media/sound_file.h"
#include "platform/testing/tone_microphone.h"

namespace Didede {
namespace {

// Shared ground for the recording tests. SetUp leaves a known carrier file on disk and keeps its
// bytes, and the two static helpers read the state of the buttons and of the play back engine, so
// that one test body serves both recorders.
class Recording : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        // A short silent "\Recorder.wav", as the sample ships it.
        ASSERT_TRUE(platform::media::writeWavFile(
            platform::files::resolve(QStringLiteral("\\Recorder.wav")), QByteArray(4410, '\0'),
            22050, 1));
        // Read back from disk, so the copy holds the whole file, header included, and not only the
        // 4410 silent bytes.
        recorderBytes = bytes(QStringLiteral("\\Recorder.wav"));
    }
    // The three buttons as (record shown, stop shown, play back enabled).
    static std::tuple<bool, bool, bool> buttons(Form1& f) {
        return {f.RecordCommand.isVisible(), f.RecordStopCommand.isVisible(),
                f.UserVoiceCommand.isEnabled()};
    }
    // The engine that plays the recording back, and whether it plays.
    static platform::media::Engine* playBackEngine(Form1& f, bool engine1) {
        // The flag must agree with the RecordMode the test has set, or the engine of the idle
        // recorder is returned. The result may be null, so callers check it first.
        return engine1 ? f.MMControl1.engine() : f.secondRecorder().recorder().playBackEngine();
    }
    QByteArray recorderBytes;
};

// Each row pairs a RecordMode text with the engine it must choose; only the row with "1" expects
// the MCI device.
const struct RecorderCase {
    const char* name;
    const char* recordMode;
    bool engine1;
} kRecorders[] = {{"engine 1", "1", true}, {"engine 2", "2", false}, {"empty", "", false}};

TEST_F(Recording, RecordTwiceStopAndPlayBackTheLastRecordingFromItsStart) {
    for (const RecorderCase& r : kRecorders) {
        SCOPED_TRACE(r.name);
        platform::testing::ToneMicrophone microphone;
        Form1& f = openLesson(false);
        f.RecordMode = QString::fromLatin1(r.recordMode);
        EXPECT_EQ(buttons(f), std::make_tuple(true, false, false)) << "the new-sentence row";

        platform::testing::click(f.RecordCommand);
        EXPECT_EQ(buttons(f), std::make_tuple(false, true, false));
        // The first recording lasts 1 s and the second 1.5 s, so the duration read later tells
        // which one was kept.
        clock_.advance(1000);
        platform::testing::click(f.RecordStopCommand);
        EXPECT_EQ(buttons(f), std::make_tuple(true, false, true));

        // The second recording replaces the first.
        platform::testing::click(f.RecordCommand);
        // RecordCommand_Click leaves UserVoiceCommand alone, so the button enabled by the first
        // stop stays enabled.
        EXPECT_EQ(buttons(f), std::make_tuple(false, true, true)) << "play back unchanged";
        clock_.advance(1500);
        platform::testing::click(f.RecordStopCommand);
        EXPECT_EQ(microphone.recordingsStarted(), 2);

        // The second round clicks while the first is 0.7 s into the 1.5 s recording, so position 0
        // proves a rewind and not just a first start.
        for (int round = 0; round < 2; ++round) {
            platform::testing::click(f.UserVoiceCommand);
            platform::media::Engine* engine = playBackEngine(f, r.engine1);
            ASSERT_NE(engine, nullptr);
            // A step of zero adds no playing time, which is why the position can still be expected
            // at 0.
            clock_.advance(0);
            EXPECT_NEAR(engine->duration(), 1.5, 0.001) << "only the last recording";
            EXPECT_NEAR(engine->position(), 0, 0.001) << "from its start";
            EXPECT_EQ(engine->state(), platform::media::PlayState::Playing);
            EXPECT_FALSE(
                engine->file().endsWith(QStringLiteral("Recorder.wav"), Qt::CaseInsensitive));
            clock_.advance(700);
        }
        EXPECT_EQ(bytes(QStringLiteral("\\Recorder.wav")), recorderBytes) << "never written";
        EXPECT_TRUE(shownMessages().isEmpty());
        platform::forms::Forms::reset();
    }
}

TEST_F(Recording, StopDuringASentenceStopsTheLessonSoundAndItsAfterReadTimer) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        platform::testing::ToneMicrophone microphone;
        Form1& f = openLesson(engine.backup);
        // Recording stays on the MCI device here; the loop varies the engine that plays the
        // lesson.
        f.RecordMode = 1;
        f.ModeIndex = 2;
        // The marks are 0.4 s apart, so the 200 ms step below ends while the sentence is still
        // playing.
        play(f, at(engine.backup, 1.5), at(engine.backup, 1.9));
        platform::testing::click(f.RecordCommand);
        clock_.advance(200);
        // Recording does not touch the sentence: it plays on.
        EXPECT_TRUE(f.ReadTimer.enabled());
        EXPECT_TRUE(f.Timer25(21).enabled());
        f.Timer3.setEnabled(true);  // an after-read timer pending
        // The handler itself turns off only ReadTimer; Timer3 and Timer25(21) depend on its call
        // to VoicePause.
        platform::testing::click(f.RecordStopCommand);
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_FALSE(f.Timer3.enabled());
        EXPECT_FALSE(f.Timer25(21).enabled());
        // Runs well past the sentence's end: a ReadTimer still alive would have had time to count
        // a reading or start Timer3 again.
        clock_.advance(3000);
        EXPECT_EQ(f.CurrentReadCount.toVal(), 0) << "the watcher is off";
        EXPECT_FALSE(f.Timer3.enabled());
        if (engine.backup) {
            EXPECT_EQ(f.MMControl2.mode(), platform::media::MciDevice::Stopped);
        } else {
            EXPECT_EQ(player().playState(), platform::media::MediaPlayer::Paused);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(Recording, WithoutAMicrophoneOrTheCarrierFileTheButtonsChangeAndNothingRecords) {
    const struct {
        const char* name;
        bool microphone;
        bool file;
    } cases[] = {{"no microphone", false, true}, {"no Recorder.wav", true, false}};
    // Of the six pairs four run, because both rows that use the second recorder skip the missing
    // file.
    for (const RecorderCase& r : kRecorders) {
        for (const auto& c : cases) {
            if (!r.engine1 && !c.file) {
                continue;  // the second recorder needs no carrier file
            }
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(r.name, c.name).toStdString());
            std::optional<platform::testing::ToneMicrophone> microphone;
            if (c.microphone) {
                microphone.emplace();
            }
            // This switch is static and outlives the form, so it is set back at the end of each
            // case. An ASSERT in between would return early and leave it set.
            platform::media::Recorder::setInputDisabled(!c.microphone);
            if (!c.file) {
                QFile::remove(platform::files::resolve(QStringLiteral("\\Recorder.wav")));
            }
            Form1& f = openLesson(false);
            f.RecordMode = QString::fromLatin1(r.recordMode);
            platform::testing::click(f.RecordCommand);
            EXPECT_EQ(buttons(f), std::make_tuple(false, true, false));
            clock_.advance(500);
            platform::testing::click(f.RecordStopCommand);
            platform::testing::click(f.UserVoiceCommand);
            clock_.advance(100);
            // The same state as after a successful recording, since the handlers never ask whether
            // anything was recorded.
            EXPECT_EQ(buttons(f), std::make_tuple(true, false, true));
            platform::media::Engine* engine = playBackEngine(f, r.engine1);
            // Either outcome is accepted: no engine at all, or one that is not playing.
            EXPECT_TRUE(engine == nullptr ||
                        engine->state() != platform::media::PlayState::Playing);
            EXPECT_TRUE(shownMessages().isEmpty());
            EXPECT_EQ(exists(QStringLiteral("\\Recorder.wav")), c.file);
            platform::media::Recorder::setInputDisabled(false);
            platform::forms::Forms::reset();
            if (!c.file) {
                // Writes the carrier file again; the "no microphone" cases of the following rows
                // expect it to exist.
                SetUp();
            }
        }
    }
}

}  // namespace
}  // namespace Didede
