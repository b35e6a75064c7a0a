#include "Didede/video/form15.h"

namespace Didede {

Form15::Form15() : Form(QStringLiteral("Form15")) {
    move(0, 0, 9000, 900);
    // The template of the word labels and the Chinese line, both dark grey on the window.
    const int text = 0x1D1D1D;
    platform::forms::Label& word = Label1.add(0);
    word.setCaption(QStringLiteral("w"));
    word.setAutoSize(true);
    word.setVisible(false);
    word.setFontName(QStringLiteral("Arial"));
    word.setFontSize(36);
    word.setForeColor(text);
    word.move(90, -15);
    Label2.setCaption(QStringLiteral("Label2"));
    Label2.setAutoSize(true);
    Label2.setFontName(QStringLiteral("新宋体"));
    Label2.setFontSize(24);
    Label2.setFontBold(true);
    Label2.setForeColor(text);
    Label2.move(120, 645);
}

Form15& form15() {
    return platform::forms::Forms::get<Form15>();
}

}  // namespace Didede
