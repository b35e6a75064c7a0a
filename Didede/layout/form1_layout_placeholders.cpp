#include "Didede/layout/form1_layout_placeholders.h"

#include "Didede/state/form1.h"

namespace Didede {

namespace {

void note(Form1& form, const char* name) {
    if (form.placeholderLog) {
        form.placeholderLog->append(QString::fromLatin1(name));
    }
}

}  // namespace

void SenWordWrapPlaceholder(Form1& form) {
    note(form, "SenWordWrap");
}

void SetCuePlaceholder(Form1& form) {
    note(form, "SetCue");
}

void VideoFollowUpTimerPlaceholder(Form1& form) {
    form.Timer8.setEnabled(false);
    note(form, "Timer8");
}

}  // namespace Didede
