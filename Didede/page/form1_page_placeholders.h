// Calls of the page clicks into parts of the main window that are not built yet: the key-sentence
// mark and the notebook (the Ctrl and Shift gestures on a sentence), the new-word mark, the word
// buttons, the word's dictionary entry, card and sound. Each does nothing visible; when a test
// has given the main window a log (Form1::placeholderLog) it notes its name there. A part that is
// built replaces its placeholder here by its own procedure.
#pragma once

namespace Didede {

class Form1;

// Toggles the key-sentence mark of sentence f while Ctrl is held in the all-sentences view.
void SetAllKeySenPlaceholder(Form1& form);
// Copies sentence f into the current notebook (reports a duplicate itself).
void SetNotePlaceholder(Form1& form);
// Removes sentence f from the open notebook page.
void ToDelPlaceholder(Form1& form);
// Toggles the new-word mark of word AllCurrentWord while Ctrl is held.
void SetAllKeyWordPlaceholder(Form1& form);
// The word buttons of the word panels for the current word: SetWordButtonsPlaceholder, shared
// with the lesson opening (Didede/lessons/form1_opening_placeholders.h).
// The dictionary entry of CurrentWord.
void FindCurrentWordPlaceholder(Form1& form);
// Plays the current word's own sound.
void ReadWordPlaceholder(Form1& form);
// Lays out and shows the word card of the current word.
void WordPictureSetPlaceholder(Form1& form);
void ShowWordPicturePlaceholder(Form1& form);

}  // namespace Didede
