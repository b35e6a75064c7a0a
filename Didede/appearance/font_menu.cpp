/*
 * Seeds the font dialog from one control and writes the answer to others through small setters; no
 * state is kept between calls, so a caller can hand name and size on separately.
 */
#include "Didede/appearance/font_menu.h"

#include "platform/forms/dialogs.h"

namespace Didede::appearance {

std::optional<ChosenFont> askFont(const platform::forms::Control& carrier) {
    // Seeded size first, then name, as the dialog is filled from the carrier.
    platform::forms::FontChoice preset;
    preset.size = carrier.fontSize();
    preset.name = carrier.fontName();
    const auto chosen = platform::forms::Dialogs::current().fontDialog(preset);
    if (!chosen) {
        return std::nullopt;
    }
    return ChosenFont{chosen->name, chosen->size};
}

void giveSize(platform::forms::Control& target, float size) {
    target.setFontSize(size);
}

void giveName(platform::forms::Control& target, const QString& name) {
    if (!name.isEmpty()) {
        target.setFontName(name);
    }
}

void giveFont(platform::forms::Control& target, const ChosenFont& font) {
    // An empty name skips only this step: with size 12 the target keeps its face and still gets
    // 12.
    giveName(target, font.name);
    giveSize(target, font.size);
}

float scaledSize(float size, double factor) {
    // The factor is never narrowed to float first; only the product is rounded, so 10.5 times 1.5
    // gives 15.75.
    return static_cast<float>(static_cast<double>(size) * factor);
}

}  // namespace Didede::appearance
