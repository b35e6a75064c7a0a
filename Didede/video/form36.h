// Didede::Form36, "动画课件": the window of a sentence's animation courseware. Its load sizes it
// after the main window's height and centres it on the screen; no movie player exists on this
// platform, so its frame names the courseware file and says that it cannot be played here.
// Showing it again while it is open only brings it to the front with its first courseware.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form36 : public platform::forms::Form {
  public:
    Form36();
    // Size and place after the main window; the frame with the file name of FlashPath.
    void Form_Load();

    // The frame the movie would fill.
    platform::forms::Frame Frame1{this, QStringLiteral("Frame1")};
    // In the frame: the courseware's file name and the notice.
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
};

// The window, made on first use (and loaded hidden when it is touched).
Form36& form36();

}  // namespace Didede
