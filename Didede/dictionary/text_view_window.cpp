#include "Didede/dictionary/text_view_window.h"

#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"

namespace Didede {

TextViewWindow::TextViewWindow() : Form(QStringLiteral("TextViewWindow")) {
    move(0, 0, 7200, 5400);
    setShowInTaskbar(false);
    RichTextBox1.move(0, 0, 7200, 5400);
    RichTextBox1.setLocked(true);
    RichTextBox1.setScrollBars(2);
    onResize([this] { Form_Resize(); });
    // Closing the window (its close box, or the program ending) keeps what was written. A
    // document that cannot be saved is said so, and the window closed by the learner stays open
    // with the text in it.
    onQueryUnload([this](int& cancel, int unloadMode) {
        if (finishEditing()) {
            return;
        }
        platform::forms::MsgBox(QStringLiteral("文档保存失败"),
                                platform::forms::vbOKOnly | platform::forms::vbExclamation,
                                QStringLiteral("提示"));
        if (unloadMode == platform::forms::vbFormControlMenu) {
            cancel = 1;
        }
    });
}

void TextViewWindow::Form_Resize() {
    RichTextBox1.move(0, 0, width(), height());
}

void TextViewWindow::editDocument(const QString& file) {
    document_ = file;
    loadedText_ = RichTextBox1.text();
    RichTextBox1.setLocked(false);
}

bool TextViewWindow::finishEditing() {
    if (document_.isEmpty()) {
        return true;
    }
    if (RichTextBox1.text() != loadedText_) {
        if (!RichTextBox1.saveFile(platform::files::resolve(document_))) {
            return false;
        }
        loadedText_ = RichTextBox1.text();
    }
    document_.clear();
    RichTextBox1.setLocked(true);
    return true;
}

bool showTextView(const QString& title, const QString& file, platform::forms::Form* owner) {
    if (!platform::files::fileExists(file)) {
        return false;
    }
    TextViewWindow& viewer = textViewWindow();
    if (!viewer.finishEditing()) {
        return false;  // the learner's unsaved text stays in the box
    }
    if (!viewer.RichTextBox1.loadFile(platform::files::resolve(file))) {
        return false;
    }
    viewer.RichTextBox1.setSelStart(0);
    viewer.setCaption(title);
    viewer.centre();
    viewer.show(owner);
    return true;
}

TextViewWindow& textViewWindow() {
    return platform::forms::Forms::get<TextViewWindow>();
}

}  // namespace Didede
