// Didede::SyntheticVoiceWindow, "电子语音设置": the voice and speed in which the synthetic voice
// reads what has no recording (the untimed sentences of a self-built textbook, words without a
// recording). "试听" speaks a sample in the voice chosen, "保存" keeps the choice in the settings
// (the general slots TM62, the voice, and TM63, the speed, by their list positions) and uses it
// from then on, "关闭" leaves the voice as it was.
#pragma once

#include <QString>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class SyntheticVoiceWindow : public platform::forms::Form {
  public:
    SyntheticVoiceWindow();

    // The lists set from the settings, then the window shown over the main window.
    void openOn(Form1& main);

    void Command1_Click();  // "试听"
    void Command2_Click();  // "保存"
    void Command3_Click();  // "关闭"

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::ComboBox Combo1{this, QStringLiteral("Combo1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::ComboBox Combo2{this, QStringLiteral("Combo2")};
    platform::forms::Label Label3{this, QStringLiteral("Label3")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};
    platform::forms::CommandButton Command3{this, QStringLiteral("Command3")};
};

SyntheticVoiceWindow& syntheticVoiceWindow();

// The synthetic voice as the settings keep it, handed to the speech service (the voice window
// saves it, the speech window applies it before it speaks).
void applySyntheticVoice(Form1& main);

}  // namespace Didede
