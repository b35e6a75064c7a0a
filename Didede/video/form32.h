// Didede::Form32, the study-count strip: a small borderless white window, not in the taskbar, that
// shows "[" count "]" beside the current sentence. The start-up shows it out of sight, owned by
// the main window; the sentence views move it into place.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form32 : public platform::forms::Form {
  public:
    Form32();
    // With the YaHei layout of the main window: the three labels in "微软雅黑", moved up.
    void Form_Load();

    platform::forms::ControlArray<platform::forms::Label> Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
};

// The window, made on first use (and loaded hidden when it is touched).
Form32& form32();

}  // namespace Didede
