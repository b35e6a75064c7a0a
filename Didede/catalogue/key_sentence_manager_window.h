// Didede::KeySentenceManagerWindow, "重点句选择器": a modeless window, owned by the main window,
// that lists the open lesson's key sentences, read-only, with a line on how a sentence becomes
// a key sentence. The main window gives it the sentences and reads nothing back. Its own "关闭"
// button and Esc close it, with or without a window manager's title bar.
#pragma once

#include <QStringList>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class KeySentenceManagerWindow : public platform::forms::Form {
  public:
    KeySentenceManagerWindow();

    // Fills the list with `sentences` (one line each); an empty list says there are none.
    void showSentences(const QStringList& sentences);
    void Form_KeyDown(int& keyCode, int shift);

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    platform::forms::CommandButton CloseCommand{this, QStringLiteral("CloseCommand")};
};

// The window, made on first use.
KeySentenceManagerWindow& keySentenceManagerWindow();

}  // namespace Didede
