// The start-up's placeholders: each only notes its call in the window's log when a test gave one.
#include "Didede/startup/form1_startup_placeholders.h"

#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

void note(Form1& form, const char* name) {
    if (form.placeholderLog) {
        form.placeholderLog->append(QString::fromLatin1(name));
    }
}

}  // namespace

void BackCaptionPlaceholder(Form1& form) {
    note(form, "BackCaption");
}

void WheelChangePlaceholder(Form1& form) {
    note(form, "WheelChange");
}

void SetWriteSenEnglishLabelPlaceholder(Form1& form) {
    note(form, "SetWriteSenEnglishLabel");
}

void WordCardOnTopPlaceholder(Form1& form) {
    note(form, "WordCardOnTop");
}

void GetWordTokenPlaceholder(Form1& form) {
    note(form, "GetWordToken");
}

void SetModeCommandPlaceholder(Form1& form) {
    note(form, "SetModeCommand");
}

void WriteCueOrderPlaceholder(Form1& form) {
    note(form, "WriteCueOrder");
}

void TzmPlaceholder(Form1& form) {
    note(form, "tzm");
}

void StbPlaceholder(Form1& form) {
    note(form, "stb");
}

void DmlPlaceholder(Form1& form) {
    note(form, "dml");
}

void TlyPlaceholder(Form1& form) {
    note(form, "tly");
}

void WinFontPlaceholder(Form1& form) {
    note(form, "WinFont");
}

}  // namespace Didede
