// A tone in place of the microphone, for tests of recording. While a ToneMicrophone exists every
// recorder (platform/media/recorder.h) records from it: a steady sine tone, as long as the current
// clock (normally the virtual clock) ran between the start and the end of the recording. So a
// recording made while a test advances the clock by 1500 ms holds exactly 1.5 s of sound.
#pragma once

namespace platform::testing {

class ToneMicrophone {
  public:
    // Installs the tone as every recorder's input; `hz` is its pitch.
    explicit ToneMicrophone(double hz = 440.0);
    // Gives the recorders the real microphone back.
    ~ToneMicrophone();
    ToneMicrophone(const ToneMicrophone&) = delete;
    ToneMicrophone& operator=(const ToneMicrophone&) = delete;

    // How many recordings were started from it.
    int recordingsStarted() const { return started_; }

  private:
    int started_ = 0;
};

}  // namespace platform::testing
