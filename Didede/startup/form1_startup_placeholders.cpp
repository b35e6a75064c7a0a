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

void ViewFontsAtStartPlaceholder(Form1& form) {
    note(form, "ViewFontsAtStart");
}

void ReadCountsAtStartPlaceholder(Form1& form) {
    note(form, "ReadCountsAtStart");
    // The full text's read count (value 14) already: it also decides whether a click on the page
    // plays its sentence, and the settings file writes it back as held.
    if (const std::optional<QString> stored = form.SetFileValue(14)) {
        form.AllReadCount = platform::runtime::val(*stored);
    }
}

void SentenceNumbersAndWordOrderAtStartPlaceholder(Form1& form) {
    note(form, "SentenceNumbersAndWordOrderAtStart");
}

void BackgroundAndFullTextFontsAtStartPlaceholder(Form1& form) {
    note(form, "BackgroundAndFullTextFontsAtStart");
}

void WordGapAndVideoLayoutAtStartPlaceholder(Form1& form) {
    note(form, "WordGapAndVideoLayoutAtStart");
}

void EditionLayoutAtStartPlaceholder(Form1& form) {
    note(form, "EditionLayoutAtStart");
}

void ClosingRestorationsBeforeCountersPlaceholder(Form1& form) {
    note(form, "ClosingRestorationsBeforeCounters");
}

void MasteringThresholdAtStartPlaceholder(Form1& form) {
    note(form, "MasteringThresholdAtStart");
}

void ClosingRestorationsAfterDayChangePlaceholder(Form1& form) {
    note(form, "ClosingRestorationsAfterDayChange");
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

}  // namespace Didede
