// The placeholders of the subsystems the current-sentence routine calls before they are built:
// each only notes its call in the window's placeholder log when a test has given one.
#include "Didede/sentence/form1_sentence_placeholders.h"

#include "Didede/state/form1.h"
#include "Didede/state/placeholder_note.h"

namespace Didede {

void NotebookSoundSourcePlaceholder(Form1& form) {
    notePlaceholder(form, "NotebookSoundSource");
}

void ShowClickSetPlaceholder(Form1& form) {
    notePlaceholder(form, "ShowClickSet");
}

void WriteSenEndPlaceholder(Form1& form) {
    notePlaceholder(form, "WriteSenEnd");
}

void SentenceOrderDonePlaceholder(Form1& form) {
    notePlaceholder(form, "SentenceOrderDone");
}

void FindNextBackPlaceholder(Form1& form) {
    notePlaceholder(form, "FindNextBack");
}

void SetWritePicturePlaceholder(Form1& form) {
    notePlaceholder(form, "SetWritePicture");
}

void SetChineseLabelPlaceholder(Form1& form) {
    notePlaceholder(form, "SetChineseLabel");
}

void OrderResPlaceholder(Form1& form) {
    notePlaceholder(form, "OrderRes");
}

void ClickModeRestPlaceholder(Form1& form) {
    notePlaceholder(form, "ClickModeRest");
}

void SetUseNumPlaceholder(Form1& form) {
    notePlaceholder(form, "SetUseNum");
}

void ChineseSelectPlaceholder(Form1& form) {
    notePlaceholder(form, "ChineseSelect");
}

void SetFristCuePlaceholder(Form1& form) {
    notePlaceholder(form, "SetFristCue");
}

void SenStudyAddPlaceholder(Form1& form) {
    notePlaceholder(form, "SenStudyAdd");
}

}  // namespace Didede
