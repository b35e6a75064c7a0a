#include "Didede/dictionary/text_view_window.h"

#include "platform/files/paths.h"

namespace Didede {

TextViewWindow::TextViewWindow() : Form(QStringLiteral("TextViewWindow")) {
    move(0, 0, 7200, 5400);
    setShowInTaskbar(false);
    RichTextBox1.move(0, 0, 7200, 5400);
    RichTextBox1.setLocked(true);
    RichTextBox1.setScrollBars(2);
    onResize([this] { Form_Resize(); });
}

void TextViewWindow::Form_Resize() {
    RichTextBox1.move(0, 0, width(), height());
}

bool showTextView(const QString& title, const QString& file, platform::forms::Form* owner) {
    if (!platform::files::fileExists(file)) {
        return false;
    }
    TextViewWindow& viewer = textViewWindow();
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
