// Two of the word card's delays in the word timer array (the second layout pass, Timer25(33), is
// with the card's geometry): the hide 200 ms after the pointer moved on over the main window, and
// the word panel's dictionary lookup 10 ms after it was entered or its word changed.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::WordCardHideTimer() {
    Timer25(26).setEnabled(false);
    // A card pinned for an edit or by a menu stays.
    if (!WordEditMode) {
        HideWordCard();
    }
}

void Form1::WordPanelLookupTimer() {
    Timer25(38).setEnabled(false);
    // A phrase in the word panel gets its card rows first.
    const QString panelWord = Label1(142).caption();
    if (panelWord.contains(QLatin1Char(' ')) || panelWord.contains(QLatin1Char('-'))) {
        WordPictureSet();
    }
    CurrentDic = CurrentWord;
    FindDic();
}

}  // namespace Didede
