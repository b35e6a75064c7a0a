// Didede::Form26, the word-level strip: a small borderless window beside an input that shows the
// current word's level ("初中词汇"), its study count and its marks. Built only as far as it is
// placed, shown and hidden; its content comes with the word levels.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form26 : public platform::forms::Form {
  public:
    Form26();

    platform::forms::ControlArray<platform::forms::Label> Label1{this, QStringLiteral("Label1")};
};

// The window's single instance (made, not loaded, by this call).
Form26& form26();

}  // namespace Didede
