// Didede::Form15, the subtitle overlay window of the video mode: one label per word of the
// current sentence (element 0 is the template) and its Chinese line. The lesson opening grows the
// array to the longest sentence; the video subsystem fills and shows it.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form15 : public platform::forms::Form {
  public:
    Form15();

    platform::forms::ControlArray<platform::forms::Label> Label1{this, QStringLiteral("Label1")};
    // The Chinese line of the current sentence.
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
};

// The window, made on first use (and loaded hidden when a control is touched).
Form15& form15();

}  // namespace Didede
