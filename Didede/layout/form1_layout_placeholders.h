// Calls of the layout pass into subsystems not built yet. Each does nothing visible; when a test
// has given the window a log (Form1::placeholderLog) it records its own name there.
#pragma once

namespace Didede {

class Form1;

// The word labels of the current sentence wrapped again for the new width.
void SenWordWrapPlaceholder(Form1& form);
// The word-fill cue row filled for the current word.
void SetCuePlaceholder(Form1& form);
// The Chinese labels of the ordering and reverse-dictation panels placed.
void SetChineseLabelPlaceholder(Form1& form);
// The use counts of the current sentence shown.
void SetUseNumPlaceholder(Form1& form);

// The video window laid out again after a resize (Timer8's tick); switches the timer off.
void VideoFollowUpTimerPlaceholder(Form1& form);

}  // namespace Didede
