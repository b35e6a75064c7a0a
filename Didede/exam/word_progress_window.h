// Didede::WordProgressWindow, "生词学习进度": a modeless window, owned by the main window, that
// lists the new words of the open lesson (the words its sentences mark as new), each with how
// often it was studied (the word study records), its star level (the word-level lists) and the
// answers of its last word fill and meaning choice (the lesson's records). It reads them as they
// stand at each opening and writes nothing.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class WordProgressWindow : public platform::forms::Form {
  public:
    WordProgressWindow();

    // Fills the window from the main window's open lesson.
    void showWords(Form1& main);

    // The lesson and its count; the column heads; the words.
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
};

// The window, made on first use.
WordProgressWindow& wordProgressWindow();

// Shows the window over the main window with the open lesson's new words.
void showWordProgress(Form1& main);

}  // namespace Didede
