// Calls of the current-sentence routine into subsystems of the main window that are not built
// yet: the notebook's sound source, the ordering tiles, the dictation input,
// the text views' scrolling, the per-mode panel set-up, the timing display with the Chinese masks
// and the closing study bookkeeping. Each does nothing visible; when a test hands the window a log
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
// The per-mode panel set-up around the navigation pieces: the steps before the word buttons (fill
// buttons, counters aligned, video window, ordering, reverse dictation, notices, A-B idle, delayed
// word actions, dictation skip button), the recording buttons, and the steps after the first
// sentence look-alikes (notices hidden, free-spelling box, cue label, key-sentence mark). The word
// buttons between them are SetCurrentNext.
void PanelSetUpBeforeWordButtonsPlaceholder(Form1& form);
void RecordingButtonsIdlePlaceholder(Form1& form);
void PanelSetUpAfterLookAlikesPlaceholder(Form1& form);
// The timing display, the Chinese masks and the show state of the Chinese of seven modes, the
// lesson-end captions (built: it runs CommandCaption) and the free-spelling check state.
void TimingAndChineseMasksPlaceholder(Form1& form);
// The closing steps: notice panels, merge previews, the last mode hooks and the study bookkeeping
// (the study-count strip is built: it runs SetNumForm).
void SentenceClosingStepsPlaceholder(Form1& form);
// The first-sentence notice of a look-alike back button.
void SetFristCuePlaceholder(Form1& form);
// The current sentence counted as studied (the study delay after a step).
void SenStudyAddPlaceholder(Form1& form);

}  // namespace Didede
