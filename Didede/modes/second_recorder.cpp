#include "Didede/modes/second_recorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace Didede {

SecondRecorder::SecondRecorder() = default;

SecondRecorder::~SecondRecorder() {
    recorder_.stopPlayBack();
    recorder_.stop();
    if (!file_.isEmpty()) {
        QFile::remove(file_);
    }
}

void SecondRecorder::cmdReset_Click() {
    recorder_.stopPlayBack();
    recorder_.stop();
}

void SecondRecorder::cmdRecord_Click() {
    if (file_.isEmpty()) {
        QTemporaryFile file(QDir::temp().filePath(QStringLiteral("didede-recording-XXXXXX.wav")));
        file.setAutoRemove(false);
        if (!file.open()) {
            return;
        }
        file_ = file.fileName();
    }
    recorder_.start(file_);
}

void SecondRecorder::cmdStop_Click() {
    recorder_.stop();
}

void SecondRecorder::cmdPlay_Click() {
    recorder_.playBack();
}

}  // namespace Didede
