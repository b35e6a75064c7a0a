// Didede::Form27, the small study-progress window: the pass caption "[第" n "遍]", the image shown
// while the lesson's study pass is complete, and the bar of the share of sentences studied. The
// lesson opening writes the caption and the image; the studied marks set the bar and the figures.
// It is never shown: it lies above the screen.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form27 : public platform::forms::Form {
  public:
    Form27();
    // The hidden action button: the next study pass begins.
    void Command1_Click();

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Image Image1{this, QStringLiteral("Image1")};
    platform::forms::ProgressBar ProgressBar1{this, QStringLiteral("ProgressBar1")};
    // The figures of the study pass: sentences studied, sentences in the view, the pass marks and
    // the block mark of the lesson's study-list entry.
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::Label Label3{this, QStringLiteral("Label3")};
    platform::forms::Label Label4{this, QStringLiteral("Label4")};
    platform::forms::Label Label5{this, QStringLiteral("Label5")};
    // The close button hides the window; the hidden action button begins the next study pass
    // (ClearToStudy).
    platform::forms::CommandButton ExitCommand{this, QStringLiteral("ExitCommand")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
};

// The window, made on first use (and loaded hidden when a control is touched).
Form27& form27();

}  // namespace Didede
