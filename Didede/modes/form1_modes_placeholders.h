// Calls from the end-of-sentence watcher, the engine switch, the mode selection, the word sounds
// and the recording into parts of the main window that are not built yet: the after-read steps,
// the sentence stepping, the current word and its study count, the typing exercises' cue panel,
// the video layout and the notebook tree. Each does nothing visible; when a test has given the
// main window a log (Form1::placeholderLog) it notes its name there. A part that is built replaces
// its placeholder here by its own procedure.
#pragma once

namespace platform::forms {
class Timer;
}

namespace Didede {

class Form1;

// The mini window's after-read timer's tick (and the dictation test's auto-cue): a one-shot that
// switches itself off.
void AfterReadTimerPlaceholder(Form1& form, platform::forms::Timer& timer, const char* name);
// A one-shot member of the word timer array (11 the word-study repeat step, 12 mode 6's
// after-read timer, 29 the word loop): switches itself off.
void WordTimerPlaceholder(Form1& form, int index);
// One study of CurrentWord (nothing when it was the word counted last).
void WordStudyAddPlaceholder(Form1& form);
// The video frame beside the tree, the video window and the tree's place for the course.
void VideoCourseLayoutPlaceholder(Form1& form);
// The notebook's tree and video layout.
void SetNoteTreeViewPlaceholder(Form1& form);
// The video player window for the course and the screen mode.
void SetVideoWindowPlaceholder(Form1& form);
// The current word of the word panels.
void GetWordPlaceholder(Form1& form);
// The cue panel's rows and its five cue labels.
void SetOrderWidthPlaceholder(Form1& form);
void SetCueStartPlaceholder(Form1& form);
// The free-spelling word layout.
void SetWriteSenWordsPlaceholder(Form1& form);
// The word level of the current word, and the word panel's Chinese line.
void SetWordLevelPlaceholder(Form1& form);
void SetCnTopPlaceholder(Form1& form);
// Clears the held-key flags.
void KeyReturnPlaceholder(Form1& form);
// The word-level strip over the current reverse-dictation blank.
void SetBackXYPlaceholder(Form1& form);
void SetBackLevelPlaceholder(Form1& form);
// The video picture made visible again after the user closed it.
void CloseVideoPlaceholder(Form1& form);

// The next new word of the lesson made current (the word panels' next-word button).
void NextNewWordPlaceholder(Form1& form);
// The entry of the word modes for the current word: word fill (9) and the word panel (6).
void IntoWordModePlaceholder(Form1& form);
void IntoRecordPlaceholder(Form1& form);
// The video window laid out for the mode, and the mini window's strip.
void sckPlaceholder(Form1& form);
void SetMiniModePlaceholder(Form1& form);
// Hides the word card window.
void HideWordCardPlaceholder(Form1& form);
// A delay slot whose action is not built yet (26 hides the word card unless it is being edited,
// 52 fills the answer options of sentence recall): switches itself off.
void DelaySlotPlaceholder(Form1& form, int index);

}  // namespace Didede
