#include "Didede/catalogue/key_sentence_manager_window.h"

#include "platform/forms/keys.h"

namespace Didede {

KeySentenceManagerWindow::KeySentenceManagerWindow()
    : Form(QStringLiteral("KeySentenceManagerWindow")) {
    setCaption(QStringLiteral("重点句选择器"));
    setBorderStyle(1);
    move(0, 0, 7200, 5055);
    Label1.move(120, 120, 6840, 300);
    Label1.setCaption(QStringLiteral("Ctrl+鼠标点击句子可以添加或取消重点句"));
    List1.move(120, 480, 6840, 3840);
    CloseCommand.setCaption(QStringLiteral("关闭"));
    CloseCommand.move(5760, 4440, 1200, 375);
    CloseCommand.onClick([this] { unload(); });
    setKeyPreview(true);
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    centre();
}

void KeySentenceManagerWindow::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::forms::vbKeyEscape) {
        keyCode = 0;
        unload();
    }
}

void KeySentenceManagerWindow::showSentences(const QStringList& sentences) {
    List1.clear();
    for (const QString& sentence : sentences) {
        List1.addItem(sentence);
    }
    if (sentences.isEmpty()) {
        List1.addItem(QStringLiteral("当前课文中没有重点句"));
    }
}

KeySentenceManagerWindow& keySentenceManagerWindow() {
    return platform::forms::Forms::get<KeySentenceManagerWindow>();
}

}  // namespace Didede
