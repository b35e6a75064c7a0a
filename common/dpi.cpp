/*
 * Turns logical dpi into a layout factor, falling back to 1 without a usable value.
 */
#include "common/dpi.h"

#include <QGuiApplication>
#include <QScreen>

namespace common {

double dpiFactor(double logicalDpi) {
    // Negated so that NaN, which fails every comparison, also gives 1.
    if (!(logicalDpi > 0)) {
        return 1.0;
    }
    return 1440.0 / logicalDpi / 15.0;
}

double screenDpiFactor() {
    if (qGuiApp == nullptr) {
        return 1.0;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 1.0 : dpiFactor(screen->logicalDotsPerInchX());
}

}  // namespace common
