#include "Didede/dictionary/word_picture_form.h"

namespace Didede {

WordPictureForm::WordPictureForm() : Form(QStringLiteral("WordPictureForm")) {
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 4800, 3600);
    WordEnglishTextLabel.move(120, 60, 4500, 480);
    WordEnglishTextLabel.setAutoSize(true);
    // The component words of a phrase and their places on the card.
    const float lefts[] = {120, 1620, 3120};
    int place = 0;
    for (int i : {153, 158, 161}) {
        platform::forms::Label& word = Label1.add(i);
        word.move(lefts[place++], 600, 1400, 300);
        word.setAutoSize(true);
    }
    WordPronTextLabel.move(120, 1000, 4500, 300);
    WordPronTextLabel.setFontName(QStringLiteral("pron"));
    WordPronTextLabel.setAutoSize(true);
    WordChineseTextLabel.move(120, 1400, 4500, 300);
    WordChineseTextLabel.setAutoSize(true);
    Label6.move(3900, 3240, 600, 240);
    Label6.setCaption(QStringLiteral("0"));
    Image1.move(4500, 3240, 240, 240);
    Image1.setVisible(false);
}

WordPictureForm& wordPictureForm() {
    return platform::forms::Forms::get<WordPictureForm>();
}

}  // namespace Didede
