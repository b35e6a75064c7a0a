// Calls from the text views into subsystems of the main window that are not built yet: the new-word
// list and its covering, and the sentence order. Each does nothing visible; with a log on the
// window (Form1::placeholderLog) it notes its name there. A subsystem that is built replaces its
// placeholder here and removes it from this file.
#pragma once

#include <QString>
#include <optional>

namespace Didede {

class Form1;

// Rebuilds the new-word list of the full text.
void LoadWordListPlaceholder(Form1& form);
// Applies the word list's covering.
void ListModePlaceholder(Form1& form);
// The sentence a sorted order shows last, when the order's list holds every sentence of the
// lesson; nothing otherwise (then the full-text canvas keeps its height).
std::optional<int> LastSentenceOfOrderPlaceholder(Form1& form);

}  // namespace Didede
