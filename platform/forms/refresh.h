// Refresh: a shown window drawn now, whole, and handed to the screen before the call returns.
#pragma once

#include <QWidget>

#include "platform/forms/form.h"

namespace platform::forms {

// Draws `form` now when it shows (nothing while it is hidden). Called right after a change of the
// window's size, the new size and what the window holds reach the screen together: without a
// compositor the screen shows a new size at once and a drawing only when it is handed over.
inline void refresh(Form& form) {
    if (QWidget* window = form.widgetAsIs(); window != nullptr && window->isVisible()) {
        window->repaint();
    }
}

}  // namespace platform::forms
