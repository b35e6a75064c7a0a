// Didede::TextViewWindow, the program's rich-text viewer: a titled window holding one rich-text
// box. It shows a help text read-only, or a document of the learner's (a lesson's note document, a
// course's introduction) for reading and editing: what the learner changes in such a document is
// saved back to its file when the window closes or turns to another document, and only when the
// text changed. A help text is never written. Its own "关闭" button and Esc close it as its close
// box does (with the save), with or without a window manager's title bar.
#pragma once

#include <QString>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"

namespace Didede {

class TextViewWindow : public platform::forms::Form {
  public:
    TextViewWindow();

    void Form_Resize();
    void Form_KeyDown(int& keyCode, int shift);
    // Closes the window as its close box does: the learner's edits saved first, and the window
    // left open with them when the save fails.
    void CloseCommand_Click();

    // Makes `file` (a program path) the document the box edits: its edits go back to that file.
    // Call after the box was loaded from it.
    void editDocument(const QString& file);
    // Ends the editing of the current document: writes the box's text back to its file when it
    // changed since it was loaded (atomically; a failed save leaves the file as it was and keeps
    // the edits in the box) and makes the box read-only. False only when a save failed.
    bool finishEditing();
    // The document the box edits ("" while it shows a help text or nothing).
    const QString& document() const { return document_; }

    platform::forms::RichTextBox RichTextBox1{this, QStringLiteral("RichTextBox1")};
    platform::forms::CommandButton CloseCommand{this, QStringLiteral("CloseCommand")};

  private:
    QString document_;
    QString loadedText_;
};

// Shows the file `file` (a program path such as "\SETTING\word.rtf") read-only in the viewer
// titled `title`, owned by `owner`; shows nothing and returns false when the file is missing or
// cannot be read.
bool showTextView(const QString& title, const QString& file, platform::forms::Form* owner);

// The viewer's single instance (made, not loaded, by this call).
TextViewWindow& textViewWindow();

}  // namespace Didede
