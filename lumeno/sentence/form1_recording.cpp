// Recording comparison: the learner records their own reading with the window's wave-audio
// recorder, plays it back and plays the lesson's reading of the sentence beside it. The recorder
// opens "\Recorder.wav" and records into the open device; nothing is ever saved, so the file on
// disk is never written. When nothing can be recorded (no microphone, no "\Recorder.wav") the
// learner is told so and the buttons stay as they were: "播放" would play the unchanged file, or
// an earlier recording, as if it were the reading just made.
#include "lumeno/sentence/form1.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/media/mci_device.h"

namespace lumeno {

void Form1::Command18_Click(int index) {
    platform::media::MciDevice* recorder = recorder_.get();
    switch (index) {
        case 0:  // "录音"
            if (recorder != nullptr) {
                recorder->setNotify(false);
                recorder->setWait(true);
                recorder->setShareable(false);
                recorder->setDeviceType(QStringLiteral("WaveAudio"));
                recorder->setCommand(QStringLiteral("close"));
                recorder->setFileName(platform::files::resolve(QStringLiteral("\\Recorder.wav")));
                recorder->setCommand(QStringLiteral("open"));
                recorder->setCommand(QStringLiteral("record"));
            }
            if (recorder == nullptr || recorder->mode() != platform::media::MciDevice::Recording) {
                const bool noInput = recorder == nullptr ||
                                     recorder->error() == platform::media::MciDevice::NoInputDevice;
                Command18(2).setEnabled(false);
                platform::forms::MsgBox(noInput ? QStringLiteral("没有找到录音设备，不能录音。")
                                                : QStringLiteral("录音设备不能打开，不能录音。"),
                                        platform::forms::vbInformation, QStringLiteral("提示"));
                break;
            }
            Command18(0).setEnabled(false);
            Command18(1).setEnabled(true);
            break;
        case 1:  // "结束"
            Command18(0).setEnabled(true);
            Command18(1).setEnabled(false);
            Command18(2).setEnabled(true);
            if (recorder != nullptr) {
                recorder->setCommand(QStringLiteral("stop"));
            }
            break;
        case 2:  // "播放"
            if (recorder != nullptr) {
                recorder->setFrom(0);
                recorder->setCommand(QStringLiteral("play"));
            }
            break;
        case 3:  // "原音": the lesson's reading, which also ends an A-B repeat
            Command4_Click();
            break;
        default:
            break;
    }
}

void Form1::Command11_Click() {
    Picture5.setVisible(false);
}

void Form1::Picture5_MouseDown(int, int, float, float) {
    DragWindow(Picture5);
}

}  // namespace lumeno
