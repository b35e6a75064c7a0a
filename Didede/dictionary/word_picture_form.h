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
};

// The window's single instance (made, not loaded, by this call).
WordPictureForm& wordPictureForm();

}  // namespace Didede
