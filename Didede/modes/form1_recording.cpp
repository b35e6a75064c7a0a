// Recording the learner's reading of the current sentence in sentence browse, and playing it
// back: engine 1 is the MCI wave-audio device MMControl1 opened on "\Recorder.wav" (which is
// never written: the recording lives in the open device until the next "close", so only the last
// one exists); engine 2 is the second recorder. Without a microphone the buttons change as usual
// and nothing is recorded.
#include "Didede/modes/second_recorder.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"

namespace Didede {

namespace {

// Only the value 1 chooses engine 1; any other value, the empty one too, chooses engine 2.
bool recordingEngine1(const Variant& recordMode) {
    return platform::runtime::isEqual(recordMode, Variant(1)).value_or(false);
}

}  // namespace

SecondRecorder& Form1::secondRecorder() {
    if (!secondRecorder_) {
        secondRecorder_ = std::make_unique<SecondRecorder>();
    }
    return *secondRecorder_;
}

void Form1::RecordCommand_Click() {
    RecordCommand.setVisible(false);
    RecordStopCommand.setVisible(true);
    // The sentence player is not touched: a sentence that plays goes on.
    if (recordingEngine1(RecordMode)) {
        MMControl1.setNotify(false);
        MMControl1.setWait(true);
        MMControl1.setShareable(false);
        MMControl1.setDeviceType(QStringLiteral("WaveAudio"));
        MMControl1.setCommand(QStringLiteral("close"));  // drops the earlier recording
        MMControl1.setFileName(platform::files::resolve(QStringLiteral("\\Recorder.wav")));
        MMControl1.setCommand(QStringLiteral("open"));
        MMControl1.setCommand(QStringLiteral("record"));
    } else {
        secondRecorder().cmdReset_Click();
        secondRecorder().cmdRecord_Click();
    }
}

void Form1::RecordStopCommand_Click() {
    RecordCommand.setVisible(true);
    RecordStopCommand.setVisible(false);
    if (recordingEngine1(RecordMode)) {
        MMControl1.setCommand(QStringLiteral("stop"));
    } else {
        secondRecorder().cmdStop_Click();
    }
    // The lesson sound stops too, with every pending after-read timer.
    ReadTimer.setEnabled(false);
    VoicePause();
    UserVoiceCommand.setEnabled(true);
}

void Form1::StopRecorder() {
    if (recordingEngine1(RecordMode)) {
        MMControl1.setCommand(QStringLiteral("stop"));
    } else {
        secondRecorder().cmdStop_Click();
    }
    UserVoiceCommand.setEnabled(true);
}

void Form1::UserVoiceCommand_Click() {
    if (recordingEngine1(RecordMode)) {
        MMControl1.setFrom(0);
        MMControl1.setCommand(QStringLiteral("play"));
    } else {
        secondRecorder().cmdPlay_Click();
    }
}

}  // namespace Didede
