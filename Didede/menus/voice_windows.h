// The two small windows of the full-text menu's voice items, each shown modeless over the main
// window and closed by the learner:
// - VolumeWindow ("音量调节"): the courses' own volumes, or the learner's volumes of the sentence
//   and the word player (0 to 100). It writes TM15 ("0" = the courses' volumes, "1" = the
//   learner's), TM16 and TM17 as text; the voice engine applies them when it is next set up.
// - SpeechSettingsWindow ("中文朗读设置"): whether a Chinese speech engine is installed, so the
//   learner knows why read-aloud is silent.
#pragma once

#include "platform/forms/bars_shapes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace Didede {

class VolumeWindow : public platform::forms::Form {
  public:
    VolumeWindow();

    // The controls set from TM15 to TM17 (called each time the window is shown).
    void LoadVolumes();

    platform::forms::CheckBox Check1{this, QStringLiteral("Check1")};
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::HScrollBar SentenceVolume{this, QStringLiteral("SentenceVolume")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::HScrollBar WordVolume{this, QStringLiteral("WordVolume")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};

  private:
    // The controls written back into TM15 to TM17.
    void SaveVolumes();
    bool loading_ = false;
};

class SpeechSettingsWindow : public platform::forms::Form {
  public:
    SpeechSettingsWindow();

    // The engine's state written into Label1 (called each time the window is shown).
    void ShowEngineState();

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
};

// The windows, made on first use.
VolumeWindow& volumeWindow();
SpeechSettingsWindow& speechSettingsWindow();

}  // namespace Didede
