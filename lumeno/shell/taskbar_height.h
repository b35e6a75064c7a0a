// The height of a task bar docked at the bottom of the screen, which the maximised layouts of the
// study windows leave free (built in the platform layer, shared with Didede).
#pragma once

#include "platform/forms/screen.h"

namespace lumeno {

using platform::forms::GetTaskbarHeight;

}  // namespace lumeno
