// The placeholders of the subsystems the lesson opening calls before they are built: each only
// notes its call in the window's placeholder log when a test has given one.
#include "Didede/lessons/form1_placeholders.h"

#include "Didede/state/form1.h"

namespace Didede {

namespace {

void note(Form1& form, const char* name) {
    if (form.placeholderLog) {
        form.placeholderLog->append(QString::fromLatin1(name));
    }
}

}  // namespace

void ShowTestSummariesPlaceholder(Form1& form) {
    note(form, "ShowTestSummaries");
}

void SentenceRowsFirstHalfPlaceholder(Form1&, int) {}

void WordLabelsAndPageRegionsPlaceholder(Form1&, int) {}

void SentenceRowsSecondHalfPlaceholder(Form1&, int) {}

void PlaySpanAndModeHooksPlaceholder(Form1& form) {
    note(form, "PlaySpanAndModeHooks");
}

void VideoSizeAndWindowStatePlaceholder(Form1& form) {
    note(form, "VideoSizeAndWindowState");
}

void ClosingStepsPlaceholder(Form1& form) {
    note(form, "ClosingSteps");
}

void SenPlaySoundPlaceholder(Form1& form) {
    note(form, "SenPlaySound");
}

void ShowKeySenPlaceholder(Form1& form) {
    note(form, "ShowKeySen");
}

void SetPictureSizePlaceholder(Form1& form) {
    note(form, "SetPictureSize");
}

void SenPlayCommandClickPlaceholder(Form1& form) {
    note(form, "SenPlayCommandClick");
}

void ClearStudyCounterMemoryPlaceholder(Form1& form) {
    note(form, "ClearStudyCounterMemory");
}

void SetMovieSizePlaceholder(Form1& form) {
    note(form, "SetMovieSize");
}

void SetNumFormPlaceholder(Form1& form) {
    note(form, "SetNumForm");
}

void HideHintWindowPlaceholder(Form1& form) {
    note(form, "HideHintWindow");
}

}  // namespace Didede
