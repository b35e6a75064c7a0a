// The height of a task bar docked at the bottom of the screen, which the maximised layouts of the
// study windows leave free.
#pragma once

#include <QtGlobal>

namespace lumeno {

// The screen's height in pixels minus the bottom edge of the work area, rounded half to even as a
// 16-bit integer: a bottom task bar's height, 0 when the task bar sits elsewhere or hides itself.
// Callers turn it into twips as the result × 15 × their DPI factor.
qint16 GetTaskbarHeight();

}  // namespace lumeno
