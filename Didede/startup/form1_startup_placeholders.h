// Steps of the start-up that restore the settings of subsystems not built yet. Each does nothing
// visible; with a log on the window (Form1::placeholderLog) it notes its name there, so the tests
// see the start-up's order. A subsystem that is built replaces its placeholder here; until then
// the settings file writes back as read every value these steps would restore.
#pragma once

namespace Didede {

class Form1;

// The reverse-dictation prompts for typing the heard word.
void BackCaptionPlaceholder(Form1& form);
// The tree font, the YaHei use, the self-built book names and the option menus.
void YaHeiFontAndOptionMenusAtStartPlaceholder(Form1& form);
// The fonts of the views, the cover colours and the web dictionary.
void ViewFontsAtStartPlaceholder(Form1& form);
// The read counts and after-read intervals of every mode with their ticks.
void ReadCountsAtStartPlaceholder(Form1& form);
// The show switches, cue options, notebook number and the sentence engine.
void ShowSwitchesAndEngineAtStartPlaceholder(Form1& form);
// The sentence numbers, the word order of ordering and the sentence after a word in word fill.
void SentenceNumbersAndWordOrderAtStartPlaceholder(Form1& form);
// The background colour of the panels and the full-text fonts.
void BackgroundAndFullTextFontsAtStartPlaceholder(Form1& form);
// The pass score, click and view modes, tab marker, key-sentence colour and word list.
void PassScoreAndViewModesAtStartPlaceholder(Form1& form);
// Practice or test mode of the two dictation exercises.
void PracticeOrTestAtStartPlaceholder(Form1& form);
// The lifetime clocks, the writing panels, the current word, the cue order and word settings.
void StudyClocksAndWordSettingsAtStartPlaceholder(Form1& form);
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
// Opening the lesson at its sentence: the free-spelling mask and the word card order.
void SetWriteSenEnglishLabelPlaceholder(Form1& form);
void WordCardOnTopPlaceholder(Form1& form);

}  // namespace Didede
