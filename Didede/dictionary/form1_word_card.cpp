// The main window's handling of the word card window: hiding it and keeping it above the other
// windows. The card's layout and its dictionary entry are the card's own.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::HideWordCard() {
    // A card never touched has never been shown: nothing to hide, and no reason to load it.
    if (platform::forms::Forms::exists<WordPictureForm>()) {
        wordPictureForm().hide();
    }
}

void Form1::WordCardOnTop() {
    // The card loads hidden on this first touch and stays hidden; it only stands above the
    // other windows whenever it shows.
    WordPictureForm& card = wordPictureForm();
    card.setTopmost(true);
    card.WordEnglishTextLabel.setFontName(QStringLiteral("Times New Roman"));
}

}  // namespace Didede
