#include "Didede/dictionary/text_view_window.h"

#include <algorithm>

#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"

namespace Didede {

namespace {

// The height of the row under the text that holds the close button, in twips.
constexpr float kButtonRow = 555;

}  // namespace

TextViewWindow::TextViewWindow() : Form(QStringLiteral("TextViewWindow")) {
    move(0, 0, 7200, 5400);
    setShowInTaskbar(false);
    RichTextBox1.move(0, 0, 7200, 5400 - kButtonRow);
    RichTextBox1.setLocked(true);
    RichTextBox1.setScrollBars(2);
    CloseCommand.setCaption(QStringLiteral("关闭"));
    CloseCommand.onClick([this] { CloseCommand_Click(); });
    onResize([this] { Form_Resize(); });
    setKeyPreview(true);
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    Form_Resize();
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
    // The text above, the button in the bottom-right corner of the row under it.
    RichTextBox1.move(0, 0, width(), std::max(0.0f, height() - kButtonRow));
    CloseCommand.move(width() - 1320, height() - kButtonRow + 90, 1200, 375);
}

void TextViewWindow::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::forms::vbKeyEscape) {
        keyCode = 0;
        CloseCommand_Click();
    }
}

void TextViewWindow::CloseCommand_Click() {
    unload(platform::forms::vbFormControlMenu);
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
