// Calls from the full-text window into its parts that are not built yet. Each does nothing
// visible.
#pragma once

#include <QString>

namespace lumeno {

class Form2;

// Plays the next sentence of continuous play (PlaySentence; not built yet).
void PlaySentencePlaceholder(Form2& window);
// The after-read timer's tick (Timer6_Timer; not built yet): it only switches itself off.
void AfterReadPlaceholder(Form2& window);
// A mouse event on the page (`handler` names it, `index` the member; not built yet).
void PageMousePlaceholder(Form2& window, const QString& handler, int index, int button, int shift,
                          float x, float y);

}  // namespace lumeno
