// The video subsystem's own controls of the main window: the video panel's next and play buttons,
// and the mini strip's drag bar. Their handlers are connected here too.
#include "Didede/state/form1.h"

namespace Didede {

void Form1::DesignVideoControls() {
    // Not in use until the video panel and the mini strip place them.
    VideoNextCommand.setVisible(false);
    VideoPlayCommand.setVisible(false);
    Image15.setVisible(false);
}

}  // namespace Didede
