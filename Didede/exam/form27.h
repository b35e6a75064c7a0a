// Didede::Form27, the small study-progress window: the pass caption "[第" n "遍]", the image shown
// while the lesson's study pass is complete, and the bar of the share of sentences studied. The
// lesson opening writes the caption and the image; the study statistics set the bar.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form27 : public platform::forms::Form {
  public:
    Form27();

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Image Image1{this, QStringLiteral("Image1")};
    platform::forms::ProgressBar ProgressBar1{this, QStringLiteral("ProgressBar1")};
};

// The window, made on first use (and loaded hidden when a control is touched).
Form27& form27();

}  // namespace Didede
