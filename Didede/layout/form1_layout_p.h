// Helpers shared by the window layout files.
#pragma once

#include <optional>

#include "platform/runtime/variant.h"

namespace Didede {
class Form1;
}

namespace Didede::layout {

// The caption buttons from the right end: exit (a margin from the right edge), then maximise or
// restore at one place, then minimise.
void placeCaptionButtons(Form1& form);

// The taskbar's height in twips at DPI factor `r`; nothing when its height in twips at 96 dpi
// does not fit 16 bits (no real screen gives that).
std::optional<float> taskbarTwips(float r);
// The strip a maximised window leaves free at the screen's bottom: the taskbar, at least one
// pixel; nothing when the taskbar's height overflows.
std::optional<float> maximisedGapTwips(float r);
// A stored place that counts as not set: empty, not a number, or 0.
bool positionUnset(const platform::runtime::Variant& stored);
// A stored size that counts as not set: as above, or 500 twips or less.
bool sizeUnset(const platform::runtime::Variant& stored);
// The numeric value of a stored place or size.
float storedTwips(const platform::runtime::Variant& stored);
// Stores the normal window's present place and size in TM19 to TM22, as the window leaves its
// normal state for the maximised one or the mini strip: what the learner saw comes back, not a
// remembered height that a lesson load has since replaced. Does nothing outside the normal state.
void rememberNormalRectangle(Form1& form);
// The sentence-browse note box's height: as high as its lines, at most down to 690 above the
// panel's foot and inside the panel's frame. A box down to the foot whatever its text took the
// right press and the left click of the bare panel under a short note.
void placeNoteBox(Form1& form);
// Where the window system moves windows only itself (a Wayland session), a left press on a drag
// handle of the window in its normal state hands the move to the window system.
void handOverWindowMove(Form1& form, int button);

// The narrowest the word fill's answer box gets: one letter "A" measured by the dictation's
// text gauge Label1(59). (The dictation's own gauge Label1(60) holds a wider text, which laid the
// box over the words after a short blank.)
float answerBoxNarrowest(Form1& form);

// The dictation's labels after the typing box on its line moved right, past the box and the
// rewrite icon after it; every other label of the dictation back on its place in the sentence.
void makeRoomAroundDictationBox(Form1& form);
// How far the dictation moves its copy of label `k` right to make that room (0 for a label
// before the box, on another line, or clear of the box).
float dictationRoomShift(Form1& form, int k);
// Word fill's labels after its answer box on the box's line moved right past the box (which
// grows with the typed text and is never narrower than "A"), every other label of word fill on
// its place in the sentence, each underline under its label.
void makeRoomAroundWordFillBox(Form1& form);
// The dictation's continue hint (in sight) beside its word while that covers no word and no
// study-count strip, else over the word, after the line's end or under the line.
void placeDictationContinueHint(Form1& form);

}  // namespace Didede::layout
