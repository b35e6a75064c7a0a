// The start-up's placeholders: each only notes its call in the window's log when a test gave one.
#include "Didede/startup/form1_startup_placeholders.h"

#include "Didede/state/form1.h"
#include "Didede/state/placeholder_note.h"
#include "platform/runtime/numbers.h"

namespace Didede {

// The noted text is the function's name without its Placeholder ending. It is a separate literal,
// so renaming the function leaves the log entry as it was, and changing the literal changes what a
// reader of the log sees.
void BackCaptionPlaceholder(Form1& form) {
    notePlaceholder(form, "BackCaption");
}

void WheelChangePlaceholder(Form1& form) {
    notePlaceholder(form, "WheelChange");
}

void SetWriteSenEnglishLabelPlaceholder(Form1& form) {
    notePlaceholder(form, "SetWriteSenEnglishLabel");
}

void WordCardOnTopPlaceholder(Form1& form) {
    notePlaceholder(form, "WordCardOnTop");
}

void GetWordTokenPlaceholder(Form1& form) {
    notePlaceholder(form, "GetWordToken");
}

void SetModeCommandPlaceholder(Form1& form) {
    notePlaceholder(form, "SetModeCommand");
}

void WriteCueOrderPlaceholder(Form1& form) {
    notePlaceholder(form, "WriteCueOrder");
}

// From here through TlyPlaceholder the noted name is all lower case although the function's name
// starts with a capital: TzmPlaceholder notes "tzm", so a case-sensitive comparison with "Tzm"
// does not match.
void TzmPlaceholder(Form1& form) {
    notePlaceholder(form, "tzm");
}

void StbPlaceholder(Form1& form) {
    notePlaceholder(form, "stb");
}

void DmlPlaceholder(Form1& form) {
    notePlaceholder(form, "dml");
}

void TlyPlaceholder(Form1& form) {
    notePlaceholder(form, "tly");
}

// The noted name keeps its capitals here, unlike the four before it.
void WinFontPlaceholder(Form1& form) {
    notePlaceholder(form, "WinFont");
}

}  // namespace Didede
