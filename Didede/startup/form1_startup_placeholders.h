// Steps of the start-up that restore the settings of subsystems not built yet. Each does nothing
// visible; with a log on the window (Form1::placeholderLog) it notes its name there, so the tests
// see the start-up's order. A subsystem that is built replaces its placeholder here; until then
// the settings file writes back as read every value these steps would restore.
#pragma once

namespace Didede {

class Form1;

// The reverse-dictation prompts for typing the heard word.
void BackCaptionPlaceholder(Form1& form);
// The fonts of the views, the cover colours and the web dictionary.
void ViewFontsAtStartPlaceholder(Form1& form);
// The read counts and after-read intervals of every mode with their ticks (so far only the full
// text's read count, value 14, without its tick).
void ReadCountsAtStartPlaceholder(Form1& form);
// The sentence numbers, the word order of ordering and the sentence after a word in word fill.
void SentenceNumbersAndWordOrderAtStartPlaceholder(Form1& form);
// The background colour of the panels and the full-text fonts.
void BackgroundAndFullTextFontsAtStartPlaceholder(Form1& form);
// The word gap of the automatic word mode, the video layout and the voice-engine panel.
void WordGapAndVideoLayoutAtStartPlaceholder(Form1& form);
// The click-to-read edition's voice menu, exam panel, titles and icon.
void EditionLayoutAtStartPlaceholder(Form1& form);
// The closing restorations before the study counters, the word mastering threshold between
// them, and the restorations after the day change.
void ClosingRestorationsBeforeCountersPlaceholder(Form1& form);
void MasteringThresholdAtStartPlaceholder(Form1& form);
void ClosingRestorationsAfterDayChangePlaceholder(Form1& form);
// What a wheel turn does in the current view.
void WheelChangePlaceholder(Form1& form);
// Opening the lesson at its sentence: the free-spelling mask, the scroll geometry and the word
// card order.
void SetWriteSenEnglishLabelPlaceholder(Form1& form);
void WordCardOnTopPlaceholder(Form1& form);
// The settings restored at start call into the typing exercises and the current word: the word
// token of the current word (WordLemma), the button rows of the two test panels and the order of
// the cue panels.
void GetWordTokenPlaceholder(Form1& form);
void SetModeCommandPlaceholder(Form1& form);
void WriteCueOrderPlaceholder(Form1& form);

}  // namespace Didede
