#include "Didede/video/form15.h"

namespace Didede {

Form15::Form15() : Form(QStringLiteral("Form15")) {
    move(0, 0, 9000, 900);
    platform::forms::Label& word = Label1.add(0);
    word.setAutoSize(true);
    word.setVisible(false);
    word.move(90, -15);
    Label2.setCaption(QStringLiteral("Label2"));
    Label2.setAutoSize(true);
    Label2.move(120, 645);
}

Form15& form15() {
    return platform::forms::Forms::get<Form15>();
}

}  // namespace Didede
