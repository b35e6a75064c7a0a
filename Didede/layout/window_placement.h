// Where a small window of the main window opens: over the middle of the window it belongs to, so
// the learner finds it where they are looking, wherever that window stands or however large it is.
#pragma once

#include "platform/forms/form.h"

namespace Didede {

// Places `window` in the middle of `owner` (both in screen twips).
void centreOver(platform::forms::Form& window, const platform::forms::Form& owner);

}  // namespace Didede
