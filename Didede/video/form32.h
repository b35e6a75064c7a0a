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

    // Hidden because a window over the main window covered its place: it comes back when that
    // window closes.
    bool hiddenUnderAWindow = false;
};

// The window, made on first use (and loaded hidden when it is touched).
Form32& form32();

// The strip is a window of its own, and every placing raises it over the main window's other
// windows. The windows that open over the middle of the main window (the score window, the
// wrong-word statistics) keep it under them instead: while one of them shows over the strip's
// place the strip is hidden, and it is placed again when that window closes.
// True when such a window, shown and not `leaving`, covers the strip's place.
bool stripCoveredByAWindow(const platform::forms::Form* leaving = nullptr);
// Called by those windows as they appear and as they close.
void windowOverStripShown();
void windowOverStripClosing(const platform::forms::Form& window);

}  // namespace Didede
