// The colour-keyed window's cut taken off the screen ahead of a change of what it shows.
#pragma once

#include "platform/forms/form.h"

namespace platform::forms {

// Cuts a shown colour-keyed window (one without a background picture) to nothing at once, and has
// the program's windows below draw where it stood, so that what it showed has left the screen
// before it moves or draws anew; Form::refreshColorKey() then shows its new drawing. Without a
// compositor the screen otherwise keeps the old drawing where the window stood, beside the new
// one, until the window below draws there again. Nothing happens to a hidden or uncut window.
void clearColorKeyCut(Form& form);

}  // namespace platform::forms
