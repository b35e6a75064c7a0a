// Didede::WordPictureForm, the word card window, built only as far as the word sounds use it: the
// card word in WordEnglishTextLabel, and the first, second and third component word of a phrase
// in Label1(153), Label1(158) and Label1(161) (empty for a single word). The card's layout, its
// dictionary entry and its buttons come with the dictionary and word card.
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
};

// The window's single instance (made, not loaded, by this call).
WordPictureForm& wordPictureForm();

}  // namespace Didede
