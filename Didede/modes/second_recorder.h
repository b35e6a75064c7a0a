// Didede::SecondRecorder, recording engine 2 of sentence browse: the platform recorder with the
// four actions the record, stop and play-back buttons invoke. It records the microphone into a
// temporary file of its own that lives as long as the recorder; without a microphone every
// action does nothing.
#pragma once

#include <QString>
#include <memory>

#include "platform/media/recorder.h"

namespace Didede {

class SecondRecorder {
  public:
    SecondRecorder();
    ~SecondRecorder();

    // Stops a recording or play-back in progress.
    void cmdReset_Click();
    // Starts recording (the previous recording is replaced).
    void cmdRecord_Click();
    // Ends the recording.
    void cmdStop_Click();
    // Plays the last recording from its start.
    void cmdPlay_Click();

    // The recorder underneath (for tests).
    platform::media::Recorder& recorder() { return recorder_; }

  private:
    platform::media::Recorder recorder_;
    QString file_;
};

}  // namespace Didede
