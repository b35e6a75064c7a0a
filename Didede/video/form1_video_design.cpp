// The video subsystem's own controls of the main window: the video panel's next and play buttons.
#include "Didede/state/form1.h"

namespace Didede {

void Form1::DesignVideoControls() {
    // Not in use until the video panel places them.
    VideoNextCommand.setVisible(false);
    VideoPlayCommand.setVisible(false);
}

}  // namespace Didede
