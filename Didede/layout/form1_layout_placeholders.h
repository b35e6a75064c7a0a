// Calls of the layout pass into subsystems not built yet. Each does nothing visible; when a test
// has given the window a log (Form1::placeholderLog) it records its own name there.
#pragma once

// SetChineseLabel and SetUseNum, which the sentence change calls too.
#include "Didede/sentence/form1_sentence_placeholders.h"

namespace Didede {

class Form1;

// The word labels of the current sentence wrapped again for the new width.
void SenWordWrapPlaceholder(Form1& form);
// The word-fill cue row filled for the current word.
void SetCuePlaceholder(Form1& form);

// The video window laid out again after a resize (Timer8's tick); switches the timer off.
void VideoFollowUpTimerPlaceholder(Form1& form);

}  // namespace Didede
