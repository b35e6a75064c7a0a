// The step every font menu of the main window shares: the font dialog seeded with the font of the
// control that carries a view's font, and the chosen font handed on to the controls that show it.
//
// A font item asks, then writes: askFont returns nothing when the learner cancels, and the
// handler ends there with nothing changed. The dialog's name may be empty (a face the dialog
// could not name); an empty name is never given to a control, which keeps its own.
#pragma once

#include <QString>
#include <optional>

#include "platform/forms/control.h"

namespace Didede::appearance {

// The name and size (points) the learner chose.
struct ChosenFont {
    QString name;
    float size = 0;
};

// The font dialog starting from `carrier`'s size and name; nothing when cancelled.
std::optional<ChosenFont> askFont(const platform::forms::Control& carrier);

// Gives `target` the chosen size; the name, when it is not empty.
void giveSize(platform::forms::Control& target, float size);
void giveName(platform::forms::Control& target, const QString& name);
// Name, then size, as the font items write both.
void giveFont(platform::forms::Control& target, const ChosenFont& font);

// `factor` times `size`, formed in double precision and kept as a single, as derived sizes are.
float scaledSize(float size, double factor);

// The face the Chinese defaults switch to when the screen has it.
inline const QString kYaHei = QStringLiteral(u"微软雅黑");

}  // namespace Didede::appearance
