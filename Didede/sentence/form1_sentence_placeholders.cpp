// The placeholders of the subsystems the current-sentence routine calls before they are built:
// each only notes its call in the window's placeholder log when a test has given one.
#include "Didede/sentence/form1_sentence_placeholders.h"

#include "Didede/state/form1.h"

namespace Didede {

namespace {

void note(Form1& form, const char* name) {
    if (form.placeholderLog) {
        form.placeholderLog->append(QString::fromLatin1(name));
    }
}

}  // namespace

void NotebookSoundSourcePlaceholder(Form1& form) {
    note(form, "NotebookSoundSource");
}

void ShowClickSetPlaceholder(Form1& form) {
    note(form, "ShowClickSet");
}

void WriteSenEndPlaceholder(Form1& form) {
    note(form, "WriteSenEnd");
}

void PanelSetUpBeforeWordButtonsPlaceholder(Form1& form) {
    note(form, "PanelSetUpBeforeWordButtons");
}

void RecordingButtonsIdlePlaceholder(Form1& form) {
    note(form, "RecordingButtonsIdle");
}

void PanelSetUpAfterLookAlikesPlaceholder(Form1& form) {
    note(form, "PanelSetUpAfterLookAlikes");
}

void TimingAndChineseMasksPlaceholder(Form1& form) {
    note(form, "TimingAndChineseMasks");
    // The lesson-end captions of this step are built.
    form.CommandCaption();
}

void SentenceClosingStepsPlaceholder(Form1& form) {
    note(form, "SentenceClosingSteps");
    // The study-count strip of these steps is built.
    form.SetNumForm();
}

void SetFristCuePlaceholder(Form1& form) {
    note(form, "SetFristCue");
}

void SenStudyAddPlaceholder(Form1& form) {
    note(form, "SenStudyAdd");
}

}  // namespace Didede
