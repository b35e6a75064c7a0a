// Didede::TextViewWindow, the small read-only viewer of a help text: a titled window holding one
// locked rich-text box with the content of an RTF (or plain text) file of the program folder.
#pragma once

#include <QString>

#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"

namespace Didede {

class TextViewWindow : public platform::forms::Form {
  public:
    TextViewWindow();

    void Form_Resize();

    platform::forms::RichTextBox RichTextBox1{this, QStringLiteral("RichTextBox1")};
};

// Shows the file `file` (a program path such as "\SETTING\word.rtf") read-only in the viewer
// titled `title`, owned by `owner`; shows nothing and returns false when the file is missing or
// cannot be read.
bool showTextView(const QString& title, const QString& file, platform::forms::Form* owner);

// The viewer's single instance (made, not loaded, by this call).
TextViewWindow& textViewWindow();

}  // namespace Didede
