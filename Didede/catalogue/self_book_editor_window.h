// Didede::SelfBookEditorWindow, the editor in which the learner types or pastes the sentences of a
// self-built textbook. Built here as far as opening a self-built lesson without a file uses it:
// the lesson list Combo1 (entry 0 is lesson 1), the textbook box Combo2 and its timer Timer1.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"

namespace Didede {

class SelfBookEditorWindow : public platform::forms::Form {
  public:
    SelfBookEditorWindow();

    platform::forms::ComboBox Combo1{this, QStringLiteral("Combo1")};
    platform::forms::ComboBox Combo2{this, QStringLiteral("Combo2")};
    platform::forms::Timer Timer1{this, QStringLiteral("Timer1")};
};

// The window, made on first use.
SelfBookEditorWindow& selfBookEditorWindow();

}  // namespace Didede
