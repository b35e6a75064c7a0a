#include "lumeno/shell/taskbar_height.h"

#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

qint16 GetTaskbarHeight() {
    using platform::forms::Screen;
    const double screenPixels = Screen::height() / Screen::twipsPerPixelX();
    const QRectF area = Screen::workArea();
    const double areaBottom = (area.y() + area.height()) / Screen::twipsPerPixelY();
    // A result that does not fit 16 bits cannot come from a real screen; no task bar is assumed.
    return platform::runtime::cInt(screenPixels - areaBottom).value_or(0);
}

}  // namespace lumeno
