// Calls from the lesson opening and the course tree into subsystems of the main window that are
// not built yet: the sentence player and the study modes, the current-sentence routine, the text
// views, the window layout, the exam statistics and the small windows. Each does nothing
// visible; when a caller hands it a log (Form1::placeholderLog) it records its own name there, so
// the tests can see what the opening asked for and in which order. A subsystem that is built
// replaces its placeholder here by its own procedure and removes it from this file.
#pragma once

namespace Didede {

class Form1;

// --- Procedures of other subsystems the opening and the tree call ---
// Rebuilds the key-sentence-only view.
void ShowKeySenPlaceholder(Form1& form);
// Empties the study counter's memory of the last counted sentence.
void ClearStudyCounterMemoryPlaceholder(Form1& form);
// The video size (the focus timer and the mode switch call it).
void SetMovieSizePlaceholder(Form1& form);

}  // namespace Didede
