// The benchmark programs draw their windows off the screen unless QT_QPA_PLATFORM names a
// platform of its own (an X display, to watch one run).
#pragma once

#include <QtGlobal>

namespace bench {

// Call before the QApplication is made.
inline void offscreenUnlessAsked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace bench
