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

void SentenceOrderDonePlaceholder(Form1& form) {
    note(form, "SentenceOrderDone");
}

void FindNextBackPlaceholder(Form1& form) {
    note(form, "FindNextBack");
}

void SetWritePicturePlaceholder(Form1& form) {
    note(form, "SetWritePicture");
}

void SetChineseLabelPlaceholder(Form1& form) {
    note(form, "SetChineseLabel");
}

void OrderResPlaceholder(Form1& form) {
    note(form, "OrderRes");
}

void ClickModeRestPlaceholder(Form1& form) {
    note(form, "ClickModeRest");
}

void SetUseNumPlaceholder(Form1& form) {
    note(form, "SetUseNum");
}

void ChineseSelectPlaceholder(Form1& form) {
    note(form, "ChineseSelect");
}

void SetFristCuePlaceholder(Form1& form) {
    note(form, "SetFristCue");
}

void SenStudyAddPlaceholder(Form1& form) {
    note(form, "SenStudyAdd");
}

}  // namespace Didede
