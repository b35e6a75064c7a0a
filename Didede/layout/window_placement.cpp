/*
 * Derives a window's corner from its owner's position and both sizes.
 */
#include "Didede/layout/window_placement.h"

namespace Didede {

void centreOver(platform::forms::Form& window, const platform::forms::Form& owner) {
    // A window larger than its owner overhangs both sides.
    window.move(owner.left() + (owner.width() - window.width()) / 2,
                owner.top() + (owner.height() - window.height()) / 2);
}

}  // namespace Didede
