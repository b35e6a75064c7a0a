// Didede::WordPictureForm, the word card window, built only as far as the word sounds and the cue
// keys use it: the card word in WordEnglishTextLabel, the first, second and third component word
// of a phrase in Label1(153), Label1(158) and Label1(161) (empty for a single word), the phonetic
// line and the meaning. The card's layout, its dictionary entry and its buttons come with the
// dictionary and word card.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class WordPictureForm : public platform::forms::Form {
  public:
    WordPictureForm();

    platform::forms::Label WordEnglishTextLabel{this, QStringLiteral("WordEnglishTextLabel")};
    platform::forms::ControlArray<platform::forms::Label> Label1{this, QStringLiteral("Label1")};
    // The word's phonetic line, its study count ("0" when the card loads) and the mastered mark.
    platform::forms::Label WordPronTextLabel{this, QStringLiteral("WordPronTextLabel")};
    // The word's meaning, which the cue keys copy.
    platform::forms::Label WordChineseTextLabel{this, QStringLiteral("WordChineseTextLabel")};
    platform::forms::Label Label6{this, QStringLiteral("Label6")};
    platform::forms::Image Image1{this, QStringLiteral("Image1")};
    // The study-count strip "学习次数" holding the count's "次" (Label7); the icon after the word,
    // the area behind the word (IconImage(25)) and the star picture (IconImage(60)); the class
    // badge (Picture7(64)); the template of the meaning-character labels (Label5(0)); the meaning
    // edit box (Text1(6)).
    platform::forms::PictureBox Picture1{this, QStringLiteral("Picture1")};
    platform::forms::Label Label7{this, QStringLiteral("Label7")};
    platform::forms::Image WordMoreImage{this, QStringLiteral("WordMoreImage")};
    platform::forms::ControlArray<platform::forms::Image> IconImage{this,
                                                                    QStringLiteral("IconImage")};
    platform::forms::ControlArray<platform::forms::PictureBox> Picture7{this,
                                                                        QStringLiteral("Picture7")};
    platform::forms::ControlArray<platform::forms::Label> Label5{this, QStringLiteral("Label5")};
    platform::forms::ControlArray<platform::forms::TextBox> Text1{this, QStringLiteral("Text1")};
};

// The window's single instance (made, not loaded, by this call).
WordPictureForm& wordPictureForm();

}  // namespace Didede
