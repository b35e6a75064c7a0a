/*
 * Each call hands notePlaceholder a fixed step name and itself moves no control.
 */
#include "Didede/layout/form1_layout_placeholders.h"

#include "Didede/state/form1.h"
#include "Didede/state/placeholder_note.h"

namespace Didede {

void SenWordWrapPlaceholder(Form1& form) {
    notePlaceholder(form, "SenWordWrap");
}

void SetCuePlaceholder(Form1& form) {
    notePlaceholder(form, "SetCue");
}

void VideoFollowUpTimerPlaceholder(Form1& form) {
    // Timers repeat until disabled; left on, each tick would note the name again.
    form.Timer8.setEnabled(false);
    notePlaceholder(form, "Timer8");
}

}  // namespace Didede
