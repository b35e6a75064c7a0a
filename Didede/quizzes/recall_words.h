// The covered-word model of sentence recall, shared by the panel's procedures and the gestures on
// its words: a word is covered when its text and background take the cover colour (the back
// colour of Label1(220)) with its underline shown, uncovered as black text on the view's
// background; only the letter words (the custom pointer) are ever covered.
#pragma once

#include <QString>

#include "platform/forms/controls.h"

namespace Didede {

class Form1;

namespace recall {

inline constexpr int kWordPointer = 99;
inline const int kBlack = platform::forms::rgb(0, 0, 0);

// The sub-mode in force, 0 to 2: the settings slot TM27's "1" or "2", else 0 (the item the menu
// ticks for any other value, an empty one after a start without the setting among them).
int subModeOf(const Form1& f);
// Word i of the recall panel is a word (not punctuation) and reacts to the gestures.
bool isLetterWord(Form1& f, int i);
// Word i shows as a covered block.
bool isCovered(Form1& f, int i);
void cover(Form1& f, int i);
void uncover(Form1& f, int i);
void uncoverAll(Form1& f);
int wordCount(const Form1& f);
// A word of 1 to SenWordCount still has the cover colour as its background.
bool anyCovered(Form1& f);
// The notice under the Chinese line with `text`, fitted to it with its frame.
void showNotice(Form1& f, const QString& text);
// ClickAllShown from the words; the notice with `notice` while it holds, else hidden.
void wholeSentenceCheck(Form1& f, const QString& notice);
// The frame ModeShape(31) around word i, in front.
void frameAround(Form1& f, int i);
bool wordCardShown();
// The next sentence, or the action of the lesson's end at its last sentence.
void goOn(Form1& f);

}  // namespace recall
}  // namespace Didede
