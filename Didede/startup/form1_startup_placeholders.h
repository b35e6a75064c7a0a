// Steps of the start-up that restore the settings of subsystems not built yet. Each does nothing
// visible; with a log on the window (Form1::placeholderLog) it notes its name there, so the tests
// see the start-up's order. A subsystem that is built replaces its placeholder here; until then
// the settings file writes back as read every value these steps would restore.
#pragma once

namespace Didede {

class Form1;

// The reverse-dictation prompts for typing the heard word.
void BackCaptionPlaceholder(Form1& form);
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

// The end of the start-up calls into the typing exercises, the word card, the colours, the video
// lessons and the window layout: word fill's buttons and word line for its mode (tzm), the word
// card sized to the full-text font (stb), the study panels coloured like the full text (dml), the
// video player's rectangle for the course (tly) and the captions in "微软雅黑" (WinFont).
void TzmPlaceholder(Form1& form);
void StbPlaceholder(Form1& form);
void DmlPlaceholder(Form1& form);
void TlyPlaceholder(Form1& form);
void WinFontPlaceholder(Form1& form);

}  // namespace Didede
