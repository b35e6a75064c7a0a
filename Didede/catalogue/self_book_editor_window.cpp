#include "Didede/catalogue/self_book_editor_window.h"

namespace Didede {

// The number of lessons a self-built textbook offers in the lesson list.
constexpr int kSelfBookLessons = 20;

SelfBookEditorWindow::SelfBookEditorWindow() : Form(QStringLiteral("SelfBookEditorWindow")) {
    setCaption(QStringLiteral("自建课本"));
    move(0, 0, 7200, 5400);
    Combo1.move(120, 120, 2400, 300);
    for (int n = 1; n <= kSelfBookLessons; ++n) {
        Combo1.addItem(QStringLiteral("第%1课").arg(n));
    }
    Combo2.move(2640, 120, 3000, 300);
    Timer1.setInterval(500);
    Timer1.setEnabled(false);
}

SelfBookEditorWindow& selfBookEditorWindow() {
    return platform::forms::Forms::get<SelfBookEditorWindow>();
}

}  // namespace Didede
