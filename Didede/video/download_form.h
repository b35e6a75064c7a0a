// Didede::DownLoadForm, the download window of a missing lesson recording, as far as the lesson
// opening uses it: the opening shows it (owned by the main window) and switches on its one-shot
// Timer1; the download runs when the timer fires, after the opening has returned. While a download
// runs its start button cmdStart is disabled.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"

namespace Didede {

class DownLoadForm : public platform::forms::Form {
  public:
    DownLoadForm();

    // Fires once: downloads the recording of the lesson that is current at that moment.
    void Timer1_Timer();

    platform::forms::CommandButton cmdStart{this, QStringLiteral("cmdStart")};
    platform::forms::Timer Timer1{this, QStringLiteral("Timer1")};
};

// The window's single instance (not loaded by this call).
DownLoadForm& downLoadForm();

}  // namespace Didede
