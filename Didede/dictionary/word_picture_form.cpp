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
    // The heading row: the area behind the word, the icon after it, the star picture and the
    // class badge; the closing bracket after the phonetic.
    IconImage.add(25).move(60, 30, 1500, 540);
    WordMoreImage.move(1620, 165, 240, 240);
    IconImage.add(60).move(1020, 165, 15, 180);
    Picture7.add(64).move(1395, 150, 900, 240);
    Picture7(64).setBorderStyle(0);
    Picture7(64).setVisible(false);
    Label1.add(90).move(1200, 1000, 90, 300);
    Label1(90).setCaption(QStringLiteral("]"));
    Label1(90).setAutoSize(true);
    // The meaning, one character per label after the hidden template, and its edit box.
    Label5.add(0).move(120, 1800, 240, 300);
    Label5(0).setAutoSize(true);
    Label5(0).setVisible(false);
    Text1.add(6).move(120, 1800, 4500, 900);
    Text1(6).setVisible(false);
    // The study-count strip at the card's foot.
    Picture1.move(15, 3200, 3000, 300);
    Picture1.setBorderStyle(0);
    Label7.move(4200, 3240, 240, 240);
    Label7.setCaption(QStringLiteral("次"));
    Label7.setAutoSize(true);
}

WordPictureForm& wordPictureForm() {
    return platform::forms::Forms::get<WordPictureForm>();
}

}  // namespace Didede
