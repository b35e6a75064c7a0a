// Calls of the current-sentence routine into subsystems of the main window that are not built
// yet: the notebook's sound source, the ordering tiles and results, the dictation input and
// notices, reverse dictation's blank search, the Chinese labels' layout, recall's cover and the
// listen-and-choose options. Each does nothing visible; when a test hands the window a log
// (Form1::placeholderLog) it notes its name there, so the tests see which steps ran and in which
// order. A subsystem that is built replaces its placeholder by its own procedure and removes it
// from this file. The dictation cues, the free-spelling runs, the word panel's layout and the word
// buttons are placeholders of the study modes (Didede/modes/form1_modes_placeholders.h).
#pragma once

namespace Didede {

class Form1;

// Step 3: in the notebook, opens the sound of the sentence's source lesson.
void NotebookSoundSourcePlaceholder(Form1& form);
// The ordering tiles: sorts ShowClickLabel(1..TestWordCount) and lays them out in rows from the
// top of ShowClickLabel(0) (called once by the sentence word layout).
void ShowClickSetPlaceholder(Form1& form);
// The dictation input onto the first word still to be written.
void WriteSenEndPlaceholder(Form1& form);
// The ordering's slot marker on the first open slot (or its sentence-complete path).
void SentenceOrderDonePlaceholder(Form1& form);
// Reverse dictation's cue panel under the first blank (or its sentence-complete path).
void FindNextBackPlaceholder(Form1& form);
// The dictation's sentence-complete notice composed for the new sentence.
void SetWritePicturePlaceholder(Form1& form);
// The Chinese and mask labels of the panels laid out.
void SetChineseLabelPlaceholder(Form1& form);
// The lesson's ordering results refreshed.
void OrderResPlaceholder(Form1& form);
// Sentence recall's words covered again.
void ClickModeRestPlaceholder(Form1& form);
// The dictation test's two hint panels placed.
void SetUseNumPlaceholder(Form1& form);
// The listen-and-choose options prepared for the sentence.
void ChineseSelectPlaceholder(Form1& form);
// The first-sentence notice of a look-alike back button.
void SetFristCuePlaceholder(Form1& form);
// The current sentence counted as studied (the study delay after a step).
void SenStudyAddPlaceholder(Form1& form);

}  // namespace Didede
