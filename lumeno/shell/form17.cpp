/*
 * Hands the fields of a CommonDialog to the platform's colour and font dialogs and writes back
 * only a real answer, so a cancelled dialog leaves the last choice standing for the next caller.
 */
#include "lumeno/shell/form17.h"

#include <optional>

#include "platform/forms/dialogs.h"

namespace lumeno {

bool CommonDialog::ShowColor() {
    const std::optional<int> chosen = platform::forms::Dialogs::current().colorDialog(Color);
    if (!chosen) {
        return false;
    }
    Color = *chosen;
    return true;
}

bool CommonDialog::ShowFont() {
    platform::forms::FontChoice preset;
    preset.name = FontName;
    // At 0, the initial value, the preset keeps the default size of FontChoice.
    if (FontSize > 0) {
        preset.size = FontSize;
    }
    preset.effects = (Flags & kEffects) != 0;
    const std::optional<platform::forms::FontChoice> chosen =
        platform::forms::Dialogs::current().fontDialog(preset);
    if (!chosen) {
        return false;
    }
    FontName = chosen->name;
    FontSize = chosen->size;
    return true;
}

Form17::Form17() : Form(QStringLiteral("Form17")) {
    setCaption(QStringLiteral("Form17"));
}

Form17& form17() {
    return platform::forms::Forms::get<Form17>();
}

}  // namespace lumeno
