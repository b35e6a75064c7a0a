// lumeno::Form17: a window that is never shown; it holds CommonDialog1, the one font and colour
// dialog of lumeno. Every font and colour choice of the program goes through it, and what it was
// set to last (colour, font name and size, flags) stays for the next use, from any window.
#pragma once

#include <QString>

#include "platform/forms/form.h"

namespace lumeno {

// The font and colour dialog, on the platform's Dialogs service.
class CommonDialog {
  public:
    // Shows the colour dialog on Color; afterwards Color holds the choice (a colour number,
    // 0x00BBGGRR). False when the user cancelled: Color keeps its value.
    bool ShowColor();
    // Shows the font dialog on FontName and FontSize (points); afterwards both hold the choice.
    // Only the name and the size are used. False when the user cancelled: nothing changes.
    bool ShowFont();

    int Color = 0;
    QString FontName;
    float FontSize = 0;
    // 1 screen fonts, 4 a Help button (kept as set; the dialog always lists the screen's fonts,
    // and there is no help to offer), 256 (kEffects) the strikeout and underline choices.
    int Flags = 0;
    static constexpr int kEffects = 0x100;
};

class Form17 : public platform::forms::Form {
  public:
    Form17();
    CommonDialog CommonDialog1;
};

// The holder's single instance.
Form17& form17();

}  // namespace lumeno
